#include "engine/render/gl/shaders.h"

namespace lanista::gl {

// Each pixel is lit by the lamps or, where it is cheaper, by the nearest one and each corner by the rest.
constexpr const char* kShared = R"(
#ifdef LAMPS
#ifdef PIXEL_LAMPS
#define CORNER_LAMPS
#else
#define PIXEL_LAMPS LAMPS
#endif
vec3 Lamplight(vec3 fromEye, vec3 facing, int first, int end) {
  vec3 sum = vec3(0.0);
  for (int i = first; i < end; ++i) {
    vec3 toLamp = lampPlaces[i].xyz - fromEye;
    float squared = dot(toLamp, toLamp);
    float reach = max(1.0 - squared * lampPlaces[i].w, 0.0);
    // How far it is turned toward the lamp, times the distance, which the one division takes out again.
    float away = sqrt(squared + 0.01);
    float turned = max(dot(facing, toLamp) * 0.75 + away * 0.25, 0.0);
    sum += lampLights[i].rgb * (reach * reach * turned / (away * (1.0 + squared * lampPlaces[i].w * 7.0)));
  }
  return sum;
}
#endif
)";

// Faces are flat, so the vertex stage works out a colour in the shade and what the sun adds to it, and all
// that is left for a pixel is to weigh them.
const ShaderSource kSurfaceShader{.vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
// Two bones, the blend between them, and the glow.
layout(location = 3) in vec4 binding;
#ifdef INSTANCED
layout(location = 4) in mat3x4 model;
layout(location = 7) in vec4 tint;
#endif
#ifdef SKINNED
uniform mat3x4 bones[32];
#endif

#ifndef SILHOUETTE
out mediump vec4 inShade;
// The sky cover is looked up at fromEye.w and farPlace.w, and compared with sunGain.w.
out mediump vec4 sunGain;
out vec4 fromEye, farPlace;
#endif
#ifdef NEAR_SHADOW
out vec3 nearPlace;
#endif
// How far the sky's cover dims the shade, beside the normal where lamps need it.
#ifdef LAMPS
out mediump vec3 albedo;
// A figure's faces bend, and their normals with them, whether posed here or before.
out mediump vec4 facing;
#elif !defined(SILHOUETTE)
flat out mediump float dimming;
#endif
#ifdef CORNER_LAMPS
out mediump vec3 cornerLamplight;
#endif
#ifdef TEXTURED
out vec2 uv;
#endif

// From linear light to the screen, rolling the brightest tones off instead of clipping them.
vec3 Develop(vec3 light) {
  vec3 over = max(light - 0.7, 0.0);
  return sqrt(min(light, 0.7) + over / (1.0 + over * 3.0));
}

void main() {
  vec3 p = position;
  vec3 n = normal;
  vec4 paint = color;
#ifdef SKINNED
  mat3x4 skin = bones[int(binding.x * 255.0 + 0.5)] * (1.0 - binding.z) +
                bones[int(binding.y * 255.0 + 0.5)] * binding.z;
  p = vec4(p, 1.0) * skin;
  n = vec4(n, 0.0) * skin;
#endif
#ifdef INSTANCED
  p = vec4(p, 1.0) * model;
  vec3 squaredScale = model[0].xyz * model[0].xyz + model[1].xyz * model[1].xyz + model[2].xyz * model[2].xyz;
  n = normalize(vec4(n / squaredScale, 0.0) * model);
  paint *= tint;
#endif
#ifdef CROWD
  float beat = fract(binding.x * 157.6 + model[0].w * 1.37 + model[2].w * 2.11);
  float zest = 0.55 + 0.45 * sin(time * 0.9 + beat * 40.0);
  p.y += abs(sin(time * (3.5 + beat * 2.5) + beat * 20.0)) * 0.16 * zest;
#endif
  gl_Position = viewProjection * vec4(p, 1.0);

#ifndef SILHOUETTE
  float towardSun = dot(n, toSun);
  // The sky is brighter on the sun's side, which keeps the faces of a shaded thing apart.
  vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (1.0 + 0.16 * towardSun + 0.1 * n.x * n.x);
  float sun = smoothstep(0.0, 0.12, towardSun) * (0.22 + 0.78 * towardSun);
  vec3 linear = paint.rgb * paint.rgb;
  inShade = vec4(mix(Develop(linear * ambient), paint.rgb, binding.w), paint.a);
  // The sun drowns some of the sky's blue, so the shade can be light without bleaching what is lit.
  vec3 sunny = ambient * (1.0 - 0.32 * sunLight.r * sun) + sunLight * sun;
  vec3 beside = p + n * vec3(0.7, 0.1, 0.7);
  vec2 cover = coverPlace.xy + beside.xz * coverPlace.z;
  sunGain = vec4(mix(Develop(linear * sunny), paint.rgb, binding.w) - inShade.rgb, max(beside.y, 0.1));
  float dims = 0.33 * (1.0 - binding.w);
#ifdef LAMPS
  facing = vec4(n, dims);
#else
  dimming = dims;
#endif
  fromEye = vec4(p - eye, cover.x);
  // Looking shadows up a little off the surface keeps it from shading itself.
  farPlace = vec4((toFarShadow * vec4(p + n * farTexel, 1.0)).xyz, cover.y);
#endif
#ifdef NEAR_SHADOW
  nearPlace = (toNearShadow * vec4(p + n * nearTexel, 1.0)).xyz;
#endif
#ifdef LAMPS
  albedo = linear * (1.0 - binding.w);
#endif
#ifdef CORNER_LAMPS
  cornerLamplight = Lamplight(fromEye.xyz, n, PIXEL_LAMPS, LAMPS);
#endif
#ifdef TEXTURED
  uv = 0.5 - position.xy;
#endif
}
)",
                                  .fragment = R"(
out mediump vec4 pixel;

#ifdef SILHOUETTE
void main() { pixel = vec4(1.0); }
#else

uniform highp sampler2DShadow farShadow;
uniform mediump sampler2D skyCover;
in mediump vec4 inShade;
in mediump vec4 sunGain;
in vec4 fromEye, farPlace;

// 1 well inside a shadow map, falling to 0 at its rim.
float Inside(vec3 place) {
  vec2 fromMiddle = abs(place.xy - 0.5);
  return clamp((0.5 - max(fromMiddle.x, fromMiddle.y)) * 16.0, 0.0, 1.0);
}

#ifdef NEAR_SHADOW
uniform highp sampler2DShadow nearShadow;
in vec3 nearPlace;

float NearTap(float x, float y) { return texture(nearShadow, nearPlace + vec3(x, y, 0.0) * nearStep); }
#endif

float Sunshine() {
  float sun = mix(1.0, texture(farShadow, farPlace.xyz), Inside(farPlace.xyz));
#if defined(SOFT_SHADOW)
  float near = (NearTap(-0.9, 0.4) + NearTap(0.4, 0.9) + NearTap(0.9, -0.4) + NearTap(-0.4, -0.9)) * 0.25;
  sun = mix(sun, near, Inside(nearPlace));
#elif defined(NEAR_SHADOW)
  sun = mix(sun, NearTap(0.0, 0.0), Inside(nearPlace));
#endif
  return sun;
}

#ifdef LAMPS
in mediump vec3 albedo;
in mediump vec4 facing;
#define DIMMING facing.w
#else
flat in mediump float dimming;
#define DIMMING dimming
#endif
#ifdef CORNER_LAMPS
in mediump vec3 cornerLamplight;
#endif

#ifdef TEXTURED
uniform mediump sampler2D picture;
in vec2 uv;
#endif

#ifdef WATER
// A smooth wave from -1 to 1, much cheaper than a sine.
vec4 Wave(vec4 turns) {
  vec4 saw = abs(fract(turns) * 2.0 - 1.0);
  return saw * saw * (6.0 - 4.0 * saw) - 1.0;
}

vec3 Water(vec3 body, float sun, float distance) {
  vec2 at = fromEye.xz + eye.xz;
  vec4 swell = Wave(at.x * vec4(0.047, -0.071, 0.13, -0.017) + at.y * vec4(0.083, 0.053, -0.029, 0.031) +
                    time * vec4(0.11, 0.09, 0.13, 0.05));
  vec4 chop = Wave(at.x * vec4(0.23, -0.31, 0.57, -0.13) + at.y * vec4(0.41, 0.37, 0.19, 0.83) +
                   swell * 0.33 + time * vec4(0.27, -0.21, 0.33, 0.4));
  // Ripples smaller than a pixel would only shimmer.
  float calm = 1.0 / (1.0 + distance * distance * 0.0004);
  vec2 slope = (chop.xy + chop.zw * 0.6) * 0.05 * calm + (swell.xy + swell.wz) * 0.02 * sqrt(calm);
  vec3 mirrored = reflect(fromEye.xyz / distance, normalize(vec3(slope.x, 1.0, slope.y)));
  float grazing = 1.0 - abs(mirrored.y);
  grazing *= grazing;
  vec3 sky = mix(zenith, horizon, grazing * 0.7);
  vec3 water = mix(body * (1.0 + slope.x + slope.y), sky, 0.06 + 0.42 * grazing * grazing);
  float crest = smoothstep(2.35, 2.6, chop.x + chop.y + chop.w * 0.6 + swell.z * 0.4) * calm;
  float glitter = smoothstep(0.988, 0.996, dot(mirrored, toSun)) * sun;
  return mix(water, horizon, crest * 0.45) + sqrt(sunLight) * glitter * 0.6;
}
#endif

void main() {
  float sun = Sunshine();
  float distance = length(fromEye.xyz);
  vec3 underCover = vec3(fromEye.w, farPlace.w, sunGain.w);
  float overhead = max(texture(skyCover, underCover.xy).r * 16.0 - underCover.z, 0.0) * Inside(underCover);
  float cover = overhead / (overhead + 1.4);
  mediump vec3 shade = inShade.rgb * (1.0 - cover * DIMMING);
  mediump vec4 paint = vec4(shade + sunGain.rgb * sun, inShade.a);
#ifdef LAMPS
  vec3 lamplight = Lamplight(fromEye.xyz, facing.xyz, 0, PIXEL_LAMPS);
#ifdef CORNER_LAMPS
  lamplight += cornerLamplight;
#endif
  lamplight *= mix(lampStrength, 1.0, smoothstep(0.4, 0.75, cover) * (1.0 - sun * 0.7));
  paint.rgb = sqrt(paint.rgb * paint.rgb + albedo * lamplight / (1.0 + 0.6 * lamplight.r));
#endif
#ifdef WATER
  paint.rgb = Water(paint.rgb, sun, distance);
#endif
#ifdef TEXTURED
  mediump vec4 texel = texture(picture, uv);
  paint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
  // The air is clear close by, so that the street keeps its colours.
  float depth = max(distance - 12.0, 0.0);
  pixel = vec4(mix(paint.rgb, horizon, depth / (depth + hazeDistance)) * paint.a, paint.a);
}
#endif
)",
                                  .shared = kShared};

}  // namespace lanista::gl
