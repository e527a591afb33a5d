// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser page's main thread while an example runs, in headless Chromium: the share of the
// time its tasks took, and the layouts, style recalculations and scripts within them, from
// Chromium's own counters over a number of seconds after the motion started.
//   node bench/page_share.mjs [seconds] [example 1-4] [diagrams]
// With "diagrams" the Diagrams window is open (Ctrl+D) and follows the motion.
// Build the page first (cmake --preset web && cmake --build --preset web: build/web/dist).
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser } from '../web/tests/chromium.mjs';

const seconds = Number(process.argv[2] ?? 10);
const example = Number(process.argv[3] ?? 3);
const diagrams = process.argv[4] === 'diagrams';
const dist = join(new URL('..', import.meta.url).pathname, 'build/web/dist');
const browser = Browser.launch(process.env.QUIVREL_CHROMIUM ?? 'chromium');
try {
  const page = await browser.newPage(602, 433);
  await page.open(pathToFileURL(join(dist, 'index.html')).href);
  await page.send('Performance.enable');
  // The title screen first: Enter closes it.
  await page.until(`document.querySelector('[data-window="About"]')?.open`);
  await page.press('Enter');
  // The example by its access key, its explanation passed, its question answered Yes.
  await page.press(String(example), { alt: true });
  await page.press('Enter');
  await page.until(`document.querySelector('dialog.message p') && document.querySelector('dialog.message').open`);
  await page.press('Enter');
  await page.until(`!document.querySelector('dialog.message').open`);
  if (diagrams) await page.press('D', { ctrl: true });
  await new Promise((resolve) => setTimeout(resolve, diagrams ? 3000 : 1000));
  const metrics = async () => Object.fromEntries((await page.send('Performance.getMetrics')).metrics.map(({ name, value }) => [name, value]));
  const before = await metrics();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const after = await metrics();
  const delta = (name) => after[name] - before[name];
  const wall = delta('Timestamp');
  const share = (name) => `${(delta(name) / wall * 100).toFixed(2)} %`;
  console.log(`example ${example}${diagrams ? ', the Diagrams window open' : ''}, ${wall.toFixed(2)} s after the first second of motion`);
  console.log(`main thread busy:  ${share('TaskDuration')} (scripts ${share('ScriptDuration')}, layout ${share('LayoutDuration')}, style ${share('RecalcStyleDuration')})`);
  console.log(`layouts:           ${(delta('LayoutCount') / wall).toFixed(1)} a second, style recalculations ${(delta('RecalcStyleCount') / wall).toFixed(1)} a second`);
} finally {
  await browser.close();
}
