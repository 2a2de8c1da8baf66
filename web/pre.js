// Runs in the game's module before main(): where the game finds its data in the browser,
// the player's data folder kept in IndexedDB, the page's back button, and sound that starts
// at the first touch.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.PLUMTUCK_ASSETS = '/assets';
  ENV.PLUMTUCK_GENERATED = '/generated';
  ENV.PLUMTUCK_FONT = '/font/DejaVuSans-Bold.ttf';
  // /data is the player's data folder (the settings store, the log, analytics, shares):
  // read back from IndexedDB before the game starts, written back after each save.
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('plumtuck-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('plumtuck: the saved progress could not be read from IndexedDB: ' + err);
    removeRunDependency('plumtuck-data');
  });
  if (typeof Module.plumtuckScript === 'string') FS.writeFile('/script.txt', Module.plumtuckScript);
});

// One write-back at a time; a save during one is written by the next.
(function () {
  var syncing = false;
  var again = false;
  var waiting = [];
  Module.plumtuckSyncData = function (done) {
    if (done) waiting.push(done);
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('plumtuck: the progress could not be written to IndexedDB: ' + err);
      if (again) { again = false; Module.plumtuckSyncData(); return; }
      var callbacks = waiting;
      waiting = [];
      Module.plumtuckWriteBacks = (Module.plumtuckWriteBacks || 0) + 1;  // for tests
      callbacks.forEach(function (f) { f(err); });
      if (Module.onDataSaved) Module.onDataSaved(err);
    });
  };
})();

// The browser's back button is the game's back key: the page keeps one entry of its own in
// the history, and each press that takes it is counted for the game and put back.
Module.plumtuckBackPresses = 0;
if (typeof window !== 'undefined' && window.history && window.history.pushState) {
  window.history.pushState({plumtuck: true}, '');
  window.addEventListener('popstate', function () {
    Module.plumtuckBackPresses++;
    window.history.pushState({plumtuck: true}, '');
  });
}

// SDL's audio (2.26) calls two helpers that emscripten 3.1.6's library does not have yet.
function dynCall(sig, ptr, args) {
  return args && args.length ? wasmTable.get(ptr).apply(null, args) : wasmTable.get(ptr).call(null);
}
function autoResumeAudioContext(ctx) {
  ['keydown', 'mousedown', 'touchstart', 'touchend', 'pointerup'].forEach(function (type) {
    document.addEventListener(type, function () { if (ctx.state === 'suspended') ctx.resume(); }, {once: true});
  });
}

// Browsers start sound only after the player touches the page.
(function () {
  function resume() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['touchend', 'pointerup', 'keydown', 'click'].forEach(function (type) {
    document.addEventListener(type, resume, true);
  });
})();

// What the game has saved is written back when the page goes away.
window.addEventListener('pagehide', function () { Module.plumtuckSyncData(); });

// The files of the data folder, for the player: a shared screenshot goes to the browser's
// share sheet where it takes files, else it is downloaded; plumtuckFiles() lists the folder
// and plumtuckDownload(name) downloads one (the analytics lines, the log) from the console.
function plumtuckDownload(path) {
  var bytes = FS.readFile(path.charAt(0) === '/' ? path : '/data/' + path);
  var name = path.split('/').pop();
  var type = /\.png$/.test(name) ? 'image/png' : 'text/plain';
  var url = URL.createObjectURL(new Blob([bytes], {type: type}));
  var a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
}
Module.plumtuckOfferFile = function (path) {
  if (Module.plumtuckOffered) Module.plumtuckOffered.push(path);  // for tests
  var name = path.split('/').pop();
  try {
    var file = new File([FS.readFile(path)], name, {type: 'image/png'});
    if (navigator.canShare && navigator.canShare({files: [file]})) {
      navigator.share({files: [file], title: 'Plumtuck'}).catch(function () { /* the player closed it */ });
      return;
    }
  } catch (e) { /* no File or no share sheet: a download */ }
  plumtuckDownload(path);
};
window.plumtuckFiles = function () { return FS.readdir('/data').filter(function (n) { return n[0] !== '.'; }); };
window.plumtuckDownload = plumtuckDownload;

// For the figures: the size of the game's memory.
Module.plumtuckMemoryBytes = function () { return HEAP8.length; };
