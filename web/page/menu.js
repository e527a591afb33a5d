// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing's menu: the window's commands that the page has, each with its caption, access key
// and key, in the window's order. The arrows move in it, Enter or an access key runs a command,
// Escape or a click elsewhere closes it.
import { showCaption } from './keys.js';

export class SurfaceMenu {
  // `entries`: [{ text, shown, run, enabled, checked }] where `shown` is the key as the window
  // writes it; an entry with `checked` is switched on and off, and says which it is.
  constructor(element, name, entries) {
    this.element = element;
    this.previousFocus = null;
    element.setAttribute('role', 'menu');
    element.setAttribute('aria-label', name);
    this.items = entries.map((entry) => {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', entry.checked ? 'menuitemcheckbox' : 'menuitem');
      item.tabIndex = -1;
      const caption = document.createElement('span');
      showCaption(caption, entry.text);
      const key = document.createElement('kbd');
      key.textContent = entry.shown ?? '';
      item.append(caption, key);
      item.dataset.accessKey = caption.dataset.accessKey;
      if (entry.shown) item.setAttribute('aria-keyshortcuts', entry.shown);
      item.addEventListener('click', () => {
        this.close();
        if (entry.enabled()) entry.run();
      });
      item.entry = entry;
      return item;
    });
    element.replaceChildren(...this.items);
    element.addEventListener('keydown', (event) => this.key(event));
    document.addEventListener('pointerdown', (event) => {
      if (!element.hidden && !element.contains(event.target)) this.close();
    }, true);
  }

  get isOpen() {
    return !this.element.hidden;
  }

  // Opens at (x, y), CSS pixels of the viewport, kept inside it.
  open(x, y) {
    for (const item of this.items) {
      item.setAttribute('aria-disabled', String(!item.entry.enabled()));
      if (item.entry.checked) item.setAttribute('aria-checked', String(item.entry.checked()));
    }
    this.previousFocus = document.activeElement;
    this.element.hidden = false;
    const { width, height } = this.element.getBoundingClientRect();
    this.element.style.left = `${Math.max(0, Math.min(x, window.innerWidth - width))}px`;
    this.element.style.top = `${Math.max(0, Math.min(y, window.innerHeight - height))}px`;
    this.items[0].focus();
  }

  close() {
    if (this.element.hidden) return;
    this.element.hidden = true;
    this.previousFocus?.focus();
  }

  key(event) {
    event.stopPropagation();
    const at = this.items.indexOf(document.activeElement);
    const move = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (move) {
      event.preventDefault();
      this.items[(at + move + this.items.length) % this.items.length].focus();
    } else if (event.key === 'Home' || event.key === 'End') {
      event.preventDefault();
      this.items[event.key === 'Home' ? 0 : this.items.length - 1].focus();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      this.close();
    } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey) {
      const item = this.items.find((candidate) => candidate.dataset.accessKey === event.key.toLowerCase());
      if (item) {
        event.preventDefault();
        item.click();
      }
    }
  }
}
