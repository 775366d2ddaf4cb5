# SPDX-License-Identifier: MIT
# Builds the compressed help file tamsel.qch and the collection tamsel.qhc
# from the pages, with no time of the build inside them:
#   cmake -DQHELPGENERATOR=tool -DSTAMP=quorvane-helpstamp -DRELEASE_DATE=yyyy-MM-dd
#         -DPAGES=help-folder -DOUT=output-folder -P generate.cmake
foreach(var QHELPGENERATOR STAMP RELEASE_DATE PAGES OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "generate.cmake needs -D${var}=...")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}")
  endif()
endfunction()

file(MAKE_DIRECTORY "${OUT}")
run("${QHELPGENERATOR}" -s "${PAGES}/tamsel.qhp" -o "${OUT}/tamsel.qch")
# The collection project names tamsel.qch by a relative path, so it is run
# from a copy beside the generated help file.
file(COPY_FILE "${PAGES}/tamsel.qhcp" "${OUT}/tamsel.qhcp")
file(REMOVE "${OUT}/tamsel.qhc")
run("${QHELPGENERATOR}" -s "${OUT}/tamsel.qhcp" -o "${OUT}/tamsel.qhc")
file(REMOVE "${OUT}/tamsel.qhcp")
run("${STAMP}" "${OUT}/tamsel.qhc" "${RELEASE_DATE}")
