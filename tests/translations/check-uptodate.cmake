# SPDX-License-Identifier: MIT
# Runs lupdate over the sources into copies of the translation files: a text
# added to the sources shows as unfinished, one removed from them as
# vanished, so the committed files must already hold every text, translated.
#   cmake -DLUPDATE=... -DSOURCES_LIST=... -DOPTIONS=... -DWORK=... -DTS_FILES=a.ts;b.ts -P check-uptodate.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(_failed)
foreach(_ts IN LISTS TS_FILES)
  get_filename_component(_name "${_ts}" NAME)
  file(COPY "${_ts}" DESTINATION "${WORK}")
  execute_process(COMMAND "${LUPDATE}" "@${SOURCES_LIST}" ${OPTIONS} -ts "${WORK}/${_name}"
                  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${_name}: ${_out}${_err}")
  endif()
  file(READ "${WORK}/${_name}" _text)
  foreach(_mark unfinished vanished obsolete)
    string(REGEX MATCHALL "type=\"${_mark}\"" _found "${_text}")
    list(LENGTH _found _count)
    if(_count GREATER 0)
      list(APPEND _failed "${_name}: ${_count} ${_mark}")
    endif()
  endforeach()
endforeach()
if(_failed)
  string(REPLACE ";" "\n  " _failed "${_failed}")
  message(FATAL_ERROR "translation files out of date with the sources "
                      "(cmake --build build --target update_translations, then translate):\n  ${_failed}")
endif()
message(STATUS "translation files hold every text of the sources, translated")
