# SPDX-License-Identifier: MIT
# The Debian package: `cpack -G DEB` in the build folder, after a build.
# Each folder installs its own files with GNUInstallDirs paths; the package
# takes whatever `cmake --install` would put under the prefix.

# The program looks for its help in ../share/quorvane beside its own folder,
# which holds wherever the prefix is as long as bin and share sit side by side.
file(RELATIVE_PATH _quorvane_help_from_bin "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/quorvane")
if(NOT _quorvane_help_from_bin STREQUAL "../share/quorvane")
  message(FATAL_ERROR "The installed program would not find its help: it looks in ../share/quorvane "
                      "from its own folder, but CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR put the help "
                      "at ${_quorvane_help_from_bin} from there. Keep them at bin and share.")
endif()

set(QUORVANE_PACKAGE_MAINTAINER "Brindlecote Software <${QUORVANE_SUPPORT_EMAIL}>"
    CACHE STRING "Maintainer field of the Debian package: a name and an e-mail address")

set(CPACK_PACKAGE_NAME "quorvane")
set(CPACK_PACKAGE_VENDOR "Brindlecote Software")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${QUORVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVANE_HOME_URL}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "quorvane")
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)
# Directories in the package are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORVANE_HOME_URL}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long text only: CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvane answers a loan question for a range of values at once. Enter a loan
amount, a term, an annual interest rate and, in some modes, a monthly
payment, and the window shows a table of eleven values of one quantity down,
seven of another across, and the 77 results between them.
.
It works out the monthly payment, the loan amount, the interest rate or the
term in months, and prints the table as a one-page chart. The command
quorvane-table prints the same tables as text, TSV or CSV.")

# dpkg-shlibdeps sees the libraries the programs link. It cannot see what Qt
# loads at run time: the SQLite driver that the help engine opens its
# collection with, and the certificate store that HTTPS to the product page
# is checked against. The windows are laid out for Arial's metrics, which
# Liberation Sans shares; without it text is clipped. The links and e-mail
# addresses open through xdg-open, and Qt's own dialogs speak the user's
# language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, ca-certificates, fonts-liberation, libssl3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")

# The licence and the Debian changelog in the package's doc folder, as
# Debian requires of every package. The changelog's newest entry must name
# the version being packaged.
set(_quorvane_doc "${CMAKE_BINARY_DIR}/doc")
file(STRINGS "${CMAKE_SOURCE_DIR}/dist/debian/changelog" _quorvane_changelog_top LIMIT_COUNT 1)
set(_quorvane_deb_version "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
if(NOT _quorvane_changelog_top MATCHES "^quorvane \\(${_quorvane_deb_version}\\) ")
  message(FATAL_ERROR "dist/debian/changelog starts '${_quorvane_changelog_top}': "
                      "give it an entry for ${_quorvane_deb_version} first")
endif()
# The licence text below its copyright line, as a paragraph of the copyright
# file: every line indented, blank lines written " .".
file(READ "${CMAKE_SOURCE_DIR}/LICENSE" _license_text)
string(REGEX REPLACE "^.*Copyright[^\n]*\n" "" _license_text "${_license_text}")
string(STRIP "${_license_text}" _license_text)
string(REPLACE "\n" "\n " _license_text " ${_license_text}")
string(REPLACE "\n \n" "\n .\n" _license_text "${_license_text}")
configure_file("${CMAKE_SOURCE_DIR}/dist/debian/copyright.in" "${_quorvane_doc}/copyright" @ONLY)
add_custom_command(OUTPUT "${_quorvane_doc}/changelog.Debian.gz"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/dist/debian/changelog" "${_quorvane_doc}/changelog.Debian"
  COMMAND "${QUORVANE_GZIP}" -9nf "${_quorvane_doc}/changelog.Debian"
  DEPENDS "${CMAKE_SOURCE_DIR}/dist/debian/changelog"
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(quorvane_package_docs ALL DEPENDS "${_quorvane_doc}/changelog.Debian.gz")
install(FILES "${_quorvane_doc}/copyright" "${_quorvane_doc}/changelog.Debian.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# `cpack --config CPackSourceConfig.cmake`: the tree without build folders.
# CPack matches the patterns against absolute paths, so each is anchored at
# the source folder: a checkout inside a folder named build-something keeps
# its files.
set(CPACK_SOURCE_GENERATOR "TGZ")
# CPack reads the patterns back from a CMake file: each backslash twice.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\\\\\1" _quorvane_source_pattern "${CMAKE_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${_quorvane_source_pattern}/\\\\.git/"
    "^${_quorvane_source_pattern}/build[^/]*/"
    "^${_quorvane_source_pattern}/cmake-build-[^/]*/"
    "\\\\.user$")

include(CPack)
