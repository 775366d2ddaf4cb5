# SPDX-License-Identifier: MIT
# The help files as the build makes them come out byte for byte the same
# from two runs a second apart, and from two time zones with the same
# SOURCE_DATE_EPOCH (as POSIX rules, which need no time zone files: UTC and
# fourteen hours east of it), and SOURCE_DATE_EPOCH changes them.
#   cmake -DGENERATE=help/generate.cmake -DWORK=dir (and generate.cmake's
#         own -D settings) -P check-help-reproducible.cmake
file(REMOVE_RECURSE "${WORK}")

function(generate out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN}
                          ${CMAKE_COMMAND} -DQHELPGENERATOR=${QHELPGENERATOR} -DSTAMP=${STAMP}
                          -DRELEASE_DATE=${RELEASE_DATE} -DPAGES=${PAGES} -DOUT=${WORK}/${out}
                          -P ${GENERATE}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "generating the help into ${out} failed")
  endif()
endfunction()

function(same a b expected)
  foreach(file tamsel.qch tamsel.qhc)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${a}/${file}" "${WORK}/${b}/${file}"
                    RESULT_VARIABLE differ)
    if(expected AND differ)
      message(FATAL_ERROR "${file} differs between the runs ${a} and ${b}")
    endif()
    if(NOT expected AND NOT differ AND file STREQUAL "tamsel.qhc")
      message(FATAL_ERROR "${file} of ${b} ignores SOURCE_DATE_EPOCH")
    endif()
  endforeach()
endfunction()

generate(first --unset=SOURCE_DATE_EPOCH)
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
generate(second --unset=SOURCE_DATE_EPOCH)
same(first second TRUE)
generate(dated SOURCE_DATE_EPOCH=86400 TZ=UTC0)
same(first dated FALSE)
generate(dated-east SOURCE_DATE_EPOCH=86400 TZ=EAST-14)
same(dated dated-east TRUE)
file(REMOVE_RECURSE "${WORK}")
message(STATUS "The help files are reproducible")
