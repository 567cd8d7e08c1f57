#pragma once

#include "engine/render/gl/program.h"

namespace lanista::gl {

// Every mesh: lit, or as a silhouette for shadows and outlines.
extern const ShaderSource kSurfaceShader;
// Heights from 0 to 16 metres, as brightness.
extern const ShaderSource kHeightShader;
extern const ShaderSource kSkyShader;
extern const ShaderSource kCloudShader;
// Particles, glows and the shade under feet.
extern const ShaderSource kSpotShader;
extern const ShaderSource kUiShader;
extern const ShaderSource kBlurShader;
extern const ShaderSource kOutlineShader;

}  // namespace lanista::gl
