// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The objectNames of the windows, their controls and the timers, written once. The tests, screen
// readers and Qt's own tools find the controls by these names; the C++ code names them by role.
namespace quivrel::names {

// The working window.
inline constexpr char mainWindow[] = "Quivrel";
inline constexpr const char *exampleButtons[] = {"exo1", "exo2", "exo3", "exo4"};
inline constexpr char stopButton[] = "bPause";
inline constexpr char continueButton[] = "continue";
inline constexpr char quitButton[] = "Commande1";
inline constexpr char aboutButton[] = "babout";
inline constexpr char surface[] = "dessin";
inline constexpr char captionLeft[] = "legende";
inline constexpr char captionRight[] = "legende2";
inline constexpr char timeLabel[] = "temps";
// The speed when it is not x1, under the time label; a short notice ("Copied") over the drawing.
inline constexpr char speedLabel[] = "speedLabel";
inline constexpr char notice[] = "notice";

// On the drawing surface: the note on the sources, the legend's strokes and their labels, and the
// labels that mark the obstacle (example 1 uses the first, examples 3 and 4 the second, example 2
// the third).
inline constexpr char sourcesNote[] = "Etiquette1";
inline constexpr char initialStroke[] = "Ligne1";
inline constexpr char initialLegend[] = "Etiquette2";
inline constexpr char motionStroke[] = "Ligne2";
inline constexpr char motionLegend[] = "Etiquette4";
inline constexpr char obstacleStroke[] = "Ligne3";
inline constexpr char obstacleLegend[] = "Etiquette5";
// The free string's stroke and label, beside the legend while the free string is drawn.
inline constexpr char freeStroke[] = "freeStroke";
inline constexpr char freeLegend[] = "freeLegend";
inline constexpr const char *obstacleLabels[] = {"obst1", "obst2", "obst3"};

// The timers of the working window: the title screen's ten seconds, the read-me's last ten seconds
// before the end, and one animation timer for each example.
inline constexpr char startupTimer[] = "Mindeb";
inline constexpr char quitTimer[] = "minabout";
inline constexpr const char *animationTimers[] = {"minuterie1", "Minuterie2", "Minuterie3", "Minuterie4"};

// The title screen, also the window of the About button.
inline constexpr char aboutWindow[] = "About";
inline constexpr char aboutTitleFrame[] = "Forme1";
inline constexpr char aboutInnerFrame[] = "Forme2";
inline constexpr char aboutIcon[] = "Dessin1";
inline constexpr char aboutTitle[] = "Etiquette1";
inline constexpr char aboutSubtitle[] = "Etiquette2";
inline constexpr char aboutAuthors[] = "Etiquette3";
inline constexpr char aboutLaboratory[] = "Etiquette7";
inline constexpr char aboutEmail[] = "Etiquette4";
inline constexpr char aboutDesigner[] = "Etiquette5";
inline constexpr char aboutDesignerAddress[] = "Etiquette6";
inline constexpr char aboutOkButton[] = "Commande1";

// The read-me window.
inline constexpr char readmeWindow[] = "lisezmoi";
inline constexpr char readmeText[] = "lisez";
inline constexpr char readmeOkButton[] = "Commande1";

// The dialog of "Export movie…" and the progress of the movie under way.
inline constexpr char movieDialog[] = "movieDialog";
inline constexpr char moviePeriod[] = "moviePeriod";
inline constexpr char movieRange[] = "movieRange";
inline constexpr char movieFirstFrame[] = "movieFirstFrame";
inline constexpr char movieLastFrame[] = "movieLastFrame";
inline constexpr char movieScale[] = "movieScale";
inline constexpr char movieSpeed[] = "movieSpeed";
inline constexpr char movieFormat[] = "movieFormat";
inline constexpr char moviePath[] = "moviePath";
inline constexpr char movieBrowse[] = "movieBrowse";
inline constexpr char movieSummary[] = "movieSummary";
inline constexpr char movieOverlay[] = "movieOverlay";
inline constexpr char pictureOverlay[] = "pictureOverlay";
inline constexpr char movieProgress[] = "movieProgress";
inline constexpr char movieProgressLabel[] = "movieProgressLabel";
inline constexpr char movieProgressBar[] = "movieProgressBar";

} // namespace quivrel::names
