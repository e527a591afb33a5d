// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface: a canvas showing the pixels that the core's rasteriser draws. The canvas
// has one pixel of its own for each pixel of the display (crisp at any device pixel ratio), and
// JavaScript only hands the changed rectangle of the core's pixels over to it.
export class Picture {
  // `naturalWidth`: the surface's width in pixels at a scale of 1, which draws with a 1-pixel pen.
  constructor(canvas, core, naturalWidth) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.core = core;
    this.naturalWidth = naturalWidth;
    this.image = null;
    this.observer = new ResizeObserver((entries) => this.resized(entries[0]));
    this.observe();
  }

  // Watches the canvas's size in device pixels, and the device pixel ratio: not every browser
  // reports a new ratio (the window moved to another screen, say) as a new size.
  observe() {
    this.observer.disconnect();
    this.observer.observe(this.canvas, { box: 'device-pixel-content-box' });
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => this.observe(), { once: true });
  }

  resized(entry) {
    const box = entry.devicePixelContentBoxSize?.[0];
    const ratio = window.devicePixelRatio;
    const width = box ? box.inlineSize : Math.round(entry.contentRect.width * ratio);
    const height = box ? box.blockSize : Math.round(entry.contentRect.height * ratio);
    // A hidden window has no size: its picture waits as it is.
    if (!width || !height || (width === this.canvas.width && height === this.canvas.height && this.pixels !== undefined)) return;
    this.canvas.width = width;
    this.canvas.height = height;
    // The pen is as many pixels wide as the surface has pixels for each of its natural ones.
    this.penWidth = Math.max(1, Math.round(width / this.naturalWidth));
    this.pixels = this.core._quivrel_prepare(width, height, this.penWidth);
    this.image = null;
    this.show();
    this.onResized?.();
  }

  // The picture white, before a set-up.
  clear() {
    this.core._quivrel_clear();
    this.show();
  }

  // Copies what the core's last drawing call changed onto the canvas.
  show() {
    // Views over the core's memory, made again when it has grown (only a set-up or a new size
    // can make it grow, never a frame).
    if (!this.image || this.image.data.byteLength === 0) {
      const { width, height } = this.canvas;
      const memory = this.core.HEAPU8.buffer;
      this.image = new ImageData(new Uint8ClampedArray(memory, this.pixels, width * height * 4), width, height);
      this.changed = new Int32Array(memory, this.core._quivrel_changed(), 4);
    }
    this.core._quivrel_changed();
    const box = this.changed;
    if (box[2] > box[0] && box[3] > box[1]) this.context.putImageData(this.image, 0, 0, box[0], box[1], box[2] - box[0], box[3] - box[1]);
  }

  setUp(index) {
    this.core._quivrel_set_up(index);
    this.show();
  }

  // Example `index` at `subframe` as the drawing shows it (its obstacle in force, the free string
  // or not), at `width` x `height` pixels with a pen of `penWidth`, drawn by a scene of its own
  // into a new canvas.
  rendered(index, subframe, width, height, penWidth) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const core = this.core;
    const pixels = core._quivrel_picture_render(index, core._quivrel_obstacle(), core._quivrel_free_string(), subframe, width, height, penWidth);
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pixels, width * height * 4), width, height), 0, 0);
    core._quivrel_picture_release();
    return canvas;
  }

  // `source` (the picture shown, or one drawn at another size), with what the browser draws over
  // the drawing at its scale: the legend's `strokes` (as the window's pen draws them: a dot one
  // width long every three) and the texts (`labels`), elements over the canvas; then `layers`
  // (canvases of its size) over them, as a new canvas of the same pixels.
  withTexts(labels, layers = [], source = this.canvas, strokes = []) {
    const copy = document.createElement('canvas');
    copy.width = source.width;
    copy.height = source.height;
    const context = copy.getContext('2d', { alpha: false });
    context.drawImage(source, 0, 0);
    const frame = this.canvas.getBoundingClientRect();
    const ratio = copy.width / frame.width;
    for (const stroke of strokes) {
      const box = stroke.getBoundingClientRect();
      const style = getComputedStyle(stroke);
      const [x, y, width, height] = [box.left - frame.left, box.top - frame.top, box.width, box.height].map((value) => Math.round(value * ratio));
      const step = style.borderTopStyle === 'dotted' ? 3 * height : width;
      context.fillStyle = style.borderTopColor;
      for (let k = 0; k < width; k += step) context.fillRect(x + k, y, Math.min(step === width ? width : height, width - k), height);
    }
    context.textBaseline = 'top';
    for (const label of labels) {
      const box = label.getBoundingClientRect();
      if (!box.width) continue;
      const style = getComputedStyle(label);
      const [x, y] = [(box.left - frame.left) * ratio, (box.top - frame.top) * ratio];
      context.fillStyle = style.backgroundColor;
      context.fillRect(x, y, box.width * ratio, box.height * ratio);
      context.fillStyle = style.color;
      context.font = `${style.fontWeight} ${parseFloat(style.fontSize) * ratio}px ${style.fontFamily}`;
      context.fillText(label.textContent, x, y);
    }
    for (const layer of layers) context.drawImage(layer, 0, 0);
    return copy;
  }
}
