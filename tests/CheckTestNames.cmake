# Fails when a test name carries the raw bytes of a parameter (gtest's fallback when a case has
# neither a name generator nor a PrintTo): such names change from build to build, and with them
# ctest -R and --rerun-failed.
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD}")
endif()
string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" raw "${listing}")
if(raw)
  list(JOIN raw "\n" lines)
  message(FATAL_ERROR "test names with raw bytes; give the case a PrintTo or a name generator:\n${lines}")
endif()
