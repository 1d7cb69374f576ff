// The page's side of the game: where its files are and its saved record in IndexedDB.
// (Sound waits for the first touch through emscripten's autoResumeAudioContext.)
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

// One copy to IndexedDB at a time; a save during one is copied right after it. A copy can
// trip over the temporary file of a save still being written (gone by the time it is read):
// it is tried again shortly, so the last save always reaches the database.
(function () {
  var busy = false, again = false;
  Module.vexoPersist = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) {
        console.warn('vexo: copying the record to IndexedDB is tried again (' + err + ')');
        setTimeout(Module.vexoPersist, 100);
        return;
      }
      Module.vexoStored = (Module.vexoStored || 0) + 1;
      if (again) { again = false; Module.vexoPersist(); }
    });
  };
})();

// SDL stamps a press or a release with the place of the last mouse move it saw, not with the
// event's own: a press with no move before it (a mouse resting on the canvas as the page
// loads or scrolls, a pen, a scripted click) would land where the pointer last was. So each
// press and release on the canvas reaches it as a move to its own place first (SDL drops a
// move that goes nowhere). The page's threads load this script too, without a window.
if (typeof window == 'object') ['mousedown', 'mouseup'].forEach(function (type) {
  window.addEventListener(type, function (e) {
    var canvas = Module.canvas;
    if (!canvas || e.target !== canvas) return;
    canvas.dispatchEvent(new MouseEvent('mousemove', {
      clientX: e.clientX, clientY: e.clientY, screenX: e.screenX, screenY: e.screenY, bubbles: true,
    }));
  }, true);
});
