# SPDX-License-Identifier: MIT
# The logo's PNG sizes, rendered at build time for the window icon and the
# installed icons. The logo's "%" is text in Arial, so the pixels depend on
# the font that fontconfig hands out for it; the system's choice changes
# with whatever fonts the build machine happens to have (a build without
# the test packages has other fonts than one with them). The renderer
# therefore sees one font file only, Liberation Sans Bold (Arial's metrics),
# through a fontconfig setup of its own: no system rules, no user folders
# and a cache in the build folder.
find_file(QUORVANE_LOGO_FONT LiberationSans-Bold.ttf
          PATHS /usr/share/fonts/truetype/liberation /usr/share/fonts/liberation-sans /usr/share/fonts/liberation
                /usr/share/fonts/TTF
          NO_DEFAULT_PATH
          DOC "The font file the logo's text is rendered with (Liberation Sans Bold)")
if(NOT QUORVANE_LOGO_FONT)
  message(FATAL_ERROR "LiberationSans-Bold.ttf not found: the logo's icons are rendered with it. "
                      "Install fonts-liberation, or name the file with -DQUORVANE_LOGO_FONT=...")
endif()

set(_quorvane_logo_fonts "${CMAKE_BINARY_DIR}/logo-font")
file(MAKE_DIRECTORY "${_quorvane_logo_fonts}/font")
configure_file("${QUORVANE_LOGO_FONT}" "${_quorvane_logo_fonts}/font/logo.ttf" COPYONLY)
file(CONFIGURE OUTPUT "${_quorvane_logo_fonts}/fonts.conf" CONTENT [[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>@_quorvane_logo_fonts@/font</dir>
  <cachedir>@_quorvane_logo_fonts@/cache</cachedir>
</fontconfig>
]] @ONLY)

# Renders LOGO at SIZE x SIZE pixels into OUT.png, with the logo's font only.
function(quorvane_render_logo logo size out)
  get_filename_component(_dir "${out}" DIRECTORY)
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_dir}"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "FONTCONFIG_FILE=${_quorvane_logo_fonts}/fonts.conf"
            $<TARGET_FILE:quorvane-rendericon> "${logo}" ${size} "${out}"
    DEPENDS quorvane-rendericon "${logo}" "${_quorvane_logo_fonts}/fonts.conf" "${_quorvane_logo_fonts}/font/logo.ttf"
    COMMENT "Rendering the logo at ${size}x${size}"
    VERBATIM)
endfunction()
