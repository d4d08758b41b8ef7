// The keyboard: keys become the game's keystrokes (named keys through the
// game's key table, typed characters as the player's layout gives them, in
// the game's code page) and wait in an inbox until the game takes them.
// Keys the game uses never scroll the page or reach the browser while the
// game has the focus.
'use strict';
Tavolen.keys = (() => {
  // The browser's names of the keys that type no character: the key table's names.
  const namedKeys = {
    Escape: 'Esc', Enter: 'Enter', Backspace: 'Backspace', Tab: 'Tab',
    ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right',
    Home: 'Home', End: 'End', PageUp: 'PgUp', PageDown: 'PgDn', Insert: 'Ins', Delete: 'Del',
    F1: 'F1', F2: 'F2', F3: 'F3', F4: 'F4', F5: 'F5', F6: 'F6',
    F7: 'F7', F8: 'F8', F9: 'F9', F10: 'F10', F11: 'F11', F12: 'F12',
  };
  const inbox = [];  // keystrokes the game has yet to take
  const typing = document.getElementById('typing');

  function push(code) {
    if (code === 0) return;
    inbox.push(code);
    Tavolen.clock.keyArrived();
  }

  // The game's keystroke of a key by the key table's name ("Up", "F1", ...).
  function pressNamed(name, shift = false) {
    const room = lengthBytesUTF8(name) + 1;
    const at = Module._malloc(room);
    stringToUTF8(name, at, room);
    push(Module._tavolen_key_of_name(at, shift ? 1 : 0));
    Module._free(at);
  }

  function type(text) {
    for (const character of text) push(Module._tavolen_key_of_character(character.codePointAt(0)));
  }

  function onKeyDown(event) {
    Tavolen.sound.start();
    if (event.altKey && event.key === 'Enter') {
      event.preventDefault();
      Tavolen.screen.toggleFullScreen();
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const name = namedKeys[event.key];
    if (name !== undefined) {
      event.preventDefault();
      pressNamed(name, event.shiftKey);
    } else if ([...event.key].length === 1 && event.target !== typing) {
      event.preventDefault();
      type(event.key);
    }
  }

  // The device's own keyboard, opened with the Keyboard button, types into
  // a hidden field that stays empty; what it types goes to the game.
  function onTyped(event) {
    event.preventDefault();
    if (event.inputType === 'deleteContentBackward') {
      pressNamed('Backspace');
    } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
      pressNamed('Enter');
    } else if (event.data) {
      type(event.data);
    }
  }

  document.addEventListener('keydown', onKeyDown);
  typing.addEventListener('beforeinput', onTyped);
  document.getElementById('keyboard').addEventListener('click', () => typing.focus());

  return {
    pressNamed,
    waiting: () => inbox.length > 0,
    // Moves the waiting keys into the game's codes; returns how many.
    take(codes) {
      const taken = inbox.splice(0, codes.length);
      codes.set(taken);
      return taken.length;
    },
  };
})();
