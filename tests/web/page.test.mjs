// The page in Debian's chromium against the batch tool: the same kite, the same typing, the same
// files, kept across reloads and served from its cache offline.

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  batch, batchState, expectedForm, openBrowser, openPage, pageState, shownForm,
  startServer, waitReady,
} from './harness.mjs';

const SHOTS = resolve(process.env.HXR4C_SCREENSHOTS || 'build-web/screenshots');

let server;
before(async () => {
  server = await startServer();
});
after(async () => {
  await server.stop();
});

// A test's browser, closed at its end, which fails on any console error.
async function withPage(options, body) {
  const browser = await openPage(server, options);
  try {
    await body(browser);
    assert.deepEqual(browser.errors, [], 'console errors');
  } finally {
    await browser.close();
  }
}

// Enters the field as --type does (its text selected), types `keys` with real key events, leaves
// it with Tab, and writes into `log` what the batch tool does for the same: Tab may land in the
// next field, which the page leaves when the focus moves on, as the window does; for the batch
// tool that is entering it and typing nothing (--type NAME=).
// The page's state against the batch tool's: the same bytes.
function assertSameState(ours, theirs, what) {
  assert.equal(ours, theirs, what);
}

async function typeInto(page, name, keys, log = []) {
  const field = page.locator(`[name="${name}"]`);
  // A field the form disables or hides takes no keys, as the batch tool says and goes on.
  if (!(await field.isVisible()) || !(await field.isEditable())) return log;
  const focused = await page.evaluate(() => {
    const active = document.activeElement;
    return active && active.matches('input.field') && !active.readOnly && !active.disabled ? active.name : '';
  });
  if (focused && focused !== name) log.push([focused, '']);
  await field.focus();
  await page.keyboard.press('Control+A');
  for (const key of keys) {
    await page.keyboard.press(key === '\b' ? 'Backspace' : key);
  }
  await page.keyboard.press('Tab');
  log.push([name, keys]);
  return log;
}

// The focus leaves the field Tab landed in (the page leaves it), written into `log` as above.
async function leaveFocus(page, log) {
  const focused = await page.evaluate(() => {
    const active = document.activeElement;
    const left = active && active.matches('input.field') && !active.readOnly && !active.disabled ? active.name : '';
    if (active) active.blur();
    return left;
  });
  if (focused) log.push([focused, '']);
  return log;
}

// Waits for the file chooser that `open` brings up. The browser hands file choosers to the test
// only once the listener's request has reached it, which may come after a key pressed at once
// on a busy machine: a round trip to the page first makes sure it has.
async function chooseFile(page, open, file) {
  const chooser = page.waitForEvent('filechooser');
  await page.evaluate(() => 0);
  await open();
  await (await chooser).setFiles(file);
}

function typeArgs(sequences) {
  return sequences.flatMap(([name, keys]) => ['--type', `${name}=${keys}`]);
}

describe('start-up', () => {
  test('every control shows what hxr4c --state holds, and the state is the same bytes', async () => {
    await withPage({}, async ({ page }) => {
      const expected = batchState([]);
      assert.equal(await pageState(page), expected);
      assert.deepEqual(await shownForm(page), expectedForm(expected));
      for (const name of ['A', 'B_B', 'A_length[2]', 'Check_brake_A[6]', 'bridling_Option[1]', 'Check_show_B']) {
        assert.equal(await page.locator(`[name="${name}"]`).count(), 1, name);
      }
    });
  });

  test('a calculator that cannot be fetched or compiled ends the start-up with a message', async () => {
    // [what the server sends for calculator.wasm, in German]
    for (const answer of [{ status: 404, body: 'not found' }, { status: 200, contentType: 'application/wasm', body: 'not WebAssembly' }]) {
      const browser = await openBrowser({ locale: 'de-DE' });
      try {
        const { page } = browser;
        await page.route('**/calculator.wasm', (route) => route.fulfill(answer));
        await page.goto(server.url);
        await page.waitForFunction(() => document.body.dataset.ready !== undefined);
        assert.equal(await page.evaluate(() => document.body.dataset.ready), 'failed', answer.body);
        assert.match(await page.textContent('#status'), /^Der Rechner kann in diesem Browser nicht starten: \S/, answer.body);
        // The pictures come all the same.
        await page.waitForFunction(() => [...document.images].every((picture) => picture.complete && picture.naturalWidth > 0));
      } finally {
        await browser.close();
      }
    }
  });
});

describe('German', () => {
  test('the page speaks German and writes its numbers with a decimal comma', async () => {
    await withPage({ locale: 'de-DE' }, async ({ page }) => {
      const expected = batchState([], { mark: ',' });
      assert.equal(await pageState(page), expected);
      assert.deepEqual(await shownForm(page), expectedForm(expected));
      assert.match(await page.inputValue('[name="A"]'), /^\d+,\d+$/);
      assert.equal(await page.textContent('#menu_File'), 'Datei');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    });
  });
});

// Sequences a builder types, each into its field: digits over the selection, Backspace, both
// marks (the second one refused or stepped over), letters and blanks refused.
const TABLE = [
  [['B_B', '42']],
  [['B_B', '42.5']],
  [['B_B', '42,5']],
  [['B_B', '4.2.5']],
  [['B_B', '4,2.5x']],
  [['C_C', '1\b\b33']],
  [['A', '150']],
  [['A', 'abc']],
  [['A', '']],
  [['A', '\b']],
  [['handle[0]', '30.']],
  [['A', '12'], ['B_B', '0']],
  [['C_C', '.5'], ['A', '99.99']],
];

// Fields that stay open to typing in the start-up kite's mode, and keys that test the filter.
const RANDOM_FIELDS = ['A', 'B_B', 'C_C', 'handle[0]', 'H', 'T', 'surface'];
const RANDOM_KEYS = '0123456789..,,\b\bxa -';

function randomSequences(count, seed) {
  let state = seed;
  const next = (n) => {
    state = (state * 1103515245 + 12345) % 2147483648;
    // The high bits: the low ones of this generator repeat after a few steps.
    return Math.floor(state / 65536) % n;
  };
  const sequences = [];
  for (let i = 0; i < count; i += 1) {
    let keys = '';
    for (let k = next(7); k > 0; k -= 1) keys += RANDOM_KEYS[next(RANDOM_KEYS.length)];
    sequences.push([RANDOM_FIELDS[next(RANDOM_FIELDS.length)], keys]);
  }
  return sequences;
}

for (const [locale, mark] of [['en-US', '.'], ['de-DE', ',']]) {
  describe(`typing with real keys, ${locale} (decimal ${mark})`, () => {
    test('a table of sequences gives the state of hxr4c --type', async () => {
      await withPage({ locale }, async ({ page }) => {
        for (const sequences of TABLE) {
          // Each case starts from the start-up kite, as a batch run does.
          await page.evaluate(() => indexedDB.deleteDatabase('hxr4c'));
          await page.reload();
          await waitReady(page);
          const log = [];
          for (const [name, keys] of sequences) await typeInto(page, name, keys, log);
          const expected = batchState(typeArgs(log), { mark });
          assertSameState(await pageState(page), expected, JSON.stringify(sequences));
          assert.deepEqual(await shownForm(page), expectedForm(expected), JSON.stringify(sequences));
        }
      });
    });

    test('200 random sequences give the state of hxr4c --type, compared every 20', async () => {
      await withPage({ locale }, async ({ page }) => {
        const sequences = randomSequences(200, mark === '.' ? 38 : 83);
        const log = [];
        for (let i = 0; i < sequences.length; i += 1) {
          await typeInto(page, ...sequences[i], log);
          // The batch tool again from the start, every 20 sequences and at the end.
          if ((i + 1) % 20 === 0) {
            assertSameState(await pageState(page), batchState(typeArgs(log), { mark }), JSON.stringify(sequences.slice(i - 19, i + 1)));
          }
        }
      });
    });
  });
}

describe('Edit', () => {
  test('Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, as hxr4c --undo and --redo', async () => {
    await withPage({}, async ({ page }) => {
      const log = await typeInto(page, 'A', '150');
      await leaveFocus(page, log);
      const typed = typeArgs(log);
      for (const [keys, actions] of [['Control+Z', ['--undo']], ['Control+Shift+Z', ['--undo', '--redo']],
        ['Control+Z', ['--undo', '--redo', '--undo']], ['Control+Y', ['--undo', '--redo', '--undo', '--redo']]]) {
        await page.keyboard.press(keys);
        assertSameState(await pageState(page), batchState([...typed, ...actions]), keys);
      }
    });
  });
  test('Ctrl+F and the Bridles dialog\'s "keep the profile" fit as hxr4c --bridles then --fit', async () => {
    const fitted = batchState(['--bridles', 'C=8,B=5', '--fit']);
    const chooseCounts = async (page, keep) => {
      await page.click('#menu_Options');
      await page.click('[data-command="bridles_options"]');
      await page.selectOption('#C_bridles', '8');
      await page.selectOption('#B_bridles', '5');
      if (keep) await page.check('#keep_profile');
      await page.click('#bridles_ok');
      // The dialog's close event, which applies the counts, comes in a task of its own after the
      // click.
      await page.waitForFunction(() => window.hxr4c.session.bridleCounts() === '8,5');
    };
    await withPage({}, async ({ page }) => {
      await chooseCounts(page, false);
      await page.keyboard.press('Control+F');
      assert.deepEqual(await shownForm(page), expectedForm(fitted), 'Ctrl+F');
      assert.match(await page.textContent('#status'), /C1/);
    });
    await withPage({}, async ({ page }) => {
      await chooseCounts(page, true);
      assert.deepEqual(await shownForm(page), expectedForm(fitted), 'keep the profile');
      assert.match(await page.textContent('#status'), /C1/);
      // One step: Undo brings the start-up counts back.
      await page.keyboard.press('Control+Z');
      assert.deepEqual(await shownForm(page), expectedForm(batchState([])), 'undone');
    });
  });
});

describe('files', () => {
  // [menu command, the batch tool's option, the files it writes]
  const EXPORTS = [
    ['export', '--export', ['kite.HXR4C.txt']],
    ['VRML_export', '--vrml', ['VRML_export.wrl']],
    ['export_glb', '--gltf', ['kite.glb']],
    ['export_obj', '--obj', ['kite.obj', 'kite.mtl']],
    ['cutting_list', '--cutting-list', ['cutting_list.csv']],
    ['pattern_svg', '--pattern', ['canopy-pattern.svg']],
    ['pattern_dxf', '--pattern', ['canopy-pattern.dxf']],
  ];

  test('each download is the batch tool\'s file: the same bytes', async () => {
    await withPage({}, async ({ page }) => {
      // A kite of the builder's own, not only the start-up one.
      const typed = [];
      for (const [name, keys] of [['A', '150'], ['C_C', '33']]) await typeInto(page, name, keys, typed);
      await leaveFocus(page, typed);
      const differ = [];
      for (const [command, option, names] of EXPORTS) {
        const folder = mkdtempSync(join(tmpdir(), 'hxr4c-files-'));
        const run = batch([...typeArgs(typed), option, names[0]], { cwd: folder });
        assert.equal(run.status, 0, run.stderr);
        const downloads = [];
        const collect = (download) => downloads.push(download);
        page.on('download', collect);
        await page.click('#menu_File');
        await page.click(`[data-command="${command}"]`);
        for (let waited = 0; downloads.length < names.length; waited += 50) {
          assert.ok(waited < 30000, `${command}: ${downloads.length} of ${names.length} downloads`);
          await new Promise((done) => setTimeout(done, 50));
        }
        page.off('download', collect);
        for (const download of downloads) {
          const name = download.suggestedFilename();
          assert.ok(names.includes(name), `${command}: ${name}`);
          const bytes = readFileSync(await download.path());
          const theirs = readFileSync(join(folder, name));
          if (!bytes.equals(theirs)) differ.push(name);
        }
      }
      assert.deepEqual(differ, [], 'downloads that differ from the batch tool\'s files');
    });
  });

  test('the profile picture as SVG and PNG: 1600 pixels wide, with the rows\' captions and AoA', async () => {
    await withPage({}, async ({ page }) => {
      const files = {};
      for (const command of ['profile_svg', 'profile_png']) {
        const waiting = page.waitForEvent('download');
        await page.click('#menu_File');
        await page.click(`[data-command="${command}"]`);
        const download = await waiting;
        files[download.suggestedFilename()] = readFileSync(await download.path());
      }
      assert.deepEqual(Object.keys(files).sort(), ['profile.png', 'profile.svg']);
      const svg = files['profile.svg'].toString('utf8');
      assert.match(svg, /<svg [^>]*width="1600"/);
      assert.match(svg, />AoA = [0-9.]+°</);
      assert.ok((svg.match(/<line /g) || []).length > 20, 'the profile\'s lines');
      // The PNG's header: its signature, then the width and height of its IHDR chunk.
      const png = files['profile.png'];
      assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG');
      assert.equal(png.readUInt32BE(16), 1600);
      assert.equal(png.readUInt32BE(20), Number(svg.match(/height="(\d+)"/)[1]));
    });
  });

  // A dimension file of another kite, written by the batch tool.
  function otherKite(folder) {
    const run = batch(['--type', 'A=160', '--click', 'bridling_Option[0]', '--bridles', 'C=6,B=5',
      '--export', 'other.HXR4C.txt'], { cwd: folder });
    assert.equal(run.status, 0, run.stderr);
    return join(folder, 'other.HXR4C.txt');
  }

  test('import by the file picker and by a drop give the kite of hxr4c --import', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'hxr4c-import-'));
    const file = otherKite(folder);
    const expected = batchState(['--import', 'other.HXR4C.txt'], { cwd: folder });
    await withPage({}, async ({ page }) => {
      await chooseFile(page, () => page.keyboard.press('Control+I'), file);
      await page.waitForFunction(() => window.hxr4c.form.caption.includes('other'));
      assertSameState(await pageState(page), expected);
    });
    await withPage({}, async ({ page }) => {
      const bytes = [...readFileSync(file)];
      const transfer = await page.evaluateHandle((content) => {
        const data = new DataTransfer();
        data.items.add(new File([new Uint8Array(content)], 'other.HXR4C.txt'));
        return data;
      }, bytes);
      await page.dispatchEvent('#Image1', 'drop', { dataTransfer: transfer });
      await page.waitForFunction(() => window.hxr4c.form.caption.includes('other'));
      assertSameState(await pageState(page), expected);
      assert.deepEqual(await shownForm(page), expectedForm(expected));
    });
  });

  test('a damaged file gives the batch tool\'s message and leaves its kite', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'hxr4c-damaged-'));
    const good = readFileSync(otherKite(folder), 'latin1').split('\n');
    const damaged = join(folder, 'damaged.HXR4C.txt');
    writeFileSync(damaged, [...good.slice(0, 12), 'twelve', ...good.slice(13)].join('\n'), 'latin1');
    const run = batch(['--import', 'damaged.HXR4C.txt'], { cwd: folder });
    const message = run.stderr.split('\n').find((line) => line.startsWith('message: '));
    assert.ok(message, run.stderr);
    await withPage({}, async ({ page }) => {
      const before = await pageState(page);
      await chooseFile(page, async () => {
        await page.click('#menu_File');
        await page.click('[data-command="import"]');
      }, damaged);
      await page.waitForSelector('#message_dialog[open]');
      assert.equal(await page.textContent('#message_text'), message.slice('message: '.length));
      await page.click('#message_dialog button');
      assertSameState(await pageState(page), batchState(['--import', 'damaged.HXR4C.txt'], { cwd: folder }));
      assert.notEqual(before, undefined);
    });
  });
});

describe('kept in the browser', () => {
  test('a reload brings the kite back and says so', async () => {
    await withPage({}, async ({ page }) => {
      await typeInto(page, 'A', '150');
      await page.click('[name="Check_brake_A[7]"]');
      const kept = await pageState(page);
      // The page keeps its kite at most four times a second: the step just made, at once.
      await page.evaluate(() => window.hxr4c.flush());
      await page.reload();
      await waitReady(page);
      assert.equal(await pageState(page), kept);
      assert.match(await page.textContent('#status'), /last visit/);
    });
  });

  test('a stored state that cannot be read is refused with a message; the start-up kite shows', async () => {
    await withPage({}, async ({ page }) => {
      await page.evaluate(() => new Promise((done) => {
        const request = indexedDB.open('hxr4c', 1);
        request.onsuccess = () => {
          const transaction = request.result.transaction('kites', 'readwrite');
          transaction.objectStore('kites').put({ state: '{"version": 1, "cut', time: 0 }, 'current');
          transaction.oncomplete = done;
        };
      }));
      await page.reload();
      await waitReady(page);
      await page.waitForSelector('#message_dialog[open]');
      assert.match(await page.textContent('#message_text'), /was not restored/);
      assert.equal(await pageState(page), batchState([]));
    });
  });

  test('with the server gone, a reload still opens the page and it works', async () => {
    const own = await startServer();
    const browser = await openBrowser();
    try {
      const { page } = browser;
      await page.goto(own.url);
      await waitReady(page);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
        }
      });
      await own.stop();
      await page.reload();
      await waitReady(page);
      const log = await typeInto(page, 'A', '150');
      assertSameState(await pageState(page), batchState(typeArgs(log)));
      assert.deepEqual(browser.errors, []);
    } finally {
      await browser.close();
      await own.stop().catch(() => {});
    }
  });
});

describe('the printed pattern', () => {
  // The length in mm of the longest dark run along the row `y_mm` down a page rendered at 300 dpi.
  function darkRun(pgm, yMm) {
    const text = pgm.subarray(0, 40).toString('latin1');
    const [, width, height] = text.match(/^P5\s+(\d+)\s+(\d+)\s+255\s/).map(Number);
    const header = text.match(/^P5\s+\d+\s+\d+\s+255\s/)[0].length;
    const row = Math.round((yMm / 25.4) * 300);
    assert.ok(row < height);
    let best = 0;
    let run = 0;
    for (let x = 0; x < width; x += 1) {
      run = pgm[header + row * width + x] < 128 ? run + 1 : 0;
      best = Math.max(best, run);
    }
    return (best * 25.4) / 300;
  }

  test('printed on A4 through page.pdf(), a page\'s test bar measures 100 ± 0.5 mm', async () => {
    await withPage({}, async ({ page }) => {
      await page.evaluate(() => {
        window.print = () => {};
      });
      await page.click('#menu_File');
      await page.click('[data-command="print_A4"]');
      assert.ok(await page.locator('.print-page').count() > 1);
      const folder = mkdtempSync(join(tmpdir(), 'hxr4c-print-'));
      const pdf = join(folder, 'pattern.pdf');
      writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
      for (const [pageNumber, barMm] of [[1, 297 - 10 - 4 + 1], [2, 10 + 9 + 1]]) {
        const out = join(folder, `page${pageNumber}`);
        const run = spawnSync('pdftoppm', ['-r', '300', '-gray', '-singlefile', '-f', String(pageNumber),
          '-l', String(pageNumber), pdf, out]);
        assert.equal(run.status, 0, String(run.stderr));
        const length = darkRun(readFileSync(`${out}.pgm`), barMm);
        assert.ok(Math.abs(length - 100) <= 0.5, `page ${pageNumber}: the bar is ${length} mm`);
      }
    });
  });
});

describe('as a user sees it', () => {
  test('View > 3D view draws the kite: its canvas is not blank', async () => {
    await withPage({}, async ({ page }) => {
      await page.click('#menu_View');
      await page.click('[data-command="view_3d"]');
      await page.waitForSelector('#view3d_dialog[open]');
      assert.equal(await page.textContent('#view3d_failure'), '');
      const colours = await page.evaluate(() => {
        const canvas = document.getElementById('view3d');
        const copy = document.createElement('canvas');
        copy.width = canvas.width;
        copy.height = canvas.height;
        const context = copy.getContext('2d');
        context.drawImage(canvas, 0, 0);
        const { data } = context.getImageData(0, 0, copy.width, copy.height);
        const seen = new Set();
        for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
        return seen.size;
      });
      // The sky alone is one colour; the shaded cloth and the lines are many more.
      assert.ok(colours > 20, `${colours} colours`);
      await page.mouse.move(400, 300);
      await page.mouse.down();
      await page.mouse.move(480, 340);
      await page.mouse.up();
      await page.click('#view3d_close');
    });
  });

  test('screenshots in English and German at a desktop and a tablet size', async () => {
    mkdirSync(SHOTS, { recursive: true });
    for (const [locale, tag] of [['en-US', 'en'], ['de-DE', 'de']]) {
      for (const viewport of [{ width: 1366, height: 768 }, { width: 768, height: 1024 }]) {
        await withPage({ locale, viewport }, async ({ page }) => {
          // The pictures come after the first drawing; every one of them must arrive.
          await page.waitForFunction(() => [...document.images].every((picture) => picture.complete
            && picture.naturalWidth > 0));
          await page.screenshot({ path: join(SHOTS, `page-${tag}-${viewport.width}x${viewport.height}.png`), fullPage: true });
        });
      }
    }
  });

  test('axe-core finds no serious or critical violation', async () => {
    await withPage({}, async ({ page }) => {
      await page.addScriptTag({ path: resolve('tests/web/node_modules/axe-core/axe.min.js') });
      const results = await page.evaluate(() => window.axe.run());
      const bad = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
      assert.deepEqual(bad.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
    });
  });
});
