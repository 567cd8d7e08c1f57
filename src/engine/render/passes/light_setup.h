#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/passes/view.h"

namespace lanista::passes {

// The four channels, from 0 to 1.
inline Vec4 Channels(Color color) { return Vec4(color.r, color.g, color.b, color.a) / 255.0F; }
// Squaring is close enough to the sRGB curve, and a root undoes it cheaply.
inline Vec3 Linear(Color color) { return Vec3(Channels(color) * Channels(color)); }

// The camera, the sun and the sky as the shaders take them.
gl::FrameUniforms DescribeFrame(World& world, const View& view);
// The time that the shaders take, which moves what hops and ripples.
float ShaderTime(const World& world);
// Enters the point lights that matter most to the view, and returns the shader features they need.
uint32_t ChooseLamps(World& world, const View& view, gl::FrameUniforms& uniforms);

}  // namespace lanista::passes
