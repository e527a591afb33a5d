// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quivrel {

// The typed value, not full-precision pi: every angle and coefficient of the laws is built from it,
// and the published ordinates depend on it.
inline constexpr double PI = 3.14159265359;

} // namespace quivrel
