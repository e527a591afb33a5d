// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The obstacle panel, as the window's: a slider over the values the law holds for (every
// hundredth and the example's own), a number box that takes the language's decimal separator or
// the point, the way back to the example's value and the time after which the motion returns to
// its start. The values, their stops and the return time are the core's; the texts the window's.
import { showCaption } from './keys.js';

// A value as the window's number box writes it: six significant digits, the language's separator.
export function formatObstacle(value, decimalPoint) {
  return String(Number(value.toPrecision(6))).replace('.', decimalPoint);
}

// The number typed, with the language's separator or the point and no group separators; NaN for
// anything else.
export function parseObstacle(text, decimalPoint) {
  const plain = text.trim().replace(decimalPoint, '.');
  return /^[+-]?(?:\d+\.?\d*|\.\d+)$/.test(plain) ? Number(plain) : NaN;
}

// A text of the window at another obstacle value (`template`, "{value}" where the value stands),
// with `value` as the window writes it: with its sign where the text is `signed`, a minus sign
// rather than a hyphen.
export function textAtObstacle(template, value, signed, decimalPoint) {
  return template.replace('{value}', formatObstacle(signed ? value : Math.abs(value), decimalPoint).replace('-', '\u2212'));
}

export class ObstaclePanel {
  // `texts`: the window's panel texts; `setObstacle(value)` puts a value in force (it refuses one
  // the law does not hold for); `fit(dialog)` keeps the panel inside the viewport.
  constructor(dialog, texts, core, setObstacle, fit) {
    this.dialog = dialog;
    this.texts = texts;
    this.core = core;
    this.fit = fit;
    this.index = -1;
    this.positions = [];
    dialog.setAttribute('aria-label', texts.name);
    dialog.querySelector('.title-bar').textContent = texts.title;
    const client = dialog.querySelector('.client');
    const row = (name, control) => {
      const label = document.createElement('label');
      showCaption(label, texts.labels[name]);
      control.id = `obstacle-${name}`;
      label.htmlFor = control.id;
      control.dataset.object = name;
      control.dataset.accessKey = label.dataset.accessKey;
      const { name: accessible, description } = texts.controls[name];
      if (accessible) control.setAttribute('aria-label', accessible);
      if (description) control.setAttribute('aria-description', description);
      client.append(label, control);
    };
    this.slider = document.createElement('input');
    this.slider.type = 'range';
    this.slider.step = '1';
    row('obstacleSlider', this.slider);
    this.number = document.createElement('input');
    this.number.type = 'text';
    this.number.inputMode = 'decimal';
    this.number.spellcheck = false;
    row('obstacleNumber', this.number);
    this.returnText = document.createElement('p');
    this.returnText.dataset.object = 'obstacleReturn';
    this.returnText.setAttribute('aria-live', 'polite');
    this.back = document.createElement('button');
    this.back.type = 'button';
    this.back.dataset.object = 'obstacleBack';
    showCaption(this.back, texts.controls.obstacleBack.text);
    client.append(this.returnText, this.back);

    this.slider.addEventListener('input', () => setObstacle(this.positions[Number(this.slider.value)]));
    const typed = () => {
      const value = parseObstacle(this.number.value, texts.decimalPoint);
      if (this.number.value !== this.shownText && !Number.isNaN(value)) setObstacle(value);
      this.follow(this.index); // the value in force again where the text was refused
    };
    this.number.addEventListener('change', typed);
    this.number.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') typed();
    });
    // The button is disabled at the example's value: the focus goes on to the slider.
    this.back.addEventListener('click', () => {
      setObstacle(core._quivrel_own_obstacle(this.index));
      this.slider.focus();
    });
    // Alt with a label's key goes to its control, as a buddy's does in the window.
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        event.stopPropagation();
        this.close();
        return;
      }
      if (!event.altKey || event.ctrlKey || event.metaKey) return;
      const key = /^Key(\w)$/.exec(event.code)?.[1].toLowerCase();
      const control = [this.slider, this.number].find((candidate) => candidate.dataset.accessKey === key);
      if (control && !control.disabled) {
        event.preventDefault();
        event.stopPropagation();
        control.focus();
      }
    });
  }

  get isOpen() {
    return this.dialog.open;
  }

  open() {
    if (!this.dialog.open) this.dialog.show();
    this.fit(this.dialog);
    this.slider.focus();
  }

  close() {
    this.dialog.close();
    this.onClose?.();
  }

  // The panel for example `index` (-1 before any set-up) at the value in force on the picture.
  follow(index) {
    this.index = index;
    const count = index < 0 ? 0 : this.core._quivrel_obstacle_positions(index);
    for (const control of [this.slider, this.number, this.back]) control.disabled = count === 0;
    if (count === 0) {
      this.returnText.textContent = '';
      return;
    }
    const values = new Float64Array(this.core.HEAPU8.buffer, this.core._quivrel_obstacle_position_values(), count);
    this.positions = Array.from(values);
    const value = this.core._quivrel_obstacle();
    let nearest = 0;
    this.positions.forEach((position, k) => {
      if (Math.abs(position - value) < Math.abs(this.positions[nearest] - value)) nearest = k;
    });
    this.slider.max = String(count - 1);
    this.slider.value = String(nearest);
    this.shownText = formatObstacle(value, this.texts.decimalPoint);
    this.number.value = this.shownText;
    const frames = this.core._quivrel_return_frames(index, value);
    this.returnText.textContent = frames < 0 ? this.texts.unreturning
      : this.texts.returns.replace('{t}', formatObstacle(frames / this.core._quivrel_time_divisor(index), this.texts.decimalPoint))
        .replace('{frames}', String(frames));
    this.back.disabled = value === this.core._quivrel_own_obstacle(index);
  }
}
