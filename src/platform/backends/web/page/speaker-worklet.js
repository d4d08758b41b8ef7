// The speaker's sound on the audio thread: tavolen-speaker.wasm, the game's
// own speaker output and synthesizer, fills each block of samples.
'use strict';
class TavolenSpeaker extends AudioWorkletProcessor {
  constructor(options) {
    super();
    const { wasm, delayNs } = options.processorOptions;
    this.heard = null;
    this.changes = [];
    this.port.onmessage = (event) => {
      if (event.data instanceof Float64Array) this.changes.push(event.data); else this.heard = event.data;
      this.takeChanges();
    };
    const module = new WebAssembly.Module(wasm);
    // The module imports only what it never calls on this path.
    const imports = {};
    for (const { module: name, name: field, kind } of WebAssembly.Module.imports(module)) {
      if (kind !== 'function') continue;
      imports[name] = imports[name] || {};
      imports[name][field] = () => 0;
    }
    this.exports = new WebAssembly.Instance(module, imports).exports;
    if (this.exports._initialize) this.exports._initialize();
    this.speaker = this.exports.tavolen_speaker_new(sampleRate, delayNs);
  }

  takeChanges() {
    for (const pairs of this.changes) {
      for (let i = 0; i < pairs.length; i += 2) this.exports.tavolen_speaker_change(this.speaker, pairs[i], pairs[i + 1]);
    }
    this.changes.length = 0;
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    if (!this.heard) return true;
    const nowNs = this.heard.virtualNs + (currentTime - this.heard.contextTime) * 1e9;
    const at = this.exports.tavolen_speaker_fill(this.speaker, out.length, nowNs);
    out.set(new Float32Array(this.exports.memory.buffer, at, out.length));
    return true;
  }
}
registerProcessor('tavolen-speaker', TavolenSpeaker);
