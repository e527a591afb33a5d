// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/accessible_interfaces.h"

#include "drawing/object_names.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

namespace quivrel {

namespace {
// Builds the label's description at the moment it is asked for, so the accessible name can stay
// the same while the text changes.
class LabelReadWhenAsked : public QAccessibleWidget {
public:
    explicit LabelReadWhenAsked(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString frame = static_cast<const QLabel *>(widget())->text();
        switch (kind) {
        case QAccessible::Description:
        case QAccessible::Value:
            // An empty label yields nothing at all, not a name followed by a bare colon.
            if (frame.isEmpty())
                return QString();
            //: What a screen reader reads of the time label: its name, then its text ("T=55").
            return QCoreApplication::translate("quivrel::MainWindow", "%1: %2").arg(widget()->accessibleName(), frame);
        default:
            return QAccessibleWidget::text(kind);
        }
    }
};

// Null declines the object and leaves Qt to find another interface for it, which is what happens
// to ordinary labels. The class name alone would match every QLabel, so the object name picks out
// the two that change while running. The class name is checked before each cast, which relies on
// it.
QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("quivrel::MainWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("QLabel")
        && (object->objectName() == QLatin1String(names::timeLabel)
            || object->objectName() == QLatin1String(names::movieProgressLabel)))
        return new LabelReadWhenAsked(static_cast<QLabel *>(object));
    return nullptr;
}
} // namespace

void installAccessibleInterfaces()
{
    // Qt keeps a factory installed once only.
    QAccessible::installFactory(makeInterface);
}

} // namespace quivrel
