// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/own_size_keeper.h"
#include "drawing/zoom_layout.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace quivrel {

// The title screen and the read-me window: a window of fixed size whose only way out is its Ok
// button. Escape does nothing; the window system's close command closes it and says so. In a
// size the compositor imposes, its layout is drawn at the largest zoom that fits, centred.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    ~FixedDialog() override;
    QPushButton *okButton() const { return m_okButton; }
    // The zoom the layout is drawn at now, and where it begins.
    double layoutZoom() const { return m_placement.zoom; }
    QPoint layoutOffset() const { return m_placement.offset; }
    // Brings the window in front with the focus on Ok.
    void takeFocus();

signals:
    void okPressed();
    void closedByWindowSystem();

public slots:
    // Escape does not close these windows: Ok is their only way out.
    void reject() override {}

protected:
    FixedDialog(const char *name, const QString &title, QRect geometry, const QColor &background,
                Qt::WindowFlags flags, QWidget *parent);
    // The default button, made after the window's other controls; it takes the focus.
    void addOkButton(const char *name, const QString &caption, QRect geometry, const QString &description);
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPushButton *m_okButton = nullptr;
    std::unique_ptr<ZoomLayout> m_zoomLayout;
    ZoomLayout::Placement m_placement;
    OwnSizeKeeper m_ownSize;
};

} // namespace quivrel
