// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The speeds of slow motion, as a link and the keys name them, in twentieths of a frame a tick.
const speeds = { '1': 20, '1/2': 10, '1/4': 5, '1/10': 2 };
export const speedKeys = { 1: speeds['1'], 2: speeds['1/2'], 4: speeds['1/4'], 0: speeds['1/10'] };
const lastFrame = 32767;

// A moment that the page's address names, "#example=3&frame=70&speed=1/4&obstacle=-0.1&free=1":
// the example's index, its frame (the sample frame when not named), the speed, the obstacle's
// value (null for the example's own) and whether the free string is shown (1) or not (0, or not
// named); null when there is none or any of its values is not one the page knows, an obstacle
// among them that `holds(index, value)` refuses.
export function momentOf(hash, sampleFrames, holds) {
  const values = new URLSearchParams(hash.replace(/^#/, ''));
  const example = values.get('example');
  if (example === null || !/^[1-9]$/.test(example) || Number(example) > sampleFrames.length) return null;
  const index = Number(example) - 1;
  const frame = values.get('frame');
  if (frame !== null && (!/^\d{1,5}$/.test(frame) || Number(frame) > lastFrame)) return null;
  const speed = values.get('speed') ?? '1';
  if (!Object.hasOwn(speeds, speed)) return null;
  const obstacle = values.get('obstacle');
  if (obstacle !== null && (!/^-?(?:\d+\.?\d*|\.\d+)$/.test(obstacle) || !holds(index, Number(obstacle)))) return null;
  const free = values.get('free') ?? '0';
  if (free !== '0' && free !== '1') return null;
  return { index, frame: frame === null ? sampleFrames[index] : Number(frame), speed: speeds[speed],
    obstacle: obstacle === null ? null : Number(obstacle), free: free === '1' };
}

// The link of a moment: `index`, the example's; `frame`; `speed`, twentieths of a frame a tick;
// `obstacle`, the value in force, or null for the example's own; `free`, the free string shown
// (named only then).
export function linkOf(index, frame, speed, obstacle = null, free = false) {
  const name = Object.keys(speeds).find((key) => speeds[key] === speed) ?? '1';
  return `#example=${index + 1}&frame=${frame}&speed=${name}${obstacle === null ? '' : `&obstacle=${obstacle}`}${free ? '&free=1' : ''}`;
}
