// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/readme_window.h"

#include "drawing/object_names.h"
#include "drawing/window_style.h"

#include <QPlainTextEdit>

namespace quivrel {

// Shows a fixed presentation text in a window whose only control is Ok. composeText() joins the
// translated paragraphs with carriage-return/line-feed breaks; the constructor stores the result
// in m_text before its body runs and gives the editor a copy with plain line feeds. The text is
// translated once, at construction, so a later change of language does not reach a window that
// exists already.
ReadmeWindow::ReadmeWindow(QWidget *parent)
    // No control-menu box and no minimise or maximise button: Ok is the way out.
    : FixedDialog(names::readmeWindow, tr("Lisez moi"), fromTwips(1170, 435, 7560, 6375), lightYellow,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, parent)
    , m_text(composeText())
{
    // The window starts disabled; StartupQuit::showReadme() enables it when it shows it, and Ok
    // cannot be pressed before that.
    setEnabled(false);

    auto *view = new QPlainTextEdit(this);
    view->setObjectName(QLatin1String(names::readmeText));
    view->setGeometry(fromTwips(15, 30, 7530, 5910));
    view->setFrameShape(QFrame::NoFrame);
    // With both scroll bars off and wrapping at the widget's width, text that outgrows the box
    // would be cut off at the bottom, so a longer translation has to fit.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setFont(uiFont(9.75, false));
    view->setReadOnly(true);
    view->setFocusPolicy(Qt::NoFocus);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    // Disabled, so nothing can be selected or scrolled, but printed in black on the window's yellow.
    QPalette palette = view->palette();
    // The three groups get the same colours, so the text looks alike whether the window is active,
    // in the background or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, lightYellow);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    view->setPalette(palette);
    // Disabled in its own right, so the view stays disabled when the window around it is enabled.
    view->setEnabled(false);
    view->setAccessibleName(tr("Presentation text"));
    // The viewport is a widget of its own inside the editor and does not take over the editor's
    // accessible name.
    view->viewport()->setAccessibleName(tr("Presentation text"));
    // The editor would make every carriage return a paragraph of its own.
    view->setPlainText(QString(m_text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    addOkButton(names::readmeOkButton, tr("Ok"), fromTwips(3120, 5985, 1455, 375), tr("Closes the read-me text"));    showFocusWhenActive(this); // mostly opened from the keyboard: Enter on the title screen, Quit
}

QString ReadmeWindow::composeText()
{
    const QString lineBreak = QStringLiteral("\r\n");
    const QString paragraphBreak = lineBreak + lineBreak;
    // The English text is the key under which its translation is looked up, so even a changed
    // space here needs the same change in the translation files.
    const QString paragraph1 = tr(
        "Presentation of four softwares computing motions of strings vibrating against fixed dedivivov. "
        "The motions are two-dimentional; the equations of motions are linear during the free oscillations "
        "phases and non-linear during the contacts.");
    const QString paragraph2 = tr(
        "These motions were first presented at a scientific conference on unilateral problems in mechanics, "
        "held at Example University in the spring of 1995 and organised by its laboratory of applied "
        "mechanics. Four programs, written here in C++, and movies are given, corresponding to:");
    const QString items[] = {
        tr(" 1. Vibrating string, point-mass  obstacle: example 1,"),
        tr(" 2. Vibrating string, rectilinear obstacle: example 2,"),
        tr(" 3. Vibrating string, curvilinear obstacle, rebound: example 3,"),
        tr(" 4. Vibrating string, curvilinear obstacle, wrapping: example 4."),
    };
    const QString paragraph3 = tr("Source files of the program are in \"sources.zip\".");
    const QString paragraph4 = tr(
        "Key words: vibrating strings. dedivivov. vibrations with dedivivov. unilateral constraints. "
        "mathematics in industry. Example University. The Quivrel authors.");
    const QString paragraph5 = tr(
        "The Quivrel authors, Laboratory of Applied Mechanics, Example University, Example Research Council, "
        "1 Example Street, Example City.");
    const QString paragraph6 = tr("Fax: +00 000 000 000, e-mail: authors@example.org");

    // The first item follows a blank line and the other three a single break, so the four stand
    // together as one block.
    QString text = paragraph1 + paragraphBreak + paragraph2 + paragraphBreak + items[0];
    // The bound is the number of entries in items and has to change with it.
    for (int k = 1; k < 4; ++k)
        text += lineBreak + items[k];
    for (const QString &paragraph : {paragraph3, paragraph4, paragraph5, paragraph6})
        text += paragraphBreak + paragraph;
    return text;
}

} // namespace quivrel
