// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/message_box.h"

#include "drawing/window_style.h"
#include "drawing/zoom_style.h"

#include <QEvent>
#include <QMessageBox>

#include <algorithm>

namespace quivrel {

namespace {
// Qt's message box, which on Wayland takes the size the compositor configures and is wide enough
// for its whole title in Qt's own title bar: that bar centres the title between the window's icon
// and its three buttons, and cuts what does not fit between them.
class Box : public QMessageBox {
public:
    Box(Icon icon, const QString &title, const QString &text, StandardButtons buttons, QWidget *parent)
        : QMessageBox(icon, title, text, buttons, parent)
    {
        // At the zoom of the window it belongs to: the explanation is what the class reads.
        applyZoom(this, zoomOf(parent));
        setIcon(icon); // taken again from the zoomed style
    }

protected:
    bool event(QEvent *event) override
    {
        // Shown and at every new layout, the box fixes its size to its contents.
        const bool handled = QMessageBox::event(event);
        if ((event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) && compositorSizesWindows()) {
            QFont titleFont = font();
            titleFont.setPixelSize(14); // the title bar's
            const int besideTitle = 80; // the icon on one side, the buttons on the other
            const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 2 * besideTitle;
            setOwnSize(this, QSize(std::max(width(), titleWidth), height()));
        }
        return handled;
    }
};
} // namespace

void showExplanation(QWidget *parent, const QString &title, const QString &text)
{
    Box box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void showWarning(QWidget *parent, const QString &title, const QString &text)
{
    Box box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool askYesOrNo(QWidget *parent, const QString &title, const QString &question, bool yesByDefault)
{
    Box box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(yesByDefault ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace quivrel
