// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the example buttons, Stop and Continue consistent, as the main window's panel does: an
// example can only be set up while nothing moves, Stop freezes the motion and Continue resumes it.
export class MotionPanel {
  // `motion` has start() and stop(): the one animation of the page.
  constructor(exampleButtons, stopButton, continueButton, motion) {
    this.exampleButtons = exampleButtons;
    this.stopButton = stopButton;
    this.continueButton = continueButton;
    this.motion = motion;
    this.settingUp = false;
    this.onPress(stopButton, () => this.stop());
    this.onPress(continueButton, () => this.resume());
  }

  // Runs `action` when `button` is pressed, but only if the press can act: the button is enabled
  // and no set-up is under way. Access keys typed fast arrive while a set-up waits for its answers.
  onPress(button, action) {
    button.addEventListener('click', () => {
      if (!button.disabled && !this.settingUp) action();
    });
  }

  // A set-up begins: nothing moves and nothing else is pressed until decline() or start().
  beginSetUp() {
    this.beginMotion();
    this.settingUp = true;
  }

  beginMotion() {
    for (const button of this.exampleButtons) button.disabled = true;
    this.motion.stop();
    this.continueButton.disabled = true;
    this.stopButton.disabled = false;
    this.stopButton.focus();
  }

  endMotion() {
    this.stopButton.disabled = true;
    for (const button of this.exampleButtons) button.disabled = false;
    this.motion.stop();
    this.continueButton.disabled = false;
    this.continueButton.focus();
  }

  stop() {
    this.endMotion();
  }

  resume() {
    this.beginMotion();
    this.motion.start();
  }

  // The set-up's question answered No: nothing is left to continue.
  decline() {
    this.settingUp = false;
    this.endMotion();
    this.exampleButtons[0].focus();
    this.continueButton.disabled = true;
  }

  // The set-up's question answered Yes: the motion of the example set up starts.
  start() {
    this.settingUp = false;
    this.motion.start();
  }
}
