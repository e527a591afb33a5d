// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running motion, off the page's thread: while the motion runs, this worker draws it on
// canvases of its own that lie over the page's drawing, its time label and its scale overlay, so
// that the page's thread does nothing each frame (a canvas drawn there costs that thread more than
// the whole page's work). The worker has its own copy of the core, set to the page's scene at
// every start and change, and runs the same clock, so that both show the same frame at the same
// moment; when the motion stops, the page's thread shows the frame reached and hides these layers.
//   { canvases: { surface, time, readout } }   the OffscreenCanvases, once
//   { run: { id, scene, clock, time, readout } } the scene to draw and run from; answered { shown: id }
//                                                once it is on the screen
//   { stop: true }
/* global createQuivrelCore */
import { MotionClock } from './clock.js';
import { paintReadout, readoutText } from './readout.js';

const ready = createQuivrelCore();
let core = null;
let canvases = null;
let contexts = null;
let run = null; // the last { scene, clock, time, readout }
let prepared = ''; // the size and pen the core draws at
let pixels = 0; // where in the core's memory
let image = null; // a view of the core's pixels
let changed = null; // the core's changed rectangle
const clock = new MotionClock();
let animation = 0;
const nextFrame = typeof requestAnimationFrame === 'function' ? requestAnimationFrame
  : (callback) => setTimeout(() => callback(performance.now()), 1000 / 60);
const cancelFrame = typeof cancelAnimationFrame === 'function' ? cancelAnimationFrame : clearTimeout;

// What the worker shows, for the page's tests: the frame, how many frames it has drawn, and the
// drawing's context.
const shown = { frame: -1, drawn: 0, surface: null };
globalThis.quivrelShown = shown;

// The scene as the page's core has it: its example with the obstacle in force and the free string
// or not, at its subframe (before the first tick of a motion, the set-up's frame).
function setScene({ width, height, penWidth, example, obstacle, free, speed, subframe }) {
  const size = `${width} ${height} ${penWidth}`;
  if (size !== prepared) {
    canvases.surface.width = width;
    canvases.surface.height = height;
    pixels = core._quivrel_prepare(width, height, penWidth);
    prepared = size;
  }
  core._quivrel_clear();
  core._quivrel_set_up(example);
  if (obstacle !== core._quivrel_obstacle()) core._quivrel_set_obstacle(obstacle);
  core._quivrel_set_free_string(free ? 1 : 0);
  core._quivrel_set_speed(speed);
  if (subframe < 0) core._quivrel_start();
  else core._quivrel_show_subframe(subframe);
  // Views over the core's memory, made again after a new size or a grown memory.
  const memory = core.HEAPU8.buffer;
  image = new ImageData(new Uint8ClampedArray(memory, pixels, width * height * 4), width, height);
  changed = new Int32Array(memory, core._quivrel_changed(), 4);
  contexts.surface.putImageData(image, 0, 0);
}

function paintTime() {
  const time = run.time;
  if (!time) return;
  const context = contexts.time;
  context.clearRect(0, 0, time.width, time.height);
  context.fillText(time.prefix + core._quivrel_frame(), time.origin[0], time.origin[1]);
}

function paintTheReadout() {
  const readout = run.readout;
  if (!readout) return;
  paintReadout(contexts.readout, readout.box, readout.textHeight, readout.ascent,
    readoutText(core, readout.texts, readout.index, readout.obstacle, core._quivrel_subframe(), core._quivrel_frame()));
}

// The time label changes with the frame, the readout with every tick (a slowed motion shows a
// frame for several).
function showFrame(again = false) {
  const frame = core._quivrel_frame();
  ++shown.drawn;
  if (again || frame !== shown.frame) paintTime();
  shown.frame = frame;
  paintTheReadout();
}

// The run to answer once its scene is on the screen: a canvas drawn in one animation frame is
// shown after it, so the answer waits for the second.
let answer = null;

const tick = (now) => {
  if (answer && ++answer.frames === 2) {
    postMessage({ shown: answer.id });
    answer = null;
  }
  const count = clock.due(now);
  if (count > 0) {
    core._quivrel_tick(count);
    core._quivrel_changed();
    const [left, top, right, bottom] = changed;
    if (right > left && bottom > top) contexts.surface.putImageData(image, 0, 0, left, top, right - left, bottom - top);
    showFrame();
  }
  animation = nextFrame(tick);
};

function start(message) {
  cancelFrame(animation);
  run = message;
  const { time, readout } = message;
  // The layers' sizes and fonts, as the page's own canvases have them; a new size clears them.
  canvases.time.width = time ? time.width : 1;
  canvases.time.height = time ? time.height : 1;
  if (time) {
    contexts.time.font = time.font;
    contexts.time.fillStyle = time.colour;
    contexts.time.textBaseline = 'alphabetic';
  }
  canvases.readout.width = readout ? readout.width : 1;
  canvases.readout.height = readout ? readout.height : 1;
  if (readout) contexts.readout.font = readout.font;
  setScene(message.scene);
  showFrame(true);
  // The page's clock, in this worker's time: the same frames fall due at the same moments.
  clock.origin = message.clock.origin - performance.timeOrigin;
  clock.counted = message.clock.counted;
  answer = { id: message.id, frames: 0 };
  animation = nextFrame(tick);
}

onmessage = async ({ data }) => {
  core ??= await ready;
  if (data.canvases) {
    canvases = data.canvases;
    contexts = Object.fromEntries(Object.entries(canvases).map(([name, canvas]) => [name, canvas.getContext('2d', { alpha: name !== 'surface' })]));
    shown.surface = contexts.surface;
  } else if (data.run) {
    start(data.run);
  } else if (data.stop) {
    cancelFrame(animation);
    animation = 0;
  }
};
