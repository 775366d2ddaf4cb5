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
# is checked against. The links and e-mail addresses open through xdg-open,
# and Qt's own dialogs speak the user's language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")

# `cpack --config CPackSourceConfig.cmake`: the tree without build folders.
set(CPACK_SOURCE_GENERATOR "TGZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/cmake-build-[^/]*/" "\\\\.user$")

include(CPack)
