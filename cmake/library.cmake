set(OpenGL_GL_PREFERENCE LEGACY)
find_package(OpenGL REQUIRED)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)

file(GLOB_RECURSE engine_sources CONFIGURE_DEPENDS src/*.cpp)
file(GLOB command_sources CONFIGURE_DEPENDS src/core/commands/*.cpp)
list(FILTER engine_sources EXCLUDE REGEX "/src/core/commands/")

# Everything behind the commands. Unit tests link it directly.
add_library(veltrim_engine STATIC ${engine_sources})
target_include_directories(veltrim_engine PUBLIC src)
target_include_directories(veltrim_engine SYSTEM PRIVATE ${STB_INCLUDE_DIR})
target_link_libraries(veltrim_engine PUBLIC OpenGL::GL)

add_library(veltrim SHARED ${command_sources})
add_library(Veltrim::Veltrim ALIAS veltrim)
target_include_directories(veltrim PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
target_link_libraries(veltrim PRIVATE veltrim_engine)
target_link_options(veltrim PRIVATE "LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map")

math(EXPR pointer_bits "${CMAKE_SIZEOF_VOID_P} * 8")
set_target_properties(veltrim PROPERTIES OUTPUT_NAME veltrim-${pointer_bits})
set_target_properties(veltrim veltrim_engine PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
