# All of this is scoped to our directory: a project that adds Veltrim as a subdirectory sees none of it.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)

if(PROJECT_IS_TOP_LEVEL)
  set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
  if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Debug, Release, RelWithDebInfo or MinSizeRel" FORCE)
  endif()
endif()

add_compile_options(-Wall -Wextra -Wshadow)
# No fused multiply-add, so that every target computes the same floats.
add_compile_options(-ffp-contract=off -fno-math-errno)

if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "86")
  # The x87 unit keeps more digits than a float has, so its results would differ from the 64-bit build's.
  add_compile_options(-msse2 -mfpmath=sse)
  add_compile_definitions(_FILE_OFFSET_BITS=64)
endif()

if(MINGW)
  # No compiler runtime to ship, and programs start because they lie beside the DLL.
  add_link_options(-static)
  if(PROJECT_IS_TOP_LEVEL)
    set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  endif()
endif()

if(VELTRIM_WERROR)
  add_compile_options(-Werror)
endif()

if(VELTRIM_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -O1 -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS VELTRIM_SANITIZE)
  add_link_options(${sanitizers})
endif()

if(VELTRIM_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # A handle is one type in veltrim.h and another inside the library, so each callback would count as a wrong call.
  add_compile_options(-fno-sanitize=function)
endif()

if(VELTRIM_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link -gline-tables-only)
endif()
