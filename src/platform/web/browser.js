// The browser side of the web backend (web_backend.hpp), run before the game's runtime starts:
// - the data folder /data lives in IndexedDB: it is loaded before main runs and stored after every
//   change (a burst of writes within one frame is one store; a change during a store is stored
//   right after it), so a reload or a crash of the tab keeps what the game wrote;
// - a store to IndexedDB takes its time and one that has not finished when the page goes is lost:
//   when the page is hidden or left, the files changed since the last finished store are copied,
//   synchronously, into localStorage (the journal), and the next load puts back each that is
//   newer than what IndexedDB gave, so a reload right after a solved level keeps it;
// - the safe-area insets come from the page's CSS env() values, measured on #safe-area;
// - audio starts at the first tap, click or key (browsers let a page play only after one);
// - window.lumoraStatus() reports what the game shows, for tests and tools; it changes nothing.

var lumoraPage = (Module['lumoraPage'] = (function () {
  var dataFolder = '/data';
  var data = { loaded: false, changed: false, storing: false, scheduled: false, stores: 0, error: null };
  // The files changed since the last store began, and those the store under way carries: what a
  // page that goes now would lose. Path -> true.
  var changedFiles = {};
  var storingFiles = {};
  var journalKey = 'lumora-data-journal:' + dataFolder;
  var journal = { writes: 0, applied: 0, error: null };
  var lastStamp = 0;
  var firstFrameMs = null;

  function inDataFolder(path) {
    return typeof path === 'string' && (path === dataFolder || path.indexOf(dataFolder + '/') === 0);
  }

  function pathOf(target) {
    if (typeof target === 'string') return target;
    if (target && target.path) return target.path; // a stream
    try {
      return target ? FS.getPath(target) : null; // a node
    } catch (e) {
      return null;
    }
  }

  // IndexedDB stores a file when its modification time differs from the stored one. Times are
  // whole milliseconds, so two writes within one millisecond, a store between them, would look
  // alike: every write in the data folder gets a strictly later time than the one before.
  function stamp(node) {
    if (!node) return;
    lastStamp = Math.max(Date.now(), lastStamp + 1);
    node.timestamp = lastStamp;
  }

  function noteChange(paths) {
    (paths || []).forEach(function (path) {
      if (inDataFolder(path)) changedFiles[path] = true;
    });
    data.changed = true;
    scheduleStore();
  }

  function scheduleStore() {
    if (data.scheduled || data.storing) return;
    data.scheduled = true;
    // After the current frame: the game's writes of one frame go together, and the store never
    // sees a frame half done.
    setTimeout(store, 0);
  }

  function store() {
    data.scheduled = false;
    if (!data.changed || data.storing || !data.loaded) return;
    data.changed = false;
    data.storing = true;
    storingFiles = changedFiles;
    changedFiles = {};
    FS.syncfs(false, function (error) {
      data.storing = false;
      if (error) {
        data.error = String(error && error.message ? error.message : error);
        err('lumora: could not store the data folder in IndexedDB: ' + data.error);
        for (var path in storingFiles) changedFiles[path] = true;
      } else {
        data.stores++;
        data.error = null;
        // Everything is in IndexedDB now: a journal left by an earlier page is not needed any more.
        if (Object.keys(changedFiles).length === 0) dropJournal();
      }
      storingFiles = {};
      if (data.changed) scheduleStore();
    });
  }

  // Every way the runtime changes a file or folder goes through one of these.
  function watchChanges() {
    function after(name, paths, touch) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(this, arguments);
        var args = arguments;
        var touched = paths.map(function (index) {
          return pathOf(args[index]);
        });
        if (touched.some(inDataFolder)) {
          if (touch) stamp(touch(args, result));
          noteChange(touched);
        }
        return result;
      };
    }
    after('write', [0], function (args) {
      return args[0].node;
    });
    after('truncate', [0], function (args) {
      return typeof args[0] === 'string' ? FS.lookupPath(args[0]).node : args[0];
    });
    after('mknod', [0], function (args, node) {
      return node;
    });
    after('rename', [0, 1]);
    after('unlink', [0]);
    after('rmdir', [0]);
    after('mkdir', [0]);
    after('symlink', [1]);
  }

  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function fromBase64(text) {
    var raw = atob(text);
    var bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  function dropJournal() {
    try {
      localStorage.removeItem(journalKey);
    } catch (e) {
      // No storage to clean.
    }
  }

  // The files a page that goes now would lose, as they are, each with its time: synchronous, so it
  // is done before the page is gone. A file no longer there is recorded as removed.
  function writeJournal() {
    if (!data.loaded) return;
    var paths = Object.keys(changedFiles).concat(Object.keys(storingFiles));
    if (paths.length === 0) {
      dropJournal();
      return;
    }
    var files = {};
    paths.forEach(function (path) {
      var node = null;
      try {
        node = FS.lookupPath(path).node;
      } catch (e) {
        node = null;
      }
      if (node && FS.isFile(node.mode)) {
        files[path] = { time: node.timestamp, data: toBase64(FS.readFile(path)) };
      } else if (!node) {
        lastStamp = Math.max(Date.now(), lastStamp + 1);
        files[path] = { time: lastStamp, removed: true };
      }
    });
    try {
      localStorage.setItem(journalKey, JSON.stringify({ files: files }));
      journal.writes++;
      journal.error = null;
    } catch (e) {
      // Too large for the page's storage, or none: the store to IndexedDB is then all there is.
      journal.error = String(e && e.message ? e.message : e);
      err('lumora: could not keep the data folder\'s last changes for the next load: ' + journal.error);
    }
  }

  // Puts back what the last page kept in its journal, each file only where it is newer than the
  // one IndexedDB gave; what is put back counts as changed, so it is stored again.
  function applyJournal() {
    var text = null;
    try {
      text = localStorage.getItem(journalKey);
    } catch (e) {
      text = null;
    }
    if (!text) return;
    var files = {};
    try {
      files = JSON.parse(text).files || {};
    } catch (e) {
      err('lumora: the data folder\'s journal cannot be read; it is left out');
      dropJournal();
      return;
    }
    Object.keys(files).forEach(function (path) {
      var entry = files[path];
      if (!inDataFolder(path) || !entry || typeof entry.time !== 'number') return;
      var node = null;
      try {
        node = FS.lookupPath(path).node;
      } catch (e) {
        node = null;
      }
      if (node && node.timestamp >= entry.time) return; // IndexedDB has it, or something newer
      try {
        if (entry.removed) {
          if (node) FS.unlink(path);
        } else {
          FS.writeFile(path, fromBase64(entry.data));
          FS.utime(path, entry.time, entry.time);
        }
        journal.applied++;
      } catch (e) {
        err('lumora: ' + path + ' could not be put back from the journal: ' + e);
      }
    });
  }

  function loadData() {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('lumora-data-folder');
    FS.syncfs(true, function (error) {
      if (error) {
        // The game still runs; what it writes lasts as long as the page.
        data.error = String(error && error.message ? error.message : error);
        err('lumora: the data folder could not be read from IndexedDB (' + data.error + '); nothing will be kept');
      }
      data.loaded = !error;
      watchChanges();
      if (data.loaded) applyJournal();
      removeRunDependency('lumora-data-folder');
    });
  }

  function resumeAudio() {
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }

  // The runtime's own resume listens to touchstart, which phones do not count as a user gesture;
  // touchend and pointerup they do.
  ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(loadData);

  return {
    // Output pixels the notch, corners and bars take from each edge of the canvas: left, top,
    // right, bottom. The canvas may be a portrait column narrower than the window; the part of
    // an inset that falls outside it does not count.
    safeAreaPixels: function () {
      var probe = document.getElementById('safe-area');
      var canvas = Module['canvas'];
      if (!probe || !canvas || !canvas.clientWidth) return [0, 0, 0, 0];
      var style = getComputedStyle(probe);
      var box = canvas.getBoundingClientRect();
      var scale = canvas.width / canvas.clientWidth;
      var insets = [
        parseFloat(style.paddingLeft) - box.left,
        parseFloat(style.paddingTop) - box.top,
        parseFloat(style.paddingRight) - (window.innerWidth - box.right),
        parseFloat(style.paddingBottom) - (window.innerHeight - box.bottom),
      ];
      return insets.map(function (inset) {
        return Math.max(0, Math.round((inset || 0) * scale));
      });
    },
    firstFrame: function () {
      if (firstFrameMs !== null) return;
      firstFrameMs = performance.now();
      var loading = document.getElementById('loading');
      if (loading) loading.hidden = true;
    },
    storeDataNow: function () {
      if (data.changed && !data.storing) store();
    },
    // A hidden page gets no animation frames, and a phone may end it without giving it another:
    // one more frame runs at once (its pause or quit hooks save) and the data folder is stored.
    // The backend calls this after SDL has set up its own listeners, which must run first.
    watchLifecycle: function () {
      document.addEventListener('visibilitychange', function () {
        if (document.visibilityState !== 'hidden') return;
        Module['_lumora_run_frame_now']();
        writeJournal();
      });
      window.addEventListener('pagehide', function () {
        Module['_lumora_run_frame_now']();
        writeJournal();
      });
      // Leaving the page ran the game's quit; if the browser brings the page back from its cache,
      // the game starts again from its data folder.
      window.addEventListener('pageshow', function (event) {
        if (event.persisted) location.reload();
      });
    },
    showProblem: function (text) {
      var box = document.getElementById('problem');
      if (!box) return;
      box.textContent = text;
      box.hidden = false;
      var loading = document.getElementById('loading');
      if (loading) loading.hidden = true;
    },
    status: function () {
      var canvas = Module['canvas'];
      var sdl = Module['SDL2'];
      var status = { ready: false };
      if (runtimeInitialized && Module['_lumora_status']) status = JSON.parse(UTF8ToString(Module['_lumora_status']()));
      var navigation = performance.getEntriesByType('navigation')[0];
      status.page = {
        devicePixelRatio: window.devicePixelRatio || 1,
        canvas: canvas
          ? { width: canvas.width, height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight }
          : null,
        outputPixelsPerCssPixel: canvas && canvas.clientWidth ? canvas.width / canvas.clientWidth : null,
        audio: sdl && sdl.audioContext ? sdl.audioContext.state : 'none',
        dataFolder: {
          path: dataFolder,
          loaded: data.loaded,
          storePending: data.changed || data.storing || data.scheduled,
          stores: data.stores,
          error: data.error,
          journal: { writes: journal.writes, applied: journal.applied, error: journal.error },
        },
        firstFrameMs: firstFrameMs,
        loadEventMs: navigation && navigation.loadEventStart ? navigation.loadEventStart : null,
      };
      return status;
    },
  };
})());

window['lumoraStatus'] = function () {
  return lumoraPage.status();
};
