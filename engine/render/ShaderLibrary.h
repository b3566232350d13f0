#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Shader.h"

namespace engine {

// The built-in shaders by name. Materials name one of:
//   "Standard"                   lit: "_Color", "_MainTex", vertex colour, "_Saturation", shadows,
//                                fog, clip plane ("_ClipPlane" = normal xyz, offset w; "_Clip" 1),
//                                "_EmissionColor" added unlit (black: none)
//   "Transparent"                the same, alpha-blended
//   "Standard/Overlay"           "Standard" with "_OverlayTex" (its own "_OverlayTex_ST") painted
//                                over the surface by its alpha; clear until a texture is set
//   "Unlit", "Unlit/Transparent" "_Color" x "_MainTex" x vertex colour, fog, clip plane
//   "Particles/Alpha Blended", "Particles/Additive"   unlit, vertex colour, no culling
//   "Unlit/PortalShader"         "_MainTex" at the screen position (a render texture of the
//                                screen), "_Overlay" at uv0 blended over it
//   "Stencil/Write", "Stencil/Read"  int "_StencilRef": Write marks the stencil and draws nothing,
//                                Read draws "_MainTex" x "_Color" only where the mark matches
//   "UI/Default"                 interface graphics: "_MainTex" (the graphic's texture) x vertex
//                                colour x "_Color"; the canvas pass sets the clip rectangle
//   "UI/Angled Image", "UI/Angled Progress", "UI/Angled Window"   interface bars and windows
//   "Skybox/Gradient", "Skybox/Cubemap", "Skybox/Sky"   sky materials (RenderSettings::skybox)
// Compiled on first use in the current GL context; an unknown name logs an error once and
// draws with "Standard".
class ShaderLibrary {
 public:
  ShaderLibrary() = default;
  ShaderLibrary(const ShaderLibrary&) = delete;
  ShaderLibrary& operator=(const ShaderLibrary&) = delete;

  static bool Exists(std::string_view name);
  static std::vector<std::string> Names();

  // Null only when even the fallback does not build.
  Shader* Find(std::string_view name);
  // Pipeline programs: shadow casters, sky, full-screen passes.
  Shader* Internal(std::string_view name);

 private:
  Shader* Load(std::string_view name, bool internal);

  std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
  std::map<std::string, bool, std::less<>> reportedMissing;
};

}  // namespace engine
