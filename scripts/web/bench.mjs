// Measures the browser build against the desktop one on this machine, side by side in one run:
//  - the download: the page, the script, the WebAssembly and the packed assets, raw and gzipped;
//  - start-up: from the page's start to the first frame drawn, in headless Chromium;
//  - frame time: the same replay played headless (fixed frame time, nothing drawn), its shots six
//    times over with a restart after each win, by build-web/
//    in the browser and by build/plumazo, for level 1 and for the level whose replay costs the
//    desktop most per frame; the browser/desktop ratio. Start-up and loading the level are taken
//    out: a run of the same level that quits at once is timed too and subtracted;
//  - the windowed frame in the browser: the time inside the browser's frame callback (update and
//    drawing through WebGL) over a few seconds of level 1.
//   node scripts/web/bench.mjs [--all-levels]     (after scripts/web/build.sh and ./run's build/)
import { spawnSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serve, launchBrowser, runProgram } from './page.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '..', '..');
const web = path.join(root, 'build-web');
const desktop = path.join(root, 'build', 'plumazo');
const replays = path.join(root, 'assets', 'replays', 'juego1');
// Each timing is the best of this many runs: the differences measured are a few milliseconds.
const RUNS = 11;

function readReplay(file) {
  const lines = readFileSync(file, 'utf8').split('\n');
  const header = JSON.parse(lines[0].replace(/^#\s*plumazo replay\s*/, ''));
  return { header, script: lines.slice(1).filter((l) => l.trim() && !l.startsWith('#')).join('\n') };
}

// The replay's shots played ROUNDS times over, the level restarted from its top button after
// each win: a frame of play costs the desktop a few microseconds, so one round is lost in the
// noise of starting a process.
const ROUNDS = 6;
function repeated(replay) {
  const steps = replay.script.split('\n');
  const won = steps.map((l) => l.includes('"win_ready"')).lastIndexOf(true);
  const play = steps.slice(0, won + 1);
  const script = [];
  for (let i = 0; i < ROUNDS; ++i) script.push(...play, '{"click": "BotonReiniciarArriba"}');
  return { header: replay.header, script: script.join('\n') };
}

function frames(output) {
  const quit = output.filter((l) => l.startsWith('{')).map((l) => JSON.parse(l)).find((e) => e.event === 'quit');
  return quit ? quit.frame : 0;
}

// Milliseconds and frames of a headless run of a script on the desktop (best of RUNS runs).
function desktopRun(replay) {
  const work = mkdtempSync(path.join(tmpdir(), 'plumazo-bench-'));
  try {
    const script = path.join(work, 'script.jsonl');
    writeFileSync(script, replay.script);
    let best = Infinity;
    let n = 0;
    for (let i = 0; i < RUNS; ++i) {
      const start = process.hrtime.bigint();
      // Exit 3: a round after a restart may miss its win (the random draws go on); the run
      // stops there, in the browser as here.
      const run = spawnSync(desktop, ['--headless', '--scene', 'Juego', '--variant', String(replay.header.variant),
        '--level', String(replay.header.level), '--seed', String(replay.header.seed), '--script', script,
        '--events', '-', '--data-dir', path.join(work, 'data' + i), '--log-level', 'off'],
      { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' }, maxBuffer: 1 << 28 });
      const ms = Number(process.hrtime.bigint() - start) / 1e6;
      if (run.status !== 0 && run.status !== 3) throw new Error(`${desktop} exited ${run.status}: ${run.stderr}`);
      n = frames(run.stdout.toString().split('\n'));
      best = Math.min(best, ms);
    }
    return { frames: n, total: best };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

const quitAtOnce = (replay) => ({ header: replay.header, script: '{"quit": true}' });
// Milliseconds per frame of play: the replay less a run that only starts and loads the level.
function perFrame(run, base) {
  return { ms: (run.total - base.total) / Math.max(run.frames - base.frames, 1), frames: run.frames,
    total: run.total, base: base.total };
}
const desktopFrame = (replay) => perFrame(desktopRun(repeated(replay)), desktopRun(quitAtOnce(replay)));

async function browserRun(page, base, replay) {
  let best = Infinity;
  let n = 0;
  for (let i = 0; i < RUNS; ++i) {
    const query = new URLSearchParams({ scene: 'Juego', variant: replay.header.variant, level: replay.header.level,
      seed: replay.header.seed, events: '/tmp/events.jsonl', 'log-level': 'off', 'data-dir': '/tmp/bench' + i,
      'script-text': replay.script });
    // The event log goes to a file: printed, each line would cross to the console and cost more
    // than the frame that logged it.
    await runProgram(page, base, 'headless&' + query, 600);
    const timing = await page.evaluate(() => ({ main: Module.timings.main,
      output: FS.readFile('/tmp/events.jsonl', { encoding: 'utf8' }).split('\n') }));
    n = frames(timing.output);
    best = Math.min(best, timing.main);
  }
  return { frames: n, total: best };
}

async function browserFrame(page, base, replay) {
  return perFrame(await browserRun(page, base, repeated(replay)), await browserRun(page, base, quitAtOnce(replay)));
}

async function main() {
  console.log('download (bytes, raw / gzip -9):');
  let raw = 0;
  let packed = 0;
  for (const name of ['index.html', 'plumazo.js', 'plumazo.wasm', 'plumazo.data']) {
    const bytes = readFileSync(path.join(web, name));
    const gz = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    console.log(`  ${name.padEnd(14)} ${String(bytes.length).padStart(10)} / ${String(gz).padStart(10)}`);
  }
  console.log(`  ${'total'.padEnd(14)} ${String(raw).padStart(10)} / ${String(packed).padStart(10)}`);

  const files = readdirSync(replays).filter((f) => f.endsWith('.jsonl')).sort();
  const all = process.argv.includes('--all-levels');
  const candidates = all ? files : files.filter((_, i) => i % 6 === 0 || i === files.length - 1);
  const level1 = readReplay(path.join(replays, files[0]));
  let heaviest = { file: files[0], ms: 0 };
  for (const f of candidates) {
    const d = desktopFrame(readReplay(path.join(replays, f)));
    if (d.ms > heaviest.ms) heaviest = { file: f, ms: d.ms };
  }

  const server = await serve(web);
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await launchBrowser({ width: 1280, height: 720 });
  try {
    const page = browser.context.pages()[0] || await browser.context.newPage();
    // Start-up: the page from nothing to the first frame, three times.
    const starts = [];
    for (let i = 0; i < 3; ++i) {
      await page.goto(`${base}/index.html`);
      await page.waitForFunction(() => Module.timings.firstFrame !== undefined, null, { timeout: 60000, polling: 50 });
      starts.push(await page.evaluate(() => Module.timings));
    }
    const first = Math.min(...starts.map((t) => t.firstFrame));
    const ready = Math.min(...starts.map((t) => t.ready));
    console.log(`start-up: program ready after ${ready.toFixed(0)} ms, first frame after ${first.toFixed(0)} ms (best of 3)`);

    console.log(`headless replay played ${ROUNDS} times over, ms per frame of play (best of ${RUNS}, start-up and level load taken out):`);
    for (const [label, file] of [['level 1', files[0]], [`heaviest (${heaviest.file})`, heaviest.file]]) {
      const replay = file === files[0] ? level1 : readReplay(path.join(replays, file));
      const d = desktopFrame(replay);
      const b = await browserFrame(page, base, replay);
      console.log(`  ${label.padEnd(28)} desktop ${d.ms.toFixed(3)}  browser ${b.ms.toFixed(3)}  ` +
        `ratio ${(b.ms / d.ms).toFixed(2)}  (${d.frames} frames; whole runs ${d.total.toFixed(0)} / ` +
        `${b.total.toFixed(0)} ms, quitting at once ${d.base.toFixed(0)} / ${b.base.toFixed(0)} ms)`);
    }

    // The windowed game in the page: time inside the frame callback over 4 s of level 1.
    await page.goto(`${base}/index.html?scene=Juego&variant=0&level=0&seed=1`);
    await page.waitForFunction(() => Module.timings.firstFrame !== undefined, null, { timeout: 60000, polling: 50 });
    await page.waitForTimeout(1500);
    const callback = await page.evaluate(() => new Promise((resolve) => {
      const spans = [];
      let start = 0;
      Module.preMainLoop = () => { start = performance.now(); };
      Module.postMainLoop = () => { spans.push(performance.now() - start); };
      setTimeout(() => {
        spans.sort((a, b) => a - b);
        resolve({ n: spans.length, median: spans[spans.length >> 1], p95: spans[Math.floor(spans.length * 0.95)] });
      }, 4000);
    }));
    console.log(`windowed level 1 in the browser: ${callback.n} frames in 4 s, frame callback median ` +
      `${callback.median.toFixed(2)} ms, 95th percentile ${callback.p95.toFixed(2)} ms`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error('web bench: ' + (e && e.stack || e));
  process.exit(1);
});
