// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of a text that changes with every frame: at once while the motion
// stands, at most once a second while it runs, and always its last value.
const tellEvery = 1000; // ms

export class Teller {
  // `tell(text)` gives the text to assistive technology.
  constructor(tell) {
    this.apply = tell;
    this.text = '';
    this.told = -Infinity;
    this.later = 0;
  }

  // `running`: the frames follow one another.
  show(text, running) {
    this.text = text;
    if (!running) {
      this.tell();
      return;
    }
    const since = performance.now() - this.told;
    if (since >= tellEvery) this.tell();
    else if (!this.later) this.later = setTimeout(() => this.tell(), tellEvery - since);
  }

  tell() {
    clearTimeout(this.later);
    this.later = 0;
    this.told = performance.now();
    this.apply(this.text);
  }
}
