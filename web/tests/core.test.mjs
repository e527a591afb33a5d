// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's core, compiled to WebAssembly, against the desktop build's native core: the same
// frames within 1e-9 of a user unit, the same sample frames and periods, the same wrap at 32767.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import test from 'node:test';

const tolerance = 1e-9;
const dist = process.env.QUIVREL_WEB_DIST;
const native = JSON.parse(execFileSync(process.env.QUIVREL_WEB_REFERENCE, ['frames'], { maxBuffer: 1 << 28 }));
const core = await createRequire(import.meta.url)(join(dist, 'quivrel-core.js'))();

function shape(pointer) {
  return Array.from(new Float64Array(core.HEAPU8.buffer, pointer, 101));
}
const frame = (index, n) => shape(core._quivrel_frame_shape(index, n));

// The largest difference between two shapes, and the first point where it exceeds the tolerance.
function compare(actual, expected, where) {
  assert.equal(actual.length, expected.length, where);
  let largest = 0;
  actual.forEach((y, i) => {
    const difference = Math.abs(y - expected[i]);
    assert.ok(difference <= tolerance, `${where}, point ${i}: ${y} against ${expected[i]}`);
    largest = Math.max(largest, difference);
  });
  return largest;
}

test('the core has the four examples', () => {
  assert.equal(core._quivrel_example_count(), native.examples.length);
});

native.examples.forEach((example, index) => {
  const name = `example ${example.number}`;

  test(`${name}: initial position and every frame of one period, and the first again`, (t) => {
    let largest = compare(shape(core._quivrel_initial_shape(index)), example.initial, 'initial position');
    for (let n = 0; n <= example.periodFrames; ++n)
      largest = Math.max(largest, compare(frame(index, n), example.frames[n], `frame ${n}`));
    t.diagnostic(`largest difference ${largest.toExponential(1)} user units`);
  });

  test(`${name}: sample frame and period`, () => {
    assert.equal(core._quivrel_example_number(index), example.number);
    assert.equal(core._quivrel_sample_frame(index), example.sampleFrame);
    assert.equal(core._quivrel_period_frames(index), example.periodFrames);
    compare(frame(index, example.sampleFrame), example.frames[example.sampleFrame], 'sample frame');
    // A period later the string has the same shape, to well under a pixel.
    const first = frame(index, 0);
    frame(index, example.periodFrames).forEach((y, i) => assert.ok(Math.abs(y - first[i]) < 0.01, `point ${i}`));
  });

  test(`${name}: the counter steps back by whole periods after 32767`, () => {
    const visited = [example.wrap[0]];
    while (visited.length < example.wrap.length)
      visited.push(core._quivrel_next_frame(index, visited.at(-1)));
    assert.deepEqual(visited, example.wrap);
    assert.equal(core._quivrel_next_frame(index, 32767), 32768 % example.periodFrames);
    for (const n of visited) compare(frame(index, n), example.frames[n], `frame ${n}`);
  });
});
