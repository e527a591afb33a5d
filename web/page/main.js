// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: the main window with its panel and drawing surface, the message boxes, the title
// screen and the read-me, in the order the program shows them, in the program's language that the
// browser asks for first. The page names its controls by role; the texts of the program's windows
// map each role to its control's objectName.
import { catalogues, roles } from './texts.js';
import { MotionClock } from './clock.js';
import { MessageBoxes } from './dialogs.js';
import { handleAccessKeys, showCaption } from './keys.js';
import { MotionPanel } from './panel.js';
import { Picture } from './picture.js';

const startupMilliseconds = 10000; // the title screen's time, and the read-me's after Quit

// The first of the browser's languages that the program has its texts in ("fr-CA" is French);
// English, the program's own, where an English one comes first or none is there.
function pageLanguage(wanted) {
  for (const tag of wanted) {
    const language = tag.toLowerCase().split('-')[0];
    if (Object.hasOwn(catalogues, language)) return language;
  }
  return 'en';
}
const language = pageLanguage(navigator.languages ?? [navigator.language]);
const texts = catalogues[language];

// Gives a window and its controls their objectNames, by role.
function nameControls(root, windowRoles) {
  root.dataset.window = windowRoles.window;
  for (const element of root.querySelectorAll('[data-role]')) element.dataset.object = windowRoles[element.dataset.role];
}

// Places the controls of a window at the program's geometry, in pixels of the window at a scale
// of 1, and gives them their captions, texts and names.
function layOut(root, window) {
  for (const [name, control] of Object.entries(window.controls)) {
    const element = root.querySelector(`[data-object="${name}"]`);
    if (!element) continue;
    if (control.geometry) {
      const [x, y, width, height] = control.geometry;
      element.style.cssText += `--x:${x};--y:${y};--w:${width};--h:${height}`;
      element.classList.add('placed');
    }
    // Points at 96 dots an inch.
    if (control.font) element.style.cssText += `font-size:calc(${control.font.points * 96 / 72} * var(--unit));font-weight:${control.font.bold ? 'bold' : 'normal'}`;
    if (control.text !== undefined) {
      if (element.tagName === 'BUTTON') showCaption(element, control.text);
      else element.textContent = control.text;
    }
    if (control.name) element.setAttribute('aria-label', control.name);
    if (control.description) element.setAttribute('aria-description', control.description);
  }
  const [, , width, height] = window.geometry;
  root.style.cssText += `--w:${width};--h:${height}`;
}

// The labels on the surface and in the read-me that name the sources link to them; the one on the
// surface is left out of the Tab key's round, which visits the buttons only, as in the program.
function linkSources(element, tabIndex = 0) {
  const text = element.textContent;
  const at = text.toUpperCase().indexOf('SOURCES.ZIP');
  if (at < 0) return;
  const link = document.createElement('a');
  link.href = 'SOURCES.ZIP';
  link.tabIndex = tabIndex;
  link.textContent = text.slice(at, at + 'SOURCES.ZIP'.length);
  element.replaceChildren(text.slice(0, at), link, text.slice(at + link.textContent.length));
}

// The whole page at the largest scale at which the main window fits the viewport.
function fitToViewport() {
  const [, , width, height] = texts.main.geometry;
  const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
  document.documentElement.style.setProperty('--scale', String(scale));
}

async function start() {
  document.documentElement.lang = language;
  const core = await globalThis.createQuivrelCore();
  const windows = {
    main: document.querySelector('[data-role="main"]'),
    about: document.querySelector('[data-role="about"]'),
    readme: document.querySelector('[data-role="readme"]'),
  };
  const inMain = (role) => windows.main.querySelector(`[data-role="${role}"]`);
  for (const [window, root] of Object.entries(windows)) nameControls(root, roles[window]);
  layOut(windows.main, texts.main);
  layOut(windows.about, texts.about);
  layOut(windows.readme, texts.readme);
  for (const [name, stroke] of Object.entries(texts.main.strokes)) {
    const element = windows.main.querySelector(`[data-object="${name}"]`);
    const [x, y, width, height] = stroke.geometry;
    element.style.cssText += `--x:${x};--y:${y};--w:${width};--h:${height};border-top:calc(${height} * var(--unit)) ${stroke.style} ${stroke.colour}`;
    element.classList.add('placed');
    element.setAttribute('role', 'img');
    element.setAttribute('aria-label', stroke.name);
  }
  document.title = texts.main.title;
  windows.about.querySelector('.title-bar').textContent = texts.about.title;
  windows.readme.querySelector('.title-bar').textContent = texts.readme.title;
  const readmeText = windows.readme.querySelector('[data-role="text"]');
  readmeText.textContent = texts.readme.text;
  linkSources(readmeText);
  linkSources(inMain('sourcesNote'), -1);
  fitToViewport();
  window.addEventListener('resize', fitToViewport);

  const boxes = new MessageBoxes(document.querySelector('dialog.message'), texts.buttons);
  const surface = inMain('surface');
  const canvas = surface.querySelector('canvas');
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', surface.getAttribute('aria-label'));
  canvas.setAttribute('aria-description', surface.getAttribute('aria-description'));
  surface.removeAttribute('aria-label');
  surface.removeAttribute('aria-description');
  const picture = new Picture(canvas, core, texts.main.controls[roles.main.surface].geometry[2]);

  const timeLabel = inMain('timeLabel');
  const showTime = (frame) => { timeLabel.textContent = texts.main.timePrefix + frame; };

  // The one animation: every display refresh draws the frame that the elapsed time has reached.
  const clock = new MotionClock();
  let animation = 0;
  const tick = (now) => {
    const count = clock.due(now);
    if (count > 0) {
      picture.advance(count);
      showTime(core._quivrel_frame());
    }
    animation = requestAnimationFrame(tick);
  };
  const motion = {
    start() {
      cancelAnimationFrame(animation);
      clock.start(performance.now());
      animation = requestAnimationFrame(tick);
    },
    stop() {
      cancelAnimationFrame(animation);
      animation = 0;
    },
  };

  const exampleButtons = [1, 2, 3, 4].map((n) => inMain(`exampleButton${n}`));
  const panel = new MotionPanel(exampleButtons, inMain('stopButton'), inMain('continueButton'), motion);
  const captions = [inMain('captionLeft'), inMain('captionRight')];
  const obstacleLabels = [1, 2, 3].map((n) => inMain(`obstacleLabel${n}`));

  // What the window's set-up of each example says and shows.
  async function setUpExample(index) {
    const setUp = texts.main.setUps[index];
    panel.beginSetUp();
    picture.clear();
    captions.forEach((caption, k) => { caption.textContent = setUp.captions[k]; });
    await boxes.inform(setUp.explanation.title, setUp.explanation.text);

    picture.setUp(index);
    showTime(core._quivrel_frame());
    obstacleLabels.forEach((label, k) => { label.hidden = k + 1 !== setUp.obstacleLabel; });

    if (!await boxes.ask(setUp.question.title, setUp.question.text)) {
      panel.decline();
      return;
    }
    core._quivrel_start();
    panel.start();
  }
  exampleButtons.forEach((button, index) => panel.onPress(button, () => setUpExample(index)));

  // The title screen, the About button, Quit and the read-me, as the program sequences them.
  let startupTimer = 0;
  let quitTimer = 0;
  let quitting = false;
  let lastFocus = exampleButtons[0];
  windows.main.addEventListener('focusin', (event) => { lastFocus = event.target; });
  const okOf = (dialog) => dialog.querySelector('[data-role="okButton"]');
  const showWindow = (dialog) => {
    if (!dialog.open) dialog.show();
    okOf(dialog).focus();
  };
  const hideWindow = (dialog) => {
    const hadFocus = dialog.contains(document.activeElement);
    dialog.close();
    if (hadFocus && !windows.main.hidden) lastFocus.focus();
  };
  const endProgram = () => {
    motion.stop();
    document.body.replaceChildren();
    window.close();
  };
  const showReadme = () => showWindow(windows.readme);

  okOf(windows.about).addEventListener('click', () => {
    hideWindow(windows.about);
    if (startupTimer) {
      clearTimeout(startupTimer);
      startupTimer = 0;
      return;
    }
    showReadme();
  });
  inMain('aboutButton').addEventListener('click', () => showWindow(windows.about));
  okOf(windows.readme).addEventListener('click', () => {
    windows.main.hidden = false;
    hideWindow(windows.readme);
    if (quitTimer) {
      clearTimeout(quitTimer);
      endProgram();
    }
  });
  inMain('quitButton').addEventListener('click', async () => {
    if (quitting || !await boxes.ask(texts.quit.title, texts.quit.question)) return;
    quitting = true;
    showReadme();
    quitTimer = setTimeout(endProgram, startupMilliseconds);
    windows.main.hidden = true;
  });

  // Access keys act in the window that has the focus; a modal box holds it while open.
  handleAccessKeys(
    (element) => element?.closest('dialog[open], [data-role="main"]') ?? (windows.main.hidden ? null : windows.main),
    (active) => {
      if (active !== windows.main) return false;
      // Stop is the window's cancel button: Escape presses it, but only while it can be pressed.
      const stop = inMain('stopButton');
      if (!stop.disabled) stop.click();
      return true;
    });

  windows.main.hidden = false;
  showWindow(windows.about);
  startupTimer = setTimeout(() => {
    startupTimer = 0;
    hideWindow(windows.about);
  }, startupMilliseconds);
}

start();
