// Part of the game's generated script (linked with --pre-js): runs before the program starts.
// It keeps the data folder (saves and preferences) in the browser's storage and lets the
// sound start on the first touch, as browsers require.

/* global Module, FS, IDBFS, addRunDependency, removeRunDependency */

// The data folder lives in memory while the game runs and is copied to IndexedDB after each
// save (Files::WriteAtomic calls Module.persistFiles). Before the program starts, the copy
// kept by an earlier visit is loaded back.
Module.dataFolder = '/data';
Module.preRun = [].concat(Module.preRun || [], function () {
  FS.mkdir(Module.dataFolder);
  FS.mount(IDBFS, {}, Module.dataFolder);
  addRunDependency('plumazo-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('plumazo: the saved data could not be read from the browser storage: ' + err);
    removeRunDependency('plumazo-data');
  });
});

(function () {
  var syncing = false;
  var again = false;
  var retried = false;
  var waiting = [];
  function done(err) {
    // A file removed while the copy ran (a temporary one) fails that copy: the next one sees
    // the folder as it is now, so one retry is enough.
    if (err && !retried) {
      retried = true;
      again = true;
    } else if (err) {
      console.error('plumazo: the data could not be kept in the browser storage: ' + err);
    }
    if (again) {  // a save came in while the copy ran: copy once more
      again = false;
      FS.syncfs(false, done);
      return;
    }
    syncing = false;
    retried = false;
    var resolve;
    while ((resolve = waiting.shift())) resolve(!err);
  }
  // One copy at a time; saves made meanwhile are taken by one more copy after it.
  Module.persistFiles = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, done);
  };
  // A promise that settles once every save made so far is in the browser storage.
  Module.filesPersisted = function () {
    return new Promise(function (resolve) {
      if (!syncing) resolve(true);
      else waiting.push(resolve);
    });
  };
})();

// Browsers keep an audio context silent until the page is touched: resume every context the
// game made on the first touch, click or key.
(function () {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  var contexts = [];
  function Tracked(options) {
    var context = new Context(options);
    contexts.push(context);
    return context;
  }
  Tracked.prototype = Context.prototype;
  window.AudioContext = Tracked;
  if (window.webkitAudioContext) window.webkitAudioContext = Tracked;
  function resume() {
    contexts.forEach(function (c) {
      if (c.state === 'suspended') c.resume();
    });
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (name) {
    window.addEventListener(name, resume, { capture: true, passive: true });
  });
})();
