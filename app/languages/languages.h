// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

namespace quivrel {

// Loads the catalogues of the user's language, the program's own and Qt's, and makes numbers the
// program's notation whatever the locale. The language is the first of the user's languages, most
// wanted first (QLocale::system().uiLanguages(): LANGUAGE, else LC_ALL, LC_MESSAGES or LANG), that
// the program has a catalogue for, such as "fr". It stays English, the texts of the sources, where
// an English language comes before any other the program has, where it has none of them, and, as
// gettext does, where the messages' locale is C or POSIX whatever LANGUAGE says. The program calls
// this before its application exists, so that a failed start can say why in that language;
// installTranslations() calls it otherwise.
void loadTranslations();

// Puts what loadTranslations() loaded to use, once the application exists. Qt's own texts (the
// buttons of its boxes, its dialogs, the command line's help) come in the program's language only:
// a language the program does not have leaves them in English beside its English.
void installTranslations();

// The language the texts are in: "fr", or empty for English.
QString translationLanguage();

// How the numbers of the scale overlay, the movie dialogs and the diagrams are written in the
// language used: a decimal comma in French, a point in English; no group separators. (The rest of
// the program keeps its own notation, a decimal point, in every language.)
QLocale numberLocale();

// `text`, of the context "quivrel::ProgramStart", in the language loaded before the application
// exists: what a failed start says.
QString startText(const char *text);

// A text of the example table (marked by QUIVREL_TRANSLATE_NOOP in motions/) in the language used;
// with the example's number, its own translation where QUIVREL_TRANSLATE_NOOP3 marks one
// ("example 4"), else the shared one.
QString exampleText(const char *text, int example = 0);

} // namespace quivrel
