#pragma once

#include <optional>

#include "engine/core/display_settings.h"
#include "engine/render/gl/handles.h"

namespace lanista::gl {

// Somewhere to draw other than the window. Its storage is made anew when it is asked for another size.
class Target {
 public:
  // A mask has only the red channel.
  enum Kind { kColor, kColorAndDepth, kShadow, kMask, kMaskAndDepth };

  explicit Target(Kind kind = kColor) : kind_(kind) {}

  // Makes it the place drawn to. With samples it has no texture, and must be copied to be read.
  void Bind(Resolution size, int samples = 0);
  void CopyTo(GLuint framebuffer, Resolution size) const;
  // Into another of the same size; resolves samples.
  void CopyDepthTo(const Target& other) const;
  void BindTexture(TextureUnit unit) const;
  void Release() { storage_.reset(); }

  GLuint FramebufferId() const { return storage_->framebuffer; }

  Resolution Size() const { return size_; }

 private:
  struct Storage {
    Framebuffer framebuffer;
    Texture texture;
    Renderbuffer color;
    Renderbuffer depth;
  };

  void Allocate();
  void AttachTexture(GLenum attachment, GLenum format) const;
  void AttachBuffer(GLenum attachment, GLenum format, GLuint buffer) const;

  Kind kind_;
  std::optional<Storage> storage_;
  Resolution size_;
  int samples_ = 0;
};

}  // namespace lanista::gl
