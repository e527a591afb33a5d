# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# quivrel_render_icon(SIZE PNG): a rule that renders the scalable program icon, quivrel.svg, to PNG
# at SIZE × SIZE pixels.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(quivrel_render_icon size png)
  set(svg ${PROJECT_SOURCE_DIR}/resources/quivrel.svg)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
    DEPENDS ${svg}
    VERBATIM)
endfunction()
