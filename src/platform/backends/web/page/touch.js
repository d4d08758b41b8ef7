// The on-screen keys of touch screens: each button presses the key its
// aria-label names, and a held one repeats like a held key (after half a
// second, about eleven times a second).
'use strict';
Tavolen.touch = (() => {
  const repeatDelayMs = 500;
  const repeatEveryMs = 92;
  let repeating = null;

  function release() {
    clearTimeout(repeating);
    repeating = null;
  }

  function hold(name) {
    release();
    Tavolen.keys.pressNamed(name);
    const again = () => {
      Tavolen.keys.pressNamed(name);
      repeating = setTimeout(again, repeatEveryMs);
    };
    repeating = setTimeout(again, repeatDelayMs);
  }

  for (const button of document.querySelectorAll('#touch button')) {
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      Tavolen.sound.start();
      hold(button.getAttribute('aria-label'));
    });
    for (const end of ['pointerup', 'pointercancel', 'pointerleave']) button.addEventListener(end, release);
    button.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  // The keys show on a device with a touch screen, or once the page is touched.
  if (matchMedia('(pointer: coarse)').matches) document.body.classList.add('touch');
  document.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch') document.body.classList.add('touch');
    Tavolen.sound.start();
  });
})();
