// The page's figures, measured on this machine in one run: what a player downloads (each file raw and
// gzip-compressed), the time from the start of the page's load to its first frame (fresh profile, so
// nothing cached), and the crowded level's frame times in the page against the desktop build's, both
// in a 540x960 window, uncapped, over the same span.
//   node measure.mjs        (after make web and the desktop build; PEERS=shared/peers by default)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { freshProfile, launch, openGame, repo, serve, site } from './harness.js';

const peers = process.env.PEERS || path.resolve(repo, '../../shared/peers');
const crowded = path.join(fs.existsSync(peers) ? peers : '/work/shared/peers', 'stress-50x50.txt');
const seconds = Number(process.env.SECONDS || 8);
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';

let total = 0, totalRaw = 0;
for (const name of fs.readdirSync(site).sort()) {
  const data = fs.readFileSync(path.join(site, name));
  const gz = zlib.gzipSync(data, { level: 9 }).length;
  const br = zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  total += br; totalRaw += data.length;
  console.log(`size ${name}: ${kb(data.length)} raw, ${kb(gz)} gzip, ${kb(br)} brotli`);
}
console.log(`size total: ${kb(totalRaw)} raw, ${kb(total)} brotli`);

// The crowded level sits beside the page for level-url.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rockroll-measure-'));
for (const name of fs.readdirSync(site)) fs.symlinkSync(path.join(site, name), path.join(folder, name));
fs.copyFileSync(crowded, path.join(folder, 'crowded.txt'));
const server = await serve(folder);
try {
  const firsts = [];
  for (let i = 0; i < 3; ++i) {
    const browser = await launch(freshProfile());
    const game = await openGame(browser, server.address);
    const line = await game.waitForLine(/^page: first frame at \d+ ms$/);
    firsts.push(Number(line.match(/(\d+) ms/)[1]));
    await browser.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`first frame after the page's load starts: ${firsts.join(', ')} ms (median ${firsts[1]} ms)`);

  const browser = await launch(freshProfile());
  const game = await openGame(browser, server.address, '?level-url=crowded.txt&uncapped', { width: 540, height: 960 });
  await game.waitForLine(/^page: first frame/);
  // As the desktop run's script does: answer the ad question, then press Play (taps where they are
  // drawn in this window), so both measure the level in play.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await game.page.mouse.click(167, 630);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await game.page.mouse.click(270, 750);
  await new Promise((resolve) => setTimeout(resolve, (seconds - 2) * 1000));
  const page = await game.page.evaluate(() => Module.ccall('page_frame_summary', 'string'));
  await browser.close();
  console.log(`crowded page:    ${page}`);
} finally {
  server.close();
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'rockroll-measure-desktop-'));
fs.writeFileSync(path.join(work, 'quit.txt'), `1 click PersonalizedAdsNoButton\n2 click PlayButton\n${seconds} quit\n`);
let desktop;
try {
  desktop = execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', path.join(repo, 'build/release/bin/game'),
  '--windowed', '--size', '540x960', '--data-dir', path.join(work, 'data'), '--level-file', crowded, '--frame-stats',
  '--uncapped', '--script', path.join(work, 'quit.txt')], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
} catch (error) {
  desktop = error.stdout || '';  // a script line that found nothing to click still leaves its figures
}
console.log(`crowded desktop: ${desktop.split('\n').find((l) => l.startsWith('frames='))}`);
