// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/qt_user_dialogs.h"

#include "dialogs/message_box.h"
#include "windows/movie_dialog.h"
#include "drawing/object_names.h"
#include "languages/languages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

namespace quivrel {

namespace {
// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quivrel::UserDialogs)
};
} // namespace

void QtUserDialogs::inform(QWidget *parent, const QString &title, const QString &text)
{
    showExplanation(parent, title, text);
}

bool QtUserDialogs::ask(QWidget *parent, const QString &title, const QString &question)
{
    return askYesOrNo(parent, title, question);
}

QString QtUserDialogs::askPicturePath(QWidget *parent, const QString &proposedName, double zoom, double *scale,
                                      bool *overlay)
{
    // Qt's own file dialog, so that the scale of a PNG can be chosen in it.
    QFileDialog dialog(parent, Texts::tr("Save picture"), QDir::home().filePath(proposedName));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({Texts::tr("PNG image (*.png)"), Texts::tr("SVG drawing (*.svg)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    auto *scales = new QComboBox(&dialog);
    scales->setAccessibleName(Texts::tr("Scale of a PNG"));
    scales->addItem(Texts::tr("As shown (\u00d7%1)").arg(numberLocale().toString(zoom)), zoom);
    for (int k = 1; k <= 4; ++k)
        scales->addItem(QStringLiteral("\u00d7%1").arg(k), double(k));
    auto *withOverlay = new QCheckBox(Texts::tr("Include the scale and &time"), &dialog);
    withOverlay->setObjectName(QLatin1String(names::pictureOverlay));
    withOverlay->setChecked(*overlay);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        const int row = grid->rowCount();
        auto *label = new QLabel(Texts::tr("S&cale:"), &dialog);
        label->setBuddy(scales);
        grid->addWidget(label, row, 0);
        grid->addWidget(scales, row, 1);
        grid->addWidget(withOverlay, row + 1, 1);
    }
    QObject::connect(&dialog, &QFileDialog::filterSelected, scales, [&dialog, scales](const QString &filter) {
        scales->setEnabled(filter.contains(QLatin1String("png")));
        dialog.setDefaultSuffix(filter.contains(QLatin1String("png")) ? QStringLiteral("png") : QStringLiteral("svg"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    *scale = scales->currentData().toDouble();
    *overlay = withOverlay->isChecked();
    return dialog.selectedFiles().first();
}

bool QtUserDialogs::askMovie(QWidget *parent, const MovieProposal &proposal, MovieChoice *choice)
{
    MovieDialog dialog(proposal, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *choice = dialog.choice();
    return true;
}

void QtUserDialogs::warn(QWidget *parent, const QString &title, const QString &text)
{
    showWarning(parent, title, text);
}

} // namespace quivrel
