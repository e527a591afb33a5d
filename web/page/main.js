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
import { DiagramsWindow } from './diagrams.js';
import { handleAccessKeys, showCaption } from './keys.js';
import { MotionPanel } from './panel.js';
import { Picture } from './picture.js';
import { PictureDialog } from './picture_dialog.js';
import { ScaleOverlay } from './scale_overlay.js';
import { linkOf, momentOf } from './moment.js';
import { SurfaceMenu } from './menu.js';
import { ObstaclePanel, textAtObstacle } from './obstacle.js';
import { RunningLayers } from './running_layers.js';
import { TimeLabel } from './time_label.js';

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

// Below this width (CSS pixels) the panel's controls flow under one another, at sizes a finger
// and an eye can use, and the drawing takes the screen's width.
const narrowWidth = 600;
const minimumScale = 0.5;

// The whole page at the largest scale at which the main window fits the viewport; on a narrow
// screen, the drawing as wide as the screen.
function fitToViewport() {
  const [, , width, height] = texts.main.geometry;
  const narrow = window.innerWidth < narrowWidth;
  const surfaceWidth = texts.main.controls[roles.main.surface].geometry[2];
  // At most the window's natural size in CSS pixels, so that the browser's zoom enlarges it (and
  // the canvas follows the new device pixel ratio); smaller only where it does not fit, and no
  // smaller than half, the page scrolling beyond that.
  const fit = Math.min(window.innerWidth / width, window.innerHeight / height);
  const scale = narrow ? window.innerWidth / surfaceWidth : Math.max(minimumScale, Math.min(1, fit));
  document.documentElement.classList.toggle('narrow', narrow);
  document.documentElement.classList.toggle('scrolled', !narrow && fit < minimumScale);
  document.documentElement.style.setProperty('--scale', String(scale));
  for (const dialog of document.querySelectorAll('dialog[open]')) fitDialog(dialog);
}

// A window or box over the main window as large as the page's scale makes it, smaller where it
// would not fit the viewport, so that its title bar and its buttons are always in sight.
function fitDialog(dialog) {
  dialog.style.removeProperty('--scale');
  const scale = Number(getComputedStyle(document.documentElement).getPropertyValue('--scale'));
  // Its whole size, beyond what the viewport shows of it.
  const width = dialog.scrollWidth + 2;
  const height = dialog.scrollHeight + 2;
  const fit = Math.min(1, (window.innerWidth - 4) / width, (window.innerHeight - 4) / height);
  if (fit < 1) dialog.style.setProperty('--scale', String(scale * fit));
}

// A line in place of the page: it cannot start, or it has ended.
function showNotice(text) {
  const notice = document.createElement('p');
  notice.className = 'notice';
  notice.setAttribute('role', 'status');
  notice.textContent = text;
  document.body.replaceChildren(notice);
}

async function start() {
  document.documentElement.lang = language;
  let core;
  try {
    if (typeof WebAssembly !== 'object') throw new Error('no WebAssembly');
    core = await globalThis.createQuivrelCore();
  } catch (error) {
    showNotice(texts.page.noWebAssembly);
    throw error;
  }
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

  const boxes = new MessageBoxes(document.querySelector('dialog.message'), texts.buttons, fitDialog);
  const surface = inMain('surface');
  const canvas = surface.querySelector('canvas');
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', surface.getAttribute('aria-label'));
  canvas.setAttribute('aria-description', surface.getAttribute('aria-description'));
  surface.removeAttribute('aria-label');
  surface.removeAttribute('aria-description');
  const picture = new Picture(canvas, core, texts.main.controls[roles.main.surface].geometry[2]);

  const overlay = new ScaleOverlay(surface, canvas, core, texts.main.overlay, picture.naturalWidth);
  const timeLabel = new TimeLabel(inMain('timeLabel'), texts.main.timePrefix);
  let running = false;
  const diagrams = new DiagramsWindow(texts.diagrams, {
    number: (index) => core._quivrel_example_number(index),
    parameter: () => core._quivrel_obstacle(),
  }, fitDialog, globalThis.createQuivrelCore, (frameInPeriod, periodFrames) => {
    // That frame in the period shown, as the window's Diagrams link does.
    if (!canStep()) return;
    const shownFrame = Math.max(0, core._quivrel_frame());
    core._quivrel_show_frame(shownFrame - shownFrame % periodFrames + frameInPeriod);
    picture.show();
    showTime(core._quivrel_frame());
    tellSurface();
  });
  const showTime = (frame) => {
    timeLabel.show(frame, running);
    diagrams.follow(exampleShown, frame);
    overlay.show(core._quivrel_subframe(), frame, running);
  };

  // What a screen reader is told of the surface: the example shown and the frame, or that it runs
  // (which does not change with the frames).
  let exampleShown = -1;
  // At another obstacle value than the example's own, the window's texts that state it.
  const atObstacle = (template) => textAtObstacle(template, core._quivrel_obstacle(), texts.main.atObstacle[exampleShown].signed, texts.main.obstacle.decimalPoint);
  const obstacleMoved = () => exampleShown >= 0 && core._quivrel_obstacle() !== core._quivrel_own_obstacle(exampleShown);
  const tellSurface = () => {
    const at = obstacleMoved() ? texts.main.atObstacle[exampleShown] : null;
    let description = exampleShown < 0 ? texts.main.controls[roles.main.surface].description
      : running ? (at ? atObstacle(at.running) : texts.main.surfaceRunning[exampleShown])
        : (at ? atObstacle(at.stopped) : texts.main.surfaceStopped[exampleShown]).replace('{frame}', String(core._quivrel_frame()));
    if (exampleShown >= 0 && core._quivrel_free_string()) description += texts.main.freeStringTold;
    if (canvas.getAttribute('aria-description') !== description) canvas.setAttribute('aria-description', description);
  };

  // The one animation: the frame that the elapsed time has reached, at every display refresh.
  // Where the browser can, a worker draws the running motion on layers over the drawing, and this
  // thread brings its own scene to the same time only once a second (for the time label's text,
  // the scale's readout a screen reader hears, the drawing under the layers) and whenever the
  // scene changes or the motion stops; every refresh while the Diagrams window follows the frames.
  const clock = new MotionClock();
  const layers = RunningLayers.supported ? new RunningLayers(globalThis.createQuivrelCore, windows.main, {
    surface: canvas, time: timeLabel.canvas, readout: overlay.canvas,
  }) : null;
  const catchUpMilliseconds = 1000;
  let cancelTick = null;
  let behind = false; // the time moved on since this thread's scene drew its frame
  let drawnAt = -Infinity;
  // This thread's scene at the time reached: drawn, or only its time moved on, for the Diagrams
  // window's line, while the worker's layers hide what it would draw.
  const catchUp = (now = performance.now(), draw = true) => {
    const count = clock.due(now);
    if (count > 0) {
      core._quivrel_advance(count);
      behind = true;
    }
    if (!behind) return;
    if (!draw) {
      diagrams.follow(exampleShown, core._quivrel_frame());
      return;
    }
    core._quivrel_catch_up();
    picture.show();
    showTime(core._quivrel_frame());
    behind = false;
    drawnAt = now;
  };
  const tick = (now, draw) => {
    catchUp(now, draw);
    scheduleTick();
  };
  const scheduleTick = () => {
    cancelTick?.();
    if (!layers?.shown || diagrams.isOpen) {
      const request = requestAnimationFrame((now) => tick(now, !layers?.shown || now - drawnAt >= catchUpMilliseconds));
      cancelTick = () => cancelAnimationFrame(request);
    } else {
      const timer = setTimeout(() => tick(performance.now(), true), catchUpMilliseconds);
      cancelTick = () => clearTimeout(timer);
    }
  };
  // The scene, its clock and the layers' looks, for the worker.
  const runningState = () => {
    const readout = overlay.readoutLayer();
    return {
      scene: {
        width: canvas.width, height: canvas.height, penWidth: picture.penWidth, example: exampleShown, obstacle: core._quivrel_obstacle(),
        free: core._quivrel_free_string(), speed: core._quivrel_speed(), subframe: core._quivrel_subframe(),
      },
      clock: { origin: performance.timeOrigin + clock.origin, counted: clock.counted },
      time: timeLabel.paintLayer(),
      readout: readout && { ...readout, texts: texts.main.overlay },
    };
  };
  let resyncQueued = false; // the worker takes the scene again at the end of this event
  const motion = {
    start() {
      clock.start(performance.now());
      running = true;
      layers?.run(runningState());
      scheduleTick();
      tellSurface();
    },
    stop() {
      if (running) catchUp();
      cancelTick?.();
      cancelTick = null;
      running = false;
      layers?.stop();
      showTime(core._quivrel_frame());
      tellSurface();
    },
    // Before the scene changes while the motion runs: this thread's scene at the time reached.
    catchUp() {
      if (running) catchUp();
    },
    // After it changed: the worker takes the scene again, once for all the changes of one event
    // (a new obstacle also lays the scale out again, say).
    changed() {
      if (!running || resyncQueued) return;
      resyncQueued = true;
      queueMicrotask(() => {
        resyncQueued = false;
        if (!running) return;
        catchUp();
        layers?.run(runningState());
      });
    },
    // The page's thread draws every frame while the Diagrams window follows them.
    followFrames() {
      if (running) scheduleTick();
    },
  };
  // A new size of the drawing, of the time label or of the scale's layout reaches the worker.
  picture.onResized = () => {
    overlay.resized();
    motion.changed();
  };
  timeLabel.onMeasured = () => motion.changed();
  overlay.onLaid = () => motion.changed();

  const exampleButtons = [1, 2, 3, 4].map((n) => inMain(`exampleButton${n}`));
  const panel = new MotionPanel(exampleButtons, inMain('stopButton'), inMain('continueButton'), motion);
  const captions = [inMain('captionLeft'), inMain('captionRight')];
  const obstacleLabels = [1, 2, 3].map((n) => inMain(`obstacleLabel${n}`));

  // What the window's set-up of each example says and shows.
  async function setUpExample(index) {
    const setUp = texts.main.setUps[index];
    panel.beginSetUp();
    picture.clear();
    overlay.setExample(-1);
    captions.forEach((caption, k) => { caption.textContent = setUp.captions[k]; });
    await boxes.inform(setUp.explanation.title, setUp.explanation.text);

    picture.setUp(index);
    exampleShown = index;
    showTime(core._quivrel_frame());
    tellSurface();
    obstacleLabels.forEach((label, k) => { label.hidden = k + 1 !== setUp.obstacleLabel; });
    obstaclePanel.follow(index);
    overlay.setExample(index, core._quivrel_obstacle());

    if (!await boxes.ask(setUp.question.title, setUp.question.text)) {
      panel.decline();
      return;
    }
    core._quivrel_start();
    panel.start();
  }
  exampleButtons.forEach((button, index) => panel.onPress(button, () => setUpExample(index)));

  // What a set-up shows, without its boxes: the example stopped at a frame, ready to continue.
  // The free string drawn or not, with its entry of the legend.
  const freeLegend = ['freeStroke', 'freeLegend'].map(inMain);
  function showFreeString(on) {
    core._quivrel_set_free_string(on ? 1 : 0);
    freeLegend.forEach((element) => { element.hidden = !on; });
    overlay.resized(); // its labels clear of the legend's new entry
  }

  function showMoment({ index, frame, speed, obstacle, free, scale }) {
    savedScale = scale;
    const setUp = texts.main.setUps[index];
    showFreeString(free);
    captions.forEach((caption, k) => { caption.textContent = setUp.captions[k]; });
    picture.setUp(index);
    exampleShown = index;
    if (obstacle !== null) {
      core._quivrel_set_obstacle(obstacle);
      picture.show();
      captions[1].textContent = atObstacle(texts.main.atObstacle[index].caption);
    }
    obstaclePanel.follow(index);
    obstacleLabels.forEach((label, k) => { label.hidden = k + 1 !== setUp.obstacleLabel; });
    overlay.setExample(index, core._quivrel_obstacle());
    setSpeed(speed);
    core._quivrel_show_frame(frame);
    picture.show();
    showTime(core._quivrel_frame());
    panel.endMotion();
  }

  // The window's classroom commands that the page has, by the keys the window gives them.
  const canStep = () => exampleShown >= 0 && !running && !panel.settingUp;
  const shown = () => exampleShown >= 0;
  const step = (frames) => {
    if (!canStep() || !core._quivrel_step_frames(frames)) return;
    picture.show();
    showTime(core._quivrel_frame());
    tellSurface();
  };
  // The speed, and the label that shows it unless it is full.
  const speedLabel = inMain('speedLabel');
  const setSpeed = (speed) => {
    motion.catchUp();
    core._quivrel_set_speed(speed);
    speedLabel.hidden = !Object.hasOwn(texts.main.speedTexts, speed);
    speedLabel.textContent = texts.main.speedTexts[speed] ?? '';
    motion.changed();
  };
  // The obstacle's value in force, as the window's panel and keys set it: the set-up drawn again
  // at the moment shown, stopped or running.
  const obstacleChangeable = () => shown() && !panel.settingUp && core._quivrel_obstacle_positions(exampleShown) > 0;
  const setObstacle = (value) => {
    if (!obstacleChangeable() || !core._quivrel_obstacle_holds(exampleShown, value) || value === core._quivrel_obstacle()) return;
    motion.catchUp();
    core._quivrel_set_obstacle(value);
    picture.show();
    overlay.setExample(exampleShown, value);
    motion.changed();
    captions[1].textContent = obstacleMoved() ? atObstacle(texts.main.atObstacle[exampleShown].caption) : texts.main.setUps[exampleShown].captions[1];
    tellSurface();
    obstaclePanel.follow(exampleShown);
  };
  const stepObstacle = (steps) => setObstacle(core._quivrel_stepped_obstacle(exampleShown, core._quivrel_obstacle(), steps));
  const obstaclePanel = new ObstaclePanel(document.querySelector('[data-role="obstacle"]'), texts.main.obstacle, core, setObstacle, fitDialog);
  obstaclePanel.onClose = () => lastFocus.focus();
  // The frame shown at `scale` times the drawing's natural size (0: its own pixels), with the
  // scale and time or not, as the window's Save picture writes it.
  const pictureDialog = new PictureDialog(texts.pictureDialog, texts.main.overlay.decimalPoint, fitDialog);
  let savedScale = 0; // Save picture's last choice, or a link's
  const [surfaceX, surfaceY, surfaceWidth, surfaceHeight] = texts.main.controls[roles.main.surface].geometry;
  // The example, the subframe and the frame shown.
  const momentShown = () => {
    motion.catchUp();
    return [exampleShown, core._quivrel_subframe(), core._quivrel_frame()];
  };
  const pictureShown = (scale, withOverlay, [example, subframe, frame] = momentShown()) => {
    const at = (value) => Math.round(value * scale);
    const [width, height] = scale ? [at(surfaceX + surfaceWidth) - at(surfaceX), at(surfaceY + surfaceHeight) - at(surfaceY)]
      : [canvas.width, canvas.height];
    // As shown: the drawing's pen, and the scale's zoom as on screen.
    const zoom = scale || canvas.getBoundingClientRect().width * window.devicePixelRatio / picture.naturalWidth;
    const drawn = picture.rendered(example, subframe, width, height, scale ? Math.max(1, Math.round(scale)) : picture.penWidth);
    const layers = withOverlay ? [overlay.rendered(width, height, zoom, subframe, frame)] : [];
    return new Promise((resolve) => picture.withTexts(surface.querySelectorAll('.on-surface:not([hidden])'), layers, drawn,
      surface.querySelectorAll('.stroke')).toBlob(resolve, 'image/png'));
  };
  const commands = {
    Right: { run: () => step(1), enabled: canStep },
    Left: { run: () => step(-1), enabled: canStep },
    PgDown: { run: () => step(10), enabled: canStep },
    PgUp: { run: () => step(-10), enabled: canStep },
    1: { run: () => setSpeed(20), enabled: () => true },
    2: { run: () => setSpeed(10), enabled: () => true },
    4: { run: () => setSpeed(5), enabled: () => true },
    0: { run: () => setSpeed(2), enabled: () => true },
    T: { run: () => overlay.toggle(), enabled: () => true },
    O: { run: () => obstaclePanel.open(), enabled: obstacleChangeable },
    '[': { run: () => stepObstacle(-1), enabled: obstacleChangeable },
    ']': { run: () => stepObstacle(1), enabled: obstacleChangeable },
    // The free string under the string, or not: the frame shown drawn again at once.
    G: {
      run: () => {
        motion.catchUp();
        showFreeString(!core._quivrel_free_string());
        picture.show();
        tellSurface();
        motion.changed();
      },
      enabled: () => true,
      checked: () => Boolean(core._quivrel_free_string()),
    },
    F11: {
      run: () => (document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen()).catch(() => {}),
      enabled: () => document.fullscreenEnabled,
    },
    'Ctrl+S': {
      run: async () => {
        // The frame shown now, though the motion may go on while the dialog is open.
        const shownNow = momentShown();
        const [example, , frame] = shownNow;
        const zoom = Math.round(canvas.width / picture.naturalWidth * 100) / 100;
        const answer = await pictureDialog.ask(zoom, savedScale, overlay.visible);
        if (!answer) return;
        savedScale = answer.scale;
        const scale = answer.scale || zoom;
        const name = `quivrel-example${example + 1}-frame${frame}${scale !== 1 ? `-x${scale}` : ''}.png`;
        const link = document.createElement('a');
        link.href = URL.createObjectURL(await pictureShown(answer.scale, answer.overlay, shownNow));
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      },
      enabled: shown,
    },
    'Ctrl+D': {
      run: () => {
        motion.catchUp();
        diagrams.open(exampleShown, core._quivrel_frame());
        motion.followFrames();
      },
      enabled: shown,
    },
    'Ctrl+C': {
      run: () => navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureShown(0, overlay.visible) })]).catch(() => {}),
      enabled: () => shown() && typeof ClipboardItem === 'function',
    },
  };
  const obstacleInForce = () => (obstacleMoved() ? core._quivrel_obstacle() : null);
  const copyLink = {
    run: () => {
      motion.catchUp();
      const link = linkOf(exampleShown, core._quivrel_frame(), core._quivrel_speed(), obstacleInForce(), Boolean(core._quivrel_free_string()), savedScale);
      navigator.clipboard?.writeText(location.href.replace(/#.*$/, '') + link).catch(() => {});
    },
    enabled: shown,
  };
  const entries = texts.main.menu.filter((entry) => Object.hasOwn(commands, entry.key)).map((entry) => ({ ...entry, ...commands[entry.key] }));
  entries.push({ text: texts.page.copyLink, shown: '', ...copyLink });
  const menu = new SurfaceMenu(document.querySelector('.surface-menu'), texts.main.menuName, entries);
  const menuButton = document.querySelector('.menu-button');
  menuButton.setAttribute('aria-label', texts.main.menuName);
  const mainHasKeyboard = () => !windows.main.hidden && !document.querySelector('dialog.message').open && !document.activeElement?.closest('dialog');
  const openMenuAtSurface = () => {
    const box = surface.getBoundingClientRect();
    menu.open(box.left + box.width / 2, box.top + box.height / 2);
  };
  menuButton.addEventListener('click', () => {
    const box = menuButton.getBoundingClientRect();
    menu.open(box.left, box.bottom);
  });
  // Right-click on the drawing, the Menu key and Shift+F10 (the browser's context menu event).
  document.addEventListener('contextmenu', (event) => {
    if (!mainHasKeyboard()) return;
    // A right-click elsewhere than on the drawing keeps the browser's menu.
    const byPointer = event.button === 2;
    if (byPointer ? !surface.contains(event.target) : event.target !== document.body && !windows.main.contains(event.target)) return;
    event.preventDefault();
    if (byPointer) menu.open(event.clientX, event.clientY);
    else openMenuAtSurface();
  });
  const keyNames = { ArrowRight: 'Right', ArrowLeft: 'Left', PageDown: 'PgDown', PageUp: 'PgUp', t: 'T' };
  document.addEventListener('keydown', (event) => {
    if (menu.isOpen || !mainHasKeyboard()) return;
    if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey && !event.altKey && !event.ctrlKey)) {
      event.preventDefault();
      openMenuAtSurface();
      return;
    }
    if (event.altKey || event.metaKey || event.shiftKey) return;
    const name = event.ctrlKey ? `Ctrl+${event.key.toUpperCase()}` : keyNames[event.key] ?? (event.key.length === 1 ? event.key.toUpperCase() : event.key);
    const command = commands[name];
    // Ctrl+C copies the text selected, if any, as a browser does.
    if (!command || (name === 'Ctrl+C' && !getSelection().isCollapsed)) return;
    // The arrows step only while the motion can be stepped.
    if (!command.enabled()) return;
    event.preventDefault();
    command.run();
  });

  // The title screen, the About button, Quit and the read-me, as the program sequences them.
  let startupTimer = 0;
  let quitTimer = 0;
  let quitting = false;
  let lastFocus = exampleButtons[0];
  windows.main.addEventListener('focusin', (event) => {
    if (!event.target.closest('.surface-menu')) lastFocus = event.target;
  });
  const okOf = (dialog) => dialog.querySelector('[data-role="okButton"]');
  const showWindow = (dialog) => {
    if (!dialog.open) dialog.show();
    fitDialog(dialog);
    okOf(dialog).focus();
  };
  const hideWindow = (dialog) => {
    const hadFocus = dialog.contains(document.activeElement);
    dialog.close();
    if (hadFocus && !windows.main.hidden) lastFocus.focus();
  };
  // A page cannot close its tab: a line says what happened and how to start again.
  const endProgram = () => {
    motion.stop();
    showNotice(texts.page.ended);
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
    // The read-me looks as always; a screen reader is told that the program ends.
    windows.readme.setAttribute('aria-description', texts.readme.ending);
    okOf(windows.readme).setAttribute('aria-description', texts.readme.ending);
    document.querySelector('.announce').textContent = texts.readme.ending;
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
  // A link to a moment shows it at once, without the title screen.
  const moment = momentOf(location.hash, texts.main.setUps.map((_, index) => core._quivrel_sample_frame(index)),
    (index, value) => core._quivrel_obstacle_holds(index, value) === 1);
  if (moment) {
    showMoment(moment);
    return;
  }
  showWindow(windows.about);
  startupTimer = setTimeout(() => {
    startupTimer = 0;
    hideWindow(windows.about);
  }, startupMilliseconds);
}

start();
