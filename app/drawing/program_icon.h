// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace quivrel {

// The string draped over a red post, at 16 to 256 pixels; every window carries it.
QIcon programIcon();

} // namespace quivrel
