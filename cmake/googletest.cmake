set(VELTRIM_GOOGLETEST_SOURCES "" CACHE PATH "GoogleTest's source tree, where no built copy fits the target")

if(VELTRIM_GOOGLETEST_SOURCES)
  set(gtest_dir ${VELTRIM_GOOGLETEST_SOURCES}/googletest)
  add_library(veltrim_gtest STATIC ${gtest_dir}/src/gtest-all.cc ${gtest_dir}/src/gtest_main.cc)
  add_library(GTest::gtest_main ALIAS veltrim_gtest)
  target_compile_options(veltrim_gtest PRIVATE -w)
  target_include_directories(veltrim_gtest SYSTEM PUBLIC ${gtest_dir}/include PRIVATE ${gtest_dir})
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Tells ctest about a GoogleTest program: case by case, or in a few shards where an emulator makes each start slow.
function(veltrim_add_suite suite)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    gtest_discover_tests(${suite} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    return()
  endif()
  foreach(shard RANGE 3)
    add_test(NAME ${suite}.Shard${shard} COMMAND ${suite} --gtest_brief=1)
    set_tests_properties(${suite}.Shard${shard} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=4;GTEST_SHARD_INDEX=${shard}"
      TIMEOUT 900)
  endforeach()
endfunction()
