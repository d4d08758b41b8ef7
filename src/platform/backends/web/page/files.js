// The game directory, /game, lives in the browser's IndexedDB. The first
// visit gets the shipped files (built in at /shipped); a file the game
// rewrites (it renames its new file over the old one) is saved before the
// game goes on. The player may load a level file of their own, kept across
// visits, and go back to the shipped one.
'use strict';
Tavolen.files = (() => {
  const directory = '/game';
  const shipped = '/shipped';
  const gameFiles = ['muros.fil', 'bestscor.fil', 'bestworm.fil'];
  let changed = false;

  const exists = (path) => FS.analyzePath(path).exists;
  const save = () => new Promise((resolve) => FS.syncfs(false, (error) => {
    if (error) console.warn('the game files could not be saved:', error);
    resolve();
  }));

  // Before the game starts: the saved files, or the shipped ones.
  function mount() {
    FS.mkdir(directory);
    FS.mount(IDBFS, {}, directory);
    Module.addRunDependency('game-files');
    FS.syncfs(true, (error) => {
      if (error) console.warn('the saved game files could not be read:', error);
      for (const name of gameFiles) {
        if (!exists(`${directory}/${name}`)) FS.writeFile(`${directory}/${name}`, FS.readFile(`${shipped}/${name}`));
      }
      const rename = FS.rename;
      FS.rename = (from, to) => {
        rename(from, to);
        if (to.startsWith(`${directory}/`)) changed = true;
      };
      save().then(() => Module.removeRunDependency('game-files'));
    });
  }

  async function useLevelFile(bytes) {
    FS.writeFile(`${directory}/muros.fil`, bytes);
    await save();
    location.reload();
  }

  async function loadPlayersLevelFile(file) {
    if (file) await useLevelFile(new Uint8Array(await file.arrayBuffer()));
  }

  const picker = document.getElementById('level-picker');
  document.getElementById('level-file').addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => loadPlayersLevelFile(picker.files[0]));
  document.getElementById('shipped-levels').addEventListener('click', () => useLevelFile(FS.readFile(`${shipped}/muros.fil`)));
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    loadPlayersLevelFile(event.dataTransfer.files[0]);
  });

  return {
    mount,
    changed: () => changed,
    // Saves what the game rewrote since the last time.
    async persist() {
      changed = false;
      await save();
    },
  };
})();
