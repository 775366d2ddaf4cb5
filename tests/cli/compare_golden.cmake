# SPDX-License-Identifier: MIT
# Runs TOOL with ARGS (one string, split as a shell would) in the C locale and
# compares its standard output byte for byte, and its exit status, with GOLDEN.
set(ENV{LC_ALL} C)
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${TOOL} ${args}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${GOLDEN} expected)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "status ${status}\nstderr: ${err}\nstdout:\n${out}")
endif()
