/*
 * Counts the GL objects that are alive by asking about every name up to some way past a newly made
 * one. The results are for the current context, which has to exist before any call.
 */
#include "support/gl_queries.h"

namespace {

/// GL cannot list its names. Drivers count them up or fill the gaps, so none lies far beyond a new one.
template <class Exists>
std::vector<GLuint> NamesUpTo(GLuint new_name, Exists exists) {
  std::vector<GLuint> names;
  // Starts at 1, as 0 is never an object. If the new name is 5, it asks about 1 to 1004.
  for (GLuint name = 1; name < new_name + 1000; ++name) {
    if (exists(name)) names.push_back(name);
  }
  return names;
}

template <class Generate, class Delete, class Exists>
std::vector<GLuint> Live(Generate generate, Delete remove, Exists exists) {
  GLuint name = 0;
  // The probe is deleted before the search, so it does not count itself.
  generate(1, &name);
  remove(1, &name);
  return NamesUpTo(name, exists);
}

}  // namespace

std::vector<GLuint> LiveBuffers() { return Live(glGenBuffers, glDeleteBuffers, glIsBuffer); }

int CountGlTextures() { return static_cast<int>(Live(glGenTextures, glDeleteTextures, glIsTexture).size()); }

int CountGlObjects() {
  const GLuint program = glCreateProgram();
  glDeleteProgram(program);
  // Programs and shaders share one set of names in GL, so the program's name is the limit for
  // both.
  const std::size_t others = LiveBuffers().size() + NamesUpTo(program, glIsProgram).size() +
                             NamesUpTo(program, glIsShader).size() +
                             Live(glGenFramebuffers, glDeleteFramebuffers, glIsFramebuffer).size() +
                             Live(glGenRenderbuffers, glDeleteRenderbuffers, glIsRenderbuffer).size();
  return CountGlTextures() + static_cast<int>(others);
}
