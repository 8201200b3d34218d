/*
 * A move-only owner calls the static Generate and Delete of its Kind, so a new sort of GL object
 * needs just those two functions and an alias. Zero stands for no object yet.
 */
#pragma once

#include <utility>

#include "core/gl/gl.h"

namespace veltrim::gl {

/// Owns the name of one GL object. The name is made on first use, so an unused one never calls GL.
template <class Kind>
class Name {
 public:
  Name() = default;
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  // The old name passes to the other side and is deleted when that object dies. Moving onto itself
  // changes nothing.
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  // Deleting is a GL call, so an object with a name needs its context current here too.
  ~Name() {
    if (id_) Kind::Delete(id_);
  }

  GLuint Get() {
    if (!id_) Kind::Generate(id_);
    return id_;
  }
  bool Exists() const { return id_ != 0; }

 private:
  GLuint id_ = 0;
};

struct TextureKind {
  static void Generate(GLuint& id) { glGenTextures(1, &id); }
  static void Delete(GLuint id) { glDeleteTextures(1, &id); }
};
struct BufferKind {
  static void Generate(GLuint& id) { glGenBuffers(1, &id); }
  static void Delete(GLuint id) { glDeleteBuffers(1, &id); }
};
struct FramebufferKind {
  static void Generate(GLuint& id) { glGenFramebuffers(1, &id); }
  static void Delete(GLuint id) { glDeleteFramebuffers(1, &id); }
};
struct RenderbufferKind {
  static void Generate(GLuint& id) { glGenRenderbuffers(1, &id); }
  static void Delete(GLuint id) { glDeleteRenderbuffers(1, &id); }
};

using TextureName = Name<TextureKind>;
using BufferName = Name<BufferKind>;
using FramebufferName = Name<FramebufferKind>;
using RenderbufferName = Name<RenderbufferKind>;

}  // namespace veltrim::gl
