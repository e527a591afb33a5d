// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/surface_content.h"

#include "drawing/scale_overlay.h"

#include "drawing_surface.h"
#include "example_table.h"
#include "drawing/line_widget.h"
#include "drawing/object_names.h"
#include "drawing/window_style.h"

#include <QCoreApplication>
#include <QLabel>

namespace quivrel {

namespace {
// Labels on the drawing surface hide whatever is drawn under them.
QLabel *makeSurfaceLabel(QWidget *parent, const char *name, QRect geometry, const QString &text, const QFont &font,
                         const QColor &colour)
{
    QLabel *label = makeFixedLabel(parent, name, geometry, text, font, colour, Qt::AlignLeft);
    // A QLabel paints no background of its own, so without this white fill the drawing would show
    // through between the letters.
    setBackground(label, Qt::white);
    return label;
}

const QColor darkRed{128, 0, 0};
} // namespace

// The labels are the main window's, and so are their texts for the translators.
std::array<QLabel *, 3> addSurfaceLabels(DrawingSurface *surface)
{
    // Sizes are in points: at 96 dots per inch 8.25 points make 11 pixels and the obstacle labels'
    // 12 points make 16, which their boxes of 17 and 25 pixels have to hold.
    const QFont arial = uiFont(8.25, false);
    const QFont arialBig = uiFont(12, true);
    // A free function has no tr(), so the translation context is written out in full here and
    // below. It has to stay the same as the catalogues' context, or the text falls back to
    // English.
    makeSurfaceLabel(surface, names::sourcesNote, fromTwips(0, 0, 4710, 255),
                     QCoreApplication::translate("quivrel::MainWindow",
                                                 "Source files of this program are in \"SOURCES.ZIP\""),
                     arial, Qt::black);
    // fromTwips only makes rectangles, so the strokes divide by 15 themselves: the point is (5,
    // 265) and the length 16.
    auto *initialStroke =
        new LineWidget(surface, QPoint(75 / 15, 3975 / 15), 240 / 15, QColor(0, 0, 255), 1, Qt::DotLine);
    initialStroke->setObjectName(QLatin1String(names::initialStroke));
    // The box covers y 258 to 273, which puts the stroke at y 265 near its middle. Moving a stroke
    // or its label means moving the other too.
    makeSurfaceLabel(surface, names::initialLegend, fromTwips(510, 3870, 1275, 240),
                     QCoreApplication::translate("quivrel::MainWindow", "Initial position"), arial, Qt::black);
    auto *motionStroke = new LineWidget(surface, QPoint(60 / 15, 4200 / 15), 240 / 15, Qt::black, 1, Qt::SolidLine);
    motionStroke->setObjectName(QLatin1String(names::motionStroke));
    makeSurfaceLabel(surface, names::motionLegend, fromTwips(510, 4110, 1410, 255),
                     QCoreApplication::translate("quivrel::MainWindow", "Running animation"), arial, Qt::black);
    auto *obstacleStroke =
        new LineWidget(surface, QPoint(60 / 15, 4425 / 15), 240 / 15, QColor(255, 0, 0), 2, Qt::SolidLine);
    obstacleStroke->setObjectName(QLatin1String(names::obstacleStroke));
    makeSurfaceLabel(surface, names::obstacleLegend, fromTwips(510, 4335, 960, 240),
                     QCoreApplication::translate("quivrel::MainWindow", "Obstacle"), arial, Qt::black);
    // In a second column, on the running animation's line: the column's foot is the picture's.
    auto *freeStroke = new LineWidget(surface, QPoint(2040 / 15, 4200 / 15), 240 / 15,
                                      QColor::fromRgb(DrawingSurface::freeColour), 1, Qt::SolidLine);
    // showFreeStringLegend finds this stroke and its label again by object name, so both names
    // have to be set here.
    freeStroke->setObjectName(QLatin1String(names::freeStroke));
    // In pixels the box starts at (166, 274), the same top as the running animation's label, whose
    // y is 4110 twips too.
    QLabel *freeLabel = makeSurfaceLabel(surface, names::freeLegend, fromTwips(2490, 4110, 1410, 255),
                                         QCoreApplication::translate("quivrel::MainWindow", "Free string"), arial, Qt::black);
    // An explicit hide() lasts when the surface itself is shown later; without it the entry would
    // appear together with its parent.
    freeStroke->hide();
    freeLabel->hide();
    // The order here is the order of names::obstacleLabels and of the numbers showObstacleLabel
    // compares with. In pixels the corners are (304, 200), (104, 208) and (104, 240), each box 73
    // wide.
    const QRect obstacleGeometry[] = {fromTwips(4560, 3000, 1095, 375), fromTwips(1560, 3120, 1095, 255),
                                      fromTwips(1560, 3600, 1095, 255)};
    std::array<QLabel *, 3> obstacleLabels{};
    // The returned array sets the count, so a larger one needs as many geometries and names.
    for (int k = 0; k < int(obstacleLabels.size()); ++k) {
        obstacleLabels[k] = makeSurfaceLabel(surface, names::obstacleLabels[k], obstacleGeometry[k],
                                             QCoreApplication::translate("quivrel::MainWindow", "Obstacle"),
                                             arialBig, darkRed);
        obstacleLabels[k]->hide();
    }
    // The surface is the labels' parent and deletes them: the caller gets plain pointers that are
    // good only as long as the surface lives.
    return obstacleLabels;
}

// Every label is set on each call, so nothing depends on which one was visible before. A value of
// obstacleLabel outside 0 to 2 matches no index and leaves all three hidden.
void showObstacleLabel(const std::array<QLabel *, 3> &labels, const ExampleDescription &example)
{
    for (int k = 0; k < int(labels.size()); ++k)
        labels[k]->setVisible(k == int(example.obstacleLabel));
}

// Needs a surface that addSurfaceLabels has already filled: the two lookups by name are used
// without a null check.
void showFreeStringLegend(DrawingSurface *surface, bool shown)
{
    for (const char *name : {names::freeStroke, names::freeLegend})
        surface->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly)->setVisible(shown);
    // Looked up by type alone, and a surface without an overlay is accepted. The overlay is told
    // last, when both parts of the entry already have their new visibility.
    if (auto *overlay = surface->findChild<ScaleOverlay *>(QString(), Qt::FindDirectChildrenOnly))
        overlay->notesChanged();
}

} // namespace quivrel
