// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Diagrams window of the page: the space-time diagram, the chart recorder of a point X0 and
// the energy of the example set up last, computed by the desktop's code in a worker, each saved
// as PNG and CSV with the desktop's texts.
import { parseCaption, showCaption } from './keys.js';
import { startDiagramsWorker } from './diagrams_worker.js';
import { energyCsv, probeCsv, spaceTimeCsv } from './diagrams_csv.js';
import { colours, drawChart, drawCurrentFrame, drawSpaceTime, spaceTimeLayout } from './diagrams_drawing.js';

// The desktop's sizes of the saved pictures (app/diagrams/diagram_files.h).
const savedSizes = [[900, 700], [900, 520], [900, 520]];
const stems = ['spacetime', 'probe', 'energy'];
// The picture's size in the window, in the page's units.
const pictureSize = [640, 440];

// A pattern's %1, %2… replaced by the values.
const fill = (pattern, ...values) => pattern.replace(/%(\d)/g, (_, k) => String(values[k - 1]));
const withoutFilter = (caption) => caption.replace(/\s*\(\*\.\w+\)$/, '');

function element(tag, properties = {}, children = []) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

function download(name, blob) {
  const link = element('a', { href: URL.createObjectURL(blob), download: name });
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

export class DiagramsWindow {
  // `texts`: the page texts' diagrams; `examples`: { number(i), parameter() } (the obstacle's
  // value in force); `fit(dialog)` keeps it inside the viewport; `chooseRow(frame, periodFrames)`
  // shows that frame of the period in the main window, where a still motion allows it.
  constructor(texts, examples, fit, createCore, chooseRow) {
    this.chooseRow = chooseRow;
    this.texts = texts;
    this.examples = examples;
    this.fit = fit;
    this.createCore = createCore;
    this.worker = null;
    this.nextId = 1;
    this.waiting = new Map();
    this.example = -1;
    this.pane = 0;
    this.frame = 0;
    this.characteristics = false;
    this.X0 = 0;
    this.described = 0;
    this.build();
  }

  control(name) {
    return this.texts.controls[name];
  }

  build() {
    const texts = this.texts;
    const dialog = this.dialog = element('dialog', { className: 'window diagrams' });
    dialog.dataset.window = 'diagrams';
    dialog.style.setProperty('--w', String(pictureSize[0] + 16));
    this.title = element('h2', { className: 'title-bar', id: 'diagrams-title' });
    dialog.setAttribute('aria-labelledby', this.title.id);
    dialog.setAttribute('aria-describedby', 'diagrams-description');
    const description = element('p', { id: 'diagrams-description', hidden: true, textContent: this.control('diagrams').description });
    const named = (made, name) => {
      const control = this.control(name);
      made.dataset.object = name;
      if (control.name) made.setAttribute('aria-label', control.name);
      if (control.description) made.setAttribute('aria-description', control.description);
      return made;
    };
    const button = (caption, run, name) => {
      const made = element('button', { type: 'button' });
      showCaption(made, caption);
      made.addEventListener('click', run);
      return name ? named(made, name) : made;
    };
    this.tabs = texts.panes.map((caption, k) => {
      const tab = button(caption, () => this.choose(k));
      tab.setAttribute('role', 'tab');
      return tab;
    });
    const tabList = element('div', { className: 'diagram-tabs' }, this.tabs);
    tabList.setAttribute('role', 'tablist');
    tabList.addEventListener('keydown', (event) => {
      const move = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!move) return;
      event.preventDefault();
      this.choose((this.pane + move + 3) % 3);
      this.tabs[this.pane].focus();
    });
    this.canvas = element('canvas');
    this.canvas.setAttribute('role', 'img');
    // As in the window: Up, Down, Page Up, Page Down, Home and End, or a click on a row of the
    // space-time diagram, choose the frame to show.
    this.canvas.addEventListener('keydown', (event) => {
      if (this.pane !== 0 || !this.spaceTime || event.altKey || event.ctrlKey || event.metaKey) return;
      const rows = this.spaceTime.rows;
      const page = Math.max(1, Math.floor(rows / 20));
      const row = this.row();
      const chosen = { ArrowUp: row - 1, ArrowDown: row + 1, PageUp: row - page, PageDown: row + page, Home: 0, End: rows - 1 }[event.key];
      if (chosen === undefined) return;
      event.preventDefault();
      this.chooseFrameRow(Math.max(0, Math.min(rows - 1, chosen)));
    });
    this.canvas.addEventListener('pointerdown', (event) => {
      if (this.pane !== 0 || !this.spaceTime || !this.plot || event.button !== 0) return;
      const box = this.canvas.getBoundingClientRect();
      const x = event.clientX - box.left;
      const y = event.clientY - box.top;
      const { left, right, top, bottom } = this.plot;
      if (x < left || x >= right || y < top || y >= bottom) return;
      this.chooseFrameRow(Math.min(this.spaceTime.rows - 1, Math.floor((y - top) / (bottom - top) * this.spaceTime.rows)));
    });
    this.progress = element('progress', { max: 1, value: 0 });
    this.progress.setAttribute('aria-label', texts.patterns.computing);
    this.panel = element('div', { className: 'diagram-pane', id: 'diagram-pane' }, [this.canvas, this.progress]);
    this.panel.setAttribute('role', 'tabpanel');
    this.tabs.forEach((tab) => tab.setAttribute('aria-controls', this.panel.id));

    // The controls of each pane.
    const saves = (name) => ['png', 'csv'].map((format, k) => {
      const made = button(withoutFilter(texts.patterns[format]), () => this.save(format), k ? undefined : name);
      made.dataset.format = format;
      return made;
    });
    this.characteristicsBox = button(this.control('characteristics').text, () => {
      this.characteristics = !this.characteristics;
      this.characteristicsBox.setAttribute('aria-checked', String(this.characteristics));
      this.plotPixels = null;
      this.draw();
    }, 'characteristics');
    this.characteristicsBox.setAttribute('role', 'checkbox');
    this.characteristicsBox.setAttribute('aria-checked', 'false');
    const abscissa = this.control('probeAbscissa');
    this.abscissa = named(element('input', { type: 'text', inputMode: 'decimal', id: 'diagram-x0', value: this.numberText(0) }), 'probeAbscissa');
    this.abscissa.addEventListener('change', () => this.takeAbscissa());
    this.abscissa.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') this.takeAbscissa();
    });
    const abscissaLabel = element('label', { htmlFor: this.abscissa.id });
    showCaption(abscissaLabel, abscissa.label);
    this.refused = named(element('span', { className: 'refused', hidden: true, textContent: this.control('probeRefused').text }), 'probeRefused');
    this.refused.setAttribute('role', 'alert');
    this.figures = ['energyInitial', 'energySmallest', 'energyLargest', 'energyError'].map((name) => named(element('span'), name));
    const figureRows = this.figures.map((figure, k) => element('div', {}, [
      element('span', { textContent: this.control(['energyInitial', 'energySmallest', 'energyLargest', 'energyError'][k]).label }), figure]));
    this.paneControls = [
      element('div', { className: 'diagram-controls' }, [this.characteristicsBox, ...saves('saveSpaceTime')]),
      element('div', { className: 'diagram-controls' }, [abscissaLabel, this.abscissa, this.refused, ...saves('saveProbe')]),
      element('div', { className: 'diagram-controls' }, [element('div', { className: 'figures' }, figureRows), ...saves('saveEnergy')]),
    ];
    this.closeButton = button(this.control('closeDiagrams').text, () => this.close(), 'closeDiagrams');
    dialog.append(this.title, description, tabList, this.panel, ...this.paneControls,
      element('div', { className: 'diagram-buttons' }, [this.closeButton]));
    dialog.addEventListener('keydown', (event) => {
      // A label's access key takes the focus to its box, as in the window.
      if (event.altKey && !event.ctrlKey && !this.paneControls[1].hidden
          && event.code === `Key${abscissaLabel.dataset.accessKey.toUpperCase()}`) {
        event.preventDefault();
        event.stopPropagation();
        this.abscissa.focus();
        this.abscissa.select();
        return;
      }
      if (event.key !== 'Escape' || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      event.stopPropagation();
      this.close();
    });
    // A modal box's Escape, or the browser's, closes it all the same.
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      this.close();
    });
    document.body.append(dialog);
    new ResizeObserver(() => this.draw()).observe(this.canvas);
  }

  numberText(value, decimals = 4) {
    return value.toFixed(decimals).replace('.', this.texts.decimalPoint);
  }

  get isOpen() {
    return this.dialog.open;
  }

  // Opens the window for example `index`, computing its diagrams unless they are there.
  open(index, frame) {
    this.previousFocus = document.activeElement;
    if (!this.dialog.open) this.dialog.show();
    this.frame = frame;
    if (index !== this.example || this.examples.parameter() !== this.parameter) this.compute(index);
    this.choose(this.pane);
    this.fit(this.dialog);
    this.tabs[this.pane].focus();
  }

  close() {
    if (!this.dialog.open) return;
    const hadFocus = this.dialog.contains(document.activeElement);
    this.dialog.close();
    if (hadFocus) this.previousFocus?.focus();
  }

  request(message) {
    this.worker ??= this.startWorker();
    const id = this.nextId++;
    this.worker.postMessage({ ...message, id });
    return id;
  }

  startWorker() {
    const worker = startDiagramsWorker(this.createCore);
    worker.onmessage = ({ data }) => this.receive(data);
    return worker;
  }

  compute(index) {
    this.example = index;
    this.spaceTime = this.probe = this.energy = this.plotPixels = this.rendering = null;
    this.parameter = this.examples.parameter();
    this.computation = this.request({ compute: index, parameter: this.parameter, X0: this.X0 });
    const number = this.examples.number(index);
    this.title.textContent = fill(this.texts.patterns.title, number);
    this.dialog.setAttribute('aria-label', this.title.textContent);
    this.progress.hidden = false;
    this.progress.value = 0;
    this.showFigures();
    this.draw();
  }

  receive(data) {
    const waiting = this.waiting.get(data.id);
    if (waiting) {
      this.waiting.delete(data.id);
      waiting(data);
      return;
    }
    if (data.id < this.computation && !data.probe) return;
    if (data.progress !== undefined) {
      this.progress.value = data.progress;
    } else if (data.spaceTime) {
      this.spaceTime = data.spaceTime;
      this.draw();
    } else if (data.probe) {
      if (data.probe.X0 !== Math.fround(this.X0) || data.id < this.computation) return;
      this.probe = data.probe;
      this.draw();
    } else if (data.energy) {
      this.energy = data.energy;
      this.progress.hidden = true;
      this.showFigures();
      this.draw();
    }
  }

  // The answer to one request, as a promise.
  ask(message) {
    const id = this.request(message);
    return new Promise((resolve) => this.waiting.set(id, resolve));
  }

  choose(pane) {
    this.pane = pane;
    this.tabs.forEach((tab, k) => {
      tab.setAttribute('aria-selected', String(k === pane));
      tab.tabIndex = k === pane ? 0 : -1;
    });
    this.paneControls.forEach((controls, k) => { controls.hidden = k !== pane; });
    const name = ['spaceTime', 'probeChart', 'energyChart'][pane];
    this.canvas.dataset.object = name;
    this.canvas.tabIndex = pane === 0 ? 0 : -1;
    this.canvas.setAttribute('aria-label', this.control(name).name);
    this.panel.setAttribute('aria-label', parseCaption(this.texts.panes[pane]).text);
    this.draw();
  }

  // The example and the frame the main window shows: an open window follows the example set up
  // last, and marks the frame in the space-time diagram and the charts.
  follow(index, frame) {
    if (this.dialog.open && index >= 0 && (index !== this.example || this.examples.parameter() !== this.parameter)) {
      this.frame = frame;
      this.compute(index);
      return;
    }
    if (frame === this.frame) return;
    this.frame = frame;
    if (this.dialog.open) this.drawFrame();
  }

  chooseFrameRow(row) {
    this.chooseRow(row * this.spaceTime.frameStep, this.spaceTime.periodFrames);
    this.describe(true);
  }

  takeAbscissa() {
    const text = this.abscissa.value.trim();
    const value = /^[-+]?(\d+([.,]\d*)?|[.,]\d+)$/.test(text) ? Number(text.replace(',', '.')) : NaN;
    const refused = !(value >= -0.5 && value <= 0.5);
    this.refused.hidden = !refused;
    this.abscissa.setAttribute('aria-invalid', String(refused));
    if (refused) return;
    this.abscissa.value = this.numberText(value);
    if (value === this.X0) return;
    this.X0 = value;
    this.probe = null;
    if (this.example >= 0) this.request({ probe: this.example, parameter: this.parameter, X0: value });
    this.draw();
  }

  showFigures() {
    const patterns = this.texts.patterns;
    const energy = this.energy;
    const values = energy ? [energy.initial, energy.smallest, energy.largest].map((value) => this.numberText(value, 5))
      : Array(3).fill(patterns.computing);
    values.push(energy ? this.errorText() : patterns.computing);
    ['initial', 'smallest', 'largest', 'error'].forEach((name, k) => {
      this.figures[k].textContent = values[k];
      this.figures[k].setAttribute('aria-label', fill(patterns[name], values[k]));
    });
  }

  errorText() {
    return Number(this.energy.error.toPrecision(2)).toString().replace('.', this.texts.decimalPoint);
  }

  // The frame shown, at its place in the period in force; the space-time diagram's row of it.
  frameInPeriod() {
    const frames = this.spaceTime?.periodFrames ?? 1;
    return ((this.frame % frames) + frames) % frames;
  }

  row() {
    return Math.floor(this.frameInPeriod() / (this.spaceTime?.frameStep ?? 1));
  }

  // The picture's text: the window's, or the canvas's own where a phone's layout sets it.
  fontSize() {
    return parseFloat(getComputedStyle(this.canvas).fontSize);
  }

  // The picture of the pane shown, at the canvas's size.
  draw() {
    if (!this.dialog.open) return;
    const box = this.canvas.getBoundingClientRect();
    if (box.width < 10 || box.height < 10) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(box.width * ratio);
    const height = Math.round(box.height * ratio);
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
      this.plotPixels = null;
    }
    this.still = null;
    delete this.canvas.dataset.plot;
    const context = this.canvas.getContext('2d');
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = '#fff';
    context.fillRect(0, 0, width, height);
    if (this.pane === 0) {
      if (!this.spaceTime) return;
      const size = this.plotSize(context, box.width, box.height, ratio);
      if (!this.plotPixels || this.plotPixels.width !== size[0] || this.plotPixels.height !== size[1]) {
        this.plotPixels = null;
        // One request for each size and example; an answer that comes after the example or the
        // size changed is dropped.
        const wanted = `${size} ${this.characteristics}`;
        if (this.rendering?.wanted === wanted && this.rendering.spaceTime === this.spaceTime) return;
        const rendering = this.rendering = { wanted, spaceTime: this.spaceTime };
        this.renderPlot(size).then((pixels) => {
          if (this.rendering !== rendering) return;
          this.rendering = null;
          this.plotPixels = pixels;
          this.draw();
        });
        return;
      }
      this.plot = this.drawSpaceTimeOn(context, box.width, box.height, ratio, this.plotPixels, this.fontSize());
      this.still = context.getImageData(0, 0, width, height);
      // Where the renderer's pixels lie in the canvas's, for the tests to compare with the desktop's.
      this.canvas.dataset.plot = [Math.round(this.plot.left * ratio), Math.round(this.plot.top * ratio), size[0], size[1], this.characteristics ? 1 : 0].join(' ');
      this.drawFrameLine(context);
    } else {
      this.drawChartOn(context, box.width, box.height, ratio, this.fontSize(), true);
    }
    this.describe(true);
  }

  drawFrame() {
    if (this.pane === 0 && this.still) {
      const context = this.canvas.getContext('2d');
      context.putImageData(this.still, 0, 0);
      context.setTransform(window.devicePixelRatio || 1, 0, 0, window.devicePixelRatio || 1, 0, 0);
      this.drawFrameLine(context);
      this.describe(false);
    } else if (this.pane !== 0) {
      this.draw();
    }
  }

  drawFrameLine(context) {
    drawCurrentFrame(context, this.plot, this.spaceTime.rows, this.row());
    this.canvas.dataset.frameRow = `${this.row()} ${this.spaceTime.rows}`;
  }

  plotSize(context, width, height, ratio) {
    context.font = `${this.fontSize()}px ${getComputedStyle(this.dialog).fontFamily}`;
    const plot = spaceTimeLayout(context, width, height, ratio, this.fontSize());
    return [Math.round(plot.width * ratio), Math.round(plot.height * ratio)];
  }

  async renderPlot([width, height]) {
    const { picture } = await this.ask({ render: [width, height, this.characteristics] });
    return new ImageData(picture.pixels, picture.width, picture.height);
  }

  shownSpaceTime() {
    const { rows, T, scale, frameStep, span } = this.spaceTime;
    const patterns = this.texts.spaceTime;
    const legend = [patterns.contact, ...(this.characteristics ? [patterns.characteristics] : [])];
    const number = this.examples.number(this.example);
    const lastFrame = (rows - 1) * frameStep;
    // As the window's title (SpaceTimeSpan): one period, three, capped rows, or no return.
    const values = [[number, lastFrame], [number, lastFrame], [number, lastFrame, frameStep, patterns.rowCap],
      [number, patterns.unreturningSpan, patterns.longestReturnTime, lastFrame]][span];
    const title = fill(patterns.titles[span], ...values);
    return { rows, frameStep, firstT: T[0], timeStep: rows > 1 ? (T[rows - 1] - T[0]) / lastFrame : 1, scale, title, frameText: patterns.frame, legend };
  }

  drawSpaceTimeOn(context, width, height, ratio, pixels, fontSize) {
    return drawSpaceTime(context, width, height, ratio, fontSize, getComputedStyle(this.dialog).fontFamily,
      this.shownSpaceTime(), pixels, this.texts.decimalPoint);
  }

  // The chart of the pane shown: the chart recorder or the energy, its numbers in the language's
  // notation as the window's are.
  chart(withMarker) {
    const patterns = this.texts.patterns;
    const number = this.examples.number(this.example);
    if (!this.spaceTime) return null;
    // The charts' titles: one period, three, or no return (the page texts' order).
    const three = this.spaceTime.loopPeriods === 3 ? 1 : this.spaceTime.span === 3 ? 2 : 0;
    const frames = this.spaceTime.periodFrames;
    const decimalPoint = this.texts.decimalPoint;
    if (this.pane === 1) {
      const probe = this.probe;
      if (!probe) return null;
      const step = (probe.T[probe.T.length - 1] - probe.T[0]) / (probe.T.length - 1);
      const xRange = [probe.T[0], probe.T[0] + frames * probe.samplesPerFrame * step];
      let low = Math.min(...probe.U);
      let high = Math.max(...probe.U);
      const curves = [{ xs: probe.T, ys: probe.U, colour: colours.curve, name: 'U(X0, t)' }];
      if (!Number.isNaN(probe.obstacle)) {
        low = Math.min(low, probe.obstacle);
        high = Math.max(high, probe.obstacle);
        curves.push({ xs: xRange, ys: [probe.obstacle, probe.obstacle], colour: colours.obstacle, name: patterns.obstacle });
      }
      const margin = Math.max(0.05, (high - low) * 0.05);
      const k = Math.min(probe.T.length - 1, this.frameInPeriod() * probe.samplesPerFrame);
      const title = fill(patterns.probeTitles[three], number, Number(probe.X0.toPrecision(6)).toString().replace('.', decimalPoint));
      let description = fill(patterns.probeDescription, title, xRange[0].toFixed(2), xRange[1].toFixed(2), (low - margin).toFixed(2),
        (high + margin).toFixed(2), this.frameInPeriod(), probe.T[k].toFixed(4), probe.U[k].toFixed(5));
      if (!Number.isNaN(probe.obstacle)) description += ` ${fill(patterns.probeObstacle, probe.obstacle.toFixed(5))}`;
      return {
        title: [title], yName: 'U', xRange, yRange: [low - margin, high + margin], curves, decimalPoint, description,
        marker: withMarker ? { x: probe.T[k], y: probe.U[k] } : null,
      };
    }
    const energy = this.energy;
    if (!energy) return null;
    const figures = fill(patterns.energyFigures, ...[energy.initial, energy.smallest, energy.largest].map((value) => this.numberText(value, 5)));
    const error = fill(patterns.energyError, this.errorText());
    const title = fill(patterns.energyTitles[three], number, figures, error).split('<br>');
    const reach = Math.max(0.01 * Math.abs(energy.initial), energy.largest - energy.initial, energy.initial - energy.smallest);
    const step = energy.T.length > 1 ? energy.T[1] - energy.T[0] : 1;
    const xRange = [energy.T[0], energy.T[0] + frames * step];
    const yRange = [energy.initial - reach, energy.initial + reach];
    const n = Math.min(energy.E.length - 1, this.frameInPeriod());
    return {
      title, yName: 'E', xRange, yRange, decimalPoint,
      curves: [{ xs: energy.T, ys: energy.E, colour: colours.curve, name: 'E(t) = \u00bd\u222b(U_t\u00b2 + U_X\u00b2) dX' }],
      marker: withMarker ? { x: energy.T[n], y: energy.E[n] } : null,
      description: fill(patterns.energyDescription, title.join(', '), xRange[0].toFixed(2), xRange[1].toFixed(2), yRange[0].toFixed(4),
        yRange[1].toFixed(4), n, energy.T[n].toFixed(4), energy.E[n].toFixed(6)),
    };
  }

  drawChartOn(context, width, height, ratio, fontSize, withMarker) {
    const chart = this.chart(withMarker);
    if (chart) drawChart(context, width, height, ratio, fontSize, getComputedStyle(this.dialog).fontFamily, chart);
    return chart;
  }

  // What a screen reader is told of the diagram shown: its title, its axes and its value at the
  // frame shown; while the motion runs, at most once a second.
  describe(now) {
    const time = performance.now();
    if (!now && time - this.described < 1000) return;
    this.described = time;
    let text = this.control(['spaceTime', 'probeChart', 'energyChart'][this.pane]).description;
    if (this.pane === 0 && this.spaceTime) {
      const { rows, columns, T, U, runs, X } = this.spaceTime;
      const row = this.row();
      let low = Infinity;
      let high = -Infinity;
      for (let j = 0; j < columns; ++j) {
        low = Math.min(low, U[row * columns + j]);
        high = Math.max(high, U[row * columns + j]);
      }
      const contact = [];
      for (let k = 0; k < runs.length; k += 3) {
        if (runs[k] !== row) continue;
        const [first, last] = [X[runs[k + 1]], X[runs[k + 2]]];
        contact.push(first === last ? first.toFixed(4) : fill(this.texts.patterns.contactRun, first.toFixed(4), last.toFixed(4)));
      }
      const where = contact.length ? fill(this.texts.patterns.contactAt, contact.join(', ')) : this.texts.patterns.noContact;
      text = fill(this.texts.patterns.spaceTimeDescription, this.examples.number(this.example), row, rows, T[row].toFixed(4),
        low.toFixed(4), high.toFixed(4), where);
    } else if (this.pane !== 0) {
      text = this.chart(false)?.description ?? this.texts.patterns.computing;
    }
    if (this.canvas.getAttribute('aria-description') !== text) this.canvas.setAttribute('aria-description', text);
  }

  // The diagram of the pane shown as the desktop saves it: a PNG of its size, or its table.
  async save(format) {
    const number = this.examples.number(this.example);
    const name = `example${number}-${stems[this.pane]}.${format}`;
    if (format === 'csv') {
      const table = [() => this.spaceTime && spaceTimeCsv(this.spaceTime), () => this.probe && probeCsv(this.probe),
        () => this.energy && energyCsv(this.energy)][this.pane]();
      if (table) download(name, new Blob([table], { type: 'text/csv' }));
      return;
    }
    const [width, height] = savedSizes[this.pane];
    const canvas = element('canvas', { width, height });
    const context = canvas.getContext('2d');
    if (this.pane === 0) {
      if (!this.spaceTime) return;
      const pixels = await this.renderPlot(this.plotSize(context, width, height, 1));
      this.drawSpaceTimeOn(context, width, height, 1, pixels, 12);
    } else if (!this.drawChartOn(context, width, height, 1, 12, false)) {
      return;
    }
    canvas.toBlob((blob) => download(name, blob), 'image/png');
  }
}
