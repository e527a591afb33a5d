// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What any animation costs the main thread in headless Chromium, to read the page's share
// (page_share.mjs) against: a page of one canvas of the drawing's size, animated four ways, each
// over a number of seconds, from Chromium's own counters.
//   node bench/page_floor.mjs [seconds]
import { Browser } from '../web/tests/chromium.mjs';

const seconds = Number(process.argv[2] ?? 10);
const paint = `c.fillStyle = k++ % 2 ? 'red' : 'blue'; c.fillRect(0, 100, 600, 100);`;
const worker = `onmessage = (e) => { const c = e.data.getContext('2d', { alpha: false }); let k = 0;
  const t = () => { ${paint} requestAnimationFrame(t); }; t(); };`;
const ways = {
  'nothing': '',
  'an empty animation frame loop': 'const t = () => requestAnimationFrame(t); t();',
  'a rectangle a frame': `const c = document.querySelector('canvas').getContext('2d', { alpha: false }); let k = 0;
    const t = () => { ${paint} requestAnimationFrame(t); }; t();`,
  'a rectangle a frame, in a worker': `const off = document.querySelector('canvas').transferControlToOffscreen();
    const w = new Worker(URL.createObjectURL(new Blob([${JSON.stringify(worker)}]))); w.postMessage(off, [off]);`,
};
const browser = Browser.launch(process.env.QUIVREL_CHROMIUM ?? 'chromium');
try {
  for (const [name, script] of Object.entries(ways)) {
    const page = await browser.newPage(602, 433);
    await page.send('Performance.enable');
    await page.open(`data:text/html,<canvas width=603 height=305></canvas><script>${encodeURIComponent(script)}</script>`);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const metrics = async () => Object.fromEntries((await page.send('Performance.getMetrics')).metrics.map(({ name: key, value }) => [key, value]));
    const before = await metrics();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const after = await metrics();
    const delta = (key) => after[key] - before[key];
    console.log(`${name.padEnd(34)} main thread busy ${(100 * delta('TaskDuration') / delta('Timestamp')).toFixed(2)} %`);
    await page.close();
  }
} finally {
  await browser.close();
}
