// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how busy the page's main thread is while a motion runs in headless Chromium: its share of
// the time, and the layouts and style recalculations it made, over ten seconds; with --scale, the
// scale and time (T) shown.
//   node web/tests/measure_page.mjs [--scale] [DIST [CHROMIUM]]
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser } from './chromium.mjs';

const withScale = process.argv[2] === '--scale';
const [distArgument, chromium] = process.argv.slice(withScale ? 3 : 2);
const dist = resolve(distArgument ?? 'build/web/dist');
const browser = Browser.launch(chromium ?? 'chromium');
try {
  const page = await browser.newPage(1280, 720);
  await page.send('Performance.enable');
  await page.open(pathToFileURL(join(dist, 'index.html')).href);
  await page.until(`document.querySelector('[data-window="About"]')?.open`);
  await page.press('Enter');
  await page.press('2', { alt: true });
  await page.press('Enter');
  await page.until(`document.querySelector('dialog.message .question-mark:not([hidden])')`);
  await page.press('Enter');
  if (withScale) await page.press('t');
  await new Promise((done) => setTimeout(done, 1000));
  const metrics = async () => Object.fromEntries((await page.send('Performance.getMetrics')).metrics.map(({ name, value }) => [name, value]));
  const before = await metrics();
  const seconds = 10;
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const after = await metrics();
  const delta = (name) => after[name] - before[name];
  console.log(`over ${delta('Timestamp').toFixed(1)} s of motion: main thread busy ${(100 * delta('TaskDuration') / delta('Timestamp')).toFixed(1)} %,`
    + ` ${delta('LayoutCount')} layouts, ${delta('RecalcStyleCount')} style recalculations, frame ${await page.evaluate(`document.querySelector('[data-object="temps"]').textContent`)}`);
} finally {
  await browser.close();
}
