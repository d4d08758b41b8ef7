// The sound of the browser game as the page plays it: a recorder behind the
// speaker's worklet takes the samples with their audio clock, and the
// speaker's changes are taken with their virtual times as the game hands
// them to the page. Used by measure.js.
'use strict';

// Runs in the page before its scripts.
function recordSound() {
  window.sound = { changes: [], epochMs: 0, blocks: [], stamps: [] };
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (destination, ...rest) {
    const result = connect.call(this, destination, ...rest);
    if (this instanceof AudioWorkletNode && destination instanceof AudioDestinationNode) {
      const context = this.context;
      const source = this;
      const code = `registerProcessor('recorder', class extends AudioWorkletProcessor {
        process(inputs) { const s = inputs[0][0]; if (s) this.port.postMessage({ time: currentTime, samples: s.slice() }); return true; } });`;
      context.audioWorklet.addModule(URL.createObjectURL(new Blob([code], { type: 'text/javascript' }))).then(() => {
        const recorder = new AudioWorkletNode(context, 'recorder', { numberOfOutputs: 1, outputChannelCount: [1] });
        recorder.port.onmessage = (event) => window.sound.blocks.push(event.data);
        const mute = context.createGain();
        mute.gain.value = 0;
        connect.call(source, recorder);
        connect.call(recorder, mute);
        connect.call(mute, context.destination);
        setInterval(() => window.sound.stamps.push(context.getOutputTimestamp()), 50);
      });
    }
    return result;
  };
  window.addEventListener('load', () => {
    const play = Tavolen.sound.play;
    Tavolen.sound.play = (pairs) => {
      for (let i = 0; i < pairs.length; i += 2) window.sound.changes.push({ ns: pairs[i], hz: pairs[i + 1] });
      play(pairs);
    };
    const setEpoch = Tavolen.sound.setEpoch;
    Tavolen.sound.setEpoch = (ms) => {
      window.sound.epochMs = ms;
      setEpoch(ms);
    };
  });
}

// Tones heard in the recording (start and end in context seconds) against
// the tones the game played: runs of sound between silences (a note that
// follows another at once continues the run), in virtual ns. The delay is
// the one that lines up the most heard tones with played ones, each to
// within half a millisecond; a heard tone with no played one at that delay
// (a run the recorder splits or joins: a pitch too low to stay loud between
// its edges, a silence too short to notice) does not count.
function analyse({ changes, epochMs, blocks, stamps }, sampleRate = 44100) {
  const loud = 0.15;
  const quietRun = 12;
  const heard = [];
  let start = null;
  let last = null;
  let quiet = 0;
  for (const block of blocks) {
    block.samples.forEach((sample, i) => {
      const time = block.time + i / sampleRate;
      if (Math.abs(sample) >= loud) {
        if (start === null) start = time;
        last = time;
        quiet = 0;
      } else if (start !== null && ++quiet >= quietRun) {
        heard.push({ start, end: last + 1 / sampleRate });
        start = null;
      }
    });
  }
  const played = [];
  let runStart = null;
  changes.forEach((change, i) => {
    const next = changes[i + 1];
    if (change.hz > 0 && runStart === null) runStart = change.ns;
    if (change.hz === 0 && runStart !== null && (!next || next.ns > change.ns || next.hz === 0)) {
      played.push({ start: epochMs + runStart / 1e6, end: epochMs + change.ns / 1e6 });
      runStart = null;
    }
  });
  const stamp = stamps.find((s) => s.performanceTime > 0) || stamps[0];
  const performanceOf = (contextTime) => stamp.performanceTime + (contextTime - stamp.contextTime) * 1000;
  const tones = heard.map((tone) => ({ start: performanceOf(tone.start), lengthMs: (tone.end - tone.start) * 1000 }));
  const partner = (tone, delay) => played.find((run) => Math.abs(tone.start - delay - run.start) <= 0.5);
  let best = { delay: 0, count: 0 };
  for (let delay = 0; delay <= 200; delay += 0.25) {
    const count = tones.filter((tone) => partner(tone, delay)).length;
    if (count > best.count) best = { delay, count };
  }
  const matches = tones.map((tone) => [tone, partner(tone, best.delay)]).filter(([, run]) => run);
  return {
    heard: heard.length,
    tones: matches.length,
    delays: matches.map(([tone, run]) => tone.start - run.start),
    lengthErrors: matches.map(([tone, run]) => Math.abs(tone.lengthMs - (run.end - run.start))),
  };
}

module.exports = { recordSound, analyse };
