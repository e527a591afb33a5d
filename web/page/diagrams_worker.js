// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Diagrams' computation, off the page's thread: a Worker with its own copy of the core,
// made from a Blob of the core's source and of `diagramsWorker` below, since a page opened from
// file:// may not start a worker from a file.

// The worker for the core `createCore` (the function the core's script defines).
export function startDiagramsWorker(createCore) {
  // The core's function refers to the folder of its script, which a Blob has not.
  const source = `var _scriptDir;var createQuivrelCore=(${createCore});(${diagramsWorker})();`;
  const address = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
  const worker = new Worker(address);
  URL.revokeObjectURL(address);
  return worker;
}

// Runs inside the worker, so it refers to nothing outside itself. Each request has an id; a
// computation gives way to a newer one between its blocks, and tells its progress.
//   { id, compute: index, parameter, X0 }  -> progress..., spaceTime, probe, energy
//   { id, probe: index, parameter, X0 }    -> probe
//   { id, render: [width, height, characteristics] } -> picture
function diagramsWorker() {
  /* global createQuivrelCore */
  const ready = createQuivrelCore();
  let latest = 0;
  const blockRows = 40;
  const copy = (Type, core, address, count) => new Type(core.HEAPU8.buffer, address, count).slice();
  const yieldTurn = () => new Promise((resolve) => setTimeout(resolve, 0));
  const probe = (core, id, index, parameter, X0) => {
    const count = core._quivrel_probe(index, parameter, X0);
    const T = copy(Float32Array, core, core._quivrel_probe_t(), count);
    const U = copy(Float64Array, core, core._quivrel_probe_u(), count);
    postMessage({ id, probe: { X0: Math.fround(X0), T, U, obstacle: core._quivrel_probe_obstacle(), samplesPerFrame: core._quivrel_probe_samples_per_frame() } }, [T.buffer, U.buffer]);
  };
  onmessage = async ({ data }) => {
    const core = await ready;
    const { id } = data;
    if (data.render) {
      const [width, height, characteristics] = data.render;
      const pixels = copy(Uint8ClampedArray, core, core._quivrel_spacetime_render(width, height, characteristics ? 1 : 0), 4 * width * height);
      postMessage({ id, picture: { width, height, pixels } }, [pixels.buffer]);
      return;
    }
    if (data.probe !== undefined) {
      probe(core, id, data.probe, data.parameter, data.X0);
      return;
    }
    latest = id;
    const index = data.compute;
    const { parameter } = data;
    const rows = core._quivrel_spacetime_begin(index, parameter);
    const frames = core._quivrel_energy_begin(index, parameter);
    let done = 0;
    const total = rows + frames;
    // Fills `count` rows a block at a time, telling the progress; false when a newer request came.
    const inBlocks = async (count, fill) => {
      for (let first = 0; first < count; first += blockRows) {
        const end = Math.min(count, first + blockRows);
        fill(first, end);
        done += end - first;
        postMessage({ id, progress: done / total });
        await yieldTurn();
        if (latest !== id) return false;
      }
      return true;
    };
    if (!await inBlocks(rows, core._quivrel_spacetime_rows)) return;
    core._quivrel_spacetime_finish();
    const columns = 601;
    const X = copy(Float32Array, core, core._quivrel_spacetime_x(), columns);
    const T = copy(Float32Array, core, core._quivrel_spacetime_t(), rows);
    const U = copy(Float64Array, core, core._quivrel_spacetime_u(), rows * columns);
    const runs = copy(Int32Array, core, core._quivrel_spacetime_runs(), 3 * core._quivrel_spacetime_run_count());
    const [periodFrames, frameStep, span, loopPeriods] = copy(Float64Array, core, core._quivrel_spacetime_facts(), 4);
    postMessage({ id, spaceTime: { rows, columns, X, T, U, runs, scale: core._quivrel_spacetime_scale(), periodFrames, frameStep, span, loopPeriods } },
      [X.buffer, T.buffer, U.buffer, runs.buffer]);
    probe(core, id, index, parameter, data.X0);
    core._quivrel_energy_begin(index, parameter);
    if (!await inBlocks(frames, core._quivrel_energy_rows)) return;
    const figures = copy(Float64Array, core, core._quivrel_energy_finish(), 4);
    const energy = {
      T: copy(Float64Array, core, core._quivrel_energy_t(), frames),
      E: copy(Float64Array, core, core._quivrel_energy_e(), frames),
      errors: copy(Float64Array, core, core._quivrel_energy_errors(), frames),
      initial: figures[0], smallest: figures[1], largest: figures[2], error: figures[3],
    };
    postMessage({ id, energy }, [energy.T.buffer, energy.E.buffer, energy.errors.buffer]);
  };
}
