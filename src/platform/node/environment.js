// The batch tool under node sees the machine's environment as a native program does (HOME,
// LANGUAGE, LC_ALL, XDG_CONFIG_HOME): emscripten's own stand-ins give way to it.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof ENV === 'undefined') {
    return;  // a program that reads no environment
  }
  for (const name of ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_']) {
    ENV[name] = undefined;
  }
  Object.assign(ENV, process.env);
});

// Node makes a pipe on standard output or error non-blocking, so a write to one its reader has not
// emptied yet fails with EAGAIN, which the C library would take for an error: both are made
// blocking again, as a native program's are. A read of standard input (a pipe its writer has not
// filled yet) waits a millisecond and is made again instead, for node would start reading it
// itself if it were touched here. Emscripten hands every read and write a position, which a FIFO
// refuses: there it is made without one.
(function () {
  for (const stream of [process.stdout, process.stderr]) {
    if (stream._handle && typeof stream._handle.setBlocking === 'function') {
      stream._handle.setBlocking(true);
    }
  }
  const fs = require('fs');
  const pause = new Int32Array(new SharedArrayBuffer(4));
  for (const name of ['writeSync', 'readSync']) {
    const call = fs[name];
    fs[name] = function (...args) {
      for (;;) {
        try {
          return call.apply(fs, args);
        } catch (e) {
          if (e.code === 'ESPIPE' && args[4] != null) {
            args[4] = null;  // a FIFO or a device has no place to seek to: at its end, then
          } else if (e.code === 'EAGAIN') {
            Atomics.wait(pause, 0, 0, 1);
          } else {
            throw e;
          }
        }
      }
    };
  }
})();
