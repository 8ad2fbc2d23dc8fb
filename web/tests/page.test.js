// The page in a real browser: it loads and plays, takes touch and mouse swipes, starts its sound on a
// tap, keeps progress across visits, and lets only one tab save.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { freshProfile, launch, openGame, serve, swipe } from './harness.js';

let server;
before(async () => { server = await serve(); });
after(() => server.close());

// The rock's position: x and y across the floor, z its height (it drops in from above).
const landed = (state) => state.player && state.player[2] > -1;
const moved = (from, to) => Math.hypot(to[0] - from[0], to[1] - from[1]) > 0.5;

// Swipes one way after another until the rock leaves where it lay; the ways a level lets it roll depend
// on the level, but from a resting place at least one of the four always does.
async function swipeUntilMoved(game, touch) {
  for (const direction of ['left', 'right', 'up', 'down']) {
    const start = await game.waitForState('the rock at rest', (s) => landed(s));
    await new Promise((resolve) => setTimeout(resolve, 300));
    const still = await game.state();
    if (moved(start.player, still.player)) continue;
    await swipe(game.page, direction, { touch });
    try {
      await game.waitForState(`the rock rolling ${direction}`, (s) => s.player && moved(still.player, s.player), 3000);
      return direction;
    } catch {
      // That way was blocked: try the next.
    }
  }
  throw new Error(`no ${touch ? 'touch' : 'mouse'} swipe moved the rock`);
}

test('a first visit: no page error, splash then tutorial, sound after a tap, touch and mouse swipes roll the rock', async () => {
  const browser = await launch(freshProfile());
  try {
    const game = await openGame(browser, server.address, '', { width: 390, height: 844, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    const first = await game.waitForState('the splash', (s) => s.scene === 'SplashScene' || s.scene === 'TutorialScene');
    assert.equal(first.persistent, true, 'a first tab keeps its saves');
    await game.waitForState('the tutorial', (s) => s.scene === 'TutorialScene');
    assert.ok(game.lines.some((l) => /^page: first frame at \d+ ms$/.test(l)), 'the page tells its first frame');

    // A browser starts a page's sound suspended (this headless one need not): it is put in that
    // state here, as a phone's browser would leave it, and the first tap must start it.
    const count = await game.page.evaluate(() => Promise.all(Module.audioContexts.map((c) => c.suspend())).then(() =>
      Module.audioContexts.filter((c) => c.state === 'suspended').length));
    assert.ok(count > 0, 'the game opened its sound');
    await game.page.mouse.click(195, 300);
    await game.page.waitForFunction(() => Module.audioContexts.every((c) => c.state === 'running'), { timeout: 5000 });

    await swipeUntilMoved(game, true);
    await swipeUntilMoved(game, false);
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
  }
});

// A profile that has played the tutorial and three levels, so a visit opens at the menu.
let playedProfile;

test('an autoplay run from the address finishes its levels, and the next visit starts at the level reached', async () => {
  const profile = freshProfile();
  let browser = await launch(profile);
  try {
    const game = await openGame(browser, server.address, '?autoplay=3&seed=1');
    const summary = JSON.parse(await game.waitForLine(/"summary":true/, 120000));
    const wins = game.lines.filter((l) => l.startsWith('{') && !l.includes('"tutorial"') && !l.includes('"summary"'))
      .map((l) => JSON.parse(l));
    assert.deepEqual(wins.map((w) => w.level), [1, 2, 3]);
    assert.equal(summary.ok, true);
    assert.equal(summary.completed, 3);
    await game.savesSettled();
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
  }
  // The same profile in a new browser: what the page saved is on disk, not only in the tab.
  browser = await launch(profile);
  try {
    const game = await openGame(browser, server.address);
    const state = await game.waitForState('the game at level 4', (s) => s.scene === 'GameScene' && s.store.Level === 4);
    assert.equal(state.store.TutorialStatus, 1, 'the tutorial is not played again');
    playedProfile = profile;
  } finally {
    await browser.close();
  }
});

test('a tap on the settings\' Full screen switch puts the canvas full screen, and the switch follows the browser leaving it', async () => {
  assert.ok(playedProfile, 'runs on the profile the autoplay test left');
  const browser = await launch(playedProfile);
  try {
    const game = await openGame(browser, server.address);
    await game.waitForState('the menu', (s) => s.scene === 'GameScene');
    // The menu takes taps once its bars have slid in.
    await game.waitForWidget('the menu taking taps', 'SettingsButton', (w) => w.shown && w.interactable !== false);
    for (let i = 0; i < 20 && !(await game.widget('SettingsWindow')).shown; ++i) {
      await game.tap('SettingsButton');
      await new Promise((resolve) => setTimeout(resolve, 500));
    }
    const before = await game.waitForWidget('the switch in place', 'FullscreenSlider', (w) => w.shown && w.rect[2] > 50);
    assert.equal(before.value, 0);
    await new Promise((resolve) => setTimeout(resolve, 800));  // the window's opening animation
    await game.tap('FullscreenSlider');
    await game.page.waitForFunction(() => document.fullscreenElement === Module.canvas, { timeout: 5000 });
    await game.waitForWidget('the switch on', 'FullscreenSlider', (w) => w.value === 1, 3000);

    await game.page.evaluate(() => document.exitFullscreen());  // what the browser does on Escape
    await game.waitForWidget('the switch off again', 'FullscreenSlider', (w) => w.value === 0, 3000);
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
  }
});

test('a second tab plays on what is saved but saves nothing, and says so in words of tabs', async () => {
  assert.ok(playedProfile, 'runs on the profile the autoplay test left');
  const browser = await launch(playedProfile);
  try {
    const first = await openGame(browser, server.address);
    await first.waitForState('the first tab at its menu', (s) => s.scene === 'GameScene');
    const second = await openGame(browser, server.address);
    const state = await second.waitForState('the second tab at its menu', (s) => s.scene === 'GameScene');
    assert.equal(state.persistent, false, 'the second tab keeps its changes in memory');
    assert.equal(state.store.Level, 4, 'the second tab plays on what is saved');
    const notice = await second.waitForWidget('the second-copy notice on the menu', 'SaveNoticeText', (w) => w.shown && w.text);
    assert.match(notice.text, /open in another tab/);
    assert.doesNotMatch(notice.text, /\/libsdl|folder/, 'a page has no data folder to name');
    assert.equal(await second.page.evaluate(() => Module.saves.synced), 0, 'the second tab wrote nothing to the browser');
    const firstState = await first.state();
    assert.equal(firstState.persistent, true);
    assert.equal(firstState.saveNoticePending, false);
    assert.deepEqual([...first.errors, ...second.errors], []);
  } finally {
    await browser.close();
  }
});
