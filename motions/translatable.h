// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marks a text of the examples for the translators and leaves it as it is: lupdate finds it (the
// build names this macro to it as Qt's QT_TRANSLATE_NOOP), and the windows translate the text in
// `context` where they show it. This library stays free of Qt.
#define QUIVREL_TRANSLATE_NOOP(context, text) text
// The same, for a text that another example shares in English while a language may say it its
// own way there: `note` ("example 4") tells the two apart (Qt's QT_TRANSLATE_NOOP3).
#define QUIVREL_TRANSLATE_NOOP3(context, text, note) text
