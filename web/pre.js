// Run inside the game's module before main: the player's data folder, /data, lives in the browser's
// IndexedDB. It is read in whole before the game starts; afterwards the folder as it stands between two
// frames (a preferences write is a temporary file renamed over the old one within a frame) is stored once
// a second and when the page is hidden, in one IndexedDB transaction, so a stored copy is whole or absent.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('cardboard-rover-data');
  FS.syncfs(true, function (error) {
    if (error) err('cardboard-rover: the saved data could not be read from the browser: ' + error);
    removeRunDependency('cardboard-rover-data');
  });
});

// persistData(done): stores the folder; `done(error)` once a store begun after the call has ended.
Module['persistData'] = (function () {
  var running = false;
  var waiting = [];
  function run() {
    running = true;
    var served = waiting;
    waiting = [];
    FS.syncfs(false, function (error) {
      running = false;
      if (error) err('cardboard-rover: the data could not be stored in the browser: ' + error);
      served.forEach(function (done) { done(error); });
      if (waiting.length) run();
    });
  }
  return function (done) {
    waiting.push(done || function () {});
    if (!running) run();
  };
})();

Module['postRun'] = Module['postRun'] || [];
Module['postRun'].push(function () {
  setInterval(function () { Module['persistData'](); }, 1000);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module['persistData']();
  });
  window.addEventListener('pagehide', function () { Module['persistData'](); });
});
