// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams/diagram_accessibility.h"

#include "diagrams/diagrams_window.h"

#include <QAccessibleWidget>

namespace quivrel {

namespace {
// A diagram whose description is its static one followed by what it shows now.
class DiagramInterface : public QAccessibleWidget {
public:
    explicit DiagramInterface(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // Names, values and the other kinds of text stay as Qt gives them.
        if (kind != QAccessible::Description)
            return QAccessibleWidget::text(kind);
        // The cast yields null when the diagram sits in some other top-level window, and then the
        // static description stands alone.
        const auto *window = qobject_cast<const DiagramsWindow *>(widget()->window());
        const QString now = window ? window->describe(widget()) : QString();
        const QString fixed = widget()->accessibleDescription();
        return now.isEmpty() ? fixed : fixed + QLatin1Char(' ') + now;
    }
};

// Qt calls this with the object's class name and, when it gets null, goes on to other factories
// and base classes.
QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("quivrel::DiagramsWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    // The diagrams are told apart by object name, not by class, so an object bearing one of these
    // names must be a QWidget.
    const QString name = object->objectName();
    if (name == QLatin1String(diagramsNames::spaceTime) || name == QLatin1String(diagramsNames::probeChart)
        || name == QLatin1String(diagramsNames::energyChart))
        return new DiagramInterface(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

void installDiagramAccessibility()
{
    // Qt holds a given factory once, however often it is installed.
    QAccessible::installFactory(makeInterface);
}

} // namespace quivrel
