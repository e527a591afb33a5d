// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal message boxes: an explanation with OK, and a question with Yes and No, Yes the default.
// Each returns a promise that the answer keeps.
import { showCaption } from './keys.js';

export class MessageBoxes {
  // `captions`: the toolkit's own captions of its buttons OK, Yes and No (not the program's), in
  // the page's language: { ok, yes, no }.
  // `fit(dialog)` keeps an open box inside the viewport.
  constructor(dialog, captions, fit) {
    this.dialog = dialog;
    this.fit = fit;
    this.captions = captions;
    this.title = dialog.querySelector('.title-bar');
    this.text = dialog.querySelector('#message-text');
    this.icon = dialog.querySelector('.question-mark');
    this.buttons = dialog.querySelector('.message-buttons');
    // Escape gives the answer of the box's escape button: OK, or No.
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      this.answer(this.escapeAnswer);
    });
    // Closed some other way (the browser may close it on Escape all the same); the event of a
    // box already answered may come when the next box is open.
    dialog.addEventListener('close', () => {
      if (!dialog.open) this.answer(this.escapeAnswer);
    });
  }

  // An explanation with only an OK button and no icon.
  inform(title, text) {
    return this.open(title, text, false, [[this.captions.ok, undefined]], undefined);
  }

  // A question with the question-mark icon; true when the answer is Yes.
  ask(title, question) {
    return this.open(title, question, true, [[this.captions.yes, true], [this.captions.no, false]], false);
  }

  open(title, text, questionMark, answers, escapeAnswer) {
    this.title.textContent = title;
    this.text.textContent = text;
    this.icon.hidden = !questionMark;
    this.escapeAnswer = escapeAnswer;
    this.buttons.replaceChildren(...answers.map(([caption, value]) => {
      const button = document.createElement('button');
      button.type = 'button';
      showCaption(button, caption);
      button.addEventListener('click', () => this.answer(value));
      return button;
    }));
    this.dialog.showModal();
    this.fit(this.dialog);
    this.buttons.firstChild.focus(); // the default button
    return new Promise((resolve) => { this.resolve = resolve; });
  }

  // The answer is kept at once, before anything else can happen, and only the first one.
  answer(value) {
    const resolve = this.resolve;
    if (!resolve) return;
    this.resolve = null;
    this.dialog.close();
    resolve(value);
  }
}
