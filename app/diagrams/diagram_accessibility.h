// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quivrel {

// What assistive technology is told of the Diagrams window: the window is a frame (not a filler);
// the space-time diagram and the two charts describe what they show (title, axes and the value at
// the frame shown) when asked, so that the moving frame sends no event fifty times a second.
// Safe to call again.
void installDiagramAccessibility();

} // namespace quivrel
