# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes OUTPUT, a zip archive of the files named in LIST (one path a line, from SOURCE_DIR) under
# the folder quivrel/, by way of a copy in STAGING.
#   cmake -D SOURCE_DIR=… -D LIST=… -D STAGING=… -D OUTPUT=… -P make_sources_zip.cmake
file(STRINGS ${LIST} paths)
file(REMOVE_RECURSE ${STAGING})
set(entries)
foreach(path IN LISTS paths)
  get_filename_component(folder ${STAGING}/quivrel/${path} DIRECTORY)
  file(COPY ${SOURCE_DIR}/${path} DESTINATION ${folder})
  list(APPEND entries quivrel/${path})
endforeach()
list(JOIN entries "\n" entries)
file(WRITE ${STAGING}/entries "${entries}\n")
file(REMOVE ${OUTPUT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${OUTPUT} --format=zip --files-from=entries
  WORKING_DIRECTORY ${STAGING}
  COMMAND_ERROR_IS_FATAL ANY)
