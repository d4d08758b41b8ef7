// The browser game end to end (run by end_to_end.sh, which makes the
// pictures to expect with tavolen-replay):
//   node end_to_end.js WEB_BUILD_DIR EXPECTED_DIR
'use strict';
const { serve, launch } = require('./browser');

const [webDir, expectedDir] = process.argv.slice(2);
const problems = [];
const consoleErrors = [];

function fail(what) {
  problems.push(what);
  console.log(`web end to end: FAILED ${what}`);
}

// How the canvas differs from the expected picture: the count of differing
// pixels and the box around them.
function compareWithExpected(page, name) {
  return page.evaluate(async (file) => {
    const blob = await (await fetch(`/expected/${file}`)).blob();
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const scratch = new OffscreenCanvas(640, 480).getContext('2d');
    scratch.drawImage(bitmap, 0, 0);
    const want = scratch.getImageData(0, 0, 640, 480).data;
    const have = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
    const box = { count: 0, left: 640, top: 480, right: -1, bottom: -1 };
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] === have[i] && want[i + 1] === have[i + 1] && want[i + 2] === have[i + 2]) continue;
      const x = (i / 4) % 640;
      const y = Math.floor(i / 4 / 640);
      box.count += 1;
      box.left = Math.min(box.left, x);
      box.right = Math.max(box.right, x);
      box.top = Math.min(box.top, y);
      box.bottom = Math.max(box.bottom, y);
    }
    return box;
  }, `${name}.png`);
}

// The waiting worm stands in the middle of the field; only its random
// colours may differ.
const wormBox = { left: 304, top: 224, right: 336, bottom: 304 };
const inside = (box, area) => box.left >= area.left && box.right <= area.right && box.top >= area.top &&
  box.bottom <= area.bottom;

// Waits up to 5 s for the canvas to show the picture (outside area, when given).
async function expectPicture(page, name, area = null) {
  let box = null;
  for (let tries = 0; tries < 50; ++tries) {
    box = await compareWithExpected(page, name);
    if (box.count === 0 || (area && inside(box, area))) return true;
    await page.waitForTimeout(100);
  }
  fail(`the canvas does not show ${name}.png: ${box.count} pixels differ in x ${box.left}..${box.right}, ` +
       `y ${box.top}..${box.bottom}`);
  return false;
}

async function openGame(context, query = '?seed=1') {
  const page = context.pages()[0] || await context.newPage();
  page.removeAllListeners('console');
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(error.message));
  await page.goto(`${origin}/index.html${query}`);
  await page.locator('#screen').focus();
  return page;
}

async function menusAsReplayed(context) {
  const page = await openGame(context);
  await expectPicture(page, 'menu');
  const steps = [
    [['F2'], 'speed'], [['F1', 'F7'], 'colours'], [['F1', 'F4'], 'keys'],
    [['ArrowUp', 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'Space', 'F6'], 'best-scores'],
  ];
  for (const [keys, picture] of steps) {
    for (const key of keys) await page.keyboard.press(key);
    await expectPicture(page, picture);
  }
  await page.keyboard.press('F1');
  await expectPicture(page, 'ready', wormBox);
  console.log('web end to end: main menu, speed, colours, keys, best scores and the field as replayed');
}

async function touchKeys(context) {
  const page = await openGame(context);
  await expectPicture(page, 'menu');
  await page.locator('button[aria-label="F8"]').tap();
  await expectPicture(page, 'music-off');
  await page.locator('button[aria-label="F8"]').tap();
  await expectPicture(page, 'menu');
  // The keys screen takes five keys: one held button gives them all.
  await page.locator('button[aria-label="F4"]').tap();
  await expectPicture(page, 'keys');
  const right = await page.locator('button[aria-label="Right"]').boundingBox();
  await page.mouse.move(right.x + right.width / 2, right.y + right.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(1200);
  await page.mouse.up();
  await expectPicture(page, 'menu');
  const labels = await page.locator('#touch button').evaluateAll((buttons) => buttons.map((b) => b.ariaLabel));
  const wanted = ['Up', 'Down', 'Left', 'Right', 'Space', 'Enter', 'Esc', 'F1', 'F2', 'F4', 'F6', 'F7', 'F8'];
  const missing = wanted.filter((label) => !labels.includes(label));
  if (missing.length) fail(`no touch buttons for ${missing.join(', ')}`);
  console.log('web end to end: touch buttons F8 and F4, a held direction repeats');
}

async function scoresKeptAcrossReload(context) {
  let page = await openGame(context);
  await expectPicture(page, 'menu');
  await page.keyboard.press('F1');
  await page.waitForTimeout(500);
  for (let life = 0; life < 5; ++life) {
    await page.keyboard.press('Space');
    await page.waitForTimeout(2500);
  }
  await page.keyboard.type('WEB');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  page = await openGame(context);
  await expectPicture(page, 'menu');
  await page.keyboard.press('F6');
  if (await expectPicture(page, 'scores-kept')) console.log('web end to end: a typed name kept across a reload');
}

async function malformedLevelFile(context) {
  const page = await openGame(context);
  await expectPicture(page, 'menu');
  const reloaded = page.waitForEvent('load');
  await page.locator('#level-picker').setInputFiles({
    name: 'muros.fil', mimeType: 'application/octet-stream', buffer: Buffer.from('this is no level file\r\n'),
  });
  await reloaded;
  const ending = page.locator('#ending-text');
  await ending.waitFor({ state: 'visible', timeout: 5000 }).catch(() => {});
  const text = (await ending.isVisible()) ? await ending.textContent() : '';
  if (!text.startsWith('Runtime error 106')) fail(`a malformed level file shows "${text}"`);
  if (!(await page.locator('#restart').isVisible())) fail('no button to start again');
  const back = page.waitForEvent('load');
  await page.locator('button[aria-label="Shipped levels"]').click();
  await back;
  await expectPicture(page, 'menu');
  console.log(`web end to end: a malformed level file shows "${text}"; the shipped levels come back`);
}

let origin;
(async () => {
  const server = await serve(webDir, expectedDir);
  origin = `http://127.0.0.1:${server.address().port}`;
  const context = await launch({ hasTouch: true });
  try {
    for (const test of [menusAsReplayed, touchKeys, scoresKeptAcrossReload, malformedLevelFile]) {
      try {
        await test(context);
      } catch (error) {
        fail(`${test.name}: ${error.message}`);
      }
    }
  } finally {
    await context.close();
    server.close();
  }
  if (consoleErrors.length) fail(`errors in the console: ${consoleErrors.join(' | ')}`);
  console.log(`web end to end: ${problems.length === 0 ? 'all passed' : `${problems.length} failed`}`);
  process.exit(problems.length === 0 ? 0 : 1);
})();
