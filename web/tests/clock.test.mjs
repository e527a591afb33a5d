// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's motion clock on simulated displays: at every refresh the counter has advanced by the
// whole 20 ms frames elapsed since the start, whatever the refresh rate, so the string moves at
// the same speed at 30, 60 and 144 Hz and shows the same frame at the same moment.
import assert from 'node:assert/strict';
import test from 'node:test';
import { MotionClock } from '../page/clock.js';

// The frames counted at each refresh of a display at `hertz`, from a start at `start` ms, over
// `seconds`; refreshes arrive with a little jitter, and the first one may come before the start.
function counted(hertz, start, seconds) {
  const clock = new MotionClock();
  clock.start(start);
  const counts = new Map();
  let total = 0;
  for (let k = 0; k <= seconds * hertz; ++k) {
    const now = start + (k * 1000) / hertz + ((k * 7919) % 5) / 10 - 0.2;
    total += clock.due(now);
    counts.set(now, total);
  }
  return counts;
}

[30, 60, 144].forEach((hertz) => {
  test(`${hertz} Hz: the frame shown is the one the elapsed time has reached`, () => {
    const start = 1234.5;
    for (const [now, total] of counted(hertz, start, 3))
      assert.equal(total, Math.max(0, Math.floor((now - start) / 20)), `at ${now - start} ms`);
  });
});

test('a resumed motion counts from its new start', () => {
  const clock = new MotionClock();
  clock.start(0);
  assert.equal(clock.due(95), 4);
  clock.start(5000);
  assert.equal(clock.due(5019.9), 0);
  assert.equal(clock.due(5020), 1);
  assert.equal(clock.due(5100), 4);
});
