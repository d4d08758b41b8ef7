// The canvas: the game's pictures, drawn as the game hands them over, and
// enlarged sharply by a whole number where it fits; full screen with the
// button or Alt+Enter.
'use strict';
Tavolen.screen = (() => {
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  // Desynchronized, what is put on the canvas shows without a frame of the
  // whole page being made for it: the worm's 33 steps a second then cost
  // the browser about half as much, and a key's effect shows sooner.
  const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
  // Pictures that come faster than a display's frames (the fastest speed
  // waits not at all between steps) are drawn together.
  const frameMs = 1000 / 60;
  let picture = null;
  // The rows changed since the last drawing.
  let top = 480;
  let bottom = 0;
  let drawnMs = -Infinity;
  let drawing = null;
  let started = false;

  function draw() {
    drawing = null;
    drawnMs = performance.now();
    context.putImageData(picture, 0, 0, 0, top, 640, bottom - top);
    top = 480;
    bottom = 0;
  }

  // rgba: where the game left its 640 x 480 picture in its memory; the rows
  // from changedTop to changedBottom (exclusive) changed.
  function show(rgba, changedTop, changedBottom) {
    if (!picture || picture.data.byteOffset !== rgba) {
      picture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
    }
    top = Math.min(top, changedTop);
    bottom = Math.max(bottom, changedBottom);
    if (drawing) return;
    const waitMs = drawnMs + frameMs - performance.now();
    if (waitMs <= 0) draw(); else drawing = setTimeout(draw, waitMs);
  }

  function layout() {
    if (!started) return;
    const scale = devicePixelRatio || 1;
    const width = Module._tavolen_picture_width(Math.floor(stage.clientWidth * scale),
                                                Math.floor(stage.clientHeight * scale));
    canvas.style.width = `${width / scale}px`;
    canvas.style.height = `${(width * 3) / 4 / scale}px`;
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      stage.requestFullscreen().catch(() => {});
    }
    canvas.focus();
  }

  // The game's side is there to ask for the picture's size.
  function start() {
    started = true;
    layout();
  }

  new ResizeObserver(layout).observe(stage);
  window.addEventListener('resize', layout);
  document.getElementById('full-screen').addEventListener('click', toggleFullScreen);
  canvas.focus();

  return { show, start, toggleFullScreen, canvas };
})();
