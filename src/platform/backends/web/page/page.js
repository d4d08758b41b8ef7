// The page around the game. Each script adds its part to Tavolen; tavolen.js,
// the game itself, loads last and starts through Module.
'use strict';
var Tavolen = {};

// index.html?seed=N gives the game the seed of tavolen-replay --seed N.
Tavolen.seedArguments = () => {
  const seed = new URLSearchParams(location.search).get('seed');
  return seed !== null && /^[0-9]+$/.test(seed) ? ['--seed', seed] : [];
};

var Module = {
  arguments: Tavolen.seedArguments(),
  preRun: [() => Tavolen.files.mount()],
  onRuntimeInitialized: () => Tavolen.screen.start(),
  print: (text) => console.log(text),
  // The game's error stop writes its "Runtime error N" line here.
  printErr: (text) => Tavolen.ending.note(text),
  onAbort: (what) => Tavolen.ending.fail(what),
};
