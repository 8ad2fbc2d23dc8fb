// Runs the page as a player's browser would: the site served on 127.0.0.1 by scripts/serve-web.py, the
// system's Chromium (headless, drawing WebGL 2 in software), a profile of its own per test so saves
// start empty unless a test reuses one. The game is read through what it prints to the console and
// through Module.ccall('page_state'): its active scene, the rock's position and the saved keys.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '../..');
export const site = process.env.WEB_SITE_DIR || path.join(repo, 'build/web/site');
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';

export async function serve(folder = site) {
  const server = spawn('python3', [path.join(repo, 'scripts/serve-web.py'), folder, '--port', '0'], {
    env: { ...process.env, SERVE_WEB_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'],
  });
  const address = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const match = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (match) resolve(match[0]);
    });
    server.on('exit', (code) => reject(new Error(`serve-web.py exited with ${code}`)));
  });
  return { address, close: () => server.kill() };
}

export function freshProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'rockroll-page-'));
}

export async function launch(profile = freshProfile(), { viewport = { width: 540, height: 960 } } = {}) {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic',
    // As on a real visit, sound waits for a tap or a key.
    '--autoplay-policy=user-gesture-required', ...(process.env.CHROME_LOG ? ['--enable-logging=stderr', '--v=0'] : []),
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: browserPath, headless: true, userDataDir: profile, args, defaultViewport: viewport,
    protocolTimeout: 240000, dumpio: !!process.env.DUMPIO,
  });
  return browser;
}

// Opens the game in a new tab and keeps what it says.
export async function openGame(browser, address, query = '', viewport) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  const game = { page, lines: [], errors: [] };
  page.on('console', (message) => { game.lines.push(message.text()); if (process.env.LIVE) console.log('[page]', message.text()); });
  page.on('error', (error) => game.errors.push('crash: ' + error));
  page.on('pageerror', (error) => game.errors.push(String(error)));
  game.state = async () => JSON.parse(await page.evaluate(() => (window.Module && Module.calledRun && Module._page_state
    ? Module.ccall('page_state', 'string') : '{}')));
  game.waitForState = async (what, check, timeoutMs = 60000) => {
    const end = Date.now() + timeoutMs;
    let last;
    while (Date.now() < end) {
      last = await game.state();
      if (check(last)) return last;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 400)}\n` +
                    `console:\n${game.lines.slice(-20).join('\n')}`);
  };
  game.waitForLine = async (pattern, timeoutMs = 60000) => {
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      const line = game.lines.find((l) => pattern.test(l));
      if (line) return line;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error(`timed out waiting for a line like ${pattern}\nconsole:\n${game.lines.slice(-20).join('\n')}`);
  };
  // One named interface element: its rect (drawable pixels, origin bottom left), a switch's value, shown.
  game.widget = async (name) => JSON.parse(await page.evaluate((n) => Module.ccall('page_widget', 'string', ['string'], [n]), name));
  game.waitForWidget = async (what, name, check, timeoutMs = 20000) => {
    const end = Date.now() + timeoutMs;
    let last;
    while (Date.now() < end) {
      last = await game.widget(name);
      if (last && check(last)) return last;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error(`timed out waiting for ${what}; ${name}: ${JSON.stringify(last)}`);
  };
  // A real mouse click at the element's centre, as a player's tap lands.
  game.tap = async (name) => {
    const widget = await game.widget(name);
    if (!widget || !widget.rect) throw new Error(`no element named ${name} to tap`);
    const [x, y, w, h] = widget.rect;
    const at = await page.evaluate((cx, cy) => {
      const canvas = Module.canvas;
      const scale = canvas.width / canvas.getBoundingClientRect().width;
      return { x: cx / scale, y: (canvas.height - cy) / scale };
    }, x + w / 2, y + h / 2);
    await page.mouse.click(at.x, at.y);
  };
  // Every change the game wrote has reached IndexedDB.
  game.savesSettled = () => page.waitForFunction(() => Module.saves && !Module.saves.syncing && !Module.saves.queued,
    { timeout: 30000 });
  await page.goto(address + 'index.html' + query, { waitUntil: 'load' });
  return game;
}

// A swipe across the middle of the canvas, by touch or by mouse, in CSS pixels.
export async function swipe(page, direction, { touch }) {
  const size = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  const [cx, cy] = [size[0] / 2, size[1] / 2];
  const reach = Math.min(size[0], size[1]) * 0.3;
  const [dx, dy] = { left: [-1, 0], right: [1, 0], up: [0, -1], down: [0, 1] }[direction];
  const steps = 6;
  const at = (i) => ({ x: cx + dx * reach * i / steps, y: cy + dy * reach * i / steps });
  const pause = () => new Promise((resolve) => setTimeout(resolve, 16));
  if (touch) {
    const session = await page.createCDPSession();
    const send = (type, points) => session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await send('touchStart', [at(0)]);
    for (let i = 1; i <= steps; ++i) {
      await pause();
      await send('touchMove', [at(i)]);
    }
    await send('touchEnd', []);
    await session.detach();
  } else {
    await page.mouse.move(at(0).x, at(0).y);
    await page.mouse.down();
    for (let i = 1; i <= steps; ++i) {
      await pause();
      await page.mouse.move(at(i).x, at(i).y);
    }
    await page.mouse.up();
  }
}
