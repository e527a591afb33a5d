# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# quivrel_sources_zip(TARGET ZIP): the target TARGET, built with everything, writes ZIP, the archive
# of the sources the programs name: the files of cmake/distributed_files.cmake, as they are in this
# tree, whether a git checkout, a tarball or an unpacked SOURCES.ZIP. It is written again only when
# a listed file changes.
include(${CMAKE_CURRENT_LIST_DIR}/distributed_files.cmake)
foreach(path IN LISTS QUIVREL_DISTRIBUTED_FILES)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
    message(FATAL_ERROR "cmake/distributed_files.cmake lists ${path}, which is not in the source tree")
  endif()
endforeach()
list(JOIN QUIVREL_DISTRIBUTED_FILES "\n" listed)
# Written only when the list changes, so that it does not remake the archive by itself.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/distributed_files.txt CONTENT "${listed}\n")

function(quivrel_sources_zip target zip)
  list(TRANSFORM QUIVREL_DISTRIBUTED_FILES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE paths)
  set(script ${PROJECT_SOURCE_DIR}/cmake/make_sources_zip.cmake)
  add_custom_command(
    OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${PROJECT_SOURCE_DIR} -D LIST=${PROJECT_BINARY_DIR}/distributed_files.txt
            -D STAGING=${CMAKE_CURRENT_BINARY_DIR}/${target} -D OUTPUT=${zip} -P ${script}
    DEPENDS ${paths} ${PROJECT_BINARY_DIR}/distributed_files.txt ${script}
    COMMENT "Writing ${zip}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${zip})
endfunction()
