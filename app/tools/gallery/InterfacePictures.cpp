/*
 * Turns game content into PNG files in three ways. World previews are computed from the sky
 * material's colours, particle pictures are copied out of the sprite atlas, and ball icons are
 * rendered through the engine. For the icons, pooled ball views stand in a line and one camera per
 * ball draws its own cell of a shared screen, which is read once over black and once over white.
 * Cell compares the two readings to recover transparency, and Save writes the result.
 */
#include "app/tools/gallery/InterfacePictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/Environment.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/ui/SphereSprites.h"

namespace vantu {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;

// World distance between neighbouring balls. IconCameras and WriteIcons both put ball i at x = i *
// SPACING and must agree; 20 units keeps the neighbours out of a camera standing under 3 units
// from its ball.
constexpr float SPACING = 20;
const char* const PARTICLE_PICTURES[] = {"coin", "ticket", "star", "white"};

bool Save(const engine::Texture2D& picture, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  if (engine::PngImage::Write(picture, file)) return true;
  engine::Log::Error("[gallery] could not write " + file.string());
  return false;
}

// The cameras of the icon cells, one per skin, looking at its ball a little from above.
std::vector<engine::Camera*> IconCameras(int count) {
  std::vector<engine::Camera*> cameras;
  for (int i = 0; i < count; ++i) {
    const Vector3 ball(static_cast<float>(i) * SPACING, 0, 0);
    GameObject* eye = GameObject::Create("Icon Camera " + std::to_string(i));
    eye->GetTransform()->SetPosition(ball + Vector3(0, 0.7f, 2.7f));
    eye->GetTransform()->LookAt(ball + Vector3(0, 0.02f, 0));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 28;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->depth = static_cast<float>(i);
    const int column = i % InterfacePictures::COLUMNS;
    const int row = i / InterfacePictures::COLUMNS;
    // Viewports count from the bottom while icons fill from the top, so rows are flipped. Icon 9
    // is column 1, row 1 and gets x = 1/8, y = (7 - 1 - 1)/7 = 5/7. Cell repeats this arithmetic
    // in pixels, so the two must change together.
    camera->rect = engine::Rect(
        static_cast<float>(column) / InterfacePictures::COLUMNS,
        static_cast<float>(InterfacePictures::ROWS - 1 - row) / InterfacePictures::ROWS,
        1.0f / InterfacePictures::COLUMNS, 1.0f / InterfacePictures::ROWS);
    cameras.push_back(camera);
  }
  return cameras;
}

// The cell's picture with its own transparency, from the same frame drawn over black and over
// white: what the background shows through is the difference.
std::shared_ptr<engine::Texture2D> Cell(const engine::Texture2D& onBlack,
                                        const engine::Texture2D& onWhite, int index) {
  auto icon = std::make_shared<engine::Texture2D>(InterfacePictures::ICON, InterfacePictures::ICON);
  // Icon 9 starts at x0 = 128, y0 = 5 * 128 = 640. The grid has 8 * 7 = 56 cells, so index must
  // stay below 56: index 56 would be row 7 and give y0 = -128.
  const int x0 = (index % InterfacePictures::COLUMNS) * InterfacePictures::ICON;
  const int y0 =
      (InterfacePictures::ROWS - 1 - index / InterfacePictures::COLUMNS) * InterfacePictures::ICON;
  for (int y = 0; y < InterfacePictures::ICON; ++y) {
    for (int x = 0; x < InterfacePictures::ICON; ++x) {
      const Color32 b = onBlack.GetPixel(x0 + x, y0 + y);
      const Color32 w = onWhite.GetPixel(x0 + x, y0 + y);
      // A pixel with coverage alpha lets (1 - alpha) * 255 of a white background through and
      // nothing of a black one. Black (100, 60, 0) against white (151, 111, 51) differs by 51 in
      // each channel, so through = 153 / 765 = 0.2 and alpha = 0.8.
      const float through = ((w.r - b.r) + (w.g - b.g) + (w.b - b.b)) / (3.0f * 255.0f);
      const float alpha = std::clamp(1.0f - through, 0.0f, 1.0f);
      auto channel = [alpha](uint8_t c) {
        // Over black the colour arrives already multiplied by alpha; dividing restores it, as in
        // 100 / 0.8 = 125. A clear pixel skips the division by zero, and the clamp keeps bright,
        // nearly clear pixels within a byte.
        return static_cast<uint8_t>(alpha > 0 ? std::clamp(std::lround(c / alpha), 0L, 255L) : 0);
      };
      icon->SetPixel(x, y,
                     Color32(channel(b.r), channel(b.g), channel(b.b),
                             static_cast<uint8_t>(std::lround(alpha * 255))));
    }
  }
  icon->Apply();
  return icon;
}

bool WriteIcons(engine::Engine& engine, const std::filesystem::path& root) {
  auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
  game::Layers::RegisterNames();
  game::BallTemplates::Register();
  // A fixed seed, so effects that draw random numbers start the same in every run.
  engine::Random::InitState(0);
  engine::RenderSettings::Reset();
  engine::RenderSettings::ambientLight = Color(0.55f, 0.57f, 0.62f, 1);
  engine::RenderSettings::fog = false;
  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles(Vector3(35, 150, 0));
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.85f;
  light->shadows = engine::LightShadows::None;
  engine::RenderSettings::sun = light;

  const auto& table = game::SphereSprites::spheresSpritesProgression();
  game::SphereManager pool;
  pool.Init();
  for (size_t i = 0; i < table.size(); ++i) {
    game::VisualSphereView* view = pool.GetSphereView(table[i]);
    if (!view) {
      engine::Log::Error("[gallery] no ball view for " + game::VantuSphereModelsName(table[i]));
      return false;
    }
    game::SphereManager::PrepareForMisc(view);
    view->GetTransform()->SetPosition(Vector3(static_cast<float>(i) * SPACING, 0, 0));
    view->GetTransform()->SetLocalEulerAngles(Vector3(0, view->GetRotationOffsetY(), 0));
    view->SetActive(true);
  }
  const std::vector<engine::Camera*> cameras = IconCameras(static_cast<int>(table.size()));
  for (engine::Camera* camera : cameras) camera->backgroundColor = Color(0, 0, 0, 1);
  for (int i = 0; i < InterfacePictures::FRAMES; ++i) engine.RunFrame();
  const auto onBlack = render.ReadScreen();
  // The same moment again, over white: nothing moves while the clock stands.
  for (engine::Camera* camera : cameras) camera->backgroundColor = Color(1, 1, 1, 1);
  // Anything that moved between the two readings would be taken for transparency, so exactly one
  // frame runs with time stopped. The scale returns to 1 before the null check, so the early
  // return leaves the clock running.
  engine::Time::SetTimeScale(0);
  engine.RunFrame();
  engine::Time::SetTimeScale(1);
  const auto onWhite = render.ReadScreen();
  if (!onBlack || !onWhite) {
    engine::Log::Error("[gallery] no GL context to draw the ball icons in");
    return false;
  }
  // Position i picks the cell and table[i] names the file. A failed save returns at once and
  // leaves the icons already written on disk.
  for (size_t i = 0; i < table.size(); ++i) {
    const auto icon = Cell(*onBlack, *onWhite, static_cast<int>(i));
    if (!Save(*icon, root / InterfacePictures::IconFile(static_cast<int>(table[i])))) return false;
  }
  return true;
}

Color SkyColor(const engine::Material& sky, const char* name, const Color& fallback) {
  return sky.HasProperty(name) ? sky.GetColor(name) : fallback;
}

// Ids are tried from 1 upwards and the first that does not load ends the loop, so they must be
// consecutive: a gap at 4 would leave 5 without a preview.
bool WritePreviews(const std::filesystem::path& root) {
  int written = 0;
  for (int id = 1;; ++id) {
    const auto environment = game::ResourceHandler::LoadEnvironment(id);
    if (!environment) break;
    if (!environment->skybox) {
      engine::Log::Error("[gallery] world " + std::to_string(id) + " has no sky");
      return false;
    }
    const engine::Material& sky = *environment->skybox;
    const Color top = SkyColor(sky, "_TopColor", Color(0.3f, 0.55f, 0.9f, 1));
    const Color horizon = SkyColor(sky, "_HorizonColor", Color(0.86f, 0.92f, 0.98f, 1));
    const Color bottom = SkyColor(sky, "_BottomColor", Color(0.6f, 0.66f, 0.76f, 1));
    const float exponent = sky.GetFloat("_Exponent", 1);
    engine::Texture2D preview(InterfacePictures::PREVIEW_WIDTH, InterfacePictures::PREVIEW_HEIGHT);
    for (int y = 0; y < InterfacePictures::PREVIEW_HEIGHT; ++y) {
      // Rows run bottom-up; the horizon a third of the way up, as the course camera sees it.
      const float v = (static_cast<float>(y) + 0.5f) / InterfacePictures::PREVIEW_HEIGHT;
      // Maps the row to -1..1 around the horizon, each side divided by its own share of the
      // height. Of 160 rows, row 0 gives up = -0.99, row 53 gives 0.002 and row 159 gives 0.995.
      const float up = (v - 1.0f / 3) / (v >= 1.0f / 3 ? 2.0f / 3 : 1.0f / 3);
      // The sign is dropped for pow, which gives NaN for a negative base with a fractional
      // exponent; the next line looks at up again to choose top or bottom.
      const float t = std::pow(std::abs(up), exponent);
      const Color c = up >= 0 ? horizon + (top - horizon) * t : horizon + (bottom - horizon) * t;
      const Color32 pixel = Color32::FromColor(Color(c.r, c.g, c.b, 1));
      for (int x = 0; x < InterfacePictures::PREVIEW_WIDTH; ++x) preview.SetPixel(x, y, pixel);
    }
    preview.Apply();
    if (!Save(preview, root / InterfacePictures::PreviewFile(id))) return false;
    ++written;
  }
  if (written == 0) engine::Log::Error("[gallery] no world to preview");
  return written > 0;
}

bool WriteParticlePictures(const std::filesystem::path& root) {
  const engine::SpriteAtlas& atlas = engine::SpriteAtlas::Default();
  for (const char* name : PARTICLE_PICTURES) {
    const auto sprite = atlas.Get(name);
    if (!sprite) return false;
    const auto w = static_cast<int>(sprite->rect.width);
    const auto h = static_cast<int>(sprite->rect.height);
    engine::Texture2D picture(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        picture.SetPixel(x, y,
                         sprite->texture->GetPixel(static_cast<int>(sprite->rect.x) + x,
                                                   static_cast<int>(sprite->rect.y) + y));
      }
    }
    picture.Apply();
    if (!Save(picture, root / "UI" / "Particles" / (std::string(name) + ".png"))) return false;
  }
  return true;
}

}  // namespace

std::filesystem::path InterfacePictures::IconFile(int skin) {
  return std::filesystem::path("UI") / "BallIcons" /
         (game::VantuSphereModelsName(static_cast<game::VantuSphereModels>(skin)) + ".png");
}

std::filesystem::path InterfacePictures::PreviewFile(int environmentId) {
  return std::filesystem::path("UI") / "WorldPreviews" /
         ("Environment_" + std::to_string(environmentId) + ".png");
}

// The chain stops at the first failure, and files written before it stay. Icons come last, so a
// missing GL context shows only after the other pictures are written.
bool InterfacePictures::Write(engine::Engine& engine, const std::filesystem::path& contentRoot) {
  return WritePreviews(contentRoot) && WriteParticlePictures(contentRoot) &&
         WriteIcons(engine, contentRoot);
}

}  // namespace vantu
