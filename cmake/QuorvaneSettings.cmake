# SPDX-License-Identifier: MIT
# Fixed settings of the build: version texts, the maker's addresses and the
# product page. They land in the generated header quorvaneconfig.h.
set(QUORVANE_SITE "https://www.brindlecote.example" CACHE STRING "The maker's web site, without a trailing slash")
set(QUORVANE_HOME_URL "${QUORVANE_SITE}/" CACHE STRING "Home page opened by Internet > Home Page")
set(QUORVANE_SUGGEST_URL "${QUORVANE_SITE}/suggest.htm" CACHE STRING "Suggestion page")
set(QUORVANE_SUPPORT_EMAIL "support@brindlecote.example" CACHE STRING "Tech support e-mail address")
set(QUORVANE_SUGGEST_EMAIL "suggestions@brindlecote.example" CACHE STRING "Suggestion e-mail address")
set(QUORVANE_COMMENTS_EMAIL "comments@brindlecote.example" CACHE STRING "Comments address shown in the About box")
set(QUORVANE_COMMENTS_EMAIL_CAPTION "${QUORVANE_COMMENTS_EMAIL}" CACHE STRING "Comments address as the About box shows it")
set(QUORVANE_SITE_CAPTION "www.brindlecote.example" CACHE STRING "The maker's web address as the About box shows it")
set(QUORVANE_PRODUCT_PAGE_URL "${QUORVANE_SITE}/Tamsel/Tamsel.htm" CACHE STRING "Product page read by the Update Center")
set(QUORVANE_UPDATE_PUBLIC_KEY "" CACHE STRING "Ed25519 public key (base64 of the 32 raw bytes) that signs downloaded updates")
set(QUORVANE_SCREENSHOT_URL "${QUORVANE_SITE}/Tamsel/screenshot.png" CACHE STRING
    "Where the README's picture docs/screenshot.png is published, for the software centre's page")
set(QUORVANE_APP_ID "example.brindlecote.quorvane" CACHE STRING "Reverse-DNS id of the desktop entry, metadata, icon and window")

# This version's release: the date of its entry in the AppStream metadata
# and the moment written into the help collection unless SOURCE_DATE_EPOCH
# gives another. debian/changelog carries the same date.
set(QUORVANE_RELEASE_DATE "1999-02-15")

set(QUORVANE_CONFIG_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/quorvaneconfig.h.in" "${QUORVANE_CONFIG_DIR}/quorvaneconfig.h" @ONLY)
add_library(quorvane_config INTERFACE)
target_include_directories(quorvane_config INTERFACE "${QUORVANE_CONFIG_DIR}")

# One static library per folder. SOURCES names the folder's files, listed
# so that configuring never depends on what else lies in the folder; LINK
# names what they include from other libraries and Qt, and nothing more.
# The sources are also collected for the translations, which read the
# window's texts from them.
function(quorvane_folder_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  quorvane_translated_sources(${ARG_SOURCES})
endfunction()

# Adds files of the current folder to the sources lupdate reads.
function(quorvane_translated_sources)
  foreach(_file IN LISTS ARGN)
    if(_file MATCHES "\\.(cpp|h)$")
      set_property(GLOBAL APPEND PROPERTY QUORVANE_TRANSLATED_SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/${_file}")
    endif()
  endforeach()
endfunction()
