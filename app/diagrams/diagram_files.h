// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "diagram_data.h"
#include "pictures/output_file.h"

#include <QString>

#include <optional>

class QIODevice;

namespace quivrel {

struct SpaceTimePicture;

// The three diagrams written as PNG, SVG or CSV: the format is the file name's ending. Each file
// follows the rules of output_file.h: written whole or not at all, an existing file replaced only
// with force. BadInput: an ending other than .png, .svg or .csv, or X0 outside -0.5 .. 0.5.

std::optional<FileFormat> diagramFormatOf(const QString &path);

// The window's sizes, in pixels for PNG and user units for SVG.
inline constexpr int spaceTimeWidth = 900;
inline constexpr int spaceTimeHeight = 700;
inline constexpr int chartWidth = 900;
inline constexpr int chartHeight = 520;

// From an example alone: the numbers are computed first. error gets one line when it fails.
WriteResult writeSpaceTime(const ExampleDescription &example, const QString &path, bool force, QString *error,
                           bool characteristics = false);
WriteResult writeProbe(const ExampleDescription &example, double X0, const QString &path, bool force, QString *error);
WriteResult writeEnergy(const ExampleDescription &example, const QString &path, bool force, QString *error);

// From numbers already computed, as the window has them.
WriteResult writeSpaceTime(const SpaceTimePicture &picture, const QString &path, bool force, QString *error,
                            bool characteristics = false);
WriteResult writeProbe(const ExampleDescription &example, const ProbeSeries &probe, const QString &path, bool force,
                        QString *error);
WriteResult writeEnergy(const ExampleDescription &example, const EnergySeries &energy, const QString &path, bool force,
                         QString *error);

// The CSV tables. Space-time: a header "frame,t" and the abscissas, then a line a frame with its
// time and U at every abscissa. Probe: frame, t, U and the obstacle's height (empty where there is
// none). Energy: frame, t, E and E with twice the steps. Numbers in the shortest form that reads
// back to the same value.
QByteArray spaceTimeCsv(const SpaceTimeData &data);
QByteArray probeCsv(const ProbeSeries &probe);
QByteArray energyCsv(const EnergySeries &energy);
// An SVG file's font-family attributes replaced by a list that ends in CSS's generic sans-serif.
QByteArray withGenericFamilies(const QByteArray &svg);

bool isProbeAbscissa(double X0);

} // namespace quivrel
