/*
 * Builds the fixed-size read-me dialog and reports how it is left, without deciding what follows.
 * The constructor composes the text once into m_text, shows a copy of it in a view that cannot be
 * edited, and passes a click on Ok on as okPressed. The dialog starts disabled, and StartupQuit
 * enables it after showing it. A close by the window system takes another path, through closeEvent
 * and closedByWindowSystem, upon which StartupQuit discards the window and makes a new one at the
 * next use.
 */
#include "readme_window.h"

#include "object_names.h"
#include "program_icon.h"
#include "window_style.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quivrel {

ReadmeWindow::ReadmeWindow(QWidget *parent)
    // No control-menu box and no minimise or maximise button: Ok is the way out.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_text(composeText())
{
    setObjectName(QLatin1String(names::readmeWindow));
    setWindowTitle(QStringLiteral("Lisez moi"));
    setWindowIcon(programIcon());
    // Twips divide by 15 into pixels, so 7560 by 6375 becomes 504 by 425. The geometry has to be
    // set before setFixedSize, which reads the size from it.
    setGeometry(fromTwips(1170, 435, 7560, 6375));
    setFixedSize(size());
    setBackground(this, lightYellow);
    // This disables the children too, so Ok takes no click until StartupQuit::showReadme enables
    // the dialog; readmeOk disables it again after hiding it.
    setEnabled(false);

    m_textView = new QPlainTextEdit(this);
    m_textView->setObjectName(QLatin1String(names::readmeText));
    m_textView->setGeometry(fromTwips(15, 30, 7530, 5910));
    m_textView->setFrameShape(QFrame::NoFrame);
    // With both scroll bars off, text that runs past the view's 502 by 394 pixels is out of sight,
    // so a longer text needs a taller view.
    m_textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textView->setFont(uiFont(9.75, false));
    m_textView->setReadOnly(true);
    m_textView->setFocusPolicy(Qt::NoFocus);
    m_textView->setContextMenuPolicy(Qt::NoContextMenu);
    // Disabled, so nothing can be selected or scrolled, but printed in black on the window's yellow.
    QPalette palette = m_textView->palette();
    // A disabled view paints from the Disabled group; setting the other two alone would leave the
    // text in the style's greyed colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, lightYellow);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    m_textView->setPalette(palette);
    m_textView->setEnabled(false);
    m_textView->setAccessibleName(QStringLiteral("Presentation text"));
    m_textView->viewport()->setAccessibleName(QStringLiteral("Presentation text"));
    // The editor would make every carriage return a paragraph of its own.
    m_textView->setPlainText(QString(m_text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    m_okButton = new QPushButton(QStringLiteral("Ok"), this);
    m_okButton->setObjectName(QLatin1String(names::readmeOkButton));
    m_okButton->setGeometry(fromTwips(3120, 5985, 1455, 375));
    m_okButton->setFont(uiFont(8.25, true));
    // Enter presses Ok, while Escape does nothing because reject is empty.
    m_okButton->setDefault(true);
    m_okButton->setFocus();
    m_okButton->setAccessibleDescription(QStringLiteral("Closes the read-me text"));
    connect(m_okButton, &QPushButton::clicked, this, &ReadmeWindow::okPressed);
}

QString ReadmeWindow::composeText()
{
    const QString lineBreak = QStringLiteral("\r\n");
    const QString paragraphBreak = lineBreak + lineBreak;
    const QString paragraph1 = QStringLiteral(
        "Presentation of four softwares computing motions of strings vibrating against fixed dedivivov. "
        "The motions are two-dimentional; the equations of motions are linear during the free oscillations "
        "phases and non-linear during the contacts.");
    const QString paragraph2 = QStringLiteral(
        "These motions were first presented at a scientific conference on unilateral problems in mechanics, "
        "held at Example University in the spring of 1995 and organised by its laboratory of applied "
        "mechanics. Four programs, written here in C++, and movies are given, corresponding to:");
    const QString items[] = {
        QStringLiteral(" 1. Vibrating string, point-mass  obstacle: example 1,"),
        QStringLiteral(" 2. Vibrating string, rectilinear obstacle: example 2,"),
        QStringLiteral(" 3. Vibrating string, curvilinear obstacle, rebound: example 3,"),
        QStringLiteral(" 4. Vibrating string, curvilinear obstacle, wrapping: example 4."),
    };
    const QString paragraph3 = QStringLiteral("Source files of the program are in \"sources.zip\".");
    const QString paragraph4 = QStringLiteral(
        "Key words: vibrating strings. dedivivov. vibrations with dedivivov. unilateral constraints. "
        "mathematics in industry. Example University. The Quivrel authors.");
    const QString paragraph5 = QStringLiteral(
        "The Quivrel authors, Laboratory of Applied Mechanics, Example University, Example Research Council, "
        "1 Example Street, Example City.");
    const QString paragraph6 = QStringLiteral("Fax: +00 000 000 000, e-mail: authors@example.org");

    // The first item is joined here so that a blank line precedes it; the loop adds the other
    // three with single breaks. The loop's bound of 4 has to follow the size of items.
    QString text = paragraph1 + paragraphBreak + paragraph2 + paragraphBreak + items[0];
    for (int k = 1; k < 4; ++k)
        text += lineBreak + items[k];
    for (const QString &paragraph : {paragraph3, paragraph4, paragraph5, paragraph6})
        text += paragraphBreak + paragraph;
    return text;
}

// The base class is not called: QDialog's handler goes through reject, which is empty here, and
// would ignore the event because the dialog stays visible.
void ReadmeWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closedByWindowSystem();
}

} // namespace quivrel
