// The page's figures in headless chromium: a keystroke to the redrawn canvas against the native
// window's keystroke benchmark (window_bench's BM_KeystrokeToPixels, the same keystroke painted
// into an image), taken in turns in the same run; the site's transfer size gzipped; and the page's
// load to its first drawn profile against chromium loading a page with the same pictures and no
// WebAssembly. Medians of 9 runs; prints a table.
//
// usage: node bench/web/page_bench.mjs WINDOW_BENCH   (after ./scripts/web, from the
//        repository's root; WINDOW_BENCH is the native window_bench program)

import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync, writeFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser, SITE, startServer, waitReady } from '../../tests/web/harness.mjs';

const RUNS = 9;
const KEYS_A_RUN = 50;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

// What a browser downloads on the first visit, each file gzipped as a server would send it.
function transferSize() {
  const wanted = /\.(wasm|m?js|css|html|svg|png|json|webmanifest)$/;
  return files(SITE).filter((path) => wanted.test(path) && !path.includes('/help/'))
    .reduce((sum, path) => sum + gzipSync(readFileSync(path), { level: 9 }).length, 0);
}

// One digit typed into A4 over its selected last digit, the field left: the same handlers a real
// key and Tab run, the canvas redrawn at the end of each. Microseconds a keystroke.
async function keystroke(page) {
  return page.evaluate((count) => {
    const field = document.querySelector('[name="A_length[3]"]');
    const start = performance.now();
    for (let i = 0; i < count; i += 1) {
      field.focus();
      const end = field.value.length;
      field.setSelectionRange(end - 1, end);
      field.dispatchEvent(new InputEvent('beforeinput', {
        inputType: 'insertText', data: String(i % 2 ? 5 : 6), bubbles: true, cancelable: true,
      }));
      field.dispatchEvent(new FocusEvent('focusout', { bubbles: true }));
    }
    return ((performance.now() - start) * 1000) / count;
  }, KEYS_A_RUN);
}

// The window's keystroke, microseconds: one short run of window_bench's benchmark of it.
function windowKeystroke(program) {
  const run = spawnSync(program, ['--benchmark_filter=^BM_KeystrokeToPixels$', '--benchmark_min_time=0.3',
    '--benchmark_format=json'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`${program}: ${run.stderr}`);
  const [result] = JSON.parse(run.stdout).benchmarks;
  return result.time_unit === 'us' ? result.real_time : result.real_time / 1000;
}

const windowBench = process.argv[2];
if (!windowBench) {
  console.error('usage: node bench/web/page_bench.mjs WINDOW_BENCH');
  process.exit(2);
}

const BASELINE = `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>pictures</title>
<link rel="stylesheet" href="style.css"></head><body>
<img src="Image1.svg" alt=""><img src="Image2.svg" alt=""><img src="extra_dart.svg" alt=""><img src="icon.svg" alt="">
<canvas id="plot"></canvas></body></html>`;

async function loadTime(server, path, ready) {
  const browser = await openBrowser();
  try {
    const { page } = browser;
    await page.goto(server.url + path);
    await page.waitForFunction(ready);
    return await page.evaluate(() => {
      const mark = performance.getEntriesByName('hxr4c-first-profile')[0];
      const navigation = performance.getEntriesByType('navigation')[0];
      return mark ? mark.startTime : navigation.loadEventEnd;
    });
  } finally {
    await browser.close();
  }
}

const baselinePage = join(SITE, 'bench-baseline.html');
writeFileSync(baselinePage, BASELINE);
const server = await startServer();
try {
  const ours = [];
  const bare = [];
  const keys = [];
  for (let run = 0; run < RUNS; run += 1) {
    ours.push(await loadTime(server, '', () => document.body.dataset.ready === 'true'));
    bare.push(await loadTime(server, 'bench-baseline.html', () => document.readyState === 'complete'
      && performance.getEntriesByType('navigation')[0].loadEventEnd > 0));
  }
  const browser = await openBrowser();
  await browser.page.goto(server.url);
  await waitReady(browser.page);
  const windowKeys = [];
  for (let run = 0; run < RUNS; run += 1) {
    keys.push(await keystroke(browser.page));
    windowKeys.push(windowKeystroke(windowBench));
  }
  await browser.close();
  const size = transferSize();
  console.log('| figure | ours | baseline | ratio | goal |');
  console.log('|---|---:|---:|---:|---:|');
  console.log(`| keystroke in A4 to the redrawn canvas (chromium) / the window's | ${median(keys).toFixed(0)} µs | ${median(windowKeys).toFixed(0)} µs | ${(median(keys) / median(windowKeys)).toFixed(2)}× | ≤ 3× |`);
  console.log(`| load to the first drawn profile | ${median(ours).toFixed(0)} ms | ${median(bare).toFixed(0)} ms | ${(median(ours) / median(bare)).toFixed(2)}× | ≤ 2× |`);
  console.log(`| the site's transfer size, gzip | ${(size / 1e6).toFixed(3)} MB | | | ≤ 1.5 MB |`);
} finally {
  await server.stop();
  rmSync(baselinePage, { force: true });
}
