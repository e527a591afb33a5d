// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Diagrams' pictures on a canvas: the space-time diagram around the plot the core's renderer
// draws (axes in X, t and frame numbers, colour bar, legend), and the two charts. Sizes are in
// CSS pixels; `ratio` device pixels to the CSS pixel.

const padding = 6;
const tickLength = 5;
// Between a tick and its label: wide enough that a tick level with the digits never reads as a
// minus sign.
const labelGap = 7;
const colourBarWidth = 14;
const bandOverhang = 6;

export const colours = {
  negative: [33, 102, 172], middle: [247, 247, 247], positive: [178, 24, 43],
  contact: '#110033', characteristic: 'rgba(150, 150, 150, 0.667)', curve: '#209fdf', obstacle: '#d00000', frame: '#000',
};

// 1, 2 or 5 times a power of ten, near span / wanted.
function niceStep(span, wanted) {
  const raw = span / wanted;
  const power = 10 ** Math.floor(Math.log10(raw));
  for (const factor of [1, 2, 5]) if (factor * power >= raw) return factor * power;
  return 10 * power;
}

// A number as the axes show it: at most four significant digits, no "-0".
export function axisNumber(value, decimalPoint = '.') {
  return String(Math.abs(value) < 1e-12 ? 0 : Number(value.toPrecision(4))).replace('.', decimalPoint);
}

function fontOf(size, family) {
  return `${size}px ${family}`;
}

// Where the plot of the space-time diagram lies in a picture of width x height, on whole device
// pixels.
export function spaceTimeLayout(context, width, height, ratio, fontSize) {
  const line = fontSize * 1.25;
  const measure = (text) => context.measureText(text).width;
  const left = padding + measure('00.00') + labelGap + tickLength + bandOverhang;
  const right = bandOverhang + tickLength + labelGap + measure('00000') + 2 * padding + colourBarWidth + tickLength + labelGap + measure('-0.000') + padding;
  const top = padding + line + padding + 1.5 * line + padding;
  const bottom = tickLength + 2 + line + padding + line + padding;
  const snap = (value) => Math.round(value * ratio) / ratio;
  const plot = { left: snap(left), top: snap(top), right: snap(width - right), bottom: snap(height - bottom) };
  return { ...plot, width: plot.right - plot.left, height: plot.bottom - plot.top, line };
}

// The space-time diagram: `plotPixels` (ImageData of the plot at device pixels) inside its axes.
// `shown`: { rows, frameStep (frames a row), firstT, timeStep (a frame's), scale, title, frameText,
// legend: [contact, characteristics?] }.
export function drawSpaceTime(context, width, height, ratio, fontSize, family, shown, plotPixels, decimalPoint) {
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.font = fontOf(fontSize, family);
  const plot = spaceTimeLayout(context, width, height, ratio, fontSize);
  context.fillStyle = '#fff';
  context.fillRect(0, 0, width, height);
  if (plotPixels) context.putImageData(plotPixels, Math.round(plot.left * ratio), Math.round(plot.top * ratio));
  const { line } = plot;
  context.fillStyle = context.strokeStyle = '#000';
  context.lineWidth = 1;
  context.textBaseline = 'middle';
  const text = (value, x, y, align = 'left') => {
    context.textAlign = align;
    context.fillText(value, x, y);
  };
  const stroke = (x0, y0, x1, y1) => {
    context.beginPath();
    context.moveTo(x0, y0);
    context.lineTo(x1, y1);
    context.stroke();
  };
  text(shown.title, padding, padding + line / 2);
  context.strokeRect(plot.left - 0.5, plot.top - 0.5, plot.width + 1, plot.height + 1);
  const columns = 601;
  const xOf = (X) => plot.left + ((X + 0.5) * (columns - 1) + 0.5) * plot.width / columns;
  const yOfRow = (row) => plot.top + (row + 0.5) * plot.height / shown.rows;
  const yOfFrame = (frame) => yOfRow(frame / shown.frameStep);
  const yOfTime = (T) => yOfFrame((T - shown.firstT) / shown.timeStep);
  const lastFrame = (shown.rows - 1) * shown.frameStep;
  for (let X = -0.5; X <= 0.5 + 1e-9; X += 0.25) {
    stroke(xOf(X), plot.bottom + 1, xOf(X), plot.bottom + tickLength);
    context.textBaseline = 'top';
    text(axisNumber(X, decimalPoint), xOf(X), plot.bottom + tickLength + 2, 'center');
  }
  text('X', plot.right + context.measureText('0.5').width / 2 + padding, plot.bottom + tickLength + 2);
  context.textBaseline = 'middle';
  const lastT = shown.firstT + lastFrame * shown.timeStep;
  const tStep = niceStep(lastT - shown.firstT, 8);
  const tickLeft = plot.left - bandOverhang;
  for (let T = Math.ceil(shown.firstT / tStep - 1e-9) * tStep; T <= lastT + 1e-9; T += tStep) {
    stroke(tickLeft - tickLength, yOfTime(T), plot.left - 1, yOfTime(T));
    text(axisNumber(T, decimalPoint), tickLeft - tickLength - labelGap, yOfTime(T), 'right');
  }
  const titleY = plot.top - 1.5 * line - 2 + line / 2;
  text('t', tickLeft - tickLength - labelGap, titleY, 'right');
  const frameStep = Math.max(1, niceStep(lastFrame + 1, 8));
  const tickRight = plot.right + bandOverhang;
  for (let frame = 0; frame <= lastFrame; frame += frameStep) {
    stroke(plot.right + 1, yOfFrame(frame), tickRight + tickLength, yOfFrame(frame));
    text(String(frame), tickRight + tickLength + labelGap, yOfFrame(frame));
  }
  text(shown.frameText, tickRight + tickLength + labelGap, titleY);

  // The colour bar, +scale at the top.
  const barLeft = tickRight + tickLength + labelGap + context.measureText('00000').width + 2 * padding;
  const gradient = context.createLinearGradient(0, plot.top, 0, plot.bottom);
  const mix = (share) => {
    const [a, b] = share < 0 ? [colours.middle, colours.negative] : [colours.middle, colours.positive];
    return `rgb(${a.map((c, k) => Math.round(c + (b[k] - c) * Math.abs(share))).join(',')})`;
  };
  for (let k = 0; k <= 20; ++k) gradient.addColorStop(k / 20, mix(1 - k / 10));
  context.fillStyle = gradient;
  context.fillRect(barLeft, plot.top, colourBarWidth, plot.height);
  context.fillStyle = '#000';
  context.strokeRect(barLeft, plot.top, colourBarWidth, plot.height);
  const step = niceStep(2 * shown.scale, 6);
  for (let U = -Math.floor(shown.scale / step) * step; U <= shown.scale + 1e-9; U += step) {
    const y = plot.top + (shown.scale - U) / (2 * shown.scale) * plot.height;
    stroke(barLeft + colourBarWidth, y, barLeft + colourBarWidth + tickLength, y);
    text(axisNumber(U, decimalPoint), barLeft + colourBarWidth + tickLength + labelGap, y);
  }
  text('U', barLeft + colourBarWidth / 2, titleY, 'center');

  // The legend.
  let x = padding;
  const y = height - padding - line / 2;
  shown.legend.forEach((entry, k) => {
    if (k === 0) {
      context.fillStyle = colours.contact;
      context.fillRect(x, y - line / 4, 12, line / 2);
      context.fillStyle = '#000';
      context.strokeRect(x, y - line / 4, 12, line / 2);
    } else {
      context.strokeStyle = colours.characteristic;
      context.lineWidth = 1.5;
      stroke(x, y, x + 12, y);
      context.strokeStyle = '#000';
      context.lineWidth = 1;
    }
    x += 16;
    text(entry, x, y);
    x += context.measureText(entry).width + 2 * padding;
  });
  return plot;
}

// The line of the frame shown across the plot, a little beyond it on both sides.
export function drawCurrentFrame(context, plot, rows, row) {
  const y = plot.top + (row + 0.5) * plot.height / rows;
  context.strokeStyle = colours.frame;
  context.lineWidth = 1.5;
  context.beginPath();
  context.moveTo(plot.left - bandOverhang, y);
  context.lineTo(plot.right + bandOverhang, y);
  context.stroke();
}

// A chart of curves against t: `chart` = { title: [lines], yName, xRange, yRange, curves:
// [{ xs, ys, colour, name }], marker: { x, y } | null, decimalPoint }.
export function drawChart(context, width, height, ratio, fontSize, family, chart) {
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.font = fontOf(fontSize, family);
  context.fillStyle = '#fff';
  context.fillRect(0, 0, width, height);
  const line = fontSize * 1.25;
  const [xLow, xHigh] = chart.xRange;
  const [yLow, yHigh] = chart.yRange;
  const yStep = niceStep(yHigh - yLow, 6);
  const yTicks = [];
  for (let y = Math.ceil(yLow / yStep - 1e-9) * yStep; y <= yHigh + 1e-9; y += yStep) yTicks.push(y);
  const yDigits = Math.max(0, -Math.floor(Math.log10(yStep) + 1e-9));
  const yText = (y) => (Math.abs(y) < 1e-12 ? 0 : y).toFixed(yDigits).replace('.', chart.decimalPoint);
  const labelWidth = Math.max(...yTicks.map((y) => context.measureText(yText(y)).width));
  const plot = {
    left: padding + line + labelWidth + labelGap + tickLength,
    top: padding + chart.title.length * line + padding,
    right: width - 3 * padding,
    bottom: height - (padding + 2 * line + tickLength + labelGap + line),
  };
  const xOf = (x) => plot.left + (x - xLow) / (xHigh - xLow) * (plot.right - plot.left);
  const yOf = (y) => plot.bottom - (y - yLow) / (yHigh - yLow) * (plot.bottom - plot.top);
  context.fillStyle = '#000';
  context.textAlign = 'center';
  context.textBaseline = 'middle';
  chart.title.forEach((text, k) => context.fillText(text, width / 2, padding + (k + 0.5) * line));
  context.strokeStyle = '#c8c8c8';
  context.lineWidth = 1;
  const xStep = niceStep(xHigh - xLow, 8);
  const xDigits = Math.max(0, -Math.floor(Math.log10(xStep) + 1e-9));
  context.beginPath();
  for (let x = Math.ceil(xLow / xStep - 1e-9) * xStep; x <= xHigh + 1e-9; x += xStep) {
    context.moveTo(xOf(x), plot.top);
    context.lineTo(xOf(x), plot.bottom + tickLength);
  }
  for (const y of yTicks) {
    context.moveTo(plot.left - tickLength, yOf(y));
    context.lineTo(plot.right, yOf(y));
  }
  context.stroke();
  context.strokeStyle = '#000';
  context.strokeRect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
  context.textBaseline = 'top';
  for (let x = Math.ceil(xLow / xStep - 1e-9) * xStep; x <= xHigh + 1e-9; x += xStep)
    context.fillText((Math.abs(x) < 1e-12 ? 0 : x).toFixed(xDigits).replace('.', chart.decimalPoint), xOf(x), plot.bottom + tickLength + 2);
  context.fillText('t', (plot.left + plot.right) / 2, plot.bottom + tickLength + 2 + line);
  context.textAlign = 'right';
  context.textBaseline = 'middle';
  for (const y of yTicks) context.fillText(yText(y), plot.left - tickLength - labelGap, yOf(y));
  context.save();
  context.translate(padding + line / 2, (plot.top + plot.bottom) / 2);
  context.rotate(-Math.PI / 2);
  context.textAlign = 'center';
  context.fillText(chart.yName, 0, 0);
  context.restore();

  context.save();
  context.beginPath();
  context.rect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
  context.clip();
  context.lineWidth = 2;
  for (const curve of chart.curves) {
    context.strokeStyle = curve.colour;
    context.beginPath();
    for (let k = 0; k < curve.xs.length; ++k) context[k ? 'lineTo' : 'moveTo'](xOf(curve.xs[k]), yOf(curve.ys[k]));
    context.stroke();
  }
  if (chart.marker) {
    context.strokeStyle = colours.frame;
    context.lineWidth = 1;
    context.beginPath();
    context.moveTo(xOf(chart.marker.x), plot.top);
    context.lineTo(xOf(chart.marker.x), plot.bottom);
    context.stroke();
    context.fillStyle = colours.frame;
    context.beginPath();
    context.arc(xOf(chart.marker.x), yOf(chart.marker.y), 3, 0, 2 * Math.PI);
    context.fill();
  }
  context.restore();
  // The legend, in the top right corner.
  context.textAlign = 'right';
  context.textBaseline = 'middle';
  chart.curves.forEach((curve, k) => {
    const y = plot.top + padding + (k + 0.5) * line;
    context.fillStyle = '#000';
    context.fillText(curve.name, plot.right - padding - 20, y);
    context.fillStyle = curve.colour;
    context.fillRect(plot.right - padding - 16, y - 1, 14, 3);
  });
}
