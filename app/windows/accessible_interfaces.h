// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quivrel {

// What assistive technology is told of the widgets whose default interface says too little or
// too much: the main window is a frame (a plain widget would be a filler, where screen readers do
// not look for an application's windows); the time label keeps the name "Frame number" while its
// description reads the frame shown ("Frame number: T=251") when asked, so that a running motion
// does not announce a new name fifty times a second, and so does the movie progress's label
// ("Progress: 120 of 400 frames, about 3 s left"). Safe to call again.
void installAccessibleInterfaces();

} // namespace quivrel
