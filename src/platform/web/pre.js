// The page's side of the game: where its files are, its saved record in IndexedDB, and
// sound that starts with the player's first touch.
Module.arguments = ['--assets', '/assets', '--data-dir', '/data'];

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  // The record is read back before the game starts, so its first scene sees it.
  addRunDependency('vexo-record');
  FS.syncfs(true, function (err) {
    if (err) console.error('vexo: the saved record could not be read: ' + err);
    removeRunDependency('vexo-record');
  });
});

// One copy to IndexedDB at a time; a save during one is copied right after it.
(function () {
  var busy = false, again = false;
  Module.vexoPersist = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('vexo: the record could not be stored: ' + err);
      Module.vexoStored = (Module.vexoStored || 0) + 1;
      if (again) { again = false; Module.vexoPersist(); }
    });
  };
})();

// Browsers keep an audio context silent until the page is touched.
if (typeof document !== 'undefined') {
  (function () {
    var events = ['pointerdown', 'touchstart', 'keydown'];
    function resume() {
      var audio = Module.SDL2 && Module.SDL2.audioContext;
      if (!audio) return;
      if (audio.state !== 'running') audio.resume();
      events.forEach(function (e) { document.removeEventListener(e, resume, true); });
    }
    events.forEach(function (e) { document.addEventListener(e, resume, true); });
  })();
}
