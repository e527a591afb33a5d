// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The motion's time: one frame every 20 ms of elapsed time, whatever the display's refresh rate.
// A display refreshing at 60 Hz shows every third or second frame, one at 144 Hz some frames
// twice, and both show frame n at the same moment.

export const frameMilliseconds = 20;

export class MotionClock {
  // The motion starts or resumes at `now` (milliseconds); its next frame is due 20 ms later.
  start(now) {
    this.origin = now;
    this.counted = 0;
  }

  // How many frames have fallen due since the last call.
  due(now) {
    const total = Math.max(this.counted, Math.floor((now - this.origin) / frameMilliseconds));
    const count = total - this.counted;
    this.counted = total;
    return count;
  }
}
