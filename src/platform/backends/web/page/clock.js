// The game's sleeps. A sleep yields the page's one thread for a while, and
// ends sooner when a key arrives while the game waits for one, or when the
// page is hidden or shown (the game then pauses or goes on).
'use strict';
Tavolen.clock = (() => {
  let wake = null;
  let wakeOnKey = false;

  // ms < 0: until a key or a change of visibility.
  function sleep(ms, onKey) {
    wakeOnKey = onKey;
    return new Promise((resolve) => {
      const timer = ms >= 0 ? setTimeout(() => wake(), ms) : 0;
      wake = () => {
        clearTimeout(timer);
        wake = null;
        wakeOnKey = false;
        resolve();
      };
    });
  }

  function keyArrived() {
    if (wake && wakeOnKey) wake();
  }

  document.addEventListener('visibilitychange', () => {
    if (wake) wake();
  });

  return { sleep, keyArrived };
})();
