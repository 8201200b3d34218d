# Fails when LIBRARY needs anything but OpenGL and the runtimes that every system has.
cmake_minimum_required(VERSION 3.21)

if(LIBRARY MATCHES "\\.dll$")
  set(allowed "^(opengl32|kernel32|msvcrt|ucrtbase|api-ms-win-crt-.*)\\.dll$")
else()
  set(allowed "^(libgl|libstdc\\+\\+|libgcc_s|libm|libc|ld-linux.*)\\.so")
endif()

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "(NEEDED|DLL Name:) +[^\n]+" needed "${listing}")
if(NOT needed)
  message(FATAL_ERROR "Found no dependency at all in what ${OBJDUMP} says of ${LIBRARY}")
endif()

list(TRANSFORM needed REPLACE ".* " "")
list(TRANSFORM needed TOLOWER)
list(FILTER needed EXCLUDE REGEX "${allowed}")
if(needed)
  message(FATAL_ERROR "${LIBRARY} also needs: ${needed}")
endif()
