// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The diagrams' tables, with the columns and headers of `quivrel export --spacetime`, `--probe`
// and `--energy`: every number at full precision, in the shortest text that reads back as it.

// A single-precision number (X and t are computed so) as its shortest text.
export function singleText(value) {
  for (let digits = 1; digits < 9; ++digits) {
    const text = String(Number(value.toPrecision(digits)));
    if (Math.fround(Number(text)) === value) return text;
  }
  return String(value);
}

export function spaceTimeCsv({ rows, columns, X, T, U, runs }) {
  const lines = [`frame,t,${Array.from(X, String).join(',')},contact`];
  let run = 0;
  for (let row = 0; row < rows; ++row) {
    const line = [row, singleText(T[row])];
    for (let j = 0; j < columns; ++j) line.push(String(U[row * columns + j]));
    // The row's runs of contact, "first..last" in X, separated by spaces.
    const contact = [];
    for (; run < runs.length / 3 && runs[3 * run] === row; ++run) contact.push(`${X[runs[3 * run + 1]]}..${X[runs[3 * run + 2]]}`);
    line.push(contact.join(' '));
    lines.push(line.join(','));
  }
  return `${lines.join('\n')}\n`;
}

export function probeCsv({ X0, T, U, obstacle, samplesPerFrame }) {
  const X = singleText(X0);
  const lines = [`frame,t,U at X=${X},obstacle at X=${X}`];
  const height = Number.isNaN(obstacle) ? '' : String(obstacle);
  for (let k = 0; k < U.length; ++k) lines.push(`${k / samplesPerFrame},${singleText(T[k])},${U[k]},${height}`);
  return `${lines.join('\n')}\n`;
}

export function energyCsv({ T, E, errors }) {
  const lines = ['frame,t,E,error'];
  for (let n = 0; n < E.length; ++n) lines.push(`${n},${T[n]},${E[n]},${errors[n]}`);
  return `${lines.join('\n')}\n`;
}
