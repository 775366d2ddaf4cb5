# SPDX-License-Identifier: MIT
# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE). For
# the source package it fills the folder CPack packs with the tree of the
# commit checked out, as `git archive` gives it, and has SourceTarball.cmake
# write the packed file again, reproducibly.
if(NOT CPACK_INSTALLED_DIRECTORIES STREQUAL "${CPACK_QUORVANE_SOURCE_STAGE};/")
  return()
endif()
find_program(_git git)
if(_git)
  # The checkout's own top, not a repository that merely holds the tree
  # somewhere below its own.
  execute_process(COMMAND "${_git}" -C "${CPACK_QUORVANE_SOURCE_DIR}" rev-parse --show-toplevel
                  OUTPUT_VARIABLE _top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  file(REAL_PATH "${CPACK_QUORVANE_SOURCE_DIR}" _source)
endif()
if(NOT _git OR NOT _top STREQUAL _source)
  message(FATAL_ERROR "${CPACK_QUORVANE_SOURCE_DIR} is not a git checkout: the source package holds "
                      "the tracked files of a commit, which only git knows")
endif()
execute_process(COMMAND "${_git}" -C "${CPACK_QUORVANE_SOURCE_DIR}" status --porcelain --untracked-files=no
                OUTPUT_VARIABLE _changed)
if(_changed)
  message(WARNING "The source package holds the last commit, without the changes not yet committed:\n${_changed}")
endif()
file(REMOVE_RECURSE "${CPACK_QUORVANE_SOURCE_STAGE}")
file(MAKE_DIRECTORY "${CPACK_QUORVANE_SOURCE_STAGE}")
execute_process(COMMAND "${_git}" -C "${CPACK_QUORVANE_SOURCE_DIR}" archive --format=tar HEAD
                COMMAND tar -x -C "${CPACK_QUORVANE_SOURCE_STAGE}"
                RESULTS_VARIABLE _results)
if(NOT _results STREQUAL "0;0")
  message(FATAL_ERROR "git archive of ${CPACK_QUORVANE_SOURCE_DIR} failed (${_results})")
endif()
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/SourceTarball.cmake")
