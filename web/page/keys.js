// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions with an access key, written as the program writes them: "&" before the key's letter,
// "&&" for an ampersand. Alt with the letter presses the button, in the window that has the focus.

// The caption without its marks, and the access key in lower case ('' when it has none).
export function parseCaption(caption) {
  let text = '';
  let key = '';
  let underlined = -1;
  for (let k = 0; k < caption.length; ++k) {
    if (caption[k] === '&' && k + 1 < caption.length) {
      ++k;
      if (caption[k] !== '&' && !key) {
        key = caption[k].toLowerCase();
        underlined = text.length;
      }
    }
    text += caption[k];
  }
  return { text, key, underlined };
}

// Puts the caption into `element` with its access key underlined, and names the key for
// assistive technology.
export function showCaption(element, caption) {
  const { text, key, underlined } = parseCaption(caption);
  element.replaceChildren();
  if (underlined < 0) {
    element.textContent = text;
  } else {
    const letter = document.createElement('u');
    letter.textContent = text[underlined];
    element.append(text.slice(0, underlined), letter, text.slice(underlined + 1));
    element.setAttribute('aria-keyshortcuts', `Alt+${key.toUpperCase()}`);
  }
  element.dataset.accessKey = key;
}

// The letter or digit of a key event, whatever the Alt key does to it on this keyboard.
function keyOf(event) {
  const code = /^(?:Key|Digit)(\w)$/.exec(event.code);
  if (code) return code[1].toLowerCase();
  return event.key.length === 1 ? event.key.toLowerCase() : '';
}

// Alt+key in the window that has the focus (an open modal box before anything else) presses
// the first enabled button there whose access key it is. `windowOf(element)` tells which window
// an element belongs to; `escape(window)` is what Escape does in that window.
export function handleAccessKeys(windowOf, escape) {
  document.addEventListener('keydown', (event) => {
    const active = windowOf(document.activeElement);
    if (!active) return;
    if (event.key === 'Escape' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      if (escape(active)) event.preventDefault();
      return;
    }
    if (!event.altKey || event.ctrlKey || event.metaKey) return;
    const key = keyOf(event);
    if (!key) return;
    // The key is the page's wherever one of its buttons has it, pressable or not: the browser's
    // own Alt+digit would switch tabs while the motion waits.
    for (const button of document.querySelectorAll('button')) {
      if (button.dataset.accessKey === key) event.preventDefault();
    }
    for (const button of active.querySelectorAll('button')) {
      if (button.dataset.accessKey === key && !button.disabled && !button.closest('[hidden]')) {
        button.focus();
        button.click();
        return;
      }
    }
  });
}
