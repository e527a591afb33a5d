// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languages/languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace quivrel {

namespace {
struct Catalogues {
    bool loaded = false;
    QString language;
    QTranslator program;
    QTranslator qt;
};

Catalogues &catalogues()
{
    static Catalogues catalogues;
    return catalogues;
}

// Where the build puts each language's catalogue (translations/quivrel_LANGUAGE.ts).
QString catalogueOf(const QString &language)
{
    return QStringLiteral(":/i18n/quivrel_%1.qm").arg(language);
}

// "C", "C.UTF-8", "POSIX" or nothing at all: gettext's untranslated locale.
bool isUntranslatedLocale(const QString &locale)
{
    const QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

QString messagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

// The language of the texts for a user whose messages' locale is `messagesLocale` and whose
// languages are `uiLanguages`; empty for English.
QString programLanguage(const QString &messagesLocale, const QStringList &uiLanguages)
{
    if (isUntranslatedLocale(messagesLocale))
        return QString();
    for (const QString &wanted : uiLanguages) {
        // Whole, then less and less precise: fr_CA, then fr.
        QString language = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isUntranslatedLocale(language) || language.section(QLatin1Char('_'), 0, 0) == QLatin1String("en"))
            return QString();
        while (!language.isEmpty()) {
            if (QFile::exists(catalogueOf(language)))
                return language;
            language.truncate(std::max<qsizetype>(0, language.lastIndexOf(QLatin1Char('_'))));
        }
    }
    return QString();
}
} // namespace

void loadTranslations()
{
    Catalogues &loaded = catalogues();
    if (loaded.loaded)
        return;
    loaded.loaded = true;
    // Numbers are the program's own notation ("X0 = 0.25", "T=55") in every language: a spin box
    // writes them with a decimal point too.
    QLocale::setDefault(QLocale::c());
    const QString language = programLanguage(messagesLocale(), QLocale::system().uiLanguages());
    // English, the sources' language, takes only its plural forms from its catalogue.
    if (language.isEmpty() || !loaded.program.load(catalogueOf(language))) {
        if (!loaded.program.load(catalogueOf(QStringLiteral("en"))))
            qWarning("quivrel: the English plural forms are missing");
        return;
    }
    loaded.language = language;
    // Debian's qt6-translations-l10n; without it Qt's own texts stay in English.
    if (!loaded.qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qWarning("quivrel: Qt's own %s texts are not installed (qt6-translations-l10n)", qPrintable(language));
}

void installTranslations()
{
    loadTranslations();
    Catalogues &loaded = catalogues();
    if (loaded.language.isEmpty()) {
        QCoreApplication::installTranslator(&loaded.program);
        return;
    }
    if (!loaded.qt.isEmpty())
        QCoreApplication::installTranslator(&loaded.qt);
    QCoreApplication::installTranslator(&loaded.program);
}

QString translationLanguage()
{
    return catalogues().language;
}

QLocale numberLocale()
{
    QLocale locale = catalogues().language.isEmpty() ? QLocale::c() : QLocale(catalogues().language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString startText(const char *text)
{
    const QString translated = catalogues().program.translate("quivrel::ProgramStart", text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QString exampleText(const char *text, int example)
{
    if (example > 0) {
        const QByteArray note = "example " + QByteArray::number(example);
        const QString own = QCoreApplication::translate("quivrel::Examples", text, note.constData());
        if (own != QLatin1String(text))
            return own;
    }
    return QCoreApplication::translate("quivrel::Examples", text);
}

} // namespace quivrel
