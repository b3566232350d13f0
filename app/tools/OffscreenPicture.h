#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/resources/Texture2D.h"

namespace vantu {

// The drawing tools' run: an off-screen window of the picture's size, a fresh engine drawing into
// it, and the picture `draw` returns written to `out` as a PNG. The tool's exit code: 0 when
// written, 1 otherwise, with a "[<tag>]" line saying why.
inline int WriteOffscreenPicture(
    std::string_view tag, int width, int height, const std::filesystem::path& out,
    const std::function<std::shared_ptr<engine::Texture2D>(engine::Engine&)>& draw) {
  const std::string prefix = "[" + std::string(tag) + "] ";
  // Kept for the whole run: the GL context outlives the engine.
  static engine::Window* window = engine::Window::OpenOffscreen(width, height);
  if (!window) {
    engine::Log::Error(prefix + "no GL context to draw in");
    return 1;
  }
  engine::Engine engine;
  engine.GetOrAddSystem<engine::RenderSystem>().SetWindow(window);
  const std::shared_ptr<engine::Texture2D> picture = draw(engine);
  if (!picture || !engine::PngImage::Write(*picture, out)) {
    engine::Log::Error(prefix + "could not write " + out.string());
    return 1;
  }
  engine::Log::Info(prefix + "wrote " + out.string());
  return 0;
}

}  // namespace vantu
