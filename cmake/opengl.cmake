# The target veltrim_opengl: whatever it takes to call OpenGL 3.2 on this system.
set(OpenGL_GL_PREFERENCE LEGACY)
find_package(OpenGL REQUIRED)

if(NOT WIN32)
  add_library(veltrim_opengl INTERFACE)
  target_link_libraries(veltrim_opengl INTERFACE OpenGL::GL)
  return()
endif()

# opengl32.dll stops at OpenGL 1.1. The rest comes through a loader that glad generates, offline.
find_program(GLAD_PROGRAM glad NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(glad_dir ${PROJECT_BINARY_DIR}/glad)
add_custom_command(
  OUTPUT ${glad_dir}/src/gl.c ${glad_dir}/include/glad/gl.h
  COMMAND ${GLAD_PROGRAM} --quiet --reproducible --api gl:compatibility=3.2
          --extensions GL_ARB_framebuffer_object --out-path ${glad_dir} c --loader
  COMMENT "Generating the OpenGL loader"
  VERBATIM)

add_library(veltrim_opengl STATIC ${glad_dir}/src/gl.c)
target_compile_options(veltrim_opengl PRIVATE -w)
target_include_directories(veltrim_opengl SYSTEM PUBLIC ${glad_dir}/include)
target_link_libraries(veltrim_opengl PUBLIC OpenGL::GL)
