'use strict';
registerProcessor('silence', class extends AudioWorkletProcessor {
  process() {
    return true;
  }
});
