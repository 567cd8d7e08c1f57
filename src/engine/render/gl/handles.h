#pragma once

#include <cstddef>
#include <iterator>

#include <GLES3/gl3.h>

namespace lanista::gl {

// The texture units that the samplers of the same names read.
enum TextureUnit { kPictureUnit, kFarShadowUnit, kNearShadowUnit, kSkyCoverUnit };

// Owns one OpenGL object. The context must outlive it.
template <auto Create, auto Delete>
class Handle {
 public:
  Handle() { Create(1, &id_); }
  ~Handle() { Delete(1, &id_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

template <class List>
void Fill(GLenum target, const Buffer& buffer, const List& items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(std::size(items) * sizeof(*std::data(items))), std::data(items), usage);
}

inline const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Reads an attribute from the bound array buffer. Bytes arrive in the shader as 0 to 1, packed directions
// as -1 to 1.
inline void Attribute(GLuint index, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(index);
  const bool scaled = type == GL_UNSIGNED_BYTE || type == GL_INT_2_10_10_10_REV;
  glVertexAttribPointer(index, count, type, scaled, GLsizei(stride), Offset(offset));
}

// Gives the bound texture smooth filtering and clamped edges.
inline void SetSampling(GLint shrinking = GL_LINEAR) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace lanista::gl
