// What every browser test needs: the built site served on a free port, Debian's chromium with a
// fresh profile, the page started, the batch tool run for the same kite, and the console watched.

import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../../src/web/serve.mjs';

export const SITE = resolve(process.env.HXR4C_SITE || 'build-web/site');
export const TOOL = resolve(process.env.HXR4C_TOOL || 'build/src/cli/hxr4c');
const BROWSER = process.env.HXR4C_CHROMIUM || '/usr/bin/chromium';

export async function startServer() {
  const server = await serve(SITE);
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    port,
    stop: () => new Promise((done) => {
      server.closeAllConnections();
      server.close(() => done());
    }),
  };
}

// The batch tool in English with decimal mark `mark`, in folder `cwd`.
export function batch(args, { mark = '.', cwd = tmpdir() } = {}) {
  const run = spawnSync(TOOL, ['--decimal-mark', mark, ...args], {
    cwd,
    env: { ...process.env, LANGUAGE: 'en', LC_ALL: 'C.UTF-8', LANG: 'C.UTF-8' },
    maxBuffer: 64 << 20,
  });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString() };
}

export function batchState(args, options) {
  const run = batch([...args, '--state', '-'], options);
  if (run.status !== 0) throw new Error(`hxr4c ${args.join(' ')}: ${run.stderr}`);
  return run.stdout.toString();
}

// A browser with a profile of its own: nothing kept from another test.
export async function openBrowser({ locale = 'en-US', viewport = { width: 1366, height: 768 } } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'hxr4c-web-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: BROWSER,
    headless: true,
    locale,
    viewport,
    acceptDownloads: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--lang=${locale}`],
  });
  const errors = [];
  const watch = (page) => {
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(String(error)));
  };
  context.pages().forEach(watch);
  context.on('page', watch);
  return {
    context,
    errors,
    page: context.pages()[0] || await context.newPage(),
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export async function waitReady(page) {
  await page.waitForFunction(() => document.body.dataset.ready !== undefined, null, { timeout: 120000 });
  const ready = await page.evaluate(() => document.body.dataset.ready);
  if (ready !== 'true') throw new Error(`the page did not start: ${await page.textContent('#status')}`);
}

export async function openPage(server, options) {
  const browser = await openBrowser(options);
  await browser.page.goto(server.url);
  await waitReady(browser.page);
  return browser;
}

// The page's whole state as the batch tool's --state writes it.
export function pageState(page) {
  return page.evaluate(() => window.hxr4c.session.state());
}

// Every control as the page shows it, in the terms of the state file's form.
export function shownForm(page) {
  return page.evaluate(() => {
    const seen = (node) => node.checkVisibility({ visibilityProperty: true });
    const fields = {};
    for (const input of document.querySelectorAll('input.field')) {
      fields[input.name] = {
        text: input.value, enabled: !input.disabled, visible: seen(input),
        red: input.classList.contains('red'),
      };
    }
    const checks = {};
    for (const box of document.querySelectorAll('#form input[type=checkbox]')) {
      checks[box.name] = { value: box.checked ? 1 : 0, enabled: !box.disabled, visible: seen(box) };
    }
    const options = [...document.querySelectorAll('#form input[type=radio]')].map((radio) => radio.checked);
    return { fields, checks, options };
  });
}

// The state file's form in the same terms.
export function expectedForm(stateText) {
  const state = JSON.parse(stateText);
  const fields = {};
  for (const [name, field] of Object.entries(state.fields)) {
    fields[name] = { text: field.text, enabled: field.enabled, visible: field.visible, red: field.color === '#ff0000' };
  }
  return {
    fields,
    checks: state.checks,
    options: [state.options['bridling_Option[0]'], state.options['bridling_Option[1]']],
  };
}

