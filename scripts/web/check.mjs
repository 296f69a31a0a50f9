// Plays the browser build in headless Chromium, as ./test does after scripts/web/build.sh:
//  1. level 1 of the first game from its recorded replay, to a win with the recorded stars,
//     with the event log read from the console and a pixel probe on the win screen;
//  2. a reload of the page, which must find the stars in the saves kept by the browser;
//  3. the game as a player opens it (first screen, menu, a level) at a phone's landscape and
//     portrait sizes, and turned while a level runs, with probes on the page's screenshots
//     (saved in BUILD_DIR/shots/ to look at);
//  4. the loading bar on a slow network, and full screen on the first touch.
// Exits 0 when all holds, else 1 naming what failed.
//   node scripts/web/check.mjs [BUILD_DIR]     (PLUMAZO_CHROMIUM: the browser, else chromium on PATH)
import { readFileSync, mkdirSync, writeFileSync, realpathSync } from 'node:fs';
import path from 'node:path';
import { serve, launchBrowser, runProgram, probePng, probeShot } from './page.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '..', '..');
const buildDir = realpathSync(path.resolve(process.argv[2] || path.join(root, 'build-web')));

const replayFile = path.join(root, 'assets', 'replays', 'juego1', 'level_000.jsonl');
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`); };

const events = (output) => output.filter((l) => l.startsWith('{')).map((l) => {
  try { return JSON.parse(l); } catch { return null; }
}).filter(Boolean);
const bluish = ([r, g, b]) => b > r + 30 && b > 120;
const greenish = ([r, g, b]) => g > r + 30 && g > b + 30;
const reddish = ([r, g, b]) => r > g + 60 && r > b + 60;
const dark = ([r, g, b]) => r + g + b < 60;
const scale = 3;  // the page's pixel ratio, as on a phone

async function main() {
  const server = await serve(buildDir);
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await launchBrowser({ width: 1280, height: 720 }, { hasTouch: true, deviceScaleFactor: scale });
  const context = browser.context;
  const shots = path.join(buildDir, 'shots');
  mkdirSync(shots, { recursive: true });
  try {
    const page = context.pages()[0] || await context.newPage();
    const logs = [];
    page.on('console', (m) => logs.push(m.text()));
    page.on('pageerror', (e) => logs.push('page error: ' + e.message));

    // 1. The replay of level 1, with a picture of the win before the replay moves on.
    const lines = readFileSync(replayFile, 'utf8').split('\n');
    const header = JSON.parse(lines[0].replace(/^#\s*plumazo replay\s*/, ''));
    const steps = lines.slice(1).filter((l) => l.trim() && !l.startsWith('#'));
    const click = steps.findIndex((l) => l.includes('"click"'));
    steps.splice(click < 0 ? steps.length : click, 0, '{"screenshot":"/tmp/win.png"}');
    const query = new URLSearchParams({ scene: 'Juego', variant: header.variant, level: header.level,
      seed: header.seed, events: '-', 'log-level': 'warn', 'script-text': steps.join('\n') });
    const started = Date.now();
    const run = await runProgram(page, base, 'headless&' + query, 180);
    console.log(`replay ran in ${((Date.now() - started) / 1000).toFixed(1)} s`);
    check(run.code === 0, `the replay runs to its end (exit ${run.code})`);
    const log = events(run.output);
    const result = log.find((e) => e.event === 'result');
    check(result && result.stars === header.stars && result.score === header.score,
      `level 1 is won with ${header.stars} stars and ${header.score} points (${JSON.stringify(result)})`);
    check(log.some((e) => e.event === 'save' && e.record === 'Data3'), 'the win is saved');
    check(log.length > 0 && log[log.length - 1].event === 'quit', 'the event log ends with quit');
    const [sky, banner, next] = await probePng(page, '/tmp/win.png', [[0.3, 0.4], [0.35, 0.34], [0.91, 0.5]]);
    check(bluish(sky) && reddish(banner) && greenish(next),
      `the win screen shows the sky, the red banner and the green next button (${sky} ${banner} ${next})`);
    check(await page.evaluate(() => Module.filesPersisted()), 'the saves reach the browser storage');

    // 2. A new visit finds the stars.
    const shown = await runProgram(page, base, 'command=' + encodeURIComponent('save show /data/NivelesJuego1.json'), 60);
    let record = null;
    try { record = JSON.parse(shown.output.join('\n')); } catch { /* stays null */ }
    check(shown.code === 0 && record && record.score && record.score[header.level] === header.score,
      `after a reload the saves hold the level's best score ${header.score}`);

    // 2b. A damaged save is kept aside and reported, and the game goes on, as on the desktop.
    await page.evaluate(async () => {
      FS.writeFile('/data/NivelesJuego1.json', '{"score": [5');
      Module.persistFiles();
      await Module.filesPersisted();
    });
    const damaged = await runProgram(page, base, 'headless&' + new URLSearchParams({ scene: 'Juego', variant: 0,
      level: 0, events: '-', 'log-level': 'error', 'script-text': '{"wait": 0.5}' }), 60);
    const fault = events(damaged.output).find((e) => e.event === 'save_damaged');
    check(damaged.code === 0 && fault && /NivelesJuego1/.test(JSON.stringify(fault)),
      `a damaged save is reported and play goes on (${JSON.stringify(fault)})`);

    // 3. The game as a player opens it, at a phone's landscape and portrait sizes: its first
    //    screen, the menu and a level, each probed and kept in shots/ to look at.
    const filled = async (png) => {
      const points = await probeShot(page, png, [[0.25, 0.25], [0.5, 0.5], [0.75, 0.75], [0.02, 0.5], [0.98, 0.5]]);
      return { ok: points.filter(dark).length <= 1, points };
    };
    const letterboxed = async (png) => {
      const points = await probeShot(page, png, [[0.5, 0.05], [0.5, 0.5], [0.5, 0.97]]);
      const hint = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
      return { ok: dark(points[0]) && !dark(points[1]) && hint === 'block', points: points.concat(hint) };
    };
    // A phone's screen of 2340x1080 pixels: 780x360 CSS pixels at a pixel ratio of 3, so the
    // page's text and the game's canvas are sized as on the phone.
    const phones = [[780, 360], [360, 780]];
    const pixels = (w, h) => `${w * scale}x${h * scale}`;
    const views = [['start', ''], ['menu', 'scene=Menu&variant=0'], ['level', 'scene=Juego&variant=0&level=0&seed=1']];
    for (const [w, h] of phones) {
      await page.setViewportSize({ width: w, height: h });
      for (const [view, query] of views) {
        await page.goto(`${base}/index.html?${query}`);
        await page.waitForFunction(() => window.Module && Module.timings.firstFrame !== undefined, null,
          { timeout: 60000, polling: 100 });
        const firstFrame = await page.evaluate(() => Module.timings.firstFrame);
        console.log(`${view} at ${pixels(w, h)}: first frame ${Math.round(firstFrame)} ms after the page started`);
        await page.waitForTimeout(2000);
        const png = await page.screenshot();
        writeFileSync(path.join(shots, `${view}-${pixels(w, h)}.png`), png);
        const seen = w > h ? await filled(png) : await letterboxed(png);
        check(seen.ok, `${view} at ${pixels(w, h)}: ${w > h ? 'the game fills the screen' :
          'the game is letterboxed with the hint to turn the phone'} (${seen.points.join(' ')})`);
      }
    }
    // Turning the phone while a level runs: the canvas and the game's view follow each way.
    for (const [w, h] of phones) {
      await page.setViewportSize({ width: w, height: h });
      await page.waitForTimeout(800);
      const png = await page.screenshot();
      writeFileSync(path.join(shots, `turned-${pixels(w, h)}.png`), png);
      const seen = w > h ? await filled(png) : await letterboxed(png);
      // The canvas draws at the screen's own pixels, not stretched from fewer.
      const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      const expected = w > h ? [w * scale, h * scale] : [w * scale, w * scale * 9 / 16];
      check(seen.ok && Math.abs(size[0] - expected[0]) <= 3 && Math.abs(size[1] - expected[1]) <= 3,
        `turned to ${pixels(w, h)} in play: the view follows (canvas ${size.join('x')}, ${seen.points.join(' ')})`);
    }
    // 4. A slow network: the bar fills as the code and the assets arrive, then the game starts.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 20, downloadThroughput: 3e6, uploadThroughput: 1e6 });
    await page.setViewportSize({ width: 780, height: 360 });
    await page.goto(`${base}/index.html`, { waitUntil: 'commit' });
    await page.waitForFunction(() => {
      const w = parseFloat(document.getElementById('fill').style.width);
      return w > 10 && w < 80;
    }, null, { timeout: 30000, polling: 50 });
    const loading = await page.screenshot();
    writeFileSync(path.join(shots, `loading-${pixels(780, 360)}.png`), loading);
    const fill = await page.locator('#fill').boundingBox();
    const bar = await page.locator('#bar').boundingBox();
    const [done, todo] = await probeShot(page, loading, [[(fill.x + 2) / 780, (fill.y + fill.height / 2) / 360],
      [(bar.x + bar.width - 3) / 780, (bar.y + bar.height / 2) / 360]]);
    const golden = ([r, g, b]) => r > 200 && g > 140 && g < 220 && b < 100;
    // The bar eases to each new width, so its box trails the last figure a little.
    check(golden(done) && !golden(todo) && fill.width > 0.02 * bar.width && fill.width < 0.9 * bar.width,
      `a slow load shows the bar part filled (${Math.round(100 * fill.width / bar.width)} %, ${done} ${todo})`);
    await page.waitForFunction(() => window.Module && Module.timings.firstFrame !== undefined, null,
      { timeout: 60000, polling: 100 });
    const hidden = await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display);
    check(hidden === 'none', `the bar goes once the game draws (${hidden})`);
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

    // 5. On a phone, the first touch asks for the whole screen.
    await page.touchscreen.tap(390, 180);
    await page.waitForTimeout(300);
    const full = await page.evaluate(() => document.fullscreenElement === document.documentElement);
    check(full, 'the first touch puts the page in full screen');

    const errors = logs.filter((l) => /page error|abort|Aborted/i.test(l));
    check(errors.length === 0, `no page errors ${errors.slice(0, 3).join(' | ')}`);
    if (failures.length) console.log(logs.slice(-40).join('\n'));
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(() => {
  console.log(`web: ${failures.length === 0 ? 'every check passed' : failures.length + ' check(s) failed'}`);
  process.exit(failures.length === 0 ? 0 : 1);
}, (e) => {
  console.error('web check: ' + (e && e.stack || e));
  process.exit(1);
});
