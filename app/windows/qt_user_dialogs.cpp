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
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace quivrel {

namespace {
// The context of this file's texts for the translators.
struct Texts {
    // Gives this plain struct a static tr() under the context quivrel::UserDialogs. Translations
    // are looked up by context and text, so another context name would no longer find them.
    Q_DECLARE_TR_FUNCTIONS(quivrel::UserDialogs)
};
} // namespace

PictureDialogTexts pictureDialogTexts()
{
    // The order is that of the struct's members. The %1 in the fourth text stays open, because the
    // zoom is known only to the caller.
    return {Texts::tr("Save picture"), Texts::tr("S&cale:"), Texts::tr("Scale of a PNG"), Texts::tr("As shown (\u00d7%1)"),
            Texts::tr("Include the scale and &time")};
}

void QtUserDialogs::inform(QWidget *parent, const QString &title, const QString &text)
{
    showExplanation(parent, title, text);
}

bool QtUserDialogs::ask(QWidget *parent, const QString &title, const QString &question)
{
    return askYesOrNo(parent, title, question);
}

// Returns the path chosen, or an empty string on Cancel; then *scale, *overlay and the remembered
// choices stay as they were. *overlay is also read, for the check box's first state, while *scale
// is only written. The folder is shared with askMovie() through m_movie.
QString QtUserDialogs::askPicturePath(QWidget *parent, const QString &proposedName, double zoom, double *scale,
                                      bool *overlay)
{
    const QString folder = m_movie.folder.isEmpty() ? QDir::homePath() : m_movie.folder;
    // The name carries the scale of a PNG when it is not x1; an SVG has none.
    const double proposedScale = m_pictureScale > 0.0 ? m_pictureScale : zoom;
    // Only the last suffix is replaced. With a zoom of 1.5 and no remembered scale, "a.png" is
    // proposed as "a-x1.5.png"; at a scale of 1 it stays "a.png", and after an SVG it becomes
    // "a.svg".
    QString name = QFileInfo(proposedName).completeBaseName();
    if (m_pictureSvg)
        name += QStringLiteral(".svg");
    else
        name += (proposedScale != 1.0 ? QStringLiteral("-x%1").arg(proposedScale) : QString()) + QStringLiteral(".png");
    // Qt's own file dialog, so that the scale of a PNG can be chosen in it.
    const PictureDialogTexts texts = pictureDialogTexts();
    QFileDialog dialog(parent, texts.title, QDir(folder).filePath(name));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString png = Texts::tr("PNG image (*.png)");
    const QString svg = Texts::tr("SVG drawing (*.svg)");
    dialog.setNameFilters({png, svg});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    auto *scales = new QComboBox(&dialog);
    scales->setAccessibleName(texts.scaleName);
    // Index 0 is the zoom shown. Each entry carries its factor as data, so the result does not
    // depend on how the label is written.
    scales->addItem(texts.asShown.arg(numberLocale().toString(zoom)), zoom);
    for (int k = 1; k <= 4; ++k)
        scales->addItem(QStringLiteral("\u00d7%1").arg(k), double(k));
    // findData() gives the first match, or -1. A remembered 2 at a zoom of 2 matches index 0 and
    // leaves "As shown" selected, which is the same scale.
    if (m_pictureScale > 0.0 && scales->findData(m_pictureScale) > 0)
        scales->setCurrentIndex(scales->findData(m_pictureScale));
    auto *withOverlay = new QCheckBox(texts.overlay, &dialog);
    withOverlay->setObjectName(QLatin1String(names::pictureOverlay));
    withOverlay->setChecked(*overlay);
    // Qt's own dialog lays its widgets out in a grid, so the new rows go below its last one.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        const int row = grid->rowCount();
        auto *label = new QLabel(texts.scaleLabel, &dialog);
        label->setBuddy(scales);
        grid->addWidget(label, row, 0);
        grid->addWidget(scales, row, 1);
        grid->addWidget(withOverlay, row + 1, 1);
    }
    // The test is case-sensitive and reads the translated filter, so a translation has to keep
    // "*.png" in it. The scale is greyed for an SVG.
    auto takeFilter = [&dialog, scales](const QString &filter) {
        scales->setEnabled(filter.contains(QLatin1String("png")));
        dialog.setDefaultSuffix(filter.contains(QLatin1String("png")) ? QStringLiteral("png") : QStringLiteral("svg"));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, scales, takeFilter);
    if (m_pictureSvg) {
        // filterSelected tells only of the user's choice, not of selectNameFilter(), so
        // takeFilter() is called by hand.
        dialog.selectNameFilter(svg);
        takeFilter(svg);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().first();
    *scale = scales->currentData().toDouble();
    *overlay = withOverlay->isChecked();
    // "As shown" stays "as shown" at another zoom; a scale chosen stays chosen.
    m_pictureScale = scales->currentIndex() == 0 ? 0.0 : *scale;
    // The path decides, not the filter: a name typed with .SVG counts as an SVG.
    m_pictureSvg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    m_movie.folder = QFileInfo(path).absolutePath();
    return path;
}

bool QtUserDialogs::askMovie(QWidget *parent, const MovieProposal &proposal, MovieChoice *choice)
{
    MovieDialog dialog(proposal, m_movie, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *choice = dialog.choice();
    // Kept only after the dialog was accepted; a cancelled one leaves the folder and choices as
    // they were.
    m_movie = dialog.memory();
    return true;
}

void QtUserDialogs::warn(QWidget *parent, const QString &title, const QString &text)
{
    showWarning(parent, title, text);
}

} // namespace quivrel
