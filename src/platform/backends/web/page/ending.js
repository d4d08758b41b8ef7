// The program's end on the page: the error stop's "Runtime error N" line, or
// that the game has ended, with a button that starts it again.
'use strict';
Tavolen.ending = (() => {
  const section = document.getElementById('ending');
  const text = document.getElementById('ending-text');
  const notes = [];

  function showText(message) {
    text.textContent = message;
    section.hidden = false;
    document.getElementById('restart').focus();
  }

  document.getElementById('restart').addEventListener('click', () => location.reload());

  return {
    // A line the game wrote to its error output.
    note(line) {
      notes.push(line);
    },
    show(exitCode) {
      const stop = notes.filter((line) => line.startsWith('Runtime error')).pop();
      showText(exitCode === 0 ? 'The game has ended.' : stop || `Runtime error ${exitCode}`);
    },
    // The program itself failed (it never should).
    fail(what) {
      showText(`The game stopped: ${what}`);
    },
  };
})();
