// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/fixed_dialog.h"

#include "drawing/window_style.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QResizeEvent>

namespace quivrel {

// Holds a dialog at one fixed size and rescales its contents when it is given another. A resize
// fits a zoom and offset to the new size and applies them only if they differ from the last
// placement. Derived classes must call addOkButton before takeFocus, which uses the button
// unchecked.
FixedDialog::FixedDialog(const char *name, const QString &title, QRect geometry, const QColor &background,
                         Qt::WindowFlags flags, QWidget *parent)
    : QDialog(parent, flags)
{
    setUpFixedWindow(this, name, title, geometry, background);
    m_zoomLayout = std::make_unique<ZoomLayout>(*this);
}

FixedDialog::~FixedDialog() = default;

void FixedDialog::addOkButton(const char *name, const QString &caption, QRect geometry, const QString &description)
{
    m_okButton = new QPushButton(caption, this);
    m_okButton->setObjectName(QLatin1String(name));
    m_okButton->setGeometry(geometry);
    m_okButton->setFont(uiFont(8.25, true));
    m_okButton->setDefault(true);
    m_okButton->setFocus();
    m_okButton->setAccessibleDescription(description);
    // A click only emits okPressed; closing the dialog is left to whoever receives it.
    connect(m_okButton, &QPushButton::clicked, this, &FixedDialog::okPressed);
}

void FixedDialog::takeFocus()
{
    raise();
    activateWindow();
    m_okButton->setFocus();
}

void FixedDialog::closeEvent(QCloseEvent *event)
{
    // QDialog's own handler would call reject(), which is empty here, and then ignore the event
    // because the dialog is still visible.
    event->accept();
    emit closedByWindowSystem();
}

void FixedDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!m_zoomLayout)
        return;
    m_ownSize.resized(this, m_zoomLayout->baseSize());
    // The default Placement equals the initial m_placement, so a first resize to the base size
    // applies nothing.
    const ZoomLayout::Placement placement =
        size() == m_zoomLayout->baseSize() ? ZoomLayout::Placement() : m_zoomLayout->fit(size());
    if (placement == m_placement)
        return;
    m_placement = placement;
    m_zoomLayout->apply(placement.zoom, placement.offset);
}

void FixedDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Out of a state the compositor imposed, the window's own size again.
    if (event->type() == QEvent::WindowStateChange)
        m_ownSize.stateChanged(this, m_zoomLayout->baseSize());
}

} // namespace quivrel
