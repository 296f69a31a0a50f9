// What the browser build's check and benchmark share: a loopback server for the build folder,
// headless Chromium started as the machine allows, and the program run inside a page.
import { execFileSync, spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

// The build folder served by scripts/web/serve.py, the server ./run --web starts (on loopback,
// gzipped as a phone would get it), on a free port; close() stops it.
export function serve(buildDir) {
  const here = path.dirname(new URL(import.meta.url).pathname);
  const child = spawn('python3', [path.join(here, 'serve.py'), buildDir, '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (m) resolve({ address: () => ({ port: Number(m[1]) }), close: () => child.kill() });
    });
    child.on('exit', (code) => reject(new Error(`serve.py ended (exit ${code}) before serving`)));
  });
}

export function chromiumPath() {
  if (process.env.PLUMAZO_CHROMIUM) return process.env.PLUMAZO_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (set PLUMAZO_CHROMIUM)');
}

// Runs the program in the page with a command line made of the address's parameters and
// waits for its exit code; returns what it printed.
export async function runProgram(page, base, query, seconds) {
  await page.goto(`${base}/index.html?${query}`);
  await page.waitForFunction(() => window.Module && window.Module.exitCode !== undefined, null,
    { timeout: seconds * 1000, polling: 200 });
  return page.evaluate(() => ({ code: Module.exitCode, output: Module.output.slice() }));
}

// Colours of points of a PNG the program wrote in its file system, at fractions of its size.
export async function probePng(page, file, points) {
  return page.evaluate(async ({ file, points }) => {
    const bytes = FS.readFile(file);
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = canvas.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    return points.map(([fx, fy]) => Array.from(
      g.getImageData(Math.floor(fx * bitmap.width), Math.floor(fy * bitmap.height), 1, 1).data));
  }, { file, points });
}

// Colours of points of a screenshot of the page, at fractions of the viewport.
export async function probeShot(page, png, points) {
  return page.evaluate(async ({ data, points }) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = canvas.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    return points.map(([fx, fy]) => Array.from(
      g.getImageData(Math.floor(fx * bitmap.width), Math.floor(fy * bitmap.height), 1, 1).data));
  }, { data: png.toString('base64'), points });
}


// Headless Chromium with a new empty profile (removed by close()). The sandbox stays on
// unless we run as root, where Chromium cannot start with it.
export async function launchBrowser(viewport, options = {}) {
  const require = createRequire(process.env.PLUMAZO_WEB_NODE_MODULES
    ? path.join(process.env.PLUMAZO_WEB_NODE_MODULES, 'x.js') : import.meta.url);
  const { chromium } = require('playwright-core');
  const profile = mkdtempSync(path.join(tmpdir(), 'plumazo-chromium-'));
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    chromiumSandbox: !root,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
    viewport,
    ...options,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
