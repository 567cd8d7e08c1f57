/*
 * Compiles two shader stages behind one common head and links them into a GL program, throwing the
 * first line of the driver's log if either step fails. A finished Program is left current, with
 * its shadow and sky samplers already tied to their fixed texture units.
 */
#include "engine/render/gl/program.h"

#include <stdexcept>

namespace lanista::gl {
namespace {

[[noreturn]] void Fail(GLuint id, decltype(glGetShaderInfoLog) readLog) {
  char log[512] = "";
  readLog(id, sizeof log, nullptr, log);
  const std::string text = log;
  throw std::runtime_error("the graphics driver refused a shader: " + text.substr(0, text.find('\n')));
}

}  // namespace

Program::Program(const ShaderSource& source, const std::string& prelude) {
  // GLSL ES accepts #version only at the very start, so the prelude has to come after it.
  const std::string head =
      "#version 300 es\nprecision highp float;\nprecision highp int;\n" + prelude + source.shared;
  const GLuint vertex = Attach(GL_VERTEX_SHADER, head + source.vertex);
  const GLuint fragment = Attach(GL_FRAGMENT_SHADER, head + source.fragment);
  glLinkProgram(id_);
  // Linked, the program needs its stages no more, and the driver may free what they were compiled to.
  glDetachShader(id_, vertex);
  glDetachShader(id_, fragment);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) Fail(id_, glGetProgramInfoLog);

  // glUniform1i writes to the program in use, so this comes first. A sampler that the program
  // lacks has location -1, which GL ignores.
  Use();
  glUniform1i(Uniform("farShadow"), kFarShadowUnit);
  glUniform1i(Uniform("nearShadow"), kNearShadowUnit);
  glUniform1i(Uniform("skyCover"), kSkyCoverUnit);
}

GLuint Program::Attach(GLenum stage, const std::string& text) const {
  const GLuint shader = glCreateShader(stage);
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  glAttachShader(id_, shader);
  // It lives on until it is detached.
  glDeleteShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) Fail(shader, glGetShaderInfoLog);
  return shader;
}

}  // namespace lanista::gl
