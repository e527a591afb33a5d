// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDoubleSpinBox>
#include <QLocale>

namespace quivrel {

// The chart recorder's X0, from -0.5 to 0.5. It shows the number with the decimal separator of the
// program's language and takes that separator and the point alike; any other text, or a number
// outside the string, is refused visibly: refusedChanged(true) while it stands in the box, and
// the box keeps its last value when it loses the focus.
class ProbeAbscissaBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    // `language` gives the decimal separator: by default the one of the program's language.
    explicit ProbeAbscissaBox(const QLocale &language = programNumbers(), QWidget *parent = nullptr);
    static QLocale programNumbers();

    bool refused() const { return m_refused; }

    QValidator::State validate(QString &text, int &position) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

signals:
    void refusedChanged(bool refused);

private:
    // The number in `text` with either separator; false when it is none.
    bool parse(const QString &text, double *value) const;
    void setRefused(bool refused) const;

    QLocale m_language;
    mutable bool m_refused = false;
};

} // namespace quivrel
