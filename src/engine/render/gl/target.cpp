/*
 * Keeps an offscreen framebuffer in step with the size and sample count asked for. Bind creates
 * the storage on first use, after Release, or when either value changes, so it has to run before
 * anything that copies, samples or names the framebuffer. The copies change the read and draw
 * bindings and do not put them back, so bind again before drawing.
 */
#include "engine/render/gl/target.h"

#include <stdexcept>

namespace lanista::gl {

void Target::Bind(Resolution size, int samples) {
  if (!storage_ || size != size_ || samples != samples_) {
    size_ = size;
    samples_ = samples;
    Allocate();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, storage_->framebuffer);
  glViewport(0, 0, size.width, size.height);
}

void Target::CopyTo(GLuint framebuffer, Resolution size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, storage_->framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Samples can be resolved only between equal rectangles, so a multisampled target must be copied
  // at its own size.
  glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT,
                    size == size_ ? GL_NEAREST : GL_LINEAR);
}

void Target::CopyDepthTo(const Target& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, storage_->framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.storage_->framebuffer);
  // GL allows only GL_NEAREST for depth, and both depth formats must match.
  glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
}

void Target::BindTexture(TextureUnit unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, storage_->texture);
  // Unit 0 becomes active again, so that later texture binds do not disturb another unit.
  glActiveTexture(GL_TEXTURE0);
}

void Target::Allocate() {
  // Texture storage from glTexStorage2D cannot be resized, so a change of size needs new objects.
  storage_.emplace();
  glBindFramebuffer(GL_FRAMEBUFFER, storage_->framebuffer);
  if (kind_ == kShadow) {
    AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
    // Makes a sampler2DShadow lookup return the result of a depth comparison. It relies on
    // AttachTexture leaving the texture bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  } else if (samples_ > 0) {
    AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, storage_->color);
  } else {
    AttachTexture(GL_COLOR_ATTACHMENT0, kind_ == kMask || kind_ == kMaskAndDepth ? GL_R8 : GL_RGBA8);
  }
  if (kind_ == kColorAndDepth || kind_ == kMaskAndDepth)
    AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, storage_->depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot draw a picture of this size");
  }
}

void Target::AttachTexture(GLenum attachment, GLenum format) const {
  glBindTexture(GL_TEXTURE_2D, storage_->texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size_.width, size_.height);
  SetSampling();
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, storage_->texture, 0);
}

void Target::AttachBuffer(GLenum attachment, GLenum format, GLuint buffer) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // Zero samples gives ordinary storage, so depth always matches the colour attachment's count, as
  // a complete framebuffer requires.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size_.width, size_.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace lanista::gl
