#pragma once

#include <string>

#include "engine/render/gl/handles.h"

namespace lanista::gl {

struct ShaderSource {
  const char* vertex;
  const char* fragment;
  // Put before each stage: what both use.
  const char* shared = "";
};

class Program {
 public:
  // The prelude goes before both stages. Throws with the driver's message.
  Program(const ShaderSource& source, const std::string& prelude);
  ~Program() { glDeleteProgram(id_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint Attach(GLenum stage, const std::string& text) const;

  GLuint id_ = glCreateProgram();
};

}  // namespace lanista::gl
