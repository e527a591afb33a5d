// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams/probe_abscissa_box.h"

#include "languages/languages.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QRegularExpression>

namespace quivrel {

// A spin box for -0.5 to 0.5 that reads and writes numbers in a given language's form and reports
// text it cannot take. Typing passes through validate(), which marks unfit text as refused but
// leaves it in the box; valueFromText() and textFromValue() convert between text and value.
// Reading goes through parse(), and setRefused() emits refusedChanged later, from the event loop,
// when the state has changed.
QLocale ProbeAbscissaBox::programNumbers()
{
    return numberLocale();
}

ProbeAbscissaBox::ProbeAbscissaBox(const QLocale &language, QWidget *parent)
    : QDoubleSpinBox(parent)
    , m_language(language)
{
    setRange(-0.5, 0.5);
    setDecimals(4);
    setSingleStep(0.01);
    // valueChanged then waits for the end of typing, so its receivers do not recompute at every
    // key.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        double typed = 0.0;
        if (parse(cleanText(), &typed))
            setRefused(false);
    });
}

bool ProbeAbscissaBox::parse(const QString &text, double *value) const
{
    QString plain = text.trimmed();
    plain.replace(QChar(0x2212), QLatin1Char('-')); // a typographic minus
    // With a decimal comma, "-0,25" becomes "-0.25". The pattern below admits only a sign, digits
    // and one point, so an exponent such as "1e-1" is refused.
    plain.replace(m_language.decimalPoint(), QLatin1String("."));
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(plain).hasMatch())
        return false;
    bool ok = false;
    *value = QLocale::c().toDouble(plain, &ok);
    return ok;
}

void ProbeAbscissaBox::setRefused(bool refused) const
{
    if (m_refused == refused)
        return;
    m_refused = refused;
    // validate() is const and may run inside the line edit's own change: the signal goes later.
    auto *box = const_cast<ProbeAbscissaBox *>(this);
    QMetaObject::invokeMethod(box, [box, refused] { emit box->refusedChanged(refused); }, Qt::QueuedConnection);
}

QValidator::State ProbeAbscissaBox::validate(QString &text, int &) const
{
    QString plain = text;
    if (!prefix().isEmpty() && plain.startsWith(prefix()))
        plain.remove(0, prefix().size());
    if (!suffix().isEmpty() && plain.endsWith(suffix()))
        plain.chop(suffix().size());
    plain = plain.trimmed();
    // The beginnings of a number are still being typed.
    static const QRegularExpression beginning(QStringLiteral("^[+\\-\\x{2212}]?[.,]?$"));
    if (beginning.match(plain).hasMatch()) {
        setRefused(false);
        return QValidator::Intermediate;
    }
    double value = 0.0;
    if (!parse(plain, &value) || value < minimum() || value > maximum()) {
        // "0.7" reads as a number but lies above the maximum, so it is refused like a word.
        setRefused(true);
        return QValidator::Intermediate; // left in the box to be seen and put right
    }
    setRefused(false);
    return QValidator::Acceptable;
}

double ProbeAbscissaBox::valueFromText(const QString &text) const
{
    double value = 0.0;
    // Unreadable text leaves the value as it was.
    return parse(text, &value) ? value : this->value();
}

QString ProbeAbscissaBox::textFromValue(double value) const
{
    return m_language.toString(value, 'f', decimals());
}

} // namespace quivrel
