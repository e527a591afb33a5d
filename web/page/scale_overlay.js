// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale overlay (T): ticks of X and U, the zero line dashed, their labels and a readout of the
// time, on a canvas over the drawing. The lines are the core's (the window's rasteriser), drawn
// once for each example and size; the labels' boxes are placed by the core's rule from the sizes
// of their texts in the browser's face, and their texts drawn by the browser. Each frame paints
// the readout's box alone (the motion's worker does, over this canvas, while it draws the motion),
// and a screen reader hears it at most once a second, as in the window.
import { Teller } from './teller.js';
import { overlayColour, paintReadout, readoutFormat, readoutText } from './readout.js';

const labelPoints = 8.25; // the window's size of the overlay's text, in points at a scale of 1

export class ScaleOverlay {
  // `surface`: the drawing's element, holding `under`, the drawing's canvas; `texts`: the
  // overlay's, from the program's windows.
  constructor(surface, under, core, texts, naturalWidth) {
    this.under = under;
    this.core = core;
    this.texts = texts;
    this.naturalWidth = naturalWidth;
    this.canvas = document.createElement('canvas');
    this.canvas.className = 'scale-overlay';
    this.canvas.hidden = true;
    this.canvas.setAttribute('role', 'img');
    this.canvas.setAttribute('aria-label', texts.name);
    surface.append(this.canvas);
    this.surface = surface;
    this.shown = false;
    this.index = -1;
    this.obstacle = 0;
    this.readout = '';
    this.painted = null; // the lines and labels on the canvas, and where the readout goes
    this.moment = null; // the subframe, the frame, and whether the motion runs
    this.teller = new Teller((text) => {
      if (this.canvas.getAttribute('aria-description') !== text) this.canvas.setAttribute('aria-description', text);
    });
  }

  get visible() { return this.shown && this.index >= 0; }

  toggle() {
    this.shown = !this.shown;
    this.lay();
  }

  // The example on the drawing (-1 for none) with its obstacle at `obstacle`.
  setExample(index, obstacle = 0) {
    if (index === this.index && obstacle === this.obstacle) return;
    this.index = index;
    this.obstacle = obstacle;
    this.lay();
  }

  // The drawing has a new size: the lines and labels are laid again at it.
  resized() {
    if (this.visible) this.lay();
  }

  // The lines and the labels, for the example, the size and the notes on the surface; then
  // `onLaid`, shown or hidden.
  lay() {
    this.layOut();
    this.onLaid?.();
  }

  layOut() {
    this.canvas.hidden = !this.visible;
    this.painted = null;
    if (!this.visible) return;
    const { width, height } = this.under;
    if (!width || !height) return;
    this.canvas.width = width;
    this.canvas.height = height;
    // The window's zoom times the device pixel ratio, as the window's overlay draws its layer.
    this.painted = this.paintInto(this.canvas, this.under.getBoundingClientRect().width * window.devicePixelRatio / this.naturalWidth);
    // For the page's tests: where the browser draws the texts.
    this.canvas.dataset.boxes = JSON.stringify(this.textBoxes());
    if (this.moment) this.show(...this.moment);
  }

  // The overlay over a picture of `width` x `height` pixels at `zoom`, at `subframe` (frame
  // `frame`), as a canvas of its own.
  rendered(width, height, zoom, subframe, frame) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const painted = this.paintInto(canvas, zoom);
    this.paintReadout(painted, this.readoutOf(subframe, frame));
    // For the page's tests: where the browser drew the texts in the last picture.
    this.canvas.dataset.pictureBoxes = JSON.stringify([painted.readoutBox, ...painted.labels.map((label) => label.box)]);
    return canvas;
  }

  // The lines, the labels and the readout's box into `canvas` at `zoom`, the notes on the surface
  // taken at its size; what painting the readout again needs.
  paintInto(canvas, zoom) {
    const { width, height } = canvas;
    const core = this.core;
    const context = canvas.getContext('2d');
    const pixels = core._quivrel_overlay_prepare(width, height);
    core._quivrel_overlay_draw(this.index, this.obstacle, zoom);
    context.putImageData(new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pixels, width * height * 4), width, height), 0, 0);

    const frame = this.under.getBoundingClientRect();
    const ratio = width / frame.width;
    const family = getComputedStyle(this.surface.querySelector('.on-surface')).fontFamily;
    context.font = `${labelPoints * 96 / 72 * zoom}px ${family}`;
    const metrics = context.measureText('U=0');
    const ascent = metrics.fontBoundingBoxAscent;
    const textHeight = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
    const widest = readoutFormat(core, this.texts, this.index, this.obstacle)
      .replace('%1', `888${this.texts.decimalPoint}88`).replace('%2', '88888').replace('%3', String(core._quivrel_overlay_period(this.index, this.obstacle)));
    const input = new Float64Array(core.HEAPU8.buffer, core._quivrel_overlay_input(), 10 + 4 * 32);
    [...this.texts.u, ...this.texts.x].forEach((text, k) => { input[k] = context.measureText(text).width; });
    input[8] = textHeight;
    input[9] = Math.trunc(context.measureText(widest).width);
    // The surface's own labels and strokes, in pixels of the canvas.
    let notes = 0;
    for (const element of this.surface.querySelectorAll('.on-surface:not([hidden]), .stroke')) {
      const box = element.getBoundingClientRect();
      if (!box.width || notes === 32) continue;
      input.set([(box.left - frame.left) * ratio, (box.top - frame.top) * ratio, box.width * ratio, box.height * ratio], 10 + 4 * notes++);
    }
    const placed = new Float64Array(core.HEAPU8.buffer, core._quivrel_overlay_place(this.index, this.obstacle, zoom, notes), 5 + 6 * 8);
    const readoutBox = [...placed.subarray(0, 4)];
    const labels = [];
    for (let n = 0; n < placed[4]; ++n) {
      const [ofU, value, left, top, boxWidth, boxHeight] = placed.subarray(5 + 6 * n, 11 + 6 * n);
      labels.push({ box: [left, top, boxWidth, boxHeight], text: ofU ? this.texts.u[value / 5 + 2] : this.texts.x[value / 5 + 1] });
    }
    context.textAlign = 'center';
    context.textBaseline = 'alphabetic';
    for (const { box: [left, top, boxWidth, boxHeight], text } of labels) {
      context.fillStyle = '#fff';
      context.fillRect(left, top, boxWidth, boxHeight);
      context.fillStyle = overlayColour;
      context.fillText(text, left + boxWidth / 2, top + (boxHeight - textHeight) / 2 + ascent);
    }
    return { context, readoutBox, labels, textHeight, ascent };
  }

  readoutOf(subframe, frame) {
    return readoutText(this.core, this.texts, this.index, this.obstacle, subframe, frame);
  }

  // What painting the readout elsewhere takes (the motion's worker paints it while the motion
  // runs): its box, font and the example; null while the overlay is not shown.
  readoutLayer() {
    if (!this.visible || !this.painted) return null;
    const { context, readoutBox, textHeight, ascent } = this.painted;
    const { width, height } = this.canvas;
    return { width, height, box: readoutBox, font: context.font, textHeight, ascent, index: this.index, obstacle: this.obstacle };
  }

  // `subframe`, twentieths of a frame; `frame` its frame; `running`: the frames follow one another.
  show(subframe, frame, running) {
    this.moment = [subframe, frame, running];
    if (!this.visible || !this.painted) return;
    const readout = this.readoutOf(subframe, frame);
    if (readout !== this.readout || !this.painted.readoutShown) this.paintReadout(this.painted, readout);
    this.painted.readoutShown = true;
    this.readout = readout;
    this.teller.show(readout, running);
  }

  paintReadout({ context, readoutBox, textHeight, ascent }, text) {
    paintReadout(context, readoutBox, textHeight, ascent, text);
  }

  // The boxes of the overlay's texts, in pixels of the canvas.
  textBoxes() {
    return this.visible && this.painted ? [this.painted.readoutBox, ...this.painted.labels.map((label) => label.box)] : [];
  }
}
