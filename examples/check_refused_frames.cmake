# Runs a program with ARGUMENTS and each frame count below that is no whole number from 1 to 1,000,000,000,
# and fails unless every run ends in failure with the usage line, before it draws anything.
foreach(count "1e3" "2x" "3.7" "+4" " 4" "0x10" "0" "-5" "1000000001" "99999999999")
  file(REMOVE ${PICTURE})
  execute_process(
    COMMAND ${PROGRAM} --headless --frames ${count} --picture ${PICTURE} ${ARGUMENTS}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors
    TIMEOUT 60)
  if(status EQUAL 0)
    message(FATAL_ERROR "--frames '${count}' was taken.")
  endif()
  if(NOT errors MATCHES "usage: ")
    message(FATAL_ERROR "--frames '${count}' failed with ${status} but without the usage line:\n${errors}")
  endif()
  if(EXISTS ${PICTURE})
    message(FATAL_ERROR "--frames '${count}' still drew ${PICTURE}.")
  endif()
endforeach()
