// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_boxes.h"

#include "movie_dialog.h"
#include "window_style.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

namespace quivrel {

namespace {
// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quivrel::MessageBoxes)
};

// Qt's message box, which on Wayland takes the size the compositor configures and is wide enough
// for its whole title in Qt's own title bar: that bar centres the title between the window's icon
// and its three buttons, and cuts what does not fit between them.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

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

void QtMessageBoxes::inform(QWidget *parent, const QString &title, const QString &text)
{
    Box box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtMessageBoxes::ask(QWidget *parent, const QString &title, const QString &question)
{
    return askYesOrNo(parent, title, question);
}

QString QtMessageBoxes::askPicturePath(QWidget *parent, const QString &proposedName, double zoom, double *scale)
{
    // Qt's own file dialog, so that the scale of a PNG can be chosen in it.
    QFileDialog dialog(parent, Texts::tr("Save picture"), QDir::home().filePath(proposedName));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({Texts::tr("PNG image (*.png)"), Texts::tr("SVG drawing (*.svg)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    auto *scales = new QComboBox(&dialog);
    scales->setAccessibleName(Texts::tr("Scale of a PNG"));
    scales->addItem(Texts::tr("As shown (\u00d7%1)").arg(zoom), zoom);
    for (int k = 1; k <= 4; ++k)
        scales->addItem(QStringLiteral("\u00d7%1").arg(k), double(k));
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        const int row = grid->rowCount();
        auto *label = new QLabel(Texts::tr("S&cale:"), &dialog);
        label->setBuddy(scales);
        grid->addWidget(label, row, 0);
        grid->addWidget(scales, row, 1);
    }
    QObject::connect(&dialog, &QFileDialog::filterSelected, scales, [&dialog, scales](const QString &filter) {
        scales->setEnabled(filter.contains(QLatin1String("png")));
        dialog.setDefaultSuffix(filter.contains(QLatin1String("png")) ? QStringLiteral("png") : QStringLiteral("svg"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    *scale = scales->currentData().toDouble();
    return dialog.selectedFiles().first();
}

bool QtMessageBoxes::askMovie(QWidget *parent, const MovieProposal &proposal, MovieChoice *choice)
{
    MovieDialog dialog(proposal, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *choice = dialog.choice();
    return true;
}

void QtMessageBoxes::warn(QWidget *parent, const QString &title, const QString &text)
{
    showWarning(parent, title, text);
}

} // namespace quivrel
