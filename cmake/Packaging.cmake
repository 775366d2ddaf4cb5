# SPDX-License-Identifier: MIT
# The Debian package the quick way: `cpack -G DEB` in the build folder, after
# a build (dpkg-buildpackage with debian/ is the packager's way). Each folder
# installs its own files with GNUInstallDirs paths; the package takes
# whatever `cmake --install` would put under the prefix.

# The program looks for its help in ../share/quorvane beside its own folder,
# which holds wherever the prefix is as long as bin and share sit side by side.
file(RELATIVE_PATH _quorvane_help_from_bin "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/quorvane")
if(NOT _quorvane_help_from_bin STREQUAL "../share/quorvane")
  message(FATAL_ERROR "The installed program would not find its help: it looks in ../share/quorvane "
                      "from its own folder, but CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR put the help "
                      "at ${_quorvane_help_from_bin} from there. Keep them at bin and share.")
endif()

# debian/ is the package's description for both ways of building it:
# dpkg-buildpackage reads it, and CPack takes its fields from it here, so the
# two packages cannot drift apart. A field is one paragraph's value with its
# continuation lines (NAME of debian/control, PARAGRAPH 0 for the source, 1
# for the binary package).
file(READ "${CMAKE_SOURCE_DIR}/debian/control" _quorvane_control)
string(REGEX REPLACE "\n\n+" ";" _quorvane_paragraphs "${_quorvane_control}")
function(quorvane_control_field out paragraph name)
  list(GET _quorvane_paragraphs ${paragraph} _text)
  if(NOT _text MATCHES "(^|\n)${name}:([^\n]*(\n[ \t][^\n]*)*)")
    message(FATAL_ERROR "debian/control has no ${name} field in paragraph ${paragraph}")
  endif()
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
# A relation field as CPack wants it: the substitution variables left out
# (CPack runs dpkg-shlibdeps itself), one ", " between the packages.
function(quorvane_control_relations out paragraph name)
  quorvane_control_field(_value ${paragraph} ${name})
  string(REGEX REPLACE "[ \t\n]+" "" _value "${_value}")
  string(REPLACE "," ";" _value "${_value}")
  list(FILTER _value EXCLUDE REGEX "^(\\$\\{.*\\})?$")
  list(JOIN _value ", " _value)
  set(${out} "${_value}" PARENT_SCOPE)
endfunction()

quorvane_control_field(_maintainer 0 Maintainer)
string(STRIP "${_maintainer}" _maintainer)
quorvane_control_field(_section 0 Section)
string(STRIP "${_section}" _section)
quorvane_control_field(_priority 0 Priority)
string(STRIP "${_priority}" _priority)
quorvane_control_field(_homepage 0 Homepage)
string(STRIP "${_homepage}" _homepage)
if(NOT _homepage STREQUAL QUORVANE_HOME_URL)
  message(FATAL_ERROR "debian/control's Homepage is ${_homepage}, the program's home page ${QUORVANE_HOME_URL}")
endif()
quorvane_control_relations(_depends 1 Depends)
quorvane_control_relations(_recommends 1 Recommends)
# The summary on the Description line, the long text below it: each line
# indented by one space, which CPack adds again.
quorvane_control_field(_description 1 Description)
# (string(FIND) rather than a regular expression: REGEX REPLACE matches "^"
# again after each replacement.)
string(FIND "${_description}" "\n" _newline)
string(SUBSTRING "${_description}" 0 ${_newline} _summary)
string(STRIP "${_summary}" _summary)
string(SUBSTRING "${_description}" ${_newline} -1 _long_description)
string(REPLACE "\n " "\n" _long_description "${_long_description}")
string(STRIP "${_long_description}" _long_description)

set(CPACK_PACKAGE_NAME "quorvane")
set(CPACK_PACKAGE_VENDOR "Brindlecote Software")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${_maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${_summary}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVANE_HOME_URL}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "quorvane")
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)
# Directories in the package are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The version and release of the changelog's newest entry, which must name
# the version being built.
file(STRINGS "${CMAKE_SOURCE_DIR}/debian/changelog" _quorvane_changelog_top LIMIT_COUNT 1)
if(NOT _quorvane_changelog_top MATCHES "^quorvane \\(${PROJECT_VERSION}-([0-9]+)\\) ")
  message(FATAL_ERROR "debian/changelog starts '${_quorvane_changelog_top}': "
                      "give it an entry for ${PROJECT_VERSION} first")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_1})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${_maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION "${_section}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "${_priority}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${_homepage}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${_long_description}")

# dpkg-shlibdeps sees the libraries the programs link. It cannot see what Qt
# loads at run time: the SQLite driver that the help engine opens its
# collection with, the certificate store that HTTPS to the product page is
# checked against, and the fonts. The interface font is fontconfig's first
# sans-serif, DejaVu Sans, and the windows are laid out for Arial's metrics,
# which Liberation Sans shares; without the one, menus and help fall back to
# whatever font is left, without the other the texts are clipped. The links
# and e-mail addresses open through xdg-open, and Qt's own dialogs speak the
# user's language with Qt's translations. All of this is in debian/control.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_depends}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${_recommends}")

# The copyright file and the Debian changelog in the package's doc folder,
# as Debian requires of every package. They belong to the package, not to an
# install under a prefix: a component of their own that `cmake --install`
# (and so dh_auto_install) leaves out and CPack adds to its one package.
# dh_installdocs and dh_installchangelogs put the same files there in a
# dpkg-buildpackage build.
# The licence in debian/copyright is LICENSE's text, indented as the format
# wants it: every line by one space, blank lines written " .".
file(READ "${CMAKE_SOURCE_DIR}/LICENSE" _license_text)
string(REGEX REPLACE "^.*Copyright[^\n]*\n" "" _license_text "${_license_text}")
string(STRIP "${_license_text}" _license_text)
string(REPLACE "\n" "\n " _license_text " ${_license_text}")
string(REPLACE "\n \n" "\n .\n" _license_text "${_license_text}")
file(READ "${CMAKE_SOURCE_DIR}/debian/copyright" _copyright)
string(FIND "${_copyright}" "\nLicense: Expat\n${_license_text}\n" _license_at)
if(_license_at LESS 0)
  message(FATAL_ERROR "debian/copyright's Expat licence text is not LICENSE's")
endif()
set(_quorvane_doc "${CMAKE_BINARY_DIR}/doc")
add_custom_command(OUTPUT "${_quorvane_doc}/changelog.Debian.gz"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/debian/changelog" "${_quorvane_doc}/changelog.Debian"
  COMMAND "${QUORVANE_GZIP}" -9nf "${_quorvane_doc}/changelog.Debian"
  DEPENDS "${CMAKE_SOURCE_DIR}/debian/changelog"
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(quorvane_package_docs ALL DEPENDS "${_quorvane_doc}/changelog.Debian.gz")
install(FILES "${CMAKE_SOURCE_DIR}/debian/copyright" "${_quorvane_doc}/changelog.Debian.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT DebianDocs EXCLUDE_FROM_ALL)
set(CPACK_COMPONENTS_ALL Unspecified DebianDocs)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

# `cpack --config CPackSourceConfig.cmake`: quorvane-VERSION.tar.gz, the
# files of the commit checked out and nothing else, so that no build folder,
# key or editor file in the tree ships. CPack packs a folder that
# SourcePackage.cmake fills from `git archive` at packing time; outside a git
# checkout it stops, since the tracked files are not known there.
set(CPACK_SOURCE_GENERATOR "TGZ")
set(CPACK_SOURCE_PACKAGE_FILE_NAME "quorvane-${PROJECT_VERSION}")
set(CPACK_QUORVANE_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
set(CPACK_QUORVANE_SOURCE_STAGE "${CMAKE_BINARY_DIR}/source-package")
set(CPACK_SOURCE_INSTALLED_DIRECTORIES "${CPACK_QUORVANE_SOURCE_STAGE};/")
set(CPACK_SOURCE_IGNORE_FILES "")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_SOURCE_DIR}/cmake/SourcePackage.cmake")

include(CPack)
