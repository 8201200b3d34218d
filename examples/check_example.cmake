# Runs an example without a window, and fails unless it succeeds, writes its picture and prints a line that
# matches EXPECTED.
file(REMOVE ${PICTURE})
execute_process(
  COMMAND ${PROGRAM} --headless --frames ${FRAMES} --picture ${PICTURE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The example failed with ${status}.")
endif()
if(NOT EXISTS ${PICTURE})
  message(FATAL_ERROR "The example wrote no ${PICTURE}.")
endif()
if(NOT output MATCHES "${EXPECTED}")
  message(FATAL_ERROR "The example printed no line that matches ${EXPECTED}.")
endif()
