// Opens the page once and prints what it said; with SHOT=file.png, a screenshot after WAIT ms.
import { serve, launch, openGame } from './harness.js';
const server = await serve();
const browser = await launch(undefined, {});
try {
  const viewport = process.env.VIEWPORT ? (([w, h, d]) => ({ width: +w, height: +h, deviceScaleFactor: +(d || 1), isMobile: !!d && +d > 1, hasTouch: !!d && +d > 1 }))(process.env.VIEWPORT.split('x')) : undefined;
  const game = await openGame(browser, server.address, process.env.QUERY || '', viewport);
  await new Promise((r) => setTimeout(r, +(process.env.WAIT || 8000)));
  if (process.env.SHOT) await game.page.screenshot({ path: process.env.SHOT });
  console.log(game.lines.join('\n'));
  console.log('errors:', game.errors);
  console.log('state:', JSON.stringify(await game.state()).slice(0, 600));
} finally {
  await browser.close();
  server.close();
}
