# SPDX-License-Identifier: MIT
# Runs quorvane-table --mode rates --format tsv in the C locale and compares
# its output and exit status with the golden file.
set(ENV{LC_ALL} C)
execute_process(COMMAND ${TOOL} --mode rates --format tsv
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${GOLDEN} expected)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "status ${status}\nstderr: ${err}\nstdout:\n${out}")
endif()
