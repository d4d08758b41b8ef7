// Measures the browser game in headless chromium (scripts/measure-web.sh):
//   node measure.js WEB_BUILD_DIR SECONDS
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serve, launch } = require('./browser');
const { recordSound, analyse } = require('./measure_sound');

const [webDir, secondsText] = process.argv.slice(2);
const seconds = Number(secondsText || 10);
const ticksPerSecond = 100;  // the kernel's clock ticks in /proc/PID/stat

// The page's processes: chromium's renderers and its GPU process, found by
// the profile they run with.
function pageProcesses(profile) {
  const found = [];
  for (const pid of fs.readdirSync('/proc').filter((name) => /^[0-9]+$/.test(name))) {
    let command = '';
    try {
      command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    } catch {
      continue;
    }
    if (command.includes(profile) && /--type=(renderer|gpu-process)/.test(command)) found.push(pid);
  }
  return found;
}

function cpuTicks(pids) {
  let ticks = 0;
  for (const pid of pids) {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {
      // the process ended meanwhile
    }
  }
  return ticks;
}

async function cpuPercentOver(profile, work) {
  const pids = pageProcesses(profile);
  const before = cpuTicks(pids);
  await work();
  return ((cpuTicks(pids) - before) / ticksPerSecond / seconds) * 100;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  const server = await serve(webDir);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const context = await launch();
  const page = await context.newPage();
  // Every frame put on the canvas, with its time.
  await page.addInitScript(() => {
    window.measured = { puts: [], keys: [] };
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      put.apply(this, args);
      window.measured.puts.push(performance.now());
    };
    window.addEventListener('keydown', (event) => window.measured.keys.push(event.timeStamp), true);
  });
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => window.measured.puts.length > 0);
  const firstFrameMs = await page.evaluate(() => window.measured.puts[0]);
  await page.locator('#screen').focus();
  await page.waitForTimeout(1000);

  console.log(`CPU of the page while the main menu waits: ${(await cpuPercentOver(context.profile,
    () => page.waitForTimeout(seconds * 1000))).toFixed(2)} % of one core`);

  const delays = [];
  for (let i = 0; i < 20; ++i) {
    const before = await page.evaluate(() => window.measured.puts.length);
    await page.keyboard.press('F8');
    await page.waitForFunction((count) => window.measured.puts.length > count, before);
    delays.push(await page.evaluate((count) => window.measured.puts[count] - window.measured.keys.at(-1), before));
    await page.waitForTimeout(150);
  }
  console.log(`key press to changed canvas: median ${median(delays).toFixed(1)} ms, ` +
              `longest ${Math.max(...delays).toFixed(1)} ms (${delays.length} presses of F8)`);

  await page.keyboard.press('F1');
  await page.waitForTimeout(1000);
  await page.keyboard.press('Space');
  await page.waitForTimeout(200);
  const steer = async () => {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      for (const key of ['ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp']) {
        await page.waitForTimeout(360);
        await page.keyboard.press(key);
      }
    }
  };
  console.log(`CPU of the page while a life plays: ${(await cpuPercentOver(context.profile, steer)).toFixed(2)} % ` +
              'of one core (renderer and GPU processes together)');
  await page.screenshot({ path: path.join(webDir, 'measure_play.png') });

  const listening = await context.newPage();
  await listening.addInitScript(recordSound);
  await listening.goto(`${origin}/index.html`);
  await listening.waitForTimeout(1000);
  await listening.keyboard.press('F1');
  await listening.waitForTimeout(500);
  await listening.keyboard.press('Space');
  await listening.waitForTimeout(seconds * 1000);
  const sound = analyse(await listening.evaluate(() => window.sound));
  if (sound.tones === 0) {
    console.log('sound: no tone heard');
  } else {
    console.log(`speaker event to sound: median ${median(sound.delays).toFixed(1)} ms, ` +
                `longest ${Math.max(...sound.delays).toFixed(1)} ms (${sound.tones} of ${sound.heard} tones heard ` +
                'in a life with music)');
    console.log(`tone lengths: median error ${median(sound.lengthErrors).toFixed(3)} ms, ` +
                `largest ${Math.max(...sound.lengthErrors).toFixed(3)} ms`);
  }

  let total = 0;
  for (const file of ['index.html', 'tavolen.css', 'tavolen.js', 'tavolen.wasm', 'tavolen-speaker.wasm',
    ...fs.readdirSync(webDir).filter((name) => name.endsWith('.js') && name !== 'tavolen.js')]) {
    total += zlib.gzipSync(fs.readFileSync(path.join(webDir, file)), { level: 9 }).length;
  }
  console.log(`the whole page, gzip-compressed: ${(total / 1024).toFixed(1)} KB`);
  console.log(`load to first frame: ${firstFrameMs.toFixed(0)} ms (navigation start to the first picture drawn)`);
  await context.close();
  server.close();

  // The floor under the game's figure, in a browser of its own.
  const bareServer = await serve(path.join(__dirname, 'bare_page'));
  const bareContext = await launch();
  const bare = await bareContext.newPage();
  await bare.goto(`http://127.0.0.1:${bareServer.address().port}/index.html`);
  await bare.waitForTimeout(1000);
  console.log(`for comparison, a bare page that only puts 16 rows on a canvas every 30 ms and plays silence ` +
              `through an audio worklet: ${(await cpuPercentOver(bareContext.profile,
    () => bare.waitForTimeout(seconds * 1000))).toFixed(2)} % of one core (tests/web/bare_page)`);
  await bareContext.close();
  bareServer.close();
})();
