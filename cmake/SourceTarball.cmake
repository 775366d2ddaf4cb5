# SPDX-License-Identifier: MIT
# Run by cpack once it has made the source package (CPACK_POST_BUILD_SCRIPTS,
# set by SourcePackage.cmake): writes quorvane-VERSION.tar.gz again, byte for
# byte reproducible. CPack's own archive has the order in which the file
# system lists the staged folder, the folders' times of extraction, modes
# after the packer's umask and the packing time in its gzip header. `git
# archive` lists the commit's tree in git's order, with the commit's time on
# every entry, owner root and the modes git records under a fixed umask;
# gzip -n leaves out the name and time. Settings that would change the bytes
# (line ends, the archive umask) are fixed for the run.
find_program(_git git REQUIRED)
find_program(_gzip gzip REQUIRED)
foreach(_file IN LISTS CPACK_PACKAGE_FILES)
  if(NOT _file MATCHES "/${CPACK_SOURCE_PACKAGE_FILE_NAME}\\.tar\\.gz$")
    message(FATAL_ERROR "The source package is ${CPACK_SOURCE_PACKAGE_FILE_NAME}.tar.gz, not ${_file}")
  endif()
  execute_process(COMMAND "${_git}" -C "${CPACK_QUORVANE_SOURCE_DIR}" -c core.autocrlf=false -c core.eol=lf
                          -c tar.umask=0022 archive --format=tar "--prefix=${CPACK_SOURCE_PACKAGE_FILE_NAME}/" HEAD
                  COMMAND "${_gzip}" -9n
                  OUTPUT_FILE "${_file}.new"
                  RESULTS_VARIABLE _results)
  if(NOT _results STREQUAL "0;0")
    file(REMOVE "${_file}.new")
    message(FATAL_ERROR "git archive of ${CPACK_QUORVANE_SOURCE_DIR} into ${_file} failed (${_results})")
  endif()
  file(RENAME "${_file}.new" "${_file}")
endforeach()
