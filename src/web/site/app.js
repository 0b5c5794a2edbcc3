// The page: the calculator compiled to WebAssembly behind the window's form. Every event goes
// to the calculator, and the page then shows the form, the drawing and what the platform
// collected (messages, a beep, downloads), and keeps the kite.

import createCalculator from './calculator.mjs';
import { chooseLanguage, decimalMark, loadTexts, pageTexts } from './i18n.js';
import { FormView } from './form.js';
import { drawPicture, pictureFile } from './drawing.js';
import { keepKite, keptKite, startVisit } from './storage.js';
import { buildMenus } from './menus.js';

const MW = 'hxr4c::MainWindow';
const BACKSPACE = 8;
// What the key filter answers besides the key that goes in.
const REFUSED = -1;
const STEP_OVER = -2;

const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
const page = { stopped: '' };

function $(id) {
  return document.getElementById(id);
}

// A short tone for a refused key, as the window beeps.
let audio = null;
function beep() {
  try {
    audio = audio || new AudioContext();
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.frequency.value = 880;
    gain.gain.value = 0.05;
    tone.connect(gain).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.06);
  } catch {
    // No sound where the browser has none to give.
  }
}

function download(name, bytes) {
  const url = URL.createObjectURL(new Blob([bytes]));
  const link = document.createElement('a');
  link.href = url;
  link.download = name.slice(name.lastIndexOf('/') + 1);
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// Messages wait their turn: one dialog at a time, as the window's message boxes.
const messages = [];
function showNextMessage() {
  const dialog = $('message_dialog');
  if (dialog.open || messages.length === 0) return;
  $('message_text').textContent = messages.shift();
  dialog.showModal();
}

function showMessage(text) {
  messages.push(text);
  showNextMessage();
}

// "13 Dec 2026 14:05 · A 150.00 cm · cascade bridling · 12 A, 5 B, 7 C bridles", as the window
// lists its kept kites.
function keptSummary(kept) {
  const tr = (english) => page.texts.tr(MW, english);
  const when = new Date(kept.time).toLocaleString(languages[0], { dateStyle: 'medium', timeStyle: 'short' });
  const held = JSON.parse(page.session.summary(kept.state));
  if (held.refused) return tr('%1 · cannot be reopened: %2').replace('%1', when).replace('%2', held.refused);
  return tr('%1 · A %2 cm · %3 · %4 A, %5 B, %6 C bridles').replace('%1', when).replace('%2', held.A)
    .replace('%3', tr(held.standard ? 'standard bridling' : 'cascade bridling'))
    .replace('%4', held.A_bridles).replace('%5', held.B_bridles).replace('%6', held.C_bridles);
}

function say(text) {
  $('status').textContent = text;
}

let lastKept = '';
let keeping = Promise.resolve();
let keepTimer = null;
// The recorded state (never half a typing) written to the browser's storage.
function keepNow() {
  clearTimeout(keepTimer);
  keepTimer = null;
  const state = page.session.keptState();
  if (state === lastKept) return keeping;
  lastKept = state;
  keeping = keeping.then(() => keepKite(state)).then(() => localStorage.setItem(KEPT_FLAG, '1')).catch((error) => {
    say(page.texts.own('The kite cannot be kept in the browser: %1', String(error)));
  });
  return keeping;
}

// After every step, at most four times a second as the window keeps its session, and what is
// pending when the page is left or hidden.
function keep() {
  if (keepTimer === null) keepTimer = setTimeout(keepNow, 250);
}
page.flush = () => (keepTimer === null ? keeping : keepNow());
window.addEventListener('pagehide', () => page.flush());
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') page.flush();
});

// What the calculator left: the form, the drawing, and what its platform collected.
function refresh() {
  const { session, view } = page;
  // The calculator hands over what changed since the last refresh; page.form holds it all.
  const form = JSON.parse(session.form());
  if (page.form) {
    for (const part of ['fields', 'checks', 'labels']) Object.assign(page.form[part], form[part]);
    for (const key of ['caption', 'options', 'extra_dart', 'can_undo', 'can_redo', 'stopped']) page.form[key] = form[key];
  } else {
    page.form = structuredClone(form);
  }
  view.show(form);
  $('caption').textContent = windowCaption(form.caption);
  document.title = $('caption').textContent;
  drawPlot();
  page.menus.enable('undo', form.can_undo);
  page.menus.enable('redo', form.can_redo);
  if ($('view3d_dialog').open) show3d();
  // Why the redraw stopped, while it stays stopped.
  if (form.stopped !== page.stopped) {
    page.stopped = form.stopped;
    say(form.stopped);
  }
  const beeps = session.takeBeeps();
  if (beeps > 0) beep();
  for (const file of session.takeDownloads()) download(file.name, file.bytes);
  messages.push(...session.takeMessages());
  showNextMessage();
}

// The drawing's canvas at the size its ResizeObserver last reported: reading the size from the
// canvas after the form changed would lay the whole page out again at every keystroke, where the
// browser otherwise lays it out once for the next frame.
let plotSize = null;
function drawPlot() {
  const canvas = $('plot');
  plotSize = plotSize || { width: canvas.clientWidth, height: canvas.clientHeight };
  drawPicture(canvas, page.session.picture(), plotSize);
}

function windowCaption(caption) {
  // After a file was written or read the caption ends with its name, which stays as it is.
  const prefix = 'Kestrin Para Wing (model 4C) - ';
  if (caption.startsWith(prefix)) return page.texts.tr('hxr4c::Form', prefix) + caption.slice(prefix.length);
  return page.texts.tr('hxr4c::Form', caption);
}

// The 3D view's code, needed only once the view opens: fetched after the first drawing.
let view3dModule = null;
function loadView3d() {
  view3dModule = view3dModule || import('./view3d.js');
  return view3dModule;
}

// The 3D view follows the kite while it is open (its module loaded before it opened).
function show3d() {
  const mesh = page.session.mesh();
  $('view3d_failure').textContent = mesh.failure;
  page.view3d = page.view3d || new page.View3d($('view3d'));
  page.view3d.show(mesh);
}

// The canopy pattern's pages through the browser's print dialog, at 100 % on the paper chosen.
function printPattern(paper) {
  const printed = page.session.printedPattern(paper);
  refresh();
  if (printed.pages.length === 0) return;
  $('print_style').textContent = `@page { size: ${printed.width}mm ${printed.height}mm; margin: 0; }
.print-page { width: ${printed.width}mm; height: ${printed.height}mm; }`;
  $('print_pages').replaceChildren(...printed.pages.map((svg) => {
    const sheet = document.createElement('div');
    sheet.className = 'print-page';
    sheet.innerHTML = svg;
    return sheet;
  }));
  document.body.classList.add('printing');
  window.addEventListener('afterprint', () => document.body.classList.remove('printing'), { once: true });
  window.print();
}

// A step of the user's: run, shown, kept.
function step(action) {
  const result = action(page.session);
  refresh();
  keep();
  return result;
}

function caretOf(input) {
  const backward = input.selectionDirection === 'backward';
  return backward
    ? { position: input.selectionStart, anchor: input.selectionEnd }
    : { position: input.selectionEnd, anchor: input.selectionStart };
}

// Typing: each character and Backspace passes the calculator's key filter at the caret; the
// edits the browser makes itself (Delete, cut) and those that bypass the filter (paste, drop)
// go in as the window's line edit gives them.
function listenToFields() {
  const form = $('form');
  form.addEventListener('beforeinput', (event) => {
    const input = event.target;
    if (!page.view.fields.has(input.name)) return;
    let keys = null;
    if (event.inputType === 'insertText' && event.data) keys = [...event.data].map((c) => c.codePointAt(0));
    else if (event.inputType === 'deleteContentBackward') keys = [BACKSPACE];
    if (!keys) return;
    event.preventDefault();
    const before = caretOf(input);
    let { position, anchor } = before;
    for (const key of keys) {
      const after = page.session.key(input.name, key, position, anchor);
      if (after >= 0) {
        position = after;
        anchor = after;
      }
    }
    refresh();
    // A refused key leaves the text, the caret and the selection as they were.
    if (position === before.position && anchor === before.anchor) {
      input.setSelectionRange(Math.min(position, anchor), Math.max(position, anchor),
        position < anchor ? 'backward' : 'forward');
    } else {
      input.setSelectionRange(position, position);
    }
  });
  form.addEventListener('input', (event) => {
    const input = event.target;
    if (!page.view.fields.has(input.name)) return;
    const caret = input.selectionStart;
    if (event.inputType && event.inputType.startsWith('insertFrom')) page.session.paste(input.name, input.value);
    else page.session.edit(input.name, input.value);
    refresh();
    // The field shows what the calculator made of the edit, changed or not.
    input.value = page.form.fields[input.name].text;
    input.setSelectionRange(caret, caret);
  });
  form.addEventListener('focusout', (event) => {
    const input = event.target;
    if (!page.view.fields.has(input.name) || input.readOnly) return;
    step((session) => session.leave(input.name));
  });
  form.addEventListener('click', (event) => {
    const box = event.target;
    if (!(box instanceof HTMLInputElement) || (box.type !== 'checkbox' && box.type !== 'radio')) return;
    step((session) => session.click(box.name));
    // The box shows the calculator's answer, also when it did not change.
    if (box.type === 'checkbox') box.checked = page.form.checks[box.name].value !== 0;
  });
  $('plot').addEventListener('click', () => {
    $('plot').focus();
    step((session) => session.click('plot'));
  });
}

async function importFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  step((session) => session.importFile(file.name, bytes));
}

function listenToFiles() {
  $('import_picker').addEventListener('change', async (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) await importFile(file);
  });
  // A file dropped anywhere on the page is imported, as File > Import.
  document.addEventListener('dragover', (event) => {
    if (event.dataTransfer && [...event.dataTransfer.types].includes('Files')) event.preventDefault();
  }, true);
  document.addEventListener('drop', async (event) => {
    const files = event.dataTransfer ? event.dataTransfer.files : [];
    if (files.length === 0) return;
    event.preventDefault();
    event.stopPropagation();
    await importFile(files[0]);
  }, true);
}

function dialog(id, onClose) {
  const node = $(id);
  node.addEventListener('close', () => onClose(node.returnValue), { once: true });
  node.returnValue = '';
  node.showModal();
}

const commands = {
  leaveFocused: () => {
    const input = document.activeElement;
    if (input && page.view.fields.has(input.name) && !input.readOnly) step((session) => session.leave(input.name));
  },
  import: () => $('import_picker').click(),
  export: () => step((session) => session.save('dimensions', 'kite.HXR4C.txt')),
  VRML_export: () => step((session) => session.save('vrml', 'VRML_export.wrl')),
  export_glb: () => step((session) => session.save('glb', 'kite.glb')),
  export_obj: () => step((session) => session.save('obj', 'kite.obj')),
  profile_svg: () => step((session) => session.save('profile_svg', 'profile.svg')),
  profile_png: () => step((session) => session.save('profile_png', 'profile.png')),
  cutting_list: () => step((session) => session.save('csv', 'cutting_list.csv')),
  pattern_svg: () => step((session) => session.save('pattern_svg', 'canopy-pattern.svg')),
  pattern_dxf: () => step((session) => session.save('pattern_dxf', 'canopy-pattern.dxf')),
  print_A4: () => printPattern('A4'),
  print_Letter: () => printPattern('Letter'),
  print_A3: () => printPattern('A3'),
  save_state: () => step((session) => session.save('state', 'kite.state.json')),
  undo: () => step((session) => session.undo()),
  redo: () => step((session) => session.redo()),
  fit_lengths: () => {
    const fitted = step((session) => session.fitLengths());
    if (fitted) say(fitted);
  },
  bridles_options: () => {
    const [c, b] = page.session.bridleCounts().split(',');
    $('C_bridles').value = c;
    $('B_bridles').value = b;
    // Unchecked at each opening, as the window's: OK keeps the lengths unless the builder asks.
    $('keep_profile').checked = false;
    dialog('bridles_dialog', (answer) => {
      if (answer !== 'ok') return;
      const keep = $('keep_profile').checked;
      step((session) => session.bridlesOk($('C_bridles').value, $('B_bridles').value, keep));
      if (keep && page.session.lastFitStatus()) say(page.session.lastFitStatus());
    });
  },
  size_for_surface: () => {
    $('surface_m2').value = '';
    $('surface_note').hidden = true;
    dialog('surface_dialog', (answer) => {
      if (answer === 'ok') step((session) => session.sizeForSurface($('surface_m2').value));
    });
  },
  line_ends: () => {
    $('line_ends_text').value = page.session.lineEnds();
    $('line_ends_problem').textContent = '';
    dialog('line_ends_dialog', (answer) => {
      if (answer !== 'ok') return;
      const problem = page.session.setLineEnds($('line_ends_text').value);
      localStorage.setItem('hxr4c.line_ends', page.session.lineEnds());
      if (problem) {
        messages.push(problem);
        showNextMessage();
      }
    });
  },
  menu_help: () => {
    const suffix = page.texts.language === 'en' ? '' : `.${page.texts.language}`;
    window.open(`help/Vaxo_HXR4C_calculator${suffix}.html`, '_blank', 'noopener');
  },
  reopen_last_kite: async () => {
    await page.visit;
    if (page.ended.length === 0) {
      showMessage(page.texts.tr(MW, 'No kite has been kept from an earlier session yet.'));
      return;
    }
    step((session) => session.restore(page.texts.own("the browser's storage"), page.ended[0].state));
  },
  reopen_kite: async () => {
    await page.visit;
    if (page.ended.length === 0) {
      showMessage(page.texts.tr(MW, 'No kite has been kept from an earlier session yet.'));
      return;
    }
    const list = $('reopen_list');
    list.replaceChildren(...page.ended.map((kept, at) => new Option(keptSummary(kept), String(at))));
    list.selectedIndex = 0;
    dialog('reopen_dialog', (answer) => {
      const chosen = page.ended[Number(list.value)];
      if (answer === 'ok' && chosen) step((session) => session.restore(page.texts.own("the browser's storage"), chosen.state));
    });
  },
  about: () => dialog('about_dialog', () => {}),
  view_3d: async () => {
    try {
      page.View3d = (await loadView3d()).View3d;
      dialog('view3d_dialog', () => {});
      show3d();
    } catch (error) {
      if (!$('view3d_dialog').open) dialog('view3d_dialog', () => {});
      $('view3d_failure').textContent = String(error);
    }
  },
};

// The surface dialog's field takes keys through the same filter as the form's.
function listenToSurfaceField() {
  const input = $('surface_m2');
  input.addEventListener('beforeinput', (event) => {
    let keys = null;
    if (event.inputType === 'insertText' && event.data) keys = [...event.data].map((c) => c.codePointAt(0));
    else if (event.inputType === 'deleteContentBackward') keys = [BACKSPACE];
    if (!keys) return;
    event.preventDefault();
    for (const key of keys) {
      const { position, anchor } = caretOf(input);
      const passed = page.session.filterKey(input.value, key, position, anchor);
      if (passed === REFUSED) {
        beep();
      } else if (passed === STEP_OVER) {
        input.setSelectionRange(position + 1, position + 1);
      } else if (passed === BACKSPACE) {
        const from = position === anchor ? Math.max(0, position - 1) : Math.min(position, anchor);
        input.setRangeText('', from, Math.max(position, anchor), 'end');
      } else {
        input.setRangeText(String.fromCodePoint(passed), Math.min(position, anchor), Math.max(position, anchor), 'end');
      }
    }
  });
  $('surface_ok').addEventListener('click', (event) => {
    if (input.value.trim() === '') {
      event.preventDefault();
      $('surface_note').hidden = false;
      beep();
      input.focus();
    }
  });
}

function fillDialogs(texts) {
  const t = (context, english) => texts.plain(context, english);
  $('bridles_title').textContent = t('hxr4c::BridlesDialog', 'bridles options');
  $('C_bridles_label').textContent = t('hxr4c::BridlesDialog', 'number of C bridles ');
  $('B_bridles_label').textContent = t('hxr4c::BridlesDialog', 'number of B bridles ');
  for (const [id, items] of [['C_bridles', ['5', '6', '7', '8']], ['B_bridles', ['4', '5', '6']]]) {
    for (const item of items) $(id).append(new Option(item, item));
  }
  $('keep_profile_label').textContent = t('hxr4c::BridlesDialog', 'keep the profile (fit the new lengths)');
  $('bridles_ok').textContent = t('hxr4c::BridlesDialog', 'OK');
  $('bridles_cancel').textContent = t('hxr4c::BridlesDialog', 'Cancel');
  $('surface_title').textContent = t('hxr4c::SurfaceDialog', 'Size for a surface');
  $('surface_note_top').textContent = t('hxr4c::SurfaceDialog', "The kite's master size A follows the canopy's surface.");
  $('surface_label').textContent = t('hxr4c::SurfaceDialog', '&Surface (m²):');
  $('surface_note').textContent = t('hxr4c::SurfaceDialog', "Type the canopy's surface in m², then press OK.");
  $('surface_ok').textContent = texts.own('OK');
  $('surface_cancel').textContent = texts.own('Cancel');
  $('line_ends_title').textContent = t('hxr4c::LineEndsDialog', 'Line ends');
  $('line_ends_note').textContent = texts.own('One "name = value" a line, as the batch tool reads with --line-ends.');
  $('line_ends_ok').textContent = texts.own('OK');
  $('line_ends_cancel').textContent = texts.own('Cancel');
  $('view3d_title').textContent = texts.plain(MW, '&3D view');
  $('view3d').setAttribute('aria-label', texts.plain(MW, '&3D view'));
  $('view3d_close').textContent = texts.own('Close');
  $('reopen_title').textContent = t('hxr4c::KeptKitesDialog', 'Reopen a kite');
  $('reopen_note').textContent = t('hxr4c::KeptKitesDialog', 'Kites kept from earlier sessions, the newest first:');
  $('reopen_ok').textContent = texts.own('OK');
  $('reopen_cancel').textContent = texts.own('Cancel');
  $('about_title').textContent = t('hxr4c::AboutDialog', 'about : Tesk HXR calculator ');
  $('about_ok').textContent = t('hxr4c::AboutDialog', 'OK');
  const [major, minor, revision] = page.version.split('.');
  $('about_version').textContent = t('hxr4c::AboutDialog', 'Version %1.%2.%3')
    .replace('%1', major).replace('%2', minor).replace('%3', revision);
}

// The pictures are asked for once the first drawing is up: the browser decodes an SVG picture on
// the page's thread, 5 to 20 ms each, which the calculator's start-up needs more. Their places
// keep their sizes meanwhile.
function showPictures() {
  for (const picture of document.querySelectorAll('img[data-src]')) {
    picture.src = picture.dataset.src;
    delete picture.dataset.src;
  }
}

// Set once the browser keeps a kite (IndexedDB), read at start-up without waiting.
const KEPT_FLAG = 'hxr4c.kept';

// The kite kept last comes back; one that cannot be read is refused with a message, and the
// start-up kite stays. Either joins the kites of earlier visits, which Reopen lists (it waits for
// them); `listOnly` is one the builder has already gone on from.
function bringBack({ kept, error, listOnly }) {
  const { session, texts } = page;
  if (error) say(texts.own('The kite cannot be kept in the browser: %1', String(error)));
  startVisit(kept || listOnly).then((ended) => {
    page.ended = ended;
  }, () => {
    // Without storage there are no earlier visits to list.
  }).then(page.listed);
  let refused = false;
  if (kept && typeof kept.state === 'string') {
    const name = texts.own("the browser's storage");
    if (session.restore(name, kept.state)) {
      say(texts.own('The kite of your last visit is back (%1).', new Date(kept.time).toLocaleString(languages[0])));
    } else {
      refused = true;
    }
  }
  if (!listOnly) lastKept = session.keptState();
  // A refused state makes way for the start-up kite, so the next visit starts clean.
  if (refused) keepKite(lastKept).catch(() => {});
}

async function start() {
  const language = chooseLanguage(languages);
  document.documentElement.lang = language;
  const mark = decimalMark(languages);
  // A browser that kept a kite before waits for it before the first drawing, and reads it while
  // the calculator loads; on a first visit the page draws at once, and only then opens the
  // browser's database (making it can take a while, and would take the machine from the loading).
  const waitForKept = localStorage.getItem(KEPT_FLAG) !== null;
  const readKept = () => keptKite().then((kept) => ({ kept }), (error) => ({ error }));
  const keptRead = waitForKept ? readKept() : null;
  // The module compiled ahead by the page (index.html), else fetched and compiled here.
  const compiled = window.hxr4cWasm;
  const options = compiled ? {
    instantiateWasm(imports, done) {
      compiled.then((wasm) => WebAssembly.instantiate(wasm, imports)).then((instance) => done(instance, null));
      return {};
    },
  } : {};
  // A module that cannot be fetched or compiled never calls the calculator back: waiting for the
  // compile too ends the start-up with its error instead of a page that waits for ever.
  const [texts, module] = await Promise.all([loadTexts(language), createCalculator(options), compiled]);
  page.texts = texts;
  page.version = module.version();
  const session = new module.Session(mark.charCodeAt(0));
  page.session = session;
  session.setPicturePainter((picture, format) => pictureFile(JSON.parse(picture), format));
  session.setTranslations(texts.windowJson);
  const lineEnds = localStorage.getItem('hxr4c.line_ends');
  if (lineEnds) session.setLineEnds(lineEnds);

  const view = new FormView(texts);
  page.view = view;
  view.buildBridleTable($('bridle_table'));
  view.buildModeBlock($('mode_block'));
  view.buildPlotArea($('plot_top'), $('plot_bottom'), $('plot'));
  view.buildPictures($('Image1'), $('Image2'));
  $('Image1').querySelector('img').alt = texts.own('the kite seen from above, with its dimensions');
  $('Image2').querySelector('img').alt = texts.own('the half wing with its bridle points, and a row of darts');
  page.menus = buildMenus($('menubar'), texts, commands);
  fillDialogs(texts);
  $('message_dialog').addEventListener('close', () => showNextMessage());
  $('message_dialog').querySelector('button').textContent = texts.own('OK');
  listenToFields();
  listenToFiles();
  listenToSurfaceField();

  page.ended = [];
  page.visit = new Promise((done) => {
    page.listed = done;
  });
  if (waitForKept) bringBack(await keptRead);
  refresh();
  // The first drawn profile, which the page's load is timed to.
  performance.mark('hxr4c-first-profile');
  showPictures();
  if (!waitForKept) {
    // A kite kept where the flag was lost comes back unless the builder has already begun.
    const drawn = session.keptState();
    readKept().then((read) => {
      if (session.keptState() === drawn) bringBack(read);
      else bringBack({ error: read.error, listOnly: read.kept });
      refresh();
    });
  }
  $('form').setAttribute('aria-busy', 'false');
  // The observer runs after a layout, so reading the canvas's size there costs nothing.
  new ResizeObserver(() => {
    plotSize = null;
    drawPlot();
  }).observe($('plot'));
  window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', drawPlot);
  document.body.dataset.ready = 'true';
  loadView3d().catch(() => {
    // Tried again when the view opens.
    view3dModule = null;
  });
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

start().catch((error) => {
  showPictures();
  document.body.dataset.ready = 'failed';
  $('form').setAttribute('aria-busy', 'false');
  const texts = page.texts || pageTexts(chooseLanguage(languages));
  say(texts.own('The calculator cannot start in this browser: %1', String(error)));
});

window.hxr4c = page;
