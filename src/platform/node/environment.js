// The batch tool under node sees the machine's environment as a native program does (HOME,
// LANGUAGE, LC_ALL, XDG_CONFIG_HOME): emscripten's own stand-ins give way to it.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (const name of ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_']) {
    ENV[name] = undefined;
  }
  Object.assign(ENV, process.env);
});
