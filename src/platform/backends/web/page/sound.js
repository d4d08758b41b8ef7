// The sound: the speaker's changes go, with their virtual times, to an
// audio worklet that plays them through the game's own synthesizer, a fixed
// delay behind the game. Browsers allow sound only after a gesture: the
// first key or tap starts it, and until then the page shows a hint.
'use strict';
Tavolen.sound = (() => {
  // The delay behind the game covers the audio output's own latency (the
  // context says how far ahead of the speakers it renders) and this margin
  // for a change that reaches the worklet late (a sleep that ends a few ms
  // late, the message to the audio thread).
  const marginMs = 15;
  const hint = document.getElementById('sound-hint');
  let context = null;
  let node = null;
  let epochMs = 0;

  // Where the game's virtual time is heard: the virtual time whose moment
  // the sample rendered at contextTime is heard at.
  function anchor() {
    if (!node) return;
    const stamp = context.getOutputTimestamp();
    const heard = stamp.performanceTime > 0
      ? stamp : { contextTime: context.currentTime, performanceTime: performance.now() };
    node.port.postMessage({ contextTime: heard.contextTime, virtualNs: (heard.performanceTime - epochMs) * 1e6 });
  }

  async function begin() {
    context = new AudioContext({ latencyHint: 'interactive' });
    const [wasm] = await Promise.all([
      fetch('tavolen-speaker.wasm').then((response) => response.arrayBuffer()),
      context.audioWorklet.addModule('speaker-worklet.js'),
    ]);
    const delayMs = marginMs + 1000 * (context.baseLatency + (context.outputLatency || 0));
    node = new AudioWorkletNode(context, 'tavolen-speaker', {
      numberOfInputs: 0,
      outputChannelCount: [1],
      processorOptions: { wasm, delayNs: delayMs * 1e6 },
    });
    node.connect(context.destination);
    anchor();
    setInterval(anchor, 1000);
    hint.hidden = true;
  }

  let starting = null;
  function start() {
    if (!starting) starting = begin().catch((error) => console.warn('no sound:', error));
    if (context && context.state === 'suspended' && !document.hidden) context.resume();
  }

  // pairs: virtual time (ns) and pitch (Hz) of each change.
  function play(pairs) {
    if (node) node.port.postMessage(Float64Array.from(pairs));
  }

  function setEpoch(ms) {
    epochMs = ms;
    anchor();
  }

  // A hidden page pauses the game, and so its sound.
  document.addEventListener('visibilitychange', () => {
    if (!context) return;
    if (document.hidden) context.suspend(); else context.resume().then(anchor);
  });

  return { start, play, setEpoch };
})();
