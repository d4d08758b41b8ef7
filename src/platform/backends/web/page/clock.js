// The game's sleeps. A sleep yields the page's one thread until its moment,
// or until a key arrives when the game waits for one; while the page is
// hidden the game does not wake at all, and goes on where it stopped.
'use strict';
Tavolen.clock = (() => {
  let wake = null;
  let wakeOnKey = false;

  function awake(ms) {
    return !document.hidden && (performance.now() >= ms || (wakeOnKey && Tavolen.keys.waiting()));
  }

  async function sleepUntil(ms, onKey) {
    wakeOnKey = onKey;
    while (!awake(ms)) {
      await new Promise((resolve) => {
        wake = resolve;
        if (!document.hidden) setTimeout(resolve, ms - performance.now());
      });
      wake = null;
    }
    wakeOnKey = false;
    return performance.now();
  }

  function keyArrived() {
    if (wake && wakeOnKey) wake();
  }

  document.addEventListener('visibilitychange', () => {
    if (wake) wake();
  });

  return { sleepUntil, keyArrived };
})();
