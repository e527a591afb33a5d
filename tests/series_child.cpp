// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A PNG series under way in the folder argv[1], then the end argv[2] names: "signal" waits for
// one, "exit" leaves as the toolkit does when the display is lost (exit), "end" as the program's
// own end does (endProcess). Says "under way" on stdout once two frames are made.
#include "cli/program_start.h"
#include "movies/movie_encoder.h"

#include <QImage>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const auto encoder = quivrel::makeMovieEncoder(quivrel::MovieFormat::PngSeries);
    QImage frame(QSize(40, 20), QImage::Format_RGB32);
    frame.fill(Qt::white);
    QString error;
    if (!encoder->begin({.path = QString::fromLocal8Bit(argv[1]), .size = frame.size()}, &error)
        || !encoder->addFrame(frame, frame.rect(), &error) || !encoder->addFrame(frame, QRect(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 3;
    }
    std::puts("under way");
    std::fflush(stdout);
    if (std::strcmp(argv[2], "exit") == 0)
        std::exit(1);
    if (std::strcmp(argv[2], "end") == 0)
        quivrel::endProcess(1);
    for (;;)
        ::pause();
}
