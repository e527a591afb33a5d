// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_boxes.h"

#include "movie_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

namespace quivrel {

void QtMessageBoxes::inform(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtMessageBoxes::ask(QWidget *parent, const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString QtMessageBoxes::askPicturePath(QWidget *parent, const QString &proposedName, double zoom, double *scale)
{
    // Qt's own file dialog, so that the scale of a PNG can be chosen in it.
    QFileDialog dialog(parent, QStringLiteral("Save picture"), QDir::home().filePath(proposedName));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG drawing (*.svg)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    auto *scales = new QComboBox(&dialog);
    scales->setAccessibleName(QStringLiteral("Scale of a PNG"));
    scales->addItem(QStringLiteral("As shown (\u00d7%1)").arg(zoom), zoom);
    for (int k = 1; k <= 4; ++k)
        scales->addItem(QStringLiteral("\u00d7%1").arg(k), double(k));
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        const int row = grid->rowCount();
        auto *label = new QLabel(QStringLiteral("S&cale:"), &dialog);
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
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace quivrel
