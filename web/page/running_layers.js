// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The layers that the motion's worker draws while the motion runs, over the page's drawing, its
// time label and its scale overlay: the page's thread then has nothing to do each frame. The
// layers show once the worker has drawn the scene it was given, and hide when the motion stops,
// the page's own canvases then showing the frame reached.
import workerSource from './motion_worker.bundle';

export class RunningLayers {
  // Whether this browser can draw in a worker; without, the page's thread draws every frame.
  static get supported() {
    return typeof Worker === 'function' && typeof OffscreenCanvas === 'function'
      && typeof HTMLCanvasElement.prototype.transferControlToOffscreen === 'function';
  }

  // `createCore`: the core's function; `root`: the window, whose class says that the layers are
  // shown; `under`: the page's canvases the layers lie over, by name (surface, time, readout).
  constructor(createCore, root, under) {
    this.root = root;
    this.id = 0;
    this.shown = false;
    const offscreen = {};
    for (const [name, canvas] of Object.entries(under)) {
      const layer = document.createElement('canvas');
      layer.className = `running running-${name}`;
      layer.setAttribute('aria-hidden', 'true');
      canvas.after(layer);
      offscreen[name] = layer.transferControlToOffscreen();
    }
    // A Blob of the core's source and the worker's, as a page opened from file:// may not start a
    // worker from a file; the core's function refers to the folder of its script, which a Blob has not.
    const source = `var _scriptDir;var createQuivrelCore=(${createCore});${workerSource}`;
    const address = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    this.worker = new Worker(address);
    URL.revokeObjectURL(address);
    this.worker.postMessage({ canvases: offscreen }, Object.values(offscreen));
    this.worker.onmessage = ({ data }) => {
      if (data.shown !== this.id || this.shown) return;
      this.shown = true;
      this.root.classList.add('worker-drawn');
    };
  }

  // The worker runs the motion from `state`: the scene, the clock and the layers' looks.
  run(state) {
    this.worker.postMessage({ run: { id: ++this.id, ...state } });
  }

  stop() {
    ++this.id;
    this.worker.postMessage({ stop: true });
    this.shown = false;
    this.root.classList.remove('worker-drawn');
  }
}
