// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The time label: "Frame number" with the frame shown. A new text in the page would lay it out
// again every frame, so the number is painted into a canvas over the label, where the text would
// stand in the label's font; the text itself, for a screen reader, changes at most once a second
// while the motion runs. The frame shown is in the label's `data-frame` at every frame.
import { Teller } from './teller.js';

export class TimeLabel {
  constructor(element, prefix) {
    this.element = element;
    this.prefix = prefix;
    this.canvas = document.createElement('canvas');
    this.canvas.setAttribute('aria-hidden', 'true');
    this.canvas.className = 'painted-time';
    // Laid out as the page would show it, but seen through the canvas alone.
    const spoken = document.createElement('span');
    spoken.className = 'spoken-time';
    this.spoken = document.createTextNode('');
    spoken.append(this.spoken);
    element.replaceChildren(spoken, this.canvas);
    this.context = this.canvas.getContext('2d');
    this.text = '';
    this.teller = new Teller((text) => { if (this.spoken.data !== text) this.spoken.data = text; });
    this.origin = null;
    new ResizeObserver(() => this.measure()).observe(element);
  }

  // Where the text stands in the label and how it looks, found once for each size of the label
  // by laying the text out in it as the page would.
  measure() {
    const box = this.element.getBoundingClientRect();
    if (!box.width || !box.height) return;
    const shown = this.spoken.data;
    this.spoken.data = this.text || this.prefix;
    const range = document.createRange();
    range.selectNodeContents(this.spoken);
    const line = range.getBoundingClientRect();
    this.spoken.data = shown;
    const ratio = window.devicePixelRatio;
    this.canvas.width = Math.round(box.width * ratio);
    this.canvas.height = Math.round(box.height * ratio);
    const style = getComputedStyle(this.element);
    const context = this.context;
    context.font = `${style.fontStyle} ${style.fontWeight} ${parseFloat(style.fontSize) * ratio}px ${style.fontFamily}`;
    context.fillStyle = style.color;
    context.textBaseline = 'alphabetic';
    const metrics = context.measureText(this.prefix);
    const ascent = metrics.fontBoundingBoxAscent;
    const descent = metrics.fontBoundingBoxDescent;
    // The line box centres the font's ascent and descent in it.
    this.origin = [(line.left - box.left) * ratio,
      (line.top - box.top) * ratio + (line.height * ratio - ascent - descent) / 2 + ascent];
    this.paint();
    this.onMeasured?.();
  }

  // What painting the text elsewhere takes (the motion's worker paints it while the motion runs):
  // the canvas's size, the font, its colour and where the text stands; null before it is measured.
  paintLayer() {
    if (!this.origin) return null;
    const { width, height } = this.canvas;
    return { width, height, font: this.context.font, colour: this.context.fillStyle, origin: this.origin, prefix: this.prefix };
  }

  paint() {
    if (!this.origin) return;
    this.context.clearRect(0, 0, this.canvas.width, this.canvas.height);
    this.context.fillText(this.text, this.origin[0], this.origin[1]);
  }

  // `running`: the frames follow one another, and a screen reader hears of them once a second.
  show(frame, running) {
    this.text = this.prefix + frame;
    this.element.dataset.frame = String(frame);
    this.paint();
    this.teller.show(this.text, running);
  }
}
