# 32-bit x86 Linux, built and run on a 64-bit machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)

# The kernels of some virtual machines cannot start 32-bit programs. There the tests run under QEMU.
execute_process(COMMAND /lib/ld-linux.so.2 --version RESULT_VARIABLE cannot_start OUTPUT_QUIET ERROR_QUIET)
if(cannot_start)
  # With AVX2 emulated by QEMU 7.2, Mesa filters textures wrongly.
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 -cpu max,-avx2)
endif()
