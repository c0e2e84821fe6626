// Linked into the unit tests that run under Node (--pre-js). They read their settings
// (LUMORA_CONTENT, TMPDIR, ...) from the environment ctest gives the process.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  Object.assign(ENV, process.env);
});
// This emscripten loads the .wasm with fetch() whenever there is one, but Node's fetch takes
// no file paths: hidden here, the file is read from disk instead.
var fetch;
