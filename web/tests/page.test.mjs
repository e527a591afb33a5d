// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in headless Chromium, opened from file:// and driven by the keyboard, against the
// desktop program: its pictures (the real drawing surface, from web_reference), its texts and the
// states of its panel.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { Browser } from './chromium.mjs';
import { parseCaption } from '../page/keys.js';
import { linkOf, momentOf } from '../page/moment.js';

const dist = process.env.QUIVREL_WEB_DIST;
const reference = process.env.QUIVREL_WEB_REFERENCE;
const shots = process.env.QUIVREL_WEB_SHOTS;
// The desktop's answer; what it says on stderr goes with the error when it fails.
const run = (words, env = {}) => execFileSync(reference, words,
  { stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 1 << 26, env: { ...process.env, ...env } });
const desktop = JSON.parse(run(['texts']));
const program = process.env.QUIVREL_PROGRAM;
const menuLink = 'Copy link';
const naturalSize = desktop.windows.Quivrel.controls.dessin.geometry.slice(2);
rmSync(shots, { recursive: true, force: true });
mkdirSync(shots, { recursive: true });

let browser;
let page;
const scriptErrors = [];
before(async () => {
  browser = Browser.launch(process.env.QUIVREL_CHROMIUM);
  page = await browser.newPage(602, 433);
  browser.watch('Runtime.exceptionThrown', page.sessionId, ({ exceptionDetails }) =>
    scriptErrors.push(exceptionDetails.exception?.description ?? exceptionDetails.text));
  await page.send('Runtime.enable');
  await page.open(pathToFileURL(join(dist, 'index.html')).href);
});
after(() => browser?.close());

// The panel, the message box, the captions and the time label, as the page shows them.
const state = () => page.evaluate(`(() => {
  const main = document.querySelector('[data-window="Quivrel"]');
  const get = (name) => main.querySelector('[data-object="' + name + '"]');
  const message = document.querySelector('dialog.message');
  const focus = document.activeElement;
  return {
    enabled: ['exo1', 'exo2', 'exo3', 'exo4', 'bPause', 'continue'].filter((name) => !get(name).disabled),
    focus: focus?.dataset.object ?? focus?.textContent ?? null,
    message: message.open ? { title: message.querySelector('.title-bar').textContent, text: message.querySelector('p').textContent } : null,
    time: get('temps').textContent,
    legende: get('legende').textContent,
    legende2: get('legende2').textContent,
    obstacleLabel: ['obst1', 'obst2', 'obst3'].find((name) => !get(name).hidden) ?? null,
  };
})()`);
const examples = ['exo1', 'exo2', 'exo3', 'exo4'];
const idle = { enabled: examples, focus: 'exo1' };
const running = { enabled: ['bPause'], focus: 'bPause' };
const stopped = { enabled: [...examples, 'continue'], focus: 'continue' };
async function expectPanel(expected, where) {
  const { enabled, focus } = await state();
  assert.deepEqual({ enabled, focus }, expected, where);
}

// The canvas's pixels, RGBA.
async function canvas(target, selector = 'canvas') {
  const picture = await target.evaluate(`(() => {
    const canvas = document.querySelector('${selector}');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let bytes = '';
    for (let k = 0; k < data.length; k += 0x8000) bytes += String.fromCharCode.apply(null, data.subarray(k, k + 0x8000));
    return { width: canvas.width, height: canvas.height, data: btoa(bytes) };
  })()`);
  return { ...picture, data: Buffer.from(picture.data, 'base64') };
}

// The desktop's drawing surface after the set-up of example `number` answered No, or at `frame`,
// on a screen of `scale` device pixels to the pixel, with its obstacle at `obstacle` and the free
// string if `free`.
function desktopPicture(number, frame, scale, obstacle, free = false) {
  const ppm = run(['picture', String(number), ...(frame === undefined ? [] : [String(frame)]),
    ...(obstacle === undefined ? [] : ['--obstacle', String(obstacle)]), ...(free ? ['free'] : [])], { QT_SCALE_FACTOR: String(scale) });
  const [header, width, height] = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.toString('latin1', 0, 32));
  return { width: Number(width), height: Number(height), data: ppm.subarray(header.length) };
}

// `actual`: the picture to compare, the page's canvas unless given.
async function expectDesktopPicture(number, frame, where, { target = page, scale = 1, obstacle, free = false, actual = null } = {}) {
  actual ??= await canvas(target);
  const expected = desktopPicture(number, frame, scale, obstacle, free);
  assert.deepEqual([actual.width, actual.height], [expected.width, expected.height], where);
  let differing = 0;
  let first = null;
  for (let p = 0; p < actual.width * actual.height; ++p) {
    for (let c = 0; c < 3; ++c) {
      if (actual.data[4 * p + c] !== expected.data[3 * p + c]) {
        ++differing;
        first ??= `(${p % actual.width}, ${Math.floor(p / actual.width)})`;
        break;
      }
    }
  }
  assert.equal(differing, 0, `${where}: ${differing} pixels differ from the desktop's, the first at ${first}`);
}

// How many pixels of the canvas `which(red, green, blue, alpha)` picks.
async function countPixels(target, which) {
  const { data } = await canvas(target);
  let count = 0;
  for (let p = 0; p < data.length; p += 4) if (which(data[p], data[p + 1], data[p + 2], data[p + 3])) ++count;
  return count;
}
const drawnPixels = (target = page) => countPixels(target, (...channels) => channels.some((c) => c !== 255));

// Sets example `number` up by its access key, passes the explanation and answers its question:
// Yes by Enter, the default, or No by Escape.
async function setUp(target, number, yes) {
  await target.press(String(number), { alt: true });
  await target.press('Enter');
  await target.until(`document.querySelector('dialog.message p').textContent === ${JSON.stringify(desktop.examples[number - 1].question.text)}`);
  await target.press(yes ? 'Enter' : 'Escape');
  await target.until(`!document.querySelector('dialog.message').open`);
}

// Waits until the running motion has shown a few frames other than the sample frame.
const fewFramesShown = (target, sample) => target.until(
  `(n => n >= 3 && n !== ${sample})(Number(document.querySelector('[data-object="temps"]').dataset.frame))`,
  'the motion has shown a few frames');

async function frameShown(target = page) {
  return Number(await target.evaluate(`document.querySelector('[data-object="temps"]').dataset.frame`));
}

async function screenshot(name) {
  writeFileSync(join(shots, `${name}.png`), await page.screenshot());
}

test('the title screen comes first, with the focus on Ok; Enter closes it', async () => {
  await page.until(`document.querySelector('[data-window="About"]')?.open`, 'the title screen is open');
  assert.equal(await page.evaluate('document.activeElement.closest("dialog")?.dataset.window'), 'About');
  await page.press('Escape');
  assert.ok(await page.evaluate(`document.querySelector('[data-window="About"]')?.open`), 'Escape leaves it open');
  await page.press('Enter');
  assert.ok(!await page.evaluate(`document.querySelector('[data-window="About"]')?.open`));
  await expectPanel(idle, 'the main window');
  // Tab visits the enabled buttons in the program's order.
  const visited = [];
  for (let k = 0; k < 5; ++k) {
    await page.press('Tab');
    visited.push((await state()).focus);
  }
  assert.deepEqual(visited, ['exo2', 'exo3', 'exo4', 'Commande1', 'babout']);
  await page.evaluate(`document.querySelector('[data-object="exo1"]').focus()`);
});

test('the controls have the desktop\'s texts, access keys, accessible names, descriptions and places', async () => {
  assert.equal(await page.evaluate('document.title'), desktop.windows.Quivrel.title);
  const places = await page.evaluate(`(() => {
    const main = document.querySelector('[data-window="Quivrel"]');
    const places = {};
    for (const element of main.querySelectorAll('[data-object]')) {
      const style = getComputedStyle(element); // hidden ones too
      places[element.dataset.object] = { geometry: [style.left, style.top, style.width, style.height].map((px) => Math.round(parseFloat(px))),
        text: element.textContent, keys: element.getAttribute('aria-keyshortcuts') };
    }
    return places;
  })()`);
  for (const [name, control] of Object.entries(desktop.windows.Quivrel.controls)) {
    const where = `control ${name}`;
    assert.ok(places[name], `${where} is on the page`);
    assert.deepEqual(places[name].geometry, control.geometry, `${where}: place`);
    if (control.text === undefined) continue;
    const { text, key } = parseCaption(control.text);
    assert.equal(places[name].text, text, `${where}: text`);
    assert.equal(places[name].keys, key ? `Alt+${key.toUpperCase()}` : null, `${where}: access key`);
  }
  for (const name of [...examples, 'bPause', 'continue', 'Commande1', 'babout']) {
    const control = desktop.windows.Quivrel.controls[name];
    const heard = await page.accessible(`[data-window="Quivrel"] [data-object="${name}"]`);
    assert.deepEqual(heard, { role: 'button', name: control.accessibleName || parseCaption(control.text).text.trim(),
      description: control.accessibleDescription }, `button ${name}`);
  }
  const surface = desktop.windows.Quivrel.controls.dessin;
  assert.deepEqual(await page.accessible('canvas'), { role: 'image', name: surface.accessibleName, description: surface.accessibleDescription });
  for (const name of ['Ligne1', 'Ligne2', 'Ligne3', 'legende', 'legende2', 'temps'])
    assert.equal((await page.accessible(`[data-object="${name}"]`)).name, desktop.windows.Quivrel.controls[name].accessibleName, name);
});

desktop.examples.forEach((example, index) => {
  const number = index + 1;
  test(`example ${number}: the set-up answered No shows the desktop's picture, captions and time`, async () => {
    await page.press(String(number), { alt: true });
    let shown = await state();
    assert.deepEqual(shown.message, example.explanation, 'the explanation');
    assert.deepEqual(shown.enabled, ['bPause'], 'nothing but Stop while it is set up');
    assert.equal(await drawnPixels(), 0, 'the surface is blank under the explanation');
    await page.press('Enter');
    await page.until(`document.querySelector('dialog.message p').textContent === ${JSON.stringify(example.question.text)}`);
    assert.deepEqual((await state()).message, example.question, 'the question');
    // No: by Escape, or by its access key.
    if (number % 2) await page.press('Escape');
    else await page.press('N', { alt: true });
    await page.until(`!document.querySelector('dialog.message').open`);
    shown = await state();
    await expectPanel(idle, 'after No');
    assert.deepEqual([shown.legende, shown.legende2, shown.time, shown.obstacleLabel],
      [example.legende, example.legende2, example.temps, example.obstacleLabel]);
    await expectDesktopPicture(number, undefined, 'the set-up');
    const sample = Number(example.temps.replace(/^\D+/, ''));
    assert.equal((await page.accessible('canvas')).description, JSON.parse(run(['surface', String(number), String(sample)])).stopped,
      'the surface told after the set-up');
    await screenshot(`example${number}`);
  });
});

desktop.examples.forEach((example, index) => {
  const number = index + 1;
  const sample = Number(example.temps.replace(/^\D+/, ''));
  test(`example ${number}: Stop, Continue and Escape by the keyboard; a stopped frame is the desktop's`, async () => {
    await setUp(page, number, true);
    await expectPanel(running, 'running');
    await fewFramesShown(page, sample);
    // Alt with a disabled example's digit does nothing, and the browser does not get it.
    await page.evaluate(`window.addEventListener('keydown', (event) => { window.keptFromBrowser = event.defaultPrevented; })`);
    await page.press(String(number), { alt: true });
    assert.equal(await page.evaluate('window.keptFromBrowser'), true, 'Alt+digit is kept from the browser');
    await expectPanel(running, 'still running');
    const told = JSON.parse(run(['surface', String(number), '1']));
    assert.equal((await page.accessible('canvas')).description, told.running, 'the surface told while it runs');
    await page.press('Escape');
    await expectPanel(stopped, 'stopped by Escape');
    const first = await frameShown();
    await expectDesktopPicture(number, first, `frame ${first}`);
    assert.equal((await page.accessible('canvas')).description, JSON.parse(run(['surface', String(number), String(first)])).stopped,
      `the surface told once stopped at frame ${first}`);

    await page.press('C', { alt: true });
    await expectPanel(running, 'continued');
    await page.until(`Number(document.querySelector('[data-object="temps"]').dataset.frame) > ${first + 2}`, 'the motion goes on');
    await page.press('S', { alt: true });
    await expectPanel(stopped, 'stopped by its access key');
    const second = await frameShown();
    await expectDesktopPicture(number, second, `frame ${second}`);
    await screenshot(`example${number}-frame${second}`);
  });
});

// The frames a running motion shows each second, measured over one second in the worker that
// draws it. The frame number comes back to 0 after each period of `period` frames.
const framesPerSecond = async (target, period) => {
  await target.until(`document.querySelector('main').classList.contains('worker-drawn')`, 'the worker draws the motion');
  return target.evaluateInWorker('typeof quivrelShown === "object"', `new Promise((done) => {
  const read = () => [performance.now(), quivrelShown.frame];
  const first = read();
  setTimeout(() => {
    const last = read();
    done([((last[1] - first[1]) % ${period} + ${period}) % ${period} * 1000 / (last[0] - first[0]), first, last]);
  }, 1000);
})`);
};
const periods = JSON.parse(run(['frames'])).examples.map((example) => example.periodFrames);

test('the arrows and Page Up/Down step a still motion, each frame the desktop\'s', async () => {
  await setUp(page, 2, false);
  const sample = await frameShown();
  for (const [key, frames] of [['ArrowRight', 1], ['PageDown', 10], ['ArrowLeft', -1], ['PageUp', -10], ['ArrowRight', 1]]) {
    const expected = (await frameShown()) + frames;
    await page.press(key);
    assert.equal(await frameShown(), expected, `${key} from frame ${expected - frames}`);
    await expectDesktopPicture(2, expected, `${key} to frame ${expected}`);
    assert.equal((await page.accessible('canvas')).description, JSON.parse(run(['surface', '2', String(expected)])).stopped, `told at frame ${expected}`);
  }
  assert.equal(await frameShown(), sample + 1);
});

// The time label as the browser draws it and as the page paints it; its text is a screen
// reader's once the motion stands.
async function timeLabelShots(target) {
  const shot = async () => {
    const clip = await target.evaluate(`(({ x, y, width, height }) => ({ x, y, width, height, scale: 1 }))(document.querySelector('[data-object="temps"]').getBoundingClientRect())`);
    return (await target.send('Page.captureScreenshot', { format: 'png', clip })).data;
  };
  const painted = await shot();
  await target.evaluate(`(label => { label.querySelector('canvas').hidden = true; label.querySelector('span').style.color = 'inherit'; })(document.querySelector('[data-object="temps"]'))`);
  const laidOut = await shot();
  await target.evaluate(`(label => { label.querySelector('canvas').hidden = false; label.querySelector('span').style.color = ''; })(document.querySelector('[data-object="temps"]'))`);
  return { painted, laidOut };
}

test('the time label shows the frame as its text would, and tells it once the motion stands', async () => {
  await setUp(page, 4, true);
  await fewFramesShown(page, Number(desktop.examples[3].temps.replace(/^\D+/, '')));
  await page.press('Escape');
  const prefix = desktop.examples[3].temps.replace(/\d+$/, '');
  for (const key of ['ArrowRight', 'PageDown']) {
    await page.press(key);
    const frame = await frameShown();
    assert.equal(await page.evaluate(`document.querySelector('[data-object="temps"]').textContent`), prefix + frame, `the text after ${key}`);
    const { painted, laidOut } = await timeLabelShots(page);
    assert.ok(painted === laidOut, `the label painted at frame ${frame} as the browser draws its text`);
  }
});

test('the speed keys slow the motion down, and a slowed motion stepped shows the desktop\'s frame', async () => {
  await setUp(page, 1, true);
  await fewFramesShown(page, Number(desktop.examples[0].temps.replace(/^\D+/, '')));
  await page.press('Escape');
  for (const [key, perSecond, step] of [['4', 12.5, 5], ['0', 5, 2], ['2', 25, 10], ['1', 50, 20]]) {
    await page.press(key);
    assert.deepEqual(await page.evaluate(`(label => label.hidden ? null : label.textContent)(document.querySelector('[data-object="speedLabel"]'))`),
      desktop.speeds[step] ?? null, `the speed label after ${key}`);
    await page.press('C', { alt: true });
    const [measured, from, to] = await framesPerSecond(page, periods[0]);
    assert.ok(Math.abs(measured - perSecond) <= 3, `speed key ${key}: ${measured.toFixed(1)} frames a second, not ${perSecond} (${from} to ${to})`);
    await page.press('Escape');
    await page.press('ArrowRight');
    const frame = await frameShown();
    await expectDesktopPicture(1, frame, `speed key ${key}, then a step to frame ${frame}`);
  }
});

// The frame the worker draws while the motion runs, and its pixels, read at one moment.
const runningPicture = async (target) => {
  await target.until(`document.querySelector('main').classList.contains('worker-drawn')`, 'the worker draws the motion');
  const picture = await target.evaluateInWorker('typeof quivrelShown === "object"', `(() => {
    const { width, height } = quivrelShown.surface.canvas;
    const data = quivrelShown.surface.getImageData(0, 0, width, height).data;
    let bytes = '';
    for (let k = 0; k < data.length; k += 0x8000) bytes += String.fromCharCode.apply(null, data.subarray(k, k + 0x8000));
    return { frame: quivrelShown.frame, width, height, data: btoa(bytes) };
  })()`);
  return { ...picture, data: Buffer.from(picture.data, 'base64') };
};

test('while the motion runs, the frames drawn are the desktop\'s, after a new obstacle and the free string too', async () => {
  await setUp(page, 2, true);
  await fewFramesShown(page, Number(desktop.examples[1].temps.replace(/^\D+/, '')));
  for (const [key, obstacle, free] of [[null, undefined, false], [']', 0.41, false], ['g', 0.41, true], ['g', 0.41, false]]) {
    if (key) await page.press(key);
    // A frame or two for the worker to take the new scene.
    await new Promise((resolve) => setTimeout(resolve, 100));
    const { frame, ...actual } = await runningPicture(page);
    await expectDesktopPicture(2, frame, `running, after ${key ?? 'the start'}, frame ${frame}`, { obstacle, free, actual });
  }
  await page.press('[');
  await page.press('Escape');
});

// The RGBA pixels of a PNG, decoded by the browser of `target`.
async function decodedPng(target, bytes) {
  const picture = await target.evaluate(`(async () => {
    const image = new Image();
    image.src = 'data:image/png;base64,${bytes.toString('base64')}';
    await image.decode();
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [image.width, image.height];
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let bytes = '';
    for (let k = 0; k < data.length; k += 0x8000) bytes += String.fromCharCode.apply(null, data.subarray(k, k + 0x8000));
    return { width: canvas.width, height: canvas.height, data: btoa(bytes) };
  })()`);
  return { ...picture, data: Buffer.from(picture.data, 'base64') };
}

// The picture of `quivrel export` of example `number` at frame `frame` with `options`.
async function exported(target, number, frame, options) {
  const file = join(shots, `export-${number}-${frame}${options.join('')}.png`.replaceAll('/', '_'));
  execFileSync(program, ['export', '--example', String(number), '--frame', String(frame), ...options, '-o', file, '--force'],
    { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return decodedPng(target, readFileSync(file));
}

// `actual` against `expected`, pixel for pixel outside `boxes` ([left, top, width, height]), each
// grown by `margin` pixels; returns how many pixels of the scale's colour lie outside them.
function expectSamePixels(actual, expected, boxes, where, margin = 0) {
  assert.deepEqual([actual.width, actual.height], [expected.width, expected.height], where);
  // A pixel that a box's edge covers in part is the box's.
  const inBox = (x, y) => boxes.some(([left, top, width, height]) => x >= Math.floor(left) - 1 - margin
    && x <= left + width + margin && y >= Math.floor(top) - 1 - margin && y <= top + height + margin);
  let differing = 0;
  let green = 0;
  let first = null;
  for (let p = 0; p < actual.width * actual.height; ++p) {
    const [x, y] = [p % actual.width, Math.floor(p / actual.width)];
    if (inBox(x, y)) continue;
    const pixel = [0, 1, 2].map((c) => actual.data[4 * p + c]);
    if (pixel.join() === '0,110,0') ++green;
    if (pixel.some((value, c) => value !== expected.data[4 * p + c])) {
      ++differing;
      first ??= `(${x}, ${y}): ${pixel} for ${[0, 1, 2].map((c) => expected.data[4 * p + c])}`;
    }
  }
  assert.equal(differing, 0, `${where}: ${differing} pixels differ from quivrel export's, the first at ${first}`);
  return green;
}

// The boxes of the window's texts on the surface with the scale shown at example `number`'s frame
// `frame`, at `scale`.
const desktopTextBoxes = (number, frame, scale = 1, obstacle = undefined) =>
  JSON.parse(run(['overlay', String(number), String(frame), ...(obstacle === undefined ? [] : ['--obstacle', String(obstacle)])]))
    .boxes.map((box) => box.map((value) => value * scale));

// The drawing as the page shows it (its canvas, the scale's over it) and the boxes of the texts
// that the browser draws on it (its labels and strokes, the scale's labels and readout), in
// pixels of the canvas.
async function drawingShown(target) {
  const picture = await target.evaluate(`(() => {
    const canvas = document.querySelector('canvas');
    const overlay = document.querySelector('canvas.scale-overlay');
    const copy = document.createElement('canvas');
    [copy.width, copy.height] = [canvas.width, canvas.height];
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    if (!overlay.hidden) context.drawImage(overlay, 0, 0);
    const data = context.getImageData(0, 0, copy.width, copy.height).data;
    let bytes = '';
    for (let k = 0; k < data.length; k += 0x8000) bytes += String.fromCharCode.apply(null, data.subarray(k, k + 0x8000));
    const frame = canvas.getBoundingClientRect();
    const ratio = canvas.width / frame.width;
    const boxes = [...document.querySelectorAll('.surface .on-surface:not([hidden]), .surface .stroke')].map((element) => {
      const box = element.getBoundingClientRect();
      return [(box.left - frame.left) * ratio, (box.top - frame.top) * ratio, box.width * ratio, box.height * ratio];
    });
    return { width: copy.width, height: copy.height, data: btoa(bytes), overlay: !overlay.hidden,
      boxes: [...boxes, ...(overlay.hidden ? [] : JSON.parse(overlay.dataset.boxes))] };
  })()`);
  return { ...picture, data: Buffer.from(picture.data, 'base64') };
}

// The drawing shown against `quivrel export --frame K --overlay`, pixel for pixel outside the
// boxes of texts, the page's and the window's (each draws its texts in its own face).
// At `scale` device pixels to the pixel, against `--scale` of that (the window's boxes scaled and
// grown as for a saved picture).
// With `obstacle`, at that value.
async function expectExportedOverlay(target, number, frame, where, scale = 1, obstacle = undefined) {
  const shown = await drawingShown(target);
  assert.ok(shown.overlay, `${where}: the scale is shown`);
  const expected = await exported(target, number, frame, [...(scale === 1 ? [] : ['--scale', String(scale)]),
    ...(obstacle === undefined ? [] : ['--obstacle', String(obstacle)]), '--overlay']);
  const green = expectSamePixels(shown, expected, [...shown.boxes, ...desktopTextBoxes(number, frame, scale, obstacle)], where,
    scale > 1 ? scale + 1 : 0);
  assert.ok(green > 300 * scale, `${where}: the scale's lines are drawn (${green} pixels)`);
}

// T shows the scale over a still motion as `quivrel export --overlay` draws it, through steps,
// speeds and a new obstacle value (], then at `obstacle`); T again takes it away.
for (const [number, keys, obstacle] of [[2, ['t', 'ArrowRight', 'PageDown']], [3, ['t', '4', 'ArrowRight', 'ArrowLeft']],
  [4, ['t', 'PageUp', '0', 'ArrowRight']], [1, ['t', 'PageDown', '1', 'ArrowLeft']], [2, [']', 't', 'ArrowRight'], 0.41]]) {
  test(`example ${number}: ${keys.join(', ')} show the scale and time as quivrel export --overlay draws them`, async () => {
    await setUp(page, number, false);
    for (const key of keys) {
      await page.press(key);
      if (key === ']') continue;
      const frame = await frameShown();
      await expectExportedOverlay(page, number, frame, `example ${number}, ${key} to frame ${frame}`, 1, obstacle);
    }
    await screenshot(`example${number}-scale`);
    const readout = (await page.accessible('canvas.scale-overlay')).description;
    if (obstacle === undefined)
      assert.match(readout, new RegExp(`^t = \\d+\\.\\d\\d · \\D+ ${(await frameShown()) % periods[number - 1]}\\b`), 'the readout told');
    await page.press('t');
    await expectDesktopPicture(number, await frameShown(), 'the scale taken away', { obstacle });
    await page.press('1');
  });
}

// The keys of the window's menu that the page has; Copy link is the page's own.
const pageCommands = ['Right', 'Left', 'PgDown', 'PgUp', '1', '2', '4', '0', 'T', 'F11', 'Ctrl+S', 'Ctrl+C', 'Ctrl+D', 'O', 'G'];
const menuItems = (target = page) => target.evaluate(`(() => {
  const menu = document.querySelector('[role="menu"]');
  return menu.hidden ? null : [...menu.querySelectorAll('[role="menuitem"], [role="menuitemcheckbox"]')].map((item) => item.firstChild.textContent);
})()`);

test('the drawing\'s menu lists the window\'s commands with their keys; it opens by Shift+F10, the Menu key, a right-click and its button', async () => {
  await setUp(page, 3, false);
  const expected = [...pageCommands.map((key) => parseCaption(desktop.menu[key]).text), menuLink];
  const box = await page.evaluate(`(() => { const box = document.querySelector('canvas').getBoundingClientRect(); return [box.left + 100, box.top + 100]; })()`);
  const openers = {
    'Shift+F10': () => page.press('F10', { shift: true }),
    'the Menu key': () => page.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'ContextMenu', code: 'ContextMenu', windowsVirtualKeyCode: 93 }),
    'a right-click': async () => {
      for (const type of ['mousePressed', 'mouseReleased'])
        await page.send('Input.dispatchMouseEvent', { type, x: box[0], y: box[1], button: 'right', clickCount: 1 });
    },
    'its button': () => page.evaluate(`document.querySelector('.menu-button').click()`),
  };
  for (const [how, open] of Object.entries(openers)) {
    await open();
    await page.until(`!document.querySelector('[role="menu"]').hidden`, `the menu opened by ${how}`);
    assert.deepEqual(await menuItems(), expected, `opened by ${how}`);
    await page.press('Escape');
    assert.equal(await menuItems(), null, `closed by Escape after ${how}`);
  }
  // Its first command, the next frame, by Enter; the third, ten frames on, by its access key.
  const frame = await frameShown();
  await page.press('F10', { shift: true });
  await page.press('Enter');
  assert.equal(await frameShown(), frame + 1);
  await page.press('F10', { shift: true });
  await page.press(parseCaption(desktop.menu.PgDown).key);
  assert.equal(await frameShown(), frame + 11);
  await expectDesktopPicture(3, frame + 11, 'stepped through the menu');
});

// Save picture by Ctrl+S and its dialog: Alt+C, Up to As shown (the first) and `scaleSteps`
// presses of Down choose the scale, Alt+T ticks or clears the scale and time, and Enter saves. The file
// named `name`, as a PNG's bytes.
async function savePicture(target, name, { scaleSteps = 0, toggleOverlay = false } = {}) {
  const folder = join(shots, 'saved');
  mkdirSync(folder, { recursive: true });
  rmSync(join(folder, name), { force: true });
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  await target.press('S', { ctrl: true });
  await target.until(`document.querySelector('.picture-dialog')?.open`, 'the Save picture dialog is open');
  if (scaleSteps) {
    await target.press('C', { alt: true });
    for (let k = 0; k < 4; ++k) await target.press('ArrowUp');
    for (let k = 0; k < scaleSteps; ++k) await target.press('ArrowDown');
  }
  if (toggleOverlay) await target.press('T', { alt: true });
  await target.press('Enter');
  let bytes = null;
  for (let tries = 0; tries < 800 && !bytes; ++tries) {
    await new Promise((resolve) => setTimeout(resolve, 25));
    try { bytes = readFileSync(join(folder, name)); } catch { /* not yet */ }
  }
  assert.ok(bytes, `${name} is saved`);
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG');
  return bytes;
}

// The saved picture against `quivrel export --frame K --scale S [--overlay]`, the legend's strokes
// too, outside the boxes of texts: the page's (its labels at that scale, and the scale's) and the
// window's, scaled and grown by a pixel for each of the scale's (Qt's text is a little wider or
// narrower).
async function expectSavedLikeExport(target, bytes, number, frame, scale, overlay, where) {
  const saved = await decodedPng(target, bytes);
  const expected = await exported(target, number, frame, ['--scale', String(scale), ...(overlay ? ['--overlay'] : [])]);
  const pageBoxes = await target.evaluate(`(() => {
    const canvas = document.querySelector('canvas');
    const frame = canvas.getBoundingClientRect();
    const ratio = ${saved.width} / frame.width;
    return [...document.querySelectorAll('.surface .on-surface:not([hidden])')].map((element) => {
      const box = element.getBoundingClientRect();
      return [(box.left - frame.left) * ratio, (box.top - frame.top) * ratio, box.width * ratio, box.height * ratio];
    }).concat(${overlay} ? JSON.parse(document.querySelector('canvas.scale-overlay').dataset.pictureBoxes) : []);
  })()`);
  expectSamePixels(saved, expected, pageBoxes, `${where}: the window's texts`, 0);
  const green = expectSamePixels(saved, expected, [...pageBoxes, ...desktopTextBoxes(number, frame, scale)], where, scale > 1 ? scale + 1 : 0);
  assert.equal(green > 300 * scale, overlay, `${where}: the scale's lines (${green} pixels) ${overlay ? '' : 'not '}drawn`);
}

test('Save picture writes the frame shown at the scale chosen, with the scale and time or not, as quivrel export does', async () => {
  const frame = await frameShown();
  // As shown: the drawing's size, named as the window names it.
  const bytes = await savePicture(page, `quivrel-example3-frame${frame}.png`);
  assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], naturalSize);
  await expectSavedLikeExport(page, bytes, 3, frame, 1, false, 'as shown');
  for (const [scale, toggleOverlay] of [[2, false], [3, true]]) {
    const saved = await savePicture(page, `quivrel-example3-frame${frame}-x${scale}.png`, { scaleSteps: scale, toggleOverlay });
    await expectSavedLikeExport(page, saved, 3, frame, scale, toggleOverlay, `x${scale}`);
  }
  // The scale and time ticked since T shows them; the scale chosen last proposed again.
  await page.press('t');
  const saved = await savePicture(page, `quivrel-example3-frame${frame}-x3.png`);
  await expectSavedLikeExport(page, saved, 3, frame, 3, true, 'x3 again, with T shown');
  await page.press('t');
});

// G, or the menu's Free string, draws the free string under the string and takes it away again,
// at once, stopped or running: every frame is the desktop's with it or without it, the menu
// entry says which, and so does what a screen reader is told of the drawing.
test('G shows the free string and takes it away, each frame the desktop\'s', async () => {
  await setUp(page, 2, false);
  const freeEntry = () => page.evaluate(`document.querySelector('[role="menuitemcheckbox"]').getAttribute('aria-checked')`);
  const told = async (frame, free) => assert.equal((await page.accessible('canvas')).description,
    JSON.parse(run(['surface', '2', String(frame), ...(free ? ['free'] : [])])).stopped, `told at frame ${frame}`);
  await page.press('G');
  await expectDesktopPicture(2, undefined, 'G at the set-up', { free: true });
  await page.press('ArrowRight');
  let frame = await frameShown();
  await expectDesktopPicture(2, frame, `a step to frame ${frame} with it`, { free: true });
  await told(frame, true);
  await page.press('F10', { shift: true });
  assert.equal(await freeEntry(), 'true');
  await page.press(parseCaption(desktop.menu.G).key);
  await expectDesktopPicture(2, frame, 'its menu entry takes it away');
  await told(frame, false);
  await page.press('F10', { shift: true });
  assert.equal(await freeEntry(), 'false');
  await page.press('Escape');
  // Switched on while running, then stopped.
  await setUp(page, 2, true);
  await page.press('g');
  await fewFramesShown(page, Number(desktop.examples[1].temps.replace(/^\D+/, '')));
  await page.press('Escape');
  frame = await frameShown();
  await expectDesktopPicture(2, frame, `stopped at frame ${frame} with it`, { free: true });
  await page.press('G');
  await expectDesktopPicture(2, frame, `G again at frame ${frame}`);
});

// A link to a moment opens the page at that example and frame, stopped, without any box; any
// value the page does not know leaves the page as at start.
async function expectLink(linked, hash, number, frame, obstacle, free = false) {
  await linked.open(pathToFileURL(join(dist, 'index.html')).href + hash);
  await linked.until(`document.querySelector('canvas').width === ${naturalSize[0]} && document.querySelector('[data-object="temps"]')`);
  await new Promise((resolve) => setTimeout(resolve, 100));
  const open = await linked.evaluate(`[...document.querySelectorAll('dialog[open]')].map((dialog) => dialog.dataset.window ?? 'message')`);
  if (number === null) {
    assert.deepEqual(open, ['About'], 'the title screen');
    assert.equal(await drawnPixels(linked), 0, 'nothing drawn');
    return;
  }
  assert.deepEqual(open, [], 'no box');
  const example = desktop.examples[number - 1];
  const expected = frame ?? Number(example.temps.replace(/^\D+/, ''));
  assert.equal(await frameShown(linked), expected);
  const told = JSON.parse(run(['surface', String(number), String(expected), ...(obstacle === undefined ? [] : ['--obstacle', String(obstacle)]),
    ...(free ? ['free'] : [])]));
  assert.deepEqual(await linked.evaluate(`['legende', 'legende2'].map((name) => document.querySelector('[data-object="' + name + '"]').textContent)`),
    [example.legende, obstacle === undefined ? example.legende2 : told.caption]);
  await expectDesktopPicture(number, frame, `the frame of ${hash}`, { target: linked, obstacle, free });
  assert.equal((await linked.accessible('canvas')).description, told.stopped);
}

test('a link names the free string and the scale only where they are asked for, and reads back the moment it names', () => {
  assert.equal(linkOf(1, 700, 5, null, true), '#example=2&frame=700&speed=1/4&free=1');
  assert.equal(linkOf(1, 700, 5, null, false), '#example=2&frame=700&speed=1/4');
  assert.equal(linkOf(1, 700, 5, 0.3, true), '#example=2&frame=700&speed=1/4&obstacle=0.3&free=1');
  const samples = [0, 700, 0, 0];
  const holds = (index, value) => index === 1 && value > 0.05 && value < 0.95;
  assert.deepEqual(momentOf(linkOf(1, 700, 5, null, true), samples, holds), { index: 1, frame: 700, speed: 5, obstacle: null, free: true, scale: 0 });
  assert.deepEqual(momentOf(linkOf(3, 12, 20, null, false), samples, holds), { index: 3, frame: 12, speed: 20, obstacle: null, free: false, scale: 0 });
  assert.deepEqual(momentOf(linkOf(1, 700, 5, 0.3, true), samples, holds), { index: 1, frame: 700, speed: 5, obstacle: 0.3, free: true, scale: 0 });
  // Save picture's scale, named only when one was chosen.
  assert.equal(linkOf(1, 700, 5, null, false, 2), '#example=2&frame=700&speed=1/4&scale=2');
  assert.deepEqual(momentOf(linkOf(1, 700, 5, 0.3, true, 3), samples, holds), { index: 1, frame: 700, speed: 5, obstacle: 0.3, free: true, scale: 3 });
});

for (const [hash, number, frame, free] of [
  ['#example=3&frame=70&speed=1/4', 3, 70], ['#example=2', 2, undefined], ['#frame=123&example=4', 4, 123],
  ['#example=2&frame=700&speed=1&free=1', 2, 700, true], ['#example=1&free=0', 1, undefined, false],
  ['#example=5&frame=70', null], ['#example=3&frame=-1', null], ['#example=3&frame=40000', null],
  ['#example=3&speed=3', null], ['#example=2&free=yes', null], ['#example=one', null], ['#', null],
  ['#example=3&frame=70&scale=5', null], ['#example=3&scale=1.5', null]]) {
  test(`the link ${hash} shows ${number ? `example ${number} at frame ${frame ?? 'of its set-up'}` : 'the page as at start'}`, async () => {
    const linked = await browser.newPage(602, 433);
    try {
      await expectLink(linked, hash, number, frame, undefined, free);
    } finally {
      await linked.close();
      await page.send('Page.bringToFront');
    }
  });
}

test('the link #example=3&frame=70&scale=2 shows that frame, and Save picture proposes it at x2 as quivrel export --scale 2 draws it', async () => {
  const linked = await browser.newPage(602, 433);
  try {
    await expectLink(linked, '#example=3&frame=70&scale=2', 3, 70);
    const saved = await savePicture(linked, 'quivrel-example3-frame70-x2.png');
    assert.deepEqual([saved.readUInt32BE(16), saved.readUInt32BE(20)], naturalSize.map((n) => 2 * n));
    await expectSavedLikeExport(linked, saved, 3, 70, 2, false, 'the link\'s scale');
  } finally {
    await linked.close();
    await page.send('Page.bringToFront');
  }
});

// A link with the obstacle shows the desktop's drawing at that value; a value out of range, not a
// number with a point, or one for example 4, whose obstacle is fixed, opens the page as at start.
for (const [hash, number, frame, obstacle] of [
  ['#example=2&frame=700&obstacle=0.3', 2, 700, 0.3], ['#example=3&obstacle=-0.1', 3, undefined, -0.1],
  ['#example=1&frame=50&speed=1/2&obstacle=0.05', 1, 50, 0.05],
  ['#example=1&frame=50&obstacle=0.96', null], ['#example=2&obstacle=0,3', null], ['#example=3&obstacle=0', null],
  ['#example=4&frame=10&obstacle=0.1', null]]) {
  test(`the link ${hash} shows ${number ? `example ${number} with its obstacle at ${obstacle}` : 'the page as at start'}`, async () => {
    const linked = await browser.newPage(602, 433);
    try {
      await expectLink(linked, hash, number, frame, obstacle);
    } finally {
      await linked.close();
      await page.send('Page.bringToFront');
    }
  });
}

// The obstacle panel, as a test reads it.
const obstaclePanel = (target) => target.evaluate(`(() => {
  const panel = document.querySelector('[data-role="obstacle"]');
  return { open: panel.open, value: panel.querySelector('[data-object="obstacleNumber"]').value,
    returns: panel.querySelector('[data-object="obstacleReturn"]').textContent,
    focus: document.activeElement?.dataset.object ?? null };
})()`);

test('[ and ] step the obstacle, O opens its panel, whose number box takes a point and refuses a comma; Back returns to the example\'s value', async () => {
  await setUp(page, 2, false);
  await page.press(']');
  await expectDesktopPicture(2, undefined, 'H = 0.41 by ]', { obstacle: 0.41 });
  assert.equal((await page.accessible('canvas')).description,
    JSON.parse(run(['surface', '2', String(await frameShown()), '--obstacle', '0.41'])).stopped, 'the description states H = 0.41');
  await page.press('O');
  assert.deepEqual(await obstaclePanel(page),
    { open: true, value: '0.41', returns: 'returns to its start after t = 282 (28200 frames)', focus: 'obstacleSlider' });
  await page.press('V', { alt: true });
  await page.evaluate(`document.activeElement.select()`);
  await page.type('0,3');
  await page.press('Enter');
  assert.equal((await obstaclePanel(page)).value, '0.41', 'a comma is no decimal point in English');
  await page.evaluate(`document.activeElement.select()`);
  await page.type('0.73');
  await page.press('Enter');
  assert.deepEqual(await obstaclePanel(page),
    { open: true, value: '0.73', returns: 'does not return within t = 300: almost periodic', focus: 'obstacleNumber' });
  await expectDesktopPicture(2, undefined, 'H = 0.73 typed', { obstacle: 0.73 });
  await page.press('Escape');
  assert.equal((await obstaclePanel(page)).open, false, 'Escape closes the panel');
  await page.press('[');
  await page.press('[');
  await expectDesktopPicture(2, undefined, 'H = 0.71 by [ [', { obstacle: 0.71 });
  await page.press('O');
  await page.press('B', { alt: true });
  await expectDesktopPicture(2, undefined, 'back to H = 0.4');
  assert.equal((await obstaclePanel(page)).value, '0.4');
  await page.press('Escape');
  await setUp(page, 4, false);
  await page.press(']');
  await page.press('O');
  assert.equal((await obstaclePanel(page)).open, false, 'example 4 has no obstacle to change');
  await expectDesktopPicture(4, undefined, 'example 4 as it is');
});

test('access keys typed fast start one set-up only', async () => {
  for (const key of ['1', '2', '3', '4', 'S', 'C', '1', '2']) await page.press(key, { alt: true });
  assert.deepEqual((await state()).message, desktop.examples[0].explanation);
  await page.press('Enter');
  await page.press('3', { alt: true }); // while the question is open
  assert.deepEqual((await state()).message, desktop.examples[0].question);
  await page.press('Escape');
  await page.until(`!document.querySelector('dialog.message').open`);
  const shown = await state();
  assert.equal(shown.message, null, 'no second set-up follows');
  assert.equal(shown.legende, desktop.examples[0].legende);
  await expectPanel(idle, 'after No');
  await expectDesktopPicture(1, undefined, 'example 1 only');
});

// Waits until the canvas of `target` has a pixel for each device pixel at a viewport of
// width x height at `ratio`, the window at its natural size or smaller where it does not fit, and
// checks that the obstacle is drawn on it again.
async function expectCanvasFits(target, width, height, ratio, name) {
  const scale = Math.min(1, width / 602, height / 433);
  const expected = naturalSize.map((n) => n * scale * ratio);
  await target.until(`(c => Math.abs(c.width - ${expected[0]}) <= 1 && Math.abs(c.height - ${expected[1]}) <= 1)(document.querySelector('canvas'))`,
    `${name}: a canvas of ${expected.join(' x ')} pixels`);
  const red = await countPixels(target, (r, g) => r === 255 && g === 0);
  assert.ok(red > 100 * scale * ratio, `${name}: the obstacle is drawn again`);
  writeFileSync(join(shots, `example1-${name}.png`), await target.screenshot());
}

test('the drawing keeps its natural size in a larger viewport, shrinks where it does not fit, and is drawn again when it changes', async () => {
  for (const [width, height, name] of [[1204, 866, 'larger'], [800, 300, 'wide'], [903, 650, 'one-and-a-half']]) {
    await page.resize(width, height);
    await expectCanvasFits(page, width, height, 1, name);
  }
  await page.resize(602, 433);
  await page.until(`document.querySelector('canvas').width === ${naturalSize[0]}`);
  await expectDesktopPicture(1, undefined, 'back at its natural size');
  // A new size while the next set-up's explanation is open: the surface stays blank.
  await page.press('2', { alt: true });
  await page.resize(800, 300);
  await page.until(`document.querySelector('canvas').width < ${naturalSize[0]}`);
  assert.equal(await drawnPixels(), 0, 'blank under the explanation');
  await page.resize(602, 433);
  await page.press('Enter');
  await page.press('N', { alt: true });
  await page.until(`!document.querySelector('dialog.message').open && document.querySelector('canvas').width === ${naturalSize[0]}`);
  await expectDesktopPicture(2, undefined, 'example 2 after a new size');
});

// Where the drawing's menu button hides one of the texts of the scale shown (the readout, a
// label: the overlay's `data-boxes`, in pixels of its canvas), or lies out of sight or of reach.
const menuButtonFaults = (width, height, target = page) => target.evaluate(`(() => {
  const button = document.querySelector('.menu-button');
  const at = button.getBoundingClientRect();
  const overlay = document.querySelector('canvas.scale-overlay');
  const frame = overlay.getBoundingClientRect();
  const zoom = frame.width / overlay.width;
  const hidden = JSON.parse(overlay.dataset.boxes).map(([left, top, boxWidth, boxHeight], k) =>
    frame.left + left * zoom < at.right && at.left < frame.left + (left + boxWidth) * zoom
      && frame.top + top * zoom < at.bottom && at.top < frame.top + (top + boxHeight) * zoom ? (k ? 'label ' + k : 'the readout') + ' hidden' : null);
  const inside = at.left >= 0 && at.top >= 0 && at.right <= ${width} && at.bottom <= ${height};
  return [...hidden, inside ? null : 'out of sight at ' + [at.left, at.top, at.right, at.bottom].map(Math.round),
    inside && document.elementFromPoint((at.left + at.right) / 2, (at.top + at.bottom) / 2) !== button ? 'covered' : null].filter(Boolean);
})()`);

// The browser's zoom is a device pixel ratio: at one and a half or two and a half, half a pixel's
// rounding decides the pen's width, and the drawing is the desktop's on a screen of that density
// (QT_SCALE_FACTOR).
for (const ratio of [1.5, 2.5]) {
  test(`zoomed to ${ratio * 100} % the drawing grows, with a pixel for each device pixel, and is the desktop's at that density; the menu button hides nothing of the scale`, async () => {
    const zoomed = Browser.launch(process.env.QUIVREL_CHROMIUM, [`--force-device-scale-factor=${ratio}`]);
    try {
      const target = await zoomed.newPage(602, 433, 0);
      await target.open(pathToFileURL(join(dist, 'index.html')).href);
      await target.until(`document.querySelector('[data-window="About"]')?.open`);
      await target.press('Enter');
      await setUp(target, 1, false);
      await expectCanvasFits(target, 602, 433, ratio, `zoom-${ratio}`);
      await expectDesktopPicture(1, undefined, `zoomed to ${ratio * 100} %`, { target, scale: ratio });
      await target.press('t');
      await target.until(`document.querySelector('canvas.scale-overlay').dataset.boxes?.startsWith('[[')`, 'the scale shown');
      assert.deepEqual(await menuButtonFaults(602, 433, target), [], `the menu button with the scale shown, zoomed to ${ratio * 100} %`);
    } finally {
      await zoomed.close();
    }
  });
}

// The desktop's surface on such a screen (QT_SCALE_FACTOR=2) has two device pixels to the pixel and
// a pen two pixels wide, as the page's canvas has: the pictures are the same to the pixel.
test('on a screen of twice the pixel density the drawing has twice the pixels, and is the desktop\'s at that density', async () => {
  const dense = Browser.launch(process.env.QUIVREL_CHROMIUM, ['--force-device-scale-factor=2']);
  try {
    const hidpi = await dense.newPage(602, 433, 0);
    await hidpi.open(pathToFileURL(join(dist, 'index.html')).href);
    await hidpi.until(`document.querySelector('[data-window="About"]')?.open`);
    await hidpi.press('Enter');
    for (const number of [1, 2, 3, 4]) {
      await setUp(hidpi, number, false);
      if (number === 1) await expectCanvasFits(hidpi, 602, 433, 2, 'hidpi');
      await expectDesktopPicture(number, undefined, `example ${number} set up, at twice the density`, { target: hidpi, scale: 2 });
    }
    await setUp(hidpi, 1, true);
    await fewFramesShown(hidpi, Number(desktop.examples[0].temps.replace(/^\D+/, '')));
    const { frame: running, ...drawn } = await runningPicture(hidpi);
    await expectDesktopPicture(1, running, `example 1 running at frame ${running}, at twice the density`, { scale: 2, actual: drawn });
    await hidpi.press('Escape');
    const frame = await frameShown(hidpi);
    await expectDesktopPicture(1, frame, `example 1 stopped at frame ${frame}, at twice the density`, { target: hidpi, scale: 2 });
    await hidpi.press('t');
    await expectExportedOverlay(hidpi, 1, frame, 'the scale and time at twice the density', 2);
    await hidpi.press('t');
    await hidpi.resize(903, 650, 0);
    await expectCanvasFits(hidpi, 903, 650, 2, 'hidpi-one-and-a-half');
  } finally {
    await dense.close();
  }
});

// A browser that cannot draw in a worker gets every frame drawn by the page's own thread.
test('without OffscreenCanvas the page draws the motion itself, at 50 frames a second, a stopped frame the desktop\'s', async () => {
  // A browser of its own, in which this page is the one in front, with its frames.
  const own = Browser.launch(process.env.QUIVREL_CHROMIUM);
  try {
    const plain = await own.newPage(602, 433);
    await plain.send('Page.addScriptToEvaluateOnNewDocument', { source: 'delete HTMLCanvasElement.prototype.transferControlToOffscreen;' });
    await plain.open(pathToFileURL(join(dist, 'index.html')).href);
    await plain.until(`document.querySelector('[data-window="About"]')?.open`);
    await plain.press('Enter');
    await setUp(plain, 1, true);
    await fewFramesShown(plain, Number(desktop.examples[0].temps.replace(/^\D+/, '')));
    assert.equal(await plain.evaluate(`document.querySelectorAll('canvas.running').length`), 0, 'no layers for a worker');
    // The time label's frame, which the page's thread sets at each frame it draws.
    const [measured] = await plain.evaluate(`new Promise((done) => {
      const label = document.querySelector('[data-object="temps"]');
      const read = () => [performance.now(), Number(label.dataset.frame)];
      const first = read();
      setTimeout(() => {
        const last = read();
        done([((last[1] - first[1]) % ${periods[0]} + ${periods[0]}) % ${periods[0]} * 1000 / (last[0] - first[0])]);
      }, 1000);
    })`);
    assert.ok(Math.abs(measured - 50) <= 3, `${measured.toFixed(1)} frames a second`);
    await plain.press('Escape');
    const frame = await frameShown(plain);
    await expectDesktopPicture(1, frame, `stopped at frame ${frame}`, { target: plain });
  } finally {
    await own.close();
  }
});

// A browser that asks for French gets the program's French, as the desktop shows it in a French
// locale: the captions, the set-up's boxes and Qt's own buttons.
test('under a French browser the page shows the desktop\'s French texts', async () => {
  const french = JSON.parse(run(['texts'], { LANGUAGE: '', LC_ALL: '', LC_MESSAGES: '', LANG: 'fr_FR.UTF-8' }));
  assert.equal(french.windows.Quivrel.controls.exo1.text, 'Exemple &1', 'the desktop speaks French');
  const inFrench = Browser.launch(process.env.QUIVREL_CHROMIUM, ['--lang=fr-FR', '--accept-lang=fr-FR,fr']);
  try {
    const fr = await inFrench.newPage(602, 433);
    await fr.open(pathToFileURL(join(dist, 'index.html')).href);
    await fr.until(`document.querySelector('[data-window="About"]')?.open`);
    assert.equal(await fr.evaluate('document.documentElement.lang'), 'fr');
    assert.equal(await fr.evaluate(`document.querySelector('[data-window="About"] .title-bar').textContent`), french.windows.About.title);
    await fr.press('Enter');
    const captions = await fr.evaluate(`Object.fromEntries([...document.querySelectorAll('[data-window="Quivrel"] [data-object]')]
      .map((element) => [element.dataset.object, element.textContent]))`);
    for (const [name, control] of Object.entries(french.windows.Quivrel.controls)) {
      if (control.text !== undefined) assert.equal(captions[name], parseCaption(control.text).text, `control ${name}`);
    }
    const box = `(() => {
      const message = document.querySelector('dialog.message');
      return { title: message.querySelector('.title-bar').textContent, text: message.querySelector('p').textContent,
        buttons: [...message.querySelectorAll('button')].map((button) => button.textContent) };
    })()`;
    const caption = (text) => parseCaption(text).text;
    await fr.press('1', { alt: true });
    assert.deepEqual(await fr.evaluate(box), { ...french.examples[0].explanation, buttons: [caption(french.buttons.ok)] });
    await fr.press('Enter');
    await fr.until(`document.querySelector('dialog.message p').textContent === ${JSON.stringify(french.examples[0].question.text)}`);
    assert.deepEqual(await fr.evaluate(box),
      { ...french.examples[0].question, buttons: [caption(french.buttons.yes), caption(french.buttons.no)] });
    assert.deepEqual([french.buttons.yes, french.buttons.no], ['&Oui', '&Non'], 'Qt\'s own French buttons');
    await fr.press('N', { alt: true });
    await fr.until(`!document.querySelector('dialog.message').open`);
    assert.deepEqual(await fr.evaluate(`['legende', 'legende2'].map((name) => document.querySelector('[data-object="' + name + '"]').textContent)`),
      [french.examples[0].legende, french.examples[0].legende2]);
    // The scale's readout with the French decimal comma.
    await fr.press('t');
    const scale = await fr.accessible('canvas.scale-overlay');
    assert.equal(scale.name, 'Échelle et temps');
    assert.match(scale.description, /^t = \d+,\d\d · image \d+ sur \d+$/, 'the readout in French');
    writeFileSync(join(shots, 'french-example1.png'), await fr.screenshot());
    // The obstacle panel in French: a value typed with a comma, shown with one.
    await fr.press('2', { alt: true });
    await fr.press('Enter');
    await fr.until(`document.querySelector('dialog.message p').textContent === ${JSON.stringify(french.examples[1].question.text)}`);
    await fr.press('N', { alt: true });
    await fr.until(`!document.querySelector('dialog.message').open`);
    await fr.press('O');
    await fr.press('V', { alt: true });
    await fr.evaluate(`document.activeElement.select()`);
    await fr.type('0,3');
    await fr.press('Enter');
    assert.deepEqual(await obstaclePanel(fr),
      { open: true, value: '0,3', returns: 'revient à son départ après t = 26 (2600 images)', focus: 'obstacleNumber' });
    await expectDesktopPicture(2, undefined, 'H = 0,3 in French', { target: fr, obstacle: 0.3 });
  } finally {
    await inFrench.close();
  }
});

test('About, then the read-me, with the program\'s texts; Quit asks first', async () => {
  await page.press('A', { alt: true });
  const about = await page.evaluate(`(() => {
    const about = document.querySelector('[data-window="About"]');
    const texts = {};
    for (const element of about.querySelectorAll('[data-object]')) texts[element.dataset.object] = element.textContent;
    return { open: about.open, title: about.querySelector('.title-bar').textContent, texts, focus: document.activeElement.dataset.object };
  })()`);
  assert.equal(about.open, true);
  assert.equal(about.title, desktop.windows.About.title);
  assert.equal(about.focus, 'Commande1');
  for (const [name, control] of Object.entries(desktop.windows.About.controls)) {
    if (control.text !== undefined) assert.equal(about.texts[name], parseCaption(control.text).text, `About ${name}`);
  }
  await page.press('O', { alt: true });
  const readme = await page.evaluate(`(() => {
    const readme = document.querySelector('[data-window="lisezmoi"]');
    return { open: readme.open, title: readme.querySelector('.title-bar').textContent, text: readme.querySelector('[data-object="lisez"]').textContent };
  })()`);
  assert.deepEqual(readme, { open: true, title: desktop.windows.lisezmoi.title, text: desktop.readme.replaceAll('\r\n', '\n') });
  await page.press('Enter');
  assert.equal(await page.evaluate(`document.querySelector('[data-window="lisezmoi"]').open`), false);

  await page.press('Q', { alt: true });
  assert.deepEqual((await state()).message, desktop.quit);
  await page.press('N', { alt: true });
  await page.until(`!document.querySelector('dialog.message').open`);
  assert.equal(await page.evaluate(`document.querySelector('[data-window="Quivrel"]').hidden`), false, 'No: the program goes on');
});

// Every open window and box lies inside the viewport, its title bar and its buttons in sight.
async function expectWindowsInside(width, height, where) {
  const outside = await page.evaluate(`[...document.querySelectorAll('dialog[open]')].flatMap((dialog) =>
    [dialog, dialog.querySelector('.title-bar'), ...dialog.querySelectorAll('button')].map((element) => {
      const box = element.getBoundingClientRect();
      return box.left >= 0 && box.top >= 0 && box.right <= ${width} && box.bottom <= ${height} ? null
        : (dialog.dataset.window ?? 'message') + ' ' + (element.textContent.slice(0, 20)) + ' at ' + [box.left, box.top, box.right, box.bottom].map(Math.round);
    }).filter(Boolean))`);
  assert.equal(await page.evaluate(`document.querySelectorAll('dialog[open]').length > 0`), true, `${where}: a window is open`);
  assert.deepEqual(outside, [], `${where}: inside ${width} x ${height}`);
}

for (const [width, height] of [[602, 433], [1280, 720], [844, 390], [390, 844]]) {
  test(`at a viewport of ${width} x ${height} About, the read-me and the boxes lie inside it; the menu button hides nothing of the scale`, async () => {
    await page.resize(width, height);
    await page.press('A', { alt: true });
    await expectWindowsInside(width, height, 'About');
    await page.press('O', { alt: true });
    await expectWindowsInside(width, height, 'the read-me');
    await page.press('Enter');
    await page.press('Q', { alt: true });
    await expectWindowsInside(width, height, 'the question to quit');
    await page.press('N', { alt: true });
    await page.until(`!document.querySelector('dialog.message').open`);
    await page.press('1', { alt: true });
    await expectWindowsInside(width, height, 'an explanation');
    await page.press('Enter');
    await page.press('N', { alt: true });
    await page.until(`!document.querySelector('dialog.message').open`);
    writeFileSync(join(shots, `viewport-${width}x${height}.png`), await page.screenshot());
    await page.press('t');
    await page.until(`document.querySelector('canvas.scale-overlay').dataset.boxes?.startsWith('[[')`, 'the scale shown');
    assert.deepEqual(await menuButtonFaults(width, height), [], 'the menu button with the scale shown');
    writeFileSync(join(shots, `viewport-${width}x${height}-scale.png`), await page.screenshot());
    await page.press('t');
    await page.resize(602, 433);
  });
}

// The Diagrams window: computed in a worker made from a Blob, which works from file://, as here.
const diagramsWindow = '[data-window="diagrams"]';
const diagramsReady = (target = page) => target.until(`(() => { const diagrams = document.querySelector('${diagramsWindow}');
  return diagrams?.open && diagrams.querySelector('progress').hidden; })()`, 'the diagrams are computed');

// A table of the command line, `quivrel export --example NUMBER WHAT -o FILE.csv`.
function commandLineTable(number, what, obstacle = []) {
  const folder = join(shots, 'command-line');
  mkdirSync(folder, { recursive: true });
  const file = join(folder, `example${number}-${what[0].slice(2)}.csv`);
  rmSync(file, { force: true });
  execFileSync(process.env.QUIVREL_PROGRAM, ['export', '--example', String(number), ...obstacle, ...what, '-o', file], { stdio: 'ignore' });
  return readFileSync(file, 'latin1');
}

// The same table, number for number: the page writes the shortest text of each number, as the
// command line does, but the two builds' mathematical functions may differ in the last digits.
function expectSameTable(actual, expected, where) {
  const rows = actual.trimEnd().split('\n');
  const wanted = expected.trimEnd().split('\n');
  assert.equal(rows.length, wanted.length, `${where}: rows`);
  const isNumber = (text) => text !== '' && !Number.isNaN(Number(text));
  rows.forEach((row, r) => {
    const fields = row.split(',');
    const expectedFields = wanted[r].split(',');
    assert.equal(fields.length, expectedFields.length, `${where}: columns of row ${r}`);
    fields.forEach((field, c) => {
      const other = expectedFields[c];
      if (isNumber(field) && isNumber(other)) {
        const [a, b] = [Number(field), Number(other)];
        assert.ok(Math.abs(a - b) <= 1e-12 * Math.max(1, Math.abs(b)), `${where}: row ${r}, column ${c}: ${field} for ${other}`);
      } else {
        assert.equal(field, other, `${where}: row ${r}, column ${c}`);
      }
    });
  });
}

// Clicks the button of the pane shown that saves as `format` (png, csv) and reads the file.
async function savedFromDiagrams(folder, name, format, target = page) {
  rmSync(join(folder, name), { force: true });
  await target.evaluate(`document.querySelector('${diagramsWindow} .diagram-controls:not([hidden]) [data-format="${format}"]').click()`);
  // Whole once its size holds still: the browser may write it in several steps.
  let last = null;
  for (let tries = 0; tries < 400; ++tries) {
    await new Promise((resolve) => setTimeout(resolve, 25));
    let bytes = null;
    try { bytes = readFileSync(join(folder, name)); } catch { /* not yet */ }
    if (bytes?.length > 0 && last?.length === bytes.length) return bytes;
    last = bytes;
  }
  assert.fail(`${name} is saved`);
}

for (const number of [1, 3]) {
  test(`the Diagrams of example ${number} open by Ctrl+D, computed in a worker with its progress shown; their tables are the command line's; Escape closes them`, async () => {
    const folder = join(shots, 'diagrams');
    mkdirSync(folder, { recursive: true });
    await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
    await setUp(page, number, false);
    assert.equal(await page.evaluate('location.protocol'), 'file:', 'the page is opened from a file');
    // The progress, watched from before the window opens: a short period is computed at once.
    await page.evaluate(`(() => {
      const progress = document.querySelector('${diagramsWindow} progress');
      window.progressShown = false;
      new MutationObserver(() => { window.progressShown ||= !progress.hidden && progress.value > 0; }).observe(progress, { attributes: true });
    })()`);
    await page.press('D', { ctrl: true });
    await diagramsReady();
    assert.equal(await page.evaluate('window.progressShown'), true, 'the progress is shown');
    const title = (await page.accessible(diagramsWindow)).name;
    assert.equal(title, desktop.diagramsTitles[number - 1], 'its title is told');
    await page.press('S', { alt: true }); // the space-time diagram's pane, whichever was shown last
    // The plot is the desktop renderer's, pixel for pixel, but for the line of the frame shown;
    // example 3's with the characteristics.
    if (number === 3) await page.press('H', { alt: true });
    await page.until(`document.querySelector('${diagramsWindow} canvas').dataset.plot?.endsWith(' ${number === 3 ? 1 : 0}')`, 'the plot drawn');
    const shown = await canvas(page, `${diagramsWindow} canvas`);
    const [left, top, width, height, characteristics] = (await page.evaluate(`document.querySelector('${diagramsWindow} canvas').dataset.plot`)).split(' ').map(Number);
    const [frameRow, rows] = (await page.evaluate(`document.querySelector('${diagramsWindow} canvas').dataset.frameRow`)).split(' ').map(Number);
    const ppm = run(['spacetime', String(number), String(width), String(height), String(characteristics)]);
    const header = /^P6\s+\d+\s+\d+\s+255\s/.exec(ppm.toString('latin1', 0, 32))[0];
    const lineY = Math.floor((frameRow + 0.5) * height / rows);
    let differing = 0;
    for (let y = 0; y < height; ++y) {
      if (Math.abs(y - lineY) <= 2) continue;
      for (let x = 0; x < width; ++x) {
        const p = 4 * ((top + y) * shown.width + left + x);
        const q = header.length + 3 * (y * width + x);
        if (shown.data[p] !== ppm[q] || shown.data[p + 1] !== ppm[q + 1] || shown.data[p + 2] !== ppm[q + 2]) ++differing;
      }
    }
    assert.equal(differing, 0, `the plot of ${width} x ${height} pixels is the desktop's`);
    // Down on the diagram shows the next frame in the main window, and the diagram tells it.
    const before = await frameShown();
    await page.evaluate(`document.querySelector('${diagramsWindow} canvas').focus()`);
    await page.press('ArrowDown');
    assert.equal(await frameShown(), before + 1, 'Down shows the next frame');
    assert.match((await page.accessible(`${diagramsWindow} canvas`)).description, new RegExp(`Frame ${(before + 1) % rows} of ${rows}, t = `));
    expectSameTable((await savedFromDiagrams(folder, `example${number}-spacetime.csv`, 'csv')).toString('latin1'),
      commandLineTable(number, ['--spacetime']), 'space-time');
    const png = await savedFromDiagrams(folder, `example${number}-spacetime.png`, 'png');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [900, 700]);
    // The chart recorder at X0 typed with a decimal comma, then a text it refuses.
    await page.press('C', { alt: true });
    await page.press('X', { alt: true });
    await page.send('Input.insertText', { text: '-0,25' });
    await page.press('Enter');
    await page.until(`document.querySelector('${diagramsWindow} canvas').getAttribute('aria-description').includes('X0 = -0.25')`, 'the chart recorder at -0.25');
    expectSameTable((await savedFromDiagrams(folder, `example${number}-probe.csv`, 'csv')).toString('latin1'),
      commandLineTable(number, ['--probe', '-0.25']), 'chart recorder');
    await page.evaluate(`document.querySelector('${diagramsWindow} input').select()`);
    await page.send('Input.insertText', { text: '0.2x' });
    await page.press('Enter');
    assert.equal(await page.evaluate(`document.querySelector('${diagramsWindow} .refused').hidden`), false, 'other text is refused visibly');
    await page.press('E', { alt: true });
    expectSameTable((await savedFromDiagrams(folder, `example${number}-energy.csv`, 'csv')).toString('latin1'),
      commandLineTable(number, ['--energy']), 'energy');
    assert.match((await page.accessible(`${diagramsWindow} [data-object="energyInitial"]`)).name, /\d\.\d{5}$/, 'the energy\'s value is told');
    await page.press('Escape');
    assert.equal(await page.evaluate(`document.querySelector('${diagramsWindow}').open`), false, 'Escape closes it');
    await page.until(`document.activeElement.closest('[data-role="main"]') !== null`, 'the focus back in the main window');
  });
}

test('the Diagrams are computed at the obstacle\'s value in force: its energy is the command line\'s at that value', async () => {
  const folder = join(shots, 'diagrams');
  const linked = await browser.newPage(602, 433);
  try {
    await linked.open(`${pathToFileURL(join(dist, 'index.html')).href}#example=1&frame=0&obstacle=0.3`);
    await linked.until(`document.querySelector('[data-object="temps"]')?.dataset.frame === '0'`, 'the moment is shown');
    await linked.press('D', { ctrl: true });
    await diagramsReady(linked);
    await linked.press('E', { alt: true });
    expectSameTable((await savedFromDiagrams(folder, 'example1-energy.csv', 'csv', linked)).toString('latin1'),
      commandLineTable(1, ['--energy'], ['--obstacle', '0.3']), 'energy at H = 0.3');
  } finally {
    await linked.close();
  }
});

// What a phone shows too small in the Diagrams window: text under 12 CSS pixels, targets under
// 44 x 44, a picture narrower than a narrow screen.
const smallInDiagrams = (width) => page.evaluate(`(() => {
  const diagrams = document.querySelector('${diagramsWindow}');
  const shown = (element) => element.getClientRects().length > 0;
  const texts = [...diagrams.querySelectorAll('*')].filter((element) => shown(element) && (element.tagName === 'INPUT'
    || [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim())));
  const named = (element) => (element.dataset.object ?? element.textContent.slice(0, 20) ?? element.tagName);
  const picture = diagrams.querySelector('canvas').getBoundingClientRect().width;
  return [...texts.map((element) => [element, parseFloat(getComputedStyle(element).fontSize)]).filter(([, size]) => size < 12)
    .map(([element, size]) => named(element) + ' text ' + size),
  ...[...diagrams.querySelectorAll('button, input')].filter(shown).map((element) => [element, element.getBoundingClientRect()])
    .filter(([, box]) => box.width < 44 || box.height < 44).map(([element, box]) => named(element) + ' ' + box.width + ' x ' + box.height),
  ${width} < 600 && picture < ${width} - 4 ? 'the picture ' + picture + ' wide' : null].filter(Boolean);
})()`);

// On a phone, held upright or sideways (narrower than 600 CSS pixels, or lower than the main
// window), the window is laid out again at sizes a finger and an eye can use.
for (const [width, height, how] of [[602, 433, 'Ctrl+D'], [1280, 720, 'Ctrl+D'], [844, 390, 'Ctrl+D'], [390, 844, 'the drawing\'s menu']]) {
  const phone = width < 600 || height < 433;
  test(`at a viewport of ${width} x ${height} the Diagrams window, opened by ${how}, lies inside it${phone ? ', its text and targets large enough' : ''}`, async () => {
    await page.resize(width, height);
    if (how === 'Ctrl+D') {
      await page.press('D', { ctrl: true });
    } else {
      await page.evaluate(`document.querySelector('.menu-button').click()`);
      await page.press(parseCaption(desktop.menu['Ctrl+D']).key);
    }
    await diagramsReady();
    for (const pane of ['C', 'E', 'S']) {
      await page.press(pane, { alt: true });
      await expectWindowsInside(width, height, `the Diagrams, Alt+${pane}`);
      if (phone) assert.deepEqual(await smallInDiagrams(width), [], `the Diagrams, Alt+${pane}`);
    }
    await page.until(`document.querySelector('${diagramsWindow} canvas').dataset.plot !== undefined`, 'the space-time diagram drawn');
    assert.ok(await page.evaluate(`document.querySelector('${diagramsWindow} canvas').width`) > 100, 'its picture is drawn');
    writeFileSync(join(shots, `diagrams-${width}x${height}.png`), await page.screenshot());
    await page.press('Escape');
    await page.resize(602, 433);
  });
}

for (const [width, height] of [[602, 433], [1280, 720], [844, 390], [390, 844]]) {
  test(`at a viewport of ${width} x ${height} the obstacle panel lies inside it`, async () => {
    await page.resize(width, height);
    await setUp(page, 1, false);
    await page.press('O');
    await expectWindowsInside(width, height, 'the obstacle panel');
    const outside = await page.evaluate(`[...document.querySelectorAll('[data-role="obstacle"] input, [data-role="obstacle"] p')]
      .map((element) => element.getBoundingClientRect()).filter((box) => box.left < 0 || box.top < 0 || box.right > ${width} || box.bottom > ${height}).length`);
    assert.equal(outside, 0, 'its controls too');
    writeFileSync(join(shots, `obstacle-${width}x${height}.png`), await page.screenshot());
    await page.press('Escape');
    await page.resize(602, 433);
  });
}

test('on a phone the controls are large enough for a finger and an eye, and the drawing is the screen\'s width', async () => {
  await page.resize(390, 844);
  await page.until(`document.querySelector('canvas').width === 390`, 'the drawing at the screen\'s width');
  const small = await page.evaluate(`[...document.querySelectorAll('[data-window="Quivrel"] > button, .caption, [data-object="temps"]')].flatMap((element) => {
    const box = element.getBoundingClientRect();
    const size = parseFloat(getComputedStyle(element).fontSize);
    return [size < 12 ? element.dataset.object + ' text ' + size : null,
      element.tagName === 'BUTTON' && (box.width < 44 || box.height < 44) ? element.dataset.object + ' ' + box.width + ' x ' + box.height : null,
      box.right > 390 ? element.dataset.object + ' beyond the screen' : null].filter(Boolean);
  })`);
  assert.deepEqual(small, []);
  assert.equal(await page.evaluate(`document.querySelector('canvas').getBoundingClientRect().width`), 390);
  assert.ok(await countPixels(page, (r, g) => r === 255 && g === 0) > 50, 'the obstacle is drawn at that width');
  writeFileSync(join(shots, 'phone.png'), await page.screenshot());
  await page.resize(602, 433);
});

test('Quit answered Yes shows the read-me alone and tells that the program ends; its Ok ends the page with a line that says so; no script failed', async () => {
  await page.press('Q', { alt: true });
  await page.press('Y', { alt: true });
  assert.deepEqual(await page.evaluate(`[document.querySelector('[data-window="Quivrel"]').hidden,
    document.querySelector('[data-window="lisezmoi"]').open, document.activeElement.dataset.object]`), [true, true, 'Commande1']);
  assert.equal(await page.evaluate(`document.querySelector('[aria-live]').textContent`), desktop.ending, 'the countdown is told at once');
  assert.equal((await page.accessible('[data-window="lisezmoi"] [data-object="Commande1"]')).description, desktop.ending);
  await page.press('Enter');
  await page.until(`document.querySelector('[data-window="Quivrel"]') === null`, 'the page has ended');
  const line = await page.evaluate(`document.body.innerText`);
  assert.match(line, /Quivrel/, 'a line says that the program has ended');
  assert.match(line, /\./);
  assert.deepEqual(scriptErrors, []);
});

test('from a static server the page works as well, and its licence and sources are there', async () => {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png', '.txt': 'text/plain' };
  const server = createServer((request, response) => {
    try {
      const body = readFileSync(join(dist, decodeURIComponent(new URL(request.url, 'http://host').pathname)));
      response.writeHead(200, { 'Content-Type': types[extname(request.url)] ?? 'application/octet-stream' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const served = await browser.newPage(602, 433);
    await served.open(`http://127.0.0.1:${server.address().port}/index.html`);
    await served.until(`document.querySelector('[data-window="About"]')?.open && document.querySelector('canvas').width === ${naturalSize[0]}`,
      'the page has started');
    const links = await served.evaluate(`Promise.all([...document.querySelectorAll('a[href]')].map(async (link) => {
      const response = await fetch(link.href);
      return [link.getAttribute('href'), response.status, (await response.arrayBuffer()).byteLength];
    }))`);
    assert.deepEqual([...new Set(links.map(([href]) => href))].sort(), ['GPL-3.0-or-later.txt', 'SOURCES.ZIP']);
    for (const [href, status, size] of links) assert.ok(status === 200 && size > 1000, `${href}: status ${status}, ${size} bytes`);
    assert.match(readFileSync(join(dist, 'GPL-3.0-or-later.txt'), 'latin1'), /GNU GENERAL PUBLIC LICENSE\s+Version 3/);
    const sources = execFileSync('unzip', ['-l', join(dist, 'SOURCES.ZIP')]).toString();
    for (const file of ['web/page/main.js', 'web/core/page_core.cpp', 'motions/example1.cpp', 'surface/rasteriser/rasteriser.cpp'])
      assert.ok(sources.includes(`quivrel/${file}`), `SOURCES.ZIP holds ${file}`);
  } finally {
    server.close();
  }
});
