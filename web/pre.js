// The page's side of start-up, run before the game's main(): the address's options, the saves from
// IndexedDB, one saving tab at a time, saves written back after each change, and sound started by the
// first tap or key. Everything the page shows around the canvas is in index.html.

Module.arguments = Module.arguments || [];
Module.preRun = Module.preRun || [];

(function () {
  const query = new URLSearchParams(window.location.search);
  for (const [key, value] of query) Module.arguments.push(value === '' ? key : key + '=' + value);

  // SDL keeps the per-user folder under /libsdl; that folder is the one that lives in IndexedDB.
  const saveRoot = '/libsdl';
  const saves = { secondCopy: false, syncing: false, again: false, queued: false, synced: 0, failures: 0 };
  Module.saves = saves;

  // Writes what changed to IndexedDB. Asked for by every write under the save folder; the sync runs
  // once the current task is over, so a commit's writes (journal, pages, the journal's removal) go
  // together, and a change made while one sync runs starts one more after it.
  function sync() {
    saves.queued = false;
    if (saves.secondCopy) return;
    if (saves.syncing) {
      saves.again = true;
      return;
    }
    saves.syncing = true;
    FS.syncfs(false, function (error) {
      saves.syncing = false;
      if (error) {
        saves.failures++;
        console.error('game: saving to the browser failed: ' + error);
      } else {
        saves.synced++;
      }
      if (saves.again) {
        saves.again = false;
        sync();
      }
    });
  }
  function changed(path) {
    if (saves.secondCopy || saves.queued || !path || !path.startsWith(saveRoot + '/')) return;
    saves.queued = true;
    setTimeout(sync, 0);
  }
  Module.syncSaves = sync;

  // Every call of the C library that changes a file goes through one of these.
  function watchWrites() {
    const watch = function (name, pathOf) {
      const original = FS[name];
      FS[name] = function () {
        const result = original.apply(this, arguments);
        changed(pathOf.apply(null, arguments));
        return result;
      };
    };
    const streamPath = function (stream) { return stream && stream.path; };
    watch('write', streamPath);
    watch('ftruncate', function (fd) { const stream = FS.getStream(fd); return stream && stream.path; });
    watch('truncate', function (path) { return typeof path === 'string' ? path : ''; });
    watch('rename', function (from, to) { changed(from); return to; });
    watch('unlink', function (path) { return path; });
    watch('rmdir', function (path) { return path; });
    watch('mkdir', function (path) { return path; });
  }

  // One tab saves. A second tab of the same site finds the lock taken, plays on what is saved and
  // keeps its own changes in memory; the game says so, as it does for a second copy on a desktop.
  function claimSaves() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks.request('rockroll-saves', { ifAvailable: true }, function (lock) {
        resolve(lock !== null);
        // Held for the life of the tab.
        return lock ? new Promise(function () {}) : undefined;
      });
    });
  }

  // A level file named by the address is fetched from the page's own site before the game starts.
  function fetchLevel() {
    const url = query.get('level-url');
    if (!url) return Promise.resolve();
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      return response.text();
    }).then(function (text) {
      FS.mkdirTree('/fetched');
      FS.writeFile('/fetched/level.txt', text);
    }).catch(function (error) {
      console.error('game: cannot fetch the level ' + error.message);
    });
  }

  Module.preRun.push(function () {
    addRunDependency('saves');
    FS.mkdir(saveRoot);
    FS.mount(IDBFS, {}, saveRoot);
    Promise.all([claimSaves(), fetchLevel()]).then(function (results) {
      saves.secondCopy = !results[0];
      FS.syncfs(true, function (error) {
        if (error) console.error('game: cannot read the saves from the browser: ' + error);
        watchWrites();
        removeRunDependency('saves');
      });
    });
  });

  // A hidden page may be closed without another word: what the game wrote is on its way already,
  // and one more sync covers a write whose sync was still waiting.
  function hidden(event) {
    if (document.visibilityState === 'hidden' || event.type === 'pagehide') sync();
  }
  document.addEventListener('visibilitychange', hidden);
  window.addEventListener('pagehide', hidden);

  // Browsers start sound suspended until the page is touched or a key is pressed.
  const audioContexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    const Tracked = function (options) {
      const context = new NativeAudioContext(options);
      audioContexts.push(context);
      return context;
    };
    Tracked.prototype = NativeAudioContext.prototype;
    window.AudioContext = Tracked;
    window.webkitAudioContext = Tracked;
  }
  Module.audioContexts = audioContexts;
  function resumeSound() {
    for (const context of audioContexts) if (context.state !== 'running') context.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'keydown', 'mousedown']) window.addEventListener(type, resumeSound, true);

  // Full screen is the browser's to grant, and only while a tap or key of the player's is recent: the
  // game asks a frame after the tap on its switch. Until the browser answers, the game is told what
  // was asked for, so its switch does not flip back; a refusal, or Escape later, flips it back.
  const fullscreen = { asked: null };
  function fullscreenElement() { return document.fullscreenElement || document.webkitFullscreenElement || null; }
  function answered() { fullscreen.asked = null; }
  for (const type of ['fullscreenchange', 'fullscreenerror', 'webkitfullscreenchange', 'webkitfullscreenerror'])
    document.addEventListener(type, answered);
  Module.setFullscreen = function (on) {
    if (on === !!fullscreenElement()) return;
    const canvas = Module.canvas;
    const request = on ? canvas.requestFullscreen || canvas.webkitRequestFullscreen
                       : document.exitFullscreen || document.webkitExitFullscreen;
    if (!request) {
      console.warn('game: this browser cannot show the page full screen');
      return;
    }
    fullscreen.asked = on;
    try {
      const answer = on ? request.call(canvas, { navigationUI: 'hide' }) : request.call(document);
      if (answer && answer.catch) answer.catch(function (error) {
        answered();
        console.warn('game: the browser refused full screen: ' + error.message);
      });
    } catch (error) {
      answered();
      console.warn('game: the browser refused full screen: ' + error.message);
    }
  };
  Module.isFullscreen = function () { return fullscreen.asked !== null ? fullscreen.asked : !!fullscreenElement(); };

  // After an erase-everything the game ends; a page starts again once the erase is saved.
  Module.restartPage = function () {
    sync();
    const reload = function () {
      if (saves.syncing || saves.queued) return setTimeout(reload, 20);
      window.location.reload();
    };
    reload();
  };
})();
