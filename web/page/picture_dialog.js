// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Save picture dialog: the scale of the PNG (as shown, or ×1 to ×4) and whether the scale and
// time go into it, with the window's texts and Qt's Save and Cancel.
import { parseCaption, showCaption } from './keys.js';

export const pictureScales = [1, 2, 3, 4];

export class PictureDialog {
  // `texts`: the dialog's, from the program's windows; `decimalPoint`, the language's;
  // `fit(dialog)` keeps it inside the viewport.
  constructor(texts, decimalPoint, fit) {
    this.texts = texts;
    this.decimalPoint = decimalPoint;
    this.fit = fit;
    const dialog = document.createElement('dialog');
    dialog.className = 'window picture-dialog';
    dialog.setAttribute('aria-labelledby', 'picture-title');
    const title = document.createElement('h2');
    title.className = 'title-bar';
    title.id = 'picture-title';
    title.textContent = texts.title;
    const scaleLabel = document.createElement('label');
    const caption = document.createElement('span');
    showCaption(caption, texts.scaleLabel);
    this.scales = document.createElement('select');
    this.scales.setAttribute('aria-label', texts.scaleName);
    scaleLabel.append(caption, ' ', this.scales);
    const overlayLabel = document.createElement('label');
    this.overlay = document.createElement('input');
    this.overlay.type = 'checkbox';
    const overlayCaption = document.createElement('span');
    showCaption(overlayCaption, texts.overlay);
    overlayLabel.append(this.overlay, ' ', overlayCaption);
    const choices = document.createElement('div');
    choices.className = 'picture-choices';
    choices.append(scaleLabel, overlayLabel);
    const buttons = document.createElement('div');
    buttons.className = 'message-buttons';
    this.save = document.createElement('button');
    this.save.type = 'button';
    showCaption(this.save, texts.save);
    const cancel = document.createElement('button');
    cancel.type = 'button';
    showCaption(cancel, texts.cancel);
    buttons.append(this.save, cancel);
    dialog.append(title, choices, buttons);
    document.body.append(dialog);
    this.dialog = dialog;
    this.save.addEventListener('click', () => this.answer(true));
    cancel.addEventListener('click', () => this.answer(false));
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      this.answer(false);
    });
    // Alt with the label's key goes to its control, as in the window's dialog.
    const keyed = [[parseCaption(texts.scaleLabel).key, () => this.scales.focus()],
      [parseCaption(texts.overlay).key, () => { this.overlay.focus(); this.overlay.click(); }]];
    dialog.addEventListener('keydown', (event) => {
      // Enter saves, as in the window's dialog, but on Cancel.
      if (event.key === 'Enter' && !event.altKey && !event.ctrlKey && event.target !== cancel) {
        event.preventDefault();
        this.answer(true);
        return;
      }
      if (!event.altKey || event.ctrlKey || event.metaKey) return;
      const found = keyed.find(([key]) => key && event.code === `Key${key.toUpperCase()}`);
      if (!found) return;
      event.preventDefault();
      event.stopPropagation();
      found[1]();
    });
  }

  get isOpen() { return this.dialog.open; }

  // Asks with `zoom` the scale shown, `proposed` the scale to propose (0: as shown) and `overlay`
  // whether the scale and time go in. The answer: { scale (0 for as shown), overlay }, or null.
  ask(zoom, proposed, overlay) {
    const shown = String(Math.round(zoom * 100) / 100).replace('.', this.decimalPoint);
    this.scales.replaceChildren(...[0, ...pictureScales].map((scale) => {
      const option = document.createElement('option');
      option.value = String(scale);
      option.textContent = scale ? `\u00d7${scale}` : this.texts.asShown.replace('%1', shown);
      return option;
    }));
    this.scales.value = String(proposed);
    this.overlay.checked = overlay;
    this.dialog.style.setProperty('--w', '300');
    this.dialog.showModal();
    this.fit(this.dialog);
    this.save.focus(); // the default button
    return new Promise((resolve) => { this.resolve = resolve; });
  }

  answer(saved) {
    const resolve = this.resolve;
    if (!resolve) return;
    this.resolve = null;
    this.dialog.close();
    resolve(saved ? { scale: Number(this.scales.value), overlay: this.overlay.checked } : null);
  }
}
