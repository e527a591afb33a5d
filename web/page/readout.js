// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale overlay's readout of the time, as the page's thread and the motion's worker both
// paint it: its text from the core, and its box painted in the overlay's colour.

export const overlayColour = 'rgb(0, 110, 0)';

// `texts`: the overlay's (`readout`, `readoutThree`, `decimalPoint`); the format has %1 for the
// time, %2 the frame in the period and %3 the period.
export function readoutFormat(core, texts, index, obstacle) {
  return index >= 0 && core._quivrel_overlay_loop_periods(index, obstacle) === 3 ? texts.readoutThree : texts.readout;
}

// The readout of example `index` with its obstacle at `obstacle`, at `subframe` (frame `frame`).
export function readoutText(core, texts, index, obstacle, subframe, frame) {
  const period = core._quivrel_overlay_period(index, obstacle);
  const time = core._quivrel_overlay_time(index, obstacle, subframe).toFixed(2).replace('.', texts.decimalPoint);
  return readoutFormat(core, texts, index, obstacle)
    .replace('%1', time).replace('%2', String(((frame % period) + period) % period)).replace('%3', String(period));
}

// The readout's box white with `text` at its right, its font already the context's.
export function paintReadout(context, [left, top, width, height], textHeight, ascent, text) {
  context.fillStyle = '#fff';
  context.fillRect(left, top, width, height);
  context.fillStyle = overlayColour;
  context.textAlign = 'right';
  context.textBaseline = 'alphabetic';
  context.fillText(text, left + width, top + (height - textHeight) / 2 + ascent);
}
