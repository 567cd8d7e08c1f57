/*
 * Holds the GLSL for the passes other than lit mesh surfaces, as plain text that Program compiles.
 * Names used here without a declaration, such as viewProjection, toSun and horizon, must come from
 * the prelude, as must the defines that choose a variant, like STARS and TEXTURED. WarmUp matches
 * a source by its address, so pass these objects themselves and not copies.
 */
#include "engine/render/gl/shaders.h"

namespace lanista::gl {
namespace {

// Covers the screen with one triangle and no vertex buffer. Vertices 0, 1 and 2 get uv (0,0),
// (0,2) and (2,0), hence corners (-1,-1), (-1,3) and (3,-1), so uv runs from 0 to 1 over the
// visible part. The winding is clockwise, which GL's default culling setup would treat as a back
// face.
constexpr const char* kWholeScreen = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
  gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
}
)";

}  // namespace

// A height of 4 is written as 0.25, and the surface shader multiplies by 16 to get it back, so the
// two factors must change together. Positions are used as they are, without a model matrix.
const ShaderSource kHeightShader{.vertex = R"(
layout(location = 0) in vec3 position;
out float height;
void main() {
  height = position.y / 16.0;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)",
                                 .fragment = R"(
in float height;
out mediump vec4 pixel;
void main() { pixel = vec4(height); }
)"};

// The fourth power keeps the horizon colour low: at direction.y 0.5 the sky is already 94 percent
// zenith. Below the horizon high is 0, which removes glow and stars. The sun's disc ends where
// fromSun passes 0.00055 to 0.0007, about 2 degrees from its middle. A star's centre stays between
// 0.25 and 0.75 of its cell and its radius is 0.2, so no cell wall cuts it.
const ShaderSource kSkyShader{.vertex = R"(
uniform mat3 screenToRay;
out vec3 ray;
void main() {
  vec2 corner = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2) * 2.0 - 1.0;
  ray = screenToRay * vec3(corner, 1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
}
)",
                              .fragment = R"(
in vec3 ray;
out mediump vec4 pixel;

// Space is cut into cells, and a few of those that the dome passes through hold a star.
float Starlight(vec3 direction) {
  vec3 cell = floor(direction * 70.0);
  vec3 chance = fract(cell * vec3(0.1031, 0.1030, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yxx) * chance.zyx);
  float away = length(direction * 70.0 - cell - 0.25 - chance * 0.5);
  float twinkle = 0.6 + 0.8 * abs(fract(time * 0.3 + chance.z * 9.0) - 0.5);
  return step(0.7, fract(chance.x * 37.0)) * (1.0 - smoothstep(0.04, 0.2, away)) * twinkle;
}

void main() {
  vec3 direction = normalize(ray);
  float low = 1.0 - max(direction.y, 0.0);
  float high = 1.0 - low * low * low * low;
  vec3 sky = mix(horizon, zenith, high);
  float fromSun = 1.0 - dot(direction, toSun);
  vec3 sunColor = sqrt(sunLight);
  sky += sunColor * (0.004 / (fromSun + 0.012)) * min(high * 6.0, 1.0) * (1.0 - 0.5 * stars);
#ifdef STARS
  sky += Starlight(direction) * stars * high;
#endif
  sky = mix(sunColor * 0.5 + 0.7, sky, smoothstep(0.00055, 0.0007, fromSun));
  pixel = vec4(sky, 1.0);
}
)"};

// Depth is set by hand to lie just before the far plane: a length of 1 gives 0.99999, and farther
// clouds get more, so they sort among themselves. A length above 1.5 would pass 1.0 and be
// clipped. With clouds at 0 the paint becomes the plain sky gradient.
const ShaderSource kCloudShader{.vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat3 drift;
out mediump vec3 paint;
void main() {
  vec3 p = drift * position;
  vec3 n = drift * normal;
  float lit = clamp(0.62 + 0.25 * dot(n, toSun) + 0.3 * n.y, 0.0, 1.0);
  float low = 1.0 - normalize(p).y;
  vec3 sky = mix(zenith, horizon, low * low * low * low);
  paint = mix(mix(sky, cloudColor * 0.86, 0.7), cloudColor, lit);
  paint = mix(sky, paint, clouds * (1.0 - 0.5 * pow(low, 8.0)));
  // A direction, not a place: clouds lie behind everything, yet still hide each other.
  gl_Position = viewProjection * vec4(p, 0.0);
  gl_Position.z = gl_Position.w * (0.99997 + 0.00002 * length(p));
}
)",
                                .fragment = R"(
in mediump vec3 paint;
out mediump vec4 pixel;
void main() { pixel = vec4(paint, 1.0); }
)"};

// Without a picture the spot is round and reaches 0 at radius 1, whatever its sharpness. At radius
// 0.5 a sharpness of 1 gives 0.5 squared, or 0.25, while 4 is clamped to full cover. Colour and
// alpha are scaled alike.
const ShaderSource kSpotShader{.vertex = R"(
layout(location = 0) in vec3 position;
// A corner of the unit square, and how sharp the spot's edge is.
layout(location = 1) in vec3 shape;
layout(location = 2) in vec4 color;
out mediump vec3 spot;
out mediump vec4 paint;
void main() {
  spot = shape;
  paint = color;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)",
                               .fragment = R"(
precision mediump float;
uniform sampler2D picture;
in vec3 spot;
in vec4 paint;
out vec4 pixel;
void main() {
#ifdef TEXTURED
  pixel = paint * texture(picture, spot.xy * vec2(0.5, -0.5) + 0.5);
#else
  float cover = clamp((1.0 - length(spot.xy)) * spot.z, 0.0, 1.0);
  pixel = paint * cover * cover;
#endif
}
)"};

const ShaderSource kUiShader{.vertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;
uniform vec2 screen;
uniform bool showsScene;
out vec2 uv;
out mediump vec4 paint;
void main() {
  vec2 onScreen = vec2(position.x, screen.y - position.y) / screen;
  uv = showsScene ? onScreen : place;
  paint = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4(onScreen * 2.0 - 1.0, 0.0, 1.0);
}
)",
                             .fragment = R"(
uniform mediump sampler2D picture;
in vec2 uv;
in mediump vec4 paint;
out mediump vec4 pixel;
void main() {
#ifdef TEXTURED
  pixel = paint * texture(picture, uv, -0.4);
#else
  pixel = paint;
#endif
}
)"};

// The weights add up to 1 (0.227 + 2 * 0.316 + 2 * 0.0705), so brightness is kept. The uneven
// offsets fall between texels when stride is one texel along an axis, and linear filtering then
// blends two texels per fetch.
const ShaderSource kBlurShader{.vertex = kWholeScreen, .fragment = R"(
uniform mediump sampler2D picture;
uniform vec2 stride;
in vec2 uv;
out mediump vec4 pixel;
vec3 Pair(float steps) { return texture(picture, uv + stride * steps).rgb + texture(picture, uv - stride * steps).rgb; }
void main() { pixel = vec4(texture(picture, uv).rgb * 0.227 + Pair(1.385) * 0.316 + Pair(3.231) * 0.0705, 1.0); }
)"};

// Six taps stand evenly on a ring around the pixel. One tap inside the mask gives 0.8 and two
// reach the cap of 1, while a pixel inside the mask itself gets only a faint 0.07.
const ShaderSource kOutlineShader{.vertex = kWholeScreen, .fragment = R"(
uniform mediump sampler2D picture;
uniform vec2 width;
uniform vec4 color;
in vec2 uv;
out mediump vec4 pixel;
float Pair(float x, float y) {
  return texture(picture, uv + vec2(x, y) * width).r + texture(picture, uv - vec2(x, y) * width).r;
}
void main() {
  float inside = texture(picture, uv).r;
  float beside = min((Pair(1.0, 0.0) + Pair(0.5, 0.866) + Pair(-0.5, 0.866)) * 0.8, 1.0);
  pixel = color * mix(beside, 0.07, inside);
}
)"};

}  // namespace lanista::gl
