#include "core/gl/batch.h"

#include "core/gl/state.h"

namespace veltrim::gl {
namespace {

struct Arrays {
  Known<GLuint> array_buffer, index_buffer;
  Known<Array> positions, normals, colors;
} known;

/// Returns whether the array is on, and so needs its pointer.
bool SwitchArray(GLenum kind, const Array& array) {
  if (!array) {
    glDisableClientState(kind);
    return false;
  }
  glEnableClientState(kind);
  BindArrayBuffer(array.buffer);
  return true;
}

void SetPositions(const Array& array) {
  if (known.positions.Becomes(array) && SwitchArray(GL_VERTEX_ARRAY, array)) {
    glVertexPointer(array.components, GL_FLOAT, array.stride, array.data);
  }
}

void SetNormals(const Array& array) {
  if (!known.normals.Becomes(array)) return;
  if (SwitchArray(GL_NORMAL_ARRAY, array)) {
    glNormalPointer(GL_FLOAT, array.stride, array.data);
  } else {
    glNormal3f(0, 0, 1);
  }
}

void SetColors(const Array& array) {
  if (known.colors.Becomes(array) && SwitchArray(GL_COLOR_ARRAY, array)) {
    glColorPointer(array.components, GL_FLOAT, array.stride, array.data);
  }
  // Drawing from a colour array leaves the current colour undefined.
  if (array) detail::state.color.Forget();
}

}  // namespace

void BindArrayBuffer(GLuint buffer) {
  if (known.array_buffer.Becomes(buffer) && features.buffers) glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void BindIndexBuffer(GLuint buffer) {
  if (known.index_buffer.Becomes(buffer) && features.buffers) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
}

void DrawBatch(const Batch& batch, bool with_colors) {
  if (batch.empty()) return;
  SetPositions(batch.positions);
  SetNormals(batch.normals);
  SetColors(with_colors ? batch.colors : Array{});
  if (batch.index_type == GL_NONE) {
    glDrawArrays(batch.mode, 0, batch.vertex_count);
  } else {
    BindIndexBuffer(batch.index_buffer);
    // The range saves the driver a scan of the indices when an array is in client memory.
    glDrawRangeElements(batch.mode, 0, batch.vertex_count - 1, batch.index_count, batch.index_type,
                        batch.indices);
  }
}

void detail::ForgetArrays() { known = {}; }

void detail::ReleaseArrays() {
  SetNormals({});
  SetColors({});
  // The vertex array stays on, as Graphics3D left it, but points at nothing of ours.
  SetPositions(Array::InMemory(nullptr, 3));
  BindArrayBuffer(0);
  BindIndexBuffer(0);
}

}  // namespace veltrim::gl
