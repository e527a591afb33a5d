// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Headless Chromium driven through its DevTools protocol on a pipe (file descriptors 3 and 4, each
// message ended by a NUL byte): nothing to install beyond Chromium and Node.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export class Browser {
  static launch(executable, extraFlags = []) {
    const profile = mkdtempSync(join(tmpdir(), 'quivrel-chromium-'));
    const flags = [
      '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run',
      '--no-default-browser-check', '--disable-extensions', '--disable-sync', '--mute-audio', '--hide-scrollbars',
      // Animation frames keep coming while no window is on a screen.
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
    ];
    // Chromium's sandbox refuses to run as root.
    if (process.getuid() === 0) flags.push('--no-sandbox');
    const child = spawn(executable, [...flags, ...extraFlags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    return new Browser(child, profile);
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.log = '';
    child.stderr.on('data', (data) => { this.log = (this.log + data).slice(-4000); });
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (data) => {
      buffer = Buffer.concat([buffer, data]);
      for (let end = buffer.indexOf(0); end >= 0; end = buffer.indexOf(0)) {
        this.receive(JSON.parse(buffer.subarray(0, end).toString()));
        buffer = buffer.subarray(end + 1);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    this.exited.then(() => {
      for (const { reject } of this.pending.values()) reject(new Error(`Chromium ended:\n${this.log}`));
    });
  }

  receive(message) {
    if (message.id === undefined) {
      this.listeners = this.listeners.filter((listener) => !listener(message));
      return;
    }
    const { resolve, reject, method } = this.pending.get(message.id);
    this.pending.delete(message.id);
    if (message.error) reject(new Error(`${method}: ${message.error.message}`));
    else resolve(message.result);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  // The next event `method` of `sessionId`.
  event(method, sessionId) {
    return new Promise((resolve) => this.listeners.push((message) => {
      if (message.method !== method || message.sessionId !== sessionId) return false;
      resolve(message.params);
      return true;
    }));
  }

  // A page with a viewport of width x height; a deviceScaleFactor of 0 keeps the screen's own.
  // Every event `method` of `sessionId`, as it comes.
  watch(method, sessionId, handler) {
    this.listeners.push((message) => {
      if (message.method === method && message.sessionId === sessionId) handler(message.params);
      return false;
    });
  }

  async newPage(width, height, deviceScaleFactor = 1) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    // The page's workers, each with a session of its own.
    this.watch('Target.attachedToTarget', sessionId, ({ sessionId: worker, targetInfo }) => {
      if (targetInfo.type === 'worker') page.workers.push(worker);
    });
    this.watch('Target.detachedFromTarget', sessionId, ({ sessionId: worker }) => {
      page.workers = page.workers.filter((session) => session !== worker);
    });
    await page.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: false, flatten: true });
    await page.send('Page.enable');
    await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
    await page.resize(width, height, deviceScaleFactor);
    return page;
  }

  async close() {
    this.send('Browser.close').catch(() => {});
    await this.exited;
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// The keys the tests press: key, code and Windows key code, as a keyboard sends them.
const keys = {
  Enter: ['Enter', 'Enter', 13, '\r'],
  Escape: ['Escape', 'Escape', 27],
  Tab: ['Tab', 'Tab', 9],
  Space: [' ', 'Space', 32, ' '],
  ArrowRight: ['ArrowRight', 'ArrowRight', 39],
  ArrowLeft: ['ArrowLeft', 'ArrowLeft', 37],
  PageDown: ['PageDown', 'PageDown', 34],
  PageUp: ['PageUp', 'PageUp', 33],
  ArrowDown: ['ArrowDown', 'ArrowDown', 40],
  ArrowUp: ['ArrowUp', 'ArrowUp', 38],
  F10: ['F10', 'F10', 121],
  '[': ['[', 'BracketLeft', 219, '['],
  ']': [']', 'BracketRight', 221, ']'],
};

export class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.workers = [];
  }

  // Closes the page's tab; a page left behind it would stay in the background, without frames.
  close() {
    return this.browser.send('Target.closeTarget', { targetId: this.targetId });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  resize(width, height, deviceScaleFactor = 1) {
    return this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile: false });
  }

  async open(url) {
    const loaded = this.browser.event('Page.loadEventFired', this.sessionId);
    await this.send('Page.navigate', { url });
    await loaded;
  }

  // The value of a JavaScript expression in the page (awaited when it is a promise).
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  // The value of `expression` in the first of the page's workers in which `has` is true.
  async evaluateInWorker(has, expression) {
    for (const worker of this.workers) {
      const found = await this.browser.send('Runtime.evaluate', { expression: has, returnByValue: true }, worker).catch(() => null);
      if (!found?.result.value) continue;
      const { result, exceptionDetails } = await this.browser.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true }, worker);
      if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
      return result.value;
    }
    throw new Error(`no worker of the page has ${has}`);
  }

  // Waits until `expression` is true in the page; it is not a measure of speed.
  async until(expression, what = expression) {
    for (let tries = 0; tries < 500; ++tries) {
      if (await this.evaluate(expression)) return;
      await new Promise((resolve) => setTimeout(resolve, 10));
    }
    throw new Error(`still not so after 5 s: ${what}`);
  }

  // Presses and releases a key: a name from the table above, or a letter or digit; with Alt if asked.
  async press(name, { alt = false, ctrl = false, shift = false } = {}) {
    const [key, code, keyCode, text] = keys[name]
      ?? [name, /\d/.test(name) ? `Digit${name}` : `Key${name.toUpperCase()}`, name.toUpperCase().charCodeAt(0)];
    const common = { key, code, windowsVirtualKeyCode: keyCode, modifiers: (alt ? 1 : 0) | (ctrl ? 2 : 0) | (shift ? 8 : 0) };
    if (alt) await this.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Alt', code: 'AltLeft', windowsVirtualKeyCode: 18, modifiers: 1 });
    const typed = text && !alt && !ctrl;
    await this.send('Input.dispatchKeyEvent', { type: typed ? 'keyDown' : 'rawKeyDown', text: typed ? text : undefined, ...common });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
    if (alt) await this.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Alt', code: 'AltLeft', windowsVirtualKeyCode: 18 });
  }

  // Text typed into the element with the focus, as an input method hands it over.
  async type(text) {
    await this.send('Input.insertText', { text });
  }

  // What assistive technology is told of the element that `selector` finds: role, name, description.
  async accessible(selector) {
    const { result } = await this.send('Runtime.evaluate', { expression: `document.querySelector(${JSON.stringify(selector)})` });
    const { nodes } = await this.send('Accessibility.getPartialAXTree', { objectId: result.objectId, fetchRelatives: false });
    const node = nodes[0];
    return { role: node.role?.value, name: node.name?.value, description: node.description?.value };
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }
}
