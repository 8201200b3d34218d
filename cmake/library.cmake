# stb is only headers, so the build machine's copy serves the cross builds too.
find_path(STB_INCLUDE_DIR stb_image.h PATHS /usr/include PATH_SUFFIXES stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)

file(GLOB_RECURSE engine_sources CONFIGURE_DEPENDS src/*.cpp)
file(GLOB command_sources CONFIGURE_DEPENDS src/core/commands/*.cpp)
list(FILTER engine_sources EXCLUDE REGEX "/src/core/commands/")

# Everything behind the commands. Unit tests link it directly.
add_library(veltrim_engine STATIC ${engine_sources})
target_include_directories(veltrim_engine PUBLIC src)
target_include_directories(veltrim_engine SYSTEM PRIVATE ${STB_INCLUDE_DIR})
target_link_libraries(veltrim_engine PUBLIC veltrim_opengl)

add_library(veltrim SHARED ${command_sources})
add_library(Veltrim::Veltrim ALIAS veltrim)
target_include_directories(veltrim PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
target_link_libraries(veltrim PRIVATE veltrim_engine)
set_target_properties(veltrim veltrim_engine PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
# Each function and loop of the library starts on a fresh line of code. Otherwise an edit in one file moves
# where the frame's hot loops in others fall, and with it their cost by up to a tenth.
foreach(target veltrim veltrim_engine)
  target_compile_options(${target} PRIVATE -falign-functions=64 -falign-loops=32)
endforeach()

math(EXPR pointer_bits "${CMAKE_SIZEOF_VOID_P} * 8")
set_target_properties(veltrim PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
if(WIN32)
  set_target_properties(veltrim PROPERTIES OUTPUT_NAME Veltrim-${pointer_bits} PREFIX "")
else()
  set(export_list ${CMAKE_CURRENT_LIST_DIR}/exports.map)
  set_target_properties(veltrim PROPERTIES OUTPUT_NAME veltrim-${pointer_bits} LINK_DEPENDS ${export_list})
  target_link_options(veltrim PRIVATE "LINKER:--version-script=${export_list}")
endif()
