// The batch tool under node sees the machine's environment as a native program does (HOME,
// LANGUAGE, LC_ALL, XDG_CONFIG_HOME): emscripten's own stand-ins give way to it.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (const name of ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_']) {
    ENV[name] = undefined;
  }
  Object.assign(ENV, process.env);
});

// Node leaves a pipe on standard input or output non-blocking, so a write to a pipe its reader has
// not emptied yet, or a read of one its writer has not filled, fails with EAGAIN, which the C
// library would take for an error: such a call waits a millisecond and is made again, as a
// blocking call would wait.
(function () {
  const fs = require('fs');
  const pause = new Int32Array(new SharedArrayBuffer(4));
  for (const name of ['writeSync', 'readSync']) {
    const call = fs[name];
    fs[name] = function (...args) {
      for (;;) {
        try {
          return call.apply(fs, args);
        } catch (e) {
          if (e.code !== 'EAGAIN') {
            throw e;
          }
          Atomics.wait(pause, 0, 0, 1);
        }
      }
    };
  }
})();
