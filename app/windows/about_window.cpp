// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/about_window.h"

#include "drawing/object_names.h"
#include "drawing/program_icon.h"
#include "windows/rounded_frame.h"
#include "drawing/window_style.h"

#include <QLabel>

namespace quivrel {

namespace {
// The label belongs to its parent, so callers may drop the returned pointer. Word wrap lets a long
// text use the full height of its rectangle.
QLabel *makeCentredLabel(QWidget *parent, const char *name, QRect geometry, const QString &text, const QFont &font)
{
    QLabel *label = makeLabel(parent, name, geometry, text, font, Qt::black, Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

// The base class receives the name, title, geometry, grey background and window flags; the body
// only adds the contents. The geometry comes to 385 by 319 pixels, and the children's positions
// are counted from the window's top left corner.
AboutWindow::AboutWindow(QWidget *parent)
    : FixedDialog(names::aboutWindow, tr("About Quivrel"), fromTwips(1995, 2055, 5775, 4785),
                  QColor(192, 192, 192),
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowCloseButtonHint,
                  parent)
{
    // The frames are made before the labels because later siblings are stacked above earlier ones;
    // made after the title, they would cover it. The inner frame likewise has to follow the outer
    // one.
    auto *outer = new RoundedFrame(this, fromTwips(1335, 120, 3375, 1230), Qt::black, 3, lightYellow);
    outer->setObjectName(QLatin1String(names::aboutTitleFrame));
    auto *inner = new RoundedFrame(this, fromTwips(1365, 390, 3255, 975), QColor(128, 128, 128), 3, lightYellow);
    inner->setObjectName(QLatin1String(names::aboutInnerFrame));

    auto *image = new QLabel(this);
    image->setObjectName(QLatin1String(names::aboutIcon));
    // 480 twips are 32 pixels, the size of the pixmap requested below, so the icon fits its label
    // exactly.
    image->setGeometry(fromTwips(360, 600, 480, 480));
    image->setPixmap(programIcon().pixmap(32, 32));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setAccessibleName(tr("Program icon"));
    outer->setAccessibleName(tr("Title frame"));
    inner->setAccessibleName(tr("Inner title frame"));

    // Each text is centred in its own rectangle, not in the window: the title's runs from 96 over
    // 209 pixels and is centred at 200.5, the authors' line at 188.5. Moving or resizing a
    // rectangle therefore shifts its text.
    makeCentredLabel(this, names::aboutTitle, fromTwips(1440, 240, 3135, 975),
                     tr("Vibrating strings with dedivivov"), uiFont(18, true));
    makeCentredLabel(this, names::aboutSubtitle, fromTwips(1320, 1560, 3255, 495),
                     tr("Presentation of Softwares for Movies of Vibrating Strings with Dedivivov"),
                     uiFont(8.25, true));
    makeCentredLabel(this, names::aboutAuthors, fromTwips(1200, 2040, 3255, 375),
                     tr("By the Quivrel authors"), uiFont(12, true));
    makeCentredLabel(this, names::aboutLaboratory, fromTwips(960, 2400, 3735, 855),
                     tr("Laboratory of Applied Mechanics, Example University, "
                        "1 Example Street, Example City. Fax: +00 000 000 000"),
                     uiFont(8.25, true));
    makeCentredLabel(this, names::aboutEmail, fromTwips(840, 3240, 3975, 255),
                     tr("Email:  authors@example.org"), uiFont(8.25, true));
    makeCentredLabel(this, names::aboutDesigner, fromTwips(840, 3600, 4095, 255),
                     tr("Graphic interface: the Quivrel design studio"), uiFont(8.25, true));
    makeCentredLabel(this, names::aboutDesignerAddress, fromTwips(840, 3840, 4095, 255),
                     tr("2 Example Street, Example City"), uiFont(8.25, true));

    // The ampersand makes Alt+O press the button. Its rectangle ends at 280 + 33 = 313 pixels,
    // just inside the window's height of 319.
    addOkButton(names::aboutOkButton, tr("&Ok"), fromTwips(2280, 4200, 1335, 495), tr("Closes the title screen"));
}

} // namespace quivrel
