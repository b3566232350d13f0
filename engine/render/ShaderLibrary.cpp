/*
 * Holds the engine's GLSL as text pieces and turns them into shaders by name. A table row joins a
 * vertex stage, a fragment body and fixed-function state; FragmentSource puts the shared helpers
 * around the body, and Load builds the result on first request and caches it. Public lookups fall
 * back to a standard shader for unknown names, while internal ones have their own table and no
 * fallback. Since sources are plain text until the driver compiles them, a mistake in a piece
 * shows up only when a shader using it is first requested.
 */
#include "engine/render/ShaderLibrary.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Attributes, transform and what every vertex stage hands on, shared by the scene and the
// interface.
constexpr std::string_view VERTEX_IO = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Tangent;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_UV0;
layout(location = 5) in vec4 a_UV1;
layout(location = 6) in vec4 a_UV2;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec3 v_RawNormal;
out vec4 v_Tangent;
out vec4 v_Color;
out vec4 v_UV0;
out vec4 v_UV1;
out vec4 v_UV2;
out vec4 v_ShadowPos;
)";

// Follows VERTEX_IO, which already has the version line and the shared outputs. The shadow
// position stays undivided here; ShadowTerm divides by w and tests against 0 to 1, so
// u_ShadowMatrix must map into that range and not into -1 to 1 clip space. v_Normal goes through
// the normal matrix for lighting, while v_RawNormal carries the attribute untouched.
constexpr std::string_view SCENE_VERTEX_MAIN = R"(
uniform mat3 u_NormalMatrix;
uniform mat4 u_ShadowMatrix;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = u_NormalMatrix * a_Normal;
  v_RawNormal = a_Normal;
  v_Tangent = a_Tangent;
  v_Color = a_Color;
  v_UV0 = a_UV0;
  v_UV1 = a_UV1;
  v_UV2 = a_UV2;
  v_ShadowPos = u_ShadowMatrix * world;
  gl_Position = u_ViewProj * world;
}
)";

// Interface meshes arrive in their canvas's space; the clip rectangle is tested there.
constexpr std::string_view UI_VERTEX_MAIN = R"(
out vec2 v_CanvasPos;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = a_Normal;
  v_RawNormal = a_Normal;
  v_Tangent = a_Tangent;
  v_Color = a_Color;
  v_UV0 = a_UV0;
  v_UV1 = a_UV1;
  v_UV2 = a_UV2;
  v_ShadowPos = vec4(0.0);
  v_CanvasPos = a_Position.xy;
  gl_Position = u_ViewProj * world;
}
)";

// The joined text lives in a function static, built on first call and kept until exit, so the
// returned view stays valid in the definition table. Returning a view of a local string would
// dangle.
std::string_view SceneVertex() {
  static const std::string source = std::string(VERTEX_IO) + std::string(SCENE_VERTEX_MAIN);
  return source;
}

// Same lifetime rule as SceneVertex. FragmentSource also compares against this text to recognise
// an interface shader.
std::string_view UiVertex() {
  static const std::string source = std::string(VERTEX_IO) + std::string(UI_VERTEX_MAIN);
  return source;
}

// Shared by the interface shaders: RectMask2D clipping in canvas units.
constexpr std::string_view UI_CLIP = R"(
in vec2 v_CanvasPos;
uniform vec4 u_ClipRect = vec4(-1e30, -1e30, 1e30, 1e30);  // xMin, yMin, xMax, yMax
float ClipAlpha() {
  vec2 inside = step(u_ClipRect.xy, v_CanvasPos) * step(v_CanvasPos, u_ClipRect.zw);
  return inside.x * inside.y;
}
)";

// The camera's colour-grading table as a 3D texture, applied as each fragment is written: no
// extra full-screen pass, which costs more than the lookups on a software rasteriser.
constexpr std::string_view GRADING = R"(
uniform sampler3D u_Lut;
uniform float u_LutSize;
uniform float u_Grading;  // contribution; 0 is off
vec3 Grade(vec3 color) {
  if (u_Grading <= 0.0) return color;
  vec3 c = clamp(color, 0.0, 1.0);
  // Texel centres: 0 and 1 land on the first and last entries.
  vec3 graded = texture(u_Lut, c * ((u_LutSize - 1.0) / u_LutSize) + 0.5 / u_LutSize).rgb;
  return mix(c, graded, u_Grading);
}
)";

// Shared by the scene shaders: inputs, clip plane, fog, sun and shadow.
constexpr std::string_view FRAGMENT_PRELUDE = R"(#version 330 core
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec3 v_RawNormal;
in vec4 v_Tangent;
in vec4 v_Color;
in vec4 v_UV0;
in vec4 v_UV1;
in vec4 v_UV2;
in vec4 v_ShadowPos;
out vec4 o_Color;
uniform vec3 u_CameraPos;
uniform vec4 u_Fog;  // start, end, on
uniform vec3 u_FogColor;
uniform vec3 u_LightDir;  // towards the light
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform float u_ShadowStrength;
uniform sampler2DShadow u_ShadowMap;
uniform float u_ShadowSpread = 0.0;  // soft shadows: one map texel, else 0
uniform vec4 u_Viewport;  // x, y, width, height in pixels
uniform vec4 _ClipPlane = vec4(0.0);
uniform int _Clip = 0;

void ApplyClip() {
  if (_Clip == 1 && dot(_ClipPlane.xyz, v_WorldPos) + _ClipPlane.w < 0.0) discard;
}
vec3 ApplyFog(vec3 color) {
  if (u_Fog.z < 0.5) return color;
  float distance = length(v_WorldPos - u_CameraPos);
  float visible = clamp((u_Fog.y - distance) / max(u_Fog.y - u_Fog.x, 1e-4), 0.0, 1.0);
  return mix(u_FogColor, color, visible);
}
float ShadowTerm(float ndotl) {
  if (u_ShadowStrength <= 0.0) return 1.0;
  vec3 p = v_ShadowPos.xyz / v_ShadowPos.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = mix(0.0015, 0.0004, ndotl);
  float lit = 0.0;
  if (u_ShadowSpread > 0.0) {
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) {
        lit += texture(u_ShadowMap, vec3(p.xy + vec2(x, y) * u_ShadowSpread, p.z - bias));
      }
    }
    lit /= 9.0;
  } else {
    lit = texture(u_ShadowMap, vec3(p.xy, p.z - bias));
  }
  return mix(1.0, lit, u_ShadowStrength);
}
vec3 Lighting(vec3 normal) {
  vec3 n = normalize(gl_FrontFacing ? normal : -normal);
  float ndotl = max(dot(n, u_LightDir), 0.0);
  float shadow = ndotl > 0.0 ? ShadowTerm(ndotl) : 1.0;
  return u_Ambient + u_LightColor * ndotl * shadow;
}
vec3 Saturate(vec3 color, float saturation) {
  float grey = dot(color, vec3(0.299, 0.587, 0.114));
  return mix(vec3(grey), color, saturation);
}
)";

// ALPHA is a placeholder, not GLSL: FragmentSource swaps in the row's expression, which lets one
// body serve both the opaque and the blended look. The order of steps matters: emission is added
// after lighting and desaturation, so it glows in shade and keeps its hue at saturation 0, but
// before fog, so distance still hides it. Grading comes last and works on the final colour.
constexpr std::string_view LIT = R"(
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform float _Saturation = 1.0;
uniform vec4 _EmissionColor = vec4(0.0);
void main() {
  ApplyClip();
  vec4 base = _Color * v_Color * texture(_MainTex, v_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw);
  vec3 color = Saturate(base.rgb * Lighting(v_Normal), _Saturation) + _EmissionColor.rgb;
  o_Color = vec4(Grade(ApplyFog(color)), ALPHA);
}
)";

// The lit look with a layer painted on the surface ("_OverlayTex", blended by its alpha, lit with
// it); the game scrolls the layer through its texture offset. Without the texture it shows nothing.
constexpr std::string_view LIT_OVERLAY = R"(
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform sampler2D _OverlayTex;
uniform vec4 _OverlayTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform float _Saturation = 1.0;
void main() {
  ApplyClip();
  vec4 base = _Color * v_Color * texture(_MainTex, v_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw);
  vec4 overlay = texture(_OverlayTex, v_UV0.xy * _OverlayTex_ST.xy + _OverlayTex_ST.zw);
  base.rgb = mix(base.rgb, overlay.rgb, overlay.a);
  vec3 color = Saturate(base.rgb * Lighting(v_Normal), _Saturation);
  o_Color = vec4(Grade(ApplyFog(color)), ALPHA);
}
)";

// Leaves out sun, shadow and saturation but keeps the clip plane, fog and grading. It has the same
// ALPHA placeholder as the lit body, so its table rows must supply an expression too.
constexpr std::string_view UNLIT = R"(
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
void main() {
  ApplyClip();
  vec4 base = _Color * v_Color * texture(_MainTex, v_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw);
  o_Color = vec4(Grade(ApplyFog(base.rgb)), ALPHA);
}
)";

// Has no placeholder: the output alpha is always the texture, tint and vertex alpha multiplied
// together, which both particle blend modes use to scale the source colour. The clip plane is not
// applied.
constexpr std::string_view PARTICLE = R"(
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
void main() {
  vec4 base = _Color * v_Color * texture(_MainTex, v_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw);
  o_Color = vec4(Grade(ApplyFog(base.rgb)), base.a);
}
)";

// _MainTex is looked up by screen position, not by the mesh's UVs, so the picture lines up with
// the viewport and the mesh acts as a cut-out of it. With a viewport at x 100 and 800 wide,
// gl_FragCoord.x of 500 gives (500 - 100) / 800 = 0.5, the middle of the picture. The overlay does
// use the mesh's UVs, and no fog is added on top of the view.
constexpr std::string_view PORTAL = R"(
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform sampler2D _Overlay;
uniform vec4 _Overlay_ST = vec4(1.0, 1.0, 0.0, 0.0);
void main() {
  vec2 screen = (gl_FragCoord.xy - u_Viewport.xy) / u_Viewport.zw;
  vec4 view = texture(_MainTex, screen);
  vec4 overlay = texture(_Overlay, v_UV0.xy * _Overlay_ST.xy + _Overlay_ST.zw);
  o_Color = vec4(Grade(mix(view.rgb, overlay.rgb, overlay.a) * _Color.rgb), 1.0);
}
)";

// The colour never reaches the target, because StencilWrite() switches colour writes off. The
// fragments only need to exist for the stencil to be marked.
constexpr std::string_view STENCIL_WRITE = R"(
void main() { o_Color = vec4(0.0); }
)";

// Takes the texture times _Color alone: vertex colour, light, fog and the clip plane play no part,
// and alpha is forced to 1.
constexpr std::string_view STENCIL_READ = R"(
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
void main() {
  vec4 base = _Color * texture(_MainTex, v_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw);
  o_Color = vec4(Grade(base.rgb), 1.0);
}
)";

// The graphic's texture ("_MainTex", its sprite or a white texel) x vertex colour x "_Color".
// Fully transparent fragments are dropped, so a mask's shape in the stencil follows its alpha.
constexpr std::string_view UI_DEFAULT = R"(
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
void main() {
  vec4 color = v_Color * _Color * texture(_MainTex, v_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw);
  color.a *= ClipAlpha();
  if (color.a < 0.001) discard;
  o_Color = color;
}
)";

// A key star: "_Interpolation" 1 draws the picture in its colours, 0 as a dim, see-through
// silhouette (the empty star), in between a blend.
constexpr std::string_view UI_STAR = R"(
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform float _Interpolation = 1.0;
uniform vec4 _EmptyColor = vec4(0.12, 0.14, 0.26, 0.55);
void main() {
  vec4 picture = texture(_MainTex, v_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw);
  vec4 full = v_Color * _Color * picture;
  vec4 empty = vec4(_EmptyColor.rgb * picture.rgb, _EmptyColor.a * picture.a * v_Color.a);
  vec4 color = mix(empty, full, clamp(_Interpolation, 0.0, 1.0));
  color.a *= ClipAlpha();
  if (color.a < 0.001) discard;
  o_Color = color;
}
)";

// Per-vertex inputs: uv1 = rectangle size; uv2 = left and right cut lengths; tangent xy = cut
// directions (0 leans like '/', 1 like '\'). uv0 spans the rectangle.
constexpr std::string_view UI_ANGLED_IMAGE = R"(
uniform vec4 _Color = vec4(1.0);
float Edge(float signedDistance) {
  return clamp(signedDistance / max(fwidth(signedDistance), 1e-4) + 0.5, 0.0, 1.0);
}
void main() {
  vec2 size = max(v_UV1.xy, vec2(1e-4));
  vec2 p = v_UV0.xy * size;
  float up = p.y / size.y;
  float left = v_UV2.x * (v_Tangent.x > 0.5 ? 1.0 - up : up);
  float right = size.x - v_UV2.y * (v_Tangent.y > 0.5 ? up : 1.0 - up);
  float coverage = Edge(p.x - left) * Edge(right - p.x);
  vec4 color = v_Color * _Color;
  o_Color = vec4(color.rgb, color.a * coverage * ClipAlpha());
  if (o_Color.a < 0.001) discard;
}
)";

// uv1 = rectangle size; uv2 = fill fraction and fill alpha; tangent = background colour; normal =
// fill colour.
constexpr std::string_view UI_ANGLED_PROGRESS = R"(
void main() {
  float fill = step(v_UV0.x, v_UV2.x);
  vec4 background = v_Tangent;
  vec4 fillColor = vec4(v_RawNormal, v_UV2.y);
  vec4 color = mix(background, fillColor, fill);
  o_Color = vec4(color.rgb, color.a * v_Color.a * ClipAlpha());
  if (o_Color.a < 0.001) discard;
}
)";

// The pattern tints the picture except where it shows the ignore colour; the mask's alpha cuts.
constexpr std::string_view UI_ANGLED_WINDOW = R"(
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform sampler2D _TileTex;
uniform vec4 _TileTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform sampler2D _MaskTex;
uniform vec4 _IgnoreColor = vec4(0.0);
void main() {
  vec4 base = v_Color * _Color * texture(_MainTex, v_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw);
  vec4 pattern = texture(_TileTex, v_UV0.xy * _TileTex_ST.xy + _TileTex_ST.zw);
  float ignored = step(distance(pattern.rgb, _IgnoreColor.rgb), 0.02);
  base.rgb = mix(base.rgb, base.rgb * pattern.rgb, pattern.a * (1.0 - ignored));
  base.a *= texture(_MaskTex, v_UV0.xy).a * ClipAlpha();
  if (base.a < 0.001) discard;
  o_Color = base;
}
)";

// The vertex position doubles as the view direction, so the mesh has to surround the origin. The
// xyww swizzle makes depth z / w equal to 1, the far plane, whatever the mesh's size. Against a
// buffer cleared to 1 that passes a less-or-equal test but not a strict less.
constexpr std::string_view SKY_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
uniform mat4 u_SkyViewProj;
out vec3 v_Direction;
void main() {
  v_Direction = a_Position;
  gl_Position = (u_SkyViewProj * vec4(a_Position, 1.0)).xyww;
}
)";

constexpr std::string_view SKY_GRADIENT = R"(#version 330 core
in vec3 v_Direction;
out vec4 o_Color;
uniform vec4 _TopColor = vec4(0.32, 0.55, 0.86, 1.0);
uniform vec4 _HorizonColor = vec4(0.85, 0.91, 0.97, 1.0);
uniform vec4 _BottomColor = vec4(0.45, 0.47, 0.50, 1.0);
uniform float _Exponent = 1.0;
void main() {
  float y = normalize(v_Direction).y;
  vec4 color = y >= 0.0 ? mix(_HorizonColor, _TopColor, pow(y, _Exponent))
                        : mix(_HorizonColor, _BottomColor, pow(-y, _Exponent));
  o_Color = vec4(Grade(color.rgb), 1.0);
}
)";

// The largest component of the direction picks the face, and dividing by it projects the direction
// onto that face in -1 to 1, which is then moved to 0 to 1. For a direction along (1, 0.5, 0), x
// wins, so the right face is read at u = 0.5 and v = 0.5 * 0.5 + 0.5 = 0.75. Ties go to x, then y.
// The factor 2 makes the default tint of 0.5 neutral.
constexpr std::string_view SKY_CUBEMAP = R"(#version 330 core
in vec3 v_Direction;
out vec4 o_Color;
uniform vec4 _Tint = vec4(0.5, 0.5, 0.5, 1.0);
uniform sampler2D _FrontTex;
uniform sampler2D _BackTex;
uniform sampler2D _LeftTex;
uniform sampler2D _RightTex;
uniform sampler2D _UpTex;
uniform sampler2D _DownTex;
void main() {
  vec3 d = normalize(v_Direction);
  vec3 a = abs(d);
  vec4 color;
  // Each face is seen from inside the box with up = +y (the top face: forward = up).
  if (a.x >= a.y && a.x >= a.z) {
    vec2 uv = vec2(d.x > 0.0 ? -d.z : d.z, d.y) / a.x * 0.5 + 0.5;
    color = d.x > 0.0 ? texture(_RightTex, uv) : texture(_LeftTex, uv);
  } else if (a.y >= a.z) {
    vec2 uv = vec2(d.x, d.y > 0.0 ? -d.z : d.z) / a.y * 0.5 + 0.5;
    color = d.y > 0.0 ? texture(_UpTex, uv) : texture(_DownTex, uv);
  } else {
    vec2 uv = vec2(d.z > 0.0 ? d.x : -d.x, d.y) / a.z * 0.5 + 0.5;
    color = d.z > 0.0 ? texture(_FrontTex, uv) : texture(_BackTex, uv);
  }
  o_Color = vec4(Grade(color.rgb * _Tint.rgb * 2.0), 1.0);
}
)";

// A panorama ("_MainTex" around the horizon) with a cloud layer ("_OverlayTex") over it; the game
// scrolls both through their texture offsets. "_Tint" of mid grey leaves the colours as they are.
constexpr std::string_view SKY_PANORAMA = R"(#version 330 core
in vec3 v_Direction;
out vec4 o_Color;
uniform vec4 _Tint = vec4(0.5, 0.5, 0.5, 1.0);
uniform float _Saturation = 1.0;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform sampler2D _OverlayTex;
uniform vec4 _OverlayTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
void main() {
  vec3 d = normalize(v_Direction);
  vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, d.y * 0.5 + 0.5);
  vec4 sky = texture(_MainTex, uv * _MainTex_ST.xy + _MainTex_ST.zw);
  vec4 clouds = texture(_OverlayTex, uv * _OverlayTex_ST.xy + _OverlayTex_ST.zw);
  vec3 color = mix(sky.rgb, clouds.rgb, clouds.a) * _Tint.rgb * 2.0;
  float grey = dot(color, vec3(0.299, 0.587, 0.114));
  o_Color = vec4(Grade(mix(vec3(grey), color, _Saturation)), 1.0);
}
)";

// Needs only the position attribute and two matrices, so any mesh with positions can be drawn with
// it.
constexpr std::string_view SHADOW_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
void main() { gl_Position = u_ViewProj * u_Model * vec4(a_Position, 1.0); }
)";

// Empty on purpose: depth is written without a colour output. No texture is read, so transparent
// parts of a material's picture do not cut holes in its shadow.
constexpr std::string_view SHADOW_FRAGMENT = R"(#version 330 core
void main() {}
)";

// One table row. The views point at literals or at the static strings of SceneVertex and UiVertex,
// so a row must not be given text that dies earlier.
struct Definition {
  std::string_view name;
  std::string_view vertex;
  std::string_view body;  // appended to the prelude unless standalone
  bool standalone;
  ShaderState state;
  std::string alpha;  // for the lit and unlit bodies
};

ShaderState Opaque() { return ShaderState{}; }

// Queue 3000 lies above the 2500 limit, so IsTransparent holds and these draw back to front. Depth
// is not written, since a blended surface would otherwise hide whatever is drawn behind it later.
ShaderState Transparent() {
  ShaderState s;
  s.queue = 3000;
  s.blend = BlendMode::Alpha;
  s.zWrite = false;
  s.castsShadow = false;
  return s;
}

// Both sides are drawn, so a particle turned away from the camera does not vanish.
ShaderState Particles(BlendMode blend) {
  ShaderState s = Transparent();
  s.blend = blend;
  s.cullBack = false;
  return s;
}

// With culling off, a graphic mirrored by a negative scale, which reverses its winding, still
// shows.
ShaderState Interface() {
  ShaderState s = Transparent();
  s.cullBack = false;
  return s;
}

ShaderState StencilWrite() {
  // After the opaque world, so walls in front of an opening hide it.
  ShaderState s;
  // Below 2500 it still counts as opaque, yet follows the default queue of 2000, whose depth it is
  // tested against. Depth writes are off so that the opening does not block what is drawn behind
  // it through the stencil.
  s.queue = 2450;
  s.zWrite = false;
  s.colorWrite = false;
  s.stencil = StencilMode::Write;
  s.castsShadow = false;
  return s;
}

ShaderState StencilRead() {
  ShaderState s;
  // Ten above StencilWrite(), so the mark is in place before it is read. Depth testing and writing
  // stay on, so the surfaces seen through the opening sort among themselves.
  s.queue = 2460;
  s.stencil = StencilMode::Read;
  s.castsShadow = false;
  return s;
}

ShaderState Sky() {
  ShaderState s;
  // Draws before the default queue of 2000 and leaves depth untouched, so the scene covers it.
  // Culling is off because the mesh is seen from inside.
  s.queue = 1000;
  s.zWrite = false;
  s.cullBack = false;
  s.castsShadow = false;
  return s;
}

// Adding a shader means adding a row: name, vertex stage, fragment body, whether the body is a
// complete source, state, and the ALPHA expression. That last text may be empty only when the body
// has no placeholder. The table never changes after its first use, so pointers to its rows stay
// valid.
const std::vector<Definition>& Definitions() {
  static const std::vector<Definition> definitions = {
      {"Standard", SceneVertex(), LIT, false, Opaque(), "1.0"},
      {"Transparent", SceneVertex(), LIT, false, Transparent(), "base.a"},
      {"Standard/Overlay", SceneVertex(), LIT_OVERLAY, false, Opaque(), "1.0"},
      {"Unlit", SceneVertex(), UNLIT, false, Opaque(), "1.0"},
      {"Unlit/Transparent", SceneVertex(), UNLIT, false, Transparent(), "base.a"},
      {"Particles/Alpha Blended", SceneVertex(), PARTICLE, false, Particles(BlendMode::Alpha), ""},
      {"Particles/Additive", SceneVertex(), PARTICLE, false, Particles(BlendMode::Additive), ""},
      {"Unlit/PortalShader", SceneVertex(), PORTAL, false, Opaque(), ""},
      {"Stencil/Write", SceneVertex(), STENCIL_WRITE, false, StencilWrite(), ""},
      {"Stencil/Read", SceneVertex(), STENCIL_READ, false, StencilRead(), ""},
      {"UI/Default", UiVertex(), UI_DEFAULT, false, Interface(), ""},
      {"UI/Angled Image", UiVertex(), UI_ANGLED_IMAGE, false, Interface(), ""},
      {"UI/Star", UiVertex(), UI_STAR, false, Interface(), ""},
      {"UI/Angled Progress", UiVertex(), UI_ANGLED_PROGRESS, false, Interface(), ""},
      {"UI/Angled Window", UiVertex(), UI_ANGLED_WINDOW, false, Interface(), ""},
      {"Skybox/Gradient", SKY_VERTEX, SKY_GRADIENT, true, Sky(), ""},
      {"Skybox/Cubemap", SKY_VERTEX, SKY_CUBEMAP, true, Sky(), ""},
      {"Skybox/Sky", SKY_VERTEX, SKY_PANORAMA, true, Sky(), ""},
  };
  return definitions;
}

// Kept apart so that Exists, Names and Find do not see these; a material asking for "ShadowCaster"
// by name gets the fallback.
const std::vector<Definition>& InternalDefinitions() {
  static const std::vector<Definition> definitions = {
      {"ShadowCaster", SHADOW_VERTEX, SHADOW_FRAGMENT, true, Opaque(), ""},
  };
  return definitions;
}

// Names must match exactly, including case and any "UI/" or "Skybox/" prefix. Returns null when no
// row matches.
const Definition* FindDefinition(std::string_view name, bool internal) {
  for (const Definition& d : internal ? InternalDefinitions() : Definitions()) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

// Builds the final text in the order GLSL needs: version line, grading, the rest of the prelude,
// interface clipping where wanted, then the body, so each helper is declared before it is called.
// A standalone body brings its own version line and inputs and gets only the grading helper.
std::string FragmentSource(const Definition& d) {
  std::string body(d.body);
  if (d.standalone) {
    // After the version line, which must come first.
    if (auto line = body.find('\n'); line != std::string::npos) body.insert(line + 1, GRADING);
    return body;
  }
  // Replaces the first match only, so a body may hold the word once; the 5 is its length. For
  // "Transparent", "vec4(Grade(ApplyFog(color)), ALPHA)" becomes "vec4(Grade(ApplyFog(color)),
  // base.a)".
  if (auto at = body.find("ALPHA"); at != std::string::npos) body.replace(at, 5, d.alpha);
  std::string prelude(FRAGMENT_PRELUDE);
  // The prelude opens with its version line, so the first newline marks the end of it and the
  // insert lands just behind.
  prelude.insert(prelude.find('\n') + 1, GRADING);
  // This compares text, not addresses. Only the interface vertex stage writes v_CanvasPos, so
  // scene shaders must not get code that reads it.
  if (d.vertex == UiVertex()) prelude += UI_CLIP;
  return prelude + body;
}

// Has to name a row of Definitions(): Find does not check it again, and a wrong name here would
// turn each unknown shader into null.
constexpr std::string_view FALLBACK = "Standard";

}  // namespace

bool ShaderLibrary::Exists(std::string_view name) { return FindDefinition(name, false) != nullptr; }

// Lists names in table order, whether or not they have been built or would compile.
std::vector<std::string> ShaderLibrary::Names() {
  std::vector<std::string> names;
  for (const Definition& d : Definitions()) names.emplace_back(d.name);
  return names;
}

// An unknown name still yields a usable shader; null comes back only when the chosen one failed to
// build.
Shader* ShaderLibrary::Find(std::string_view name) {
  if (!Exists(name)) {
    // Remembers each missing name, so a material that asks again every frame logs one line.
    if (!reportedMissing.count(name)) {
      reportedMissing[std::string(name)] = true;
      Log::Error("Shader '" + std::string(name) + "' not found; drawing with " +
                 std::string(FALLBACK));
    }
    // Loading under the fallback's own name means all unknown names share one cached program.
    name = FALLBACK;
  }
  return Load(name, false);
}

// No fallback and no message for an unknown name: the caller gets null.
Shader* ShaderLibrary::Internal(std::string_view name) { return Load(name, true); }

// The first request for a name compiles and links, so it needs a current GL context and costs far
// more than the later ones.
Shader* ShaderLibrary::Load(std::string_view name, bool internal) {
  // The prefix keeps the two tables apart in one cache: an internal "ShadowCaster" is stored as
  // "#ShadowCaster" and cannot collide with a public shader of that name.
  std::string key = (internal ? "#" : "") + std::string(name);
  // A hit may be a stored null from an earlier failure, which is returned without another attempt.
  if (auto it = shaders.find(key); it != shaders.end()) return it->second.get();
  const Definition* d = FindDefinition(name, internal);
  std::unique_ptr<Shader> shader;
  if (d) shader = Shader::Build(std::string(d->name), d->vertex, FragmentSource(*d), d->state);
  // Taken before the move empties the pointer. The cache owns the shader; callers borrow it and
  // must not delete it.
  Shader* result = shader.get();
  // A failed build is kept as null so it is reported once, not every frame.
  shaders[key] = std::move(shader);
  return result;
}

}  // namespace engine
