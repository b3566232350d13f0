#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture2D.h"

namespace engine::testing {

// One hidden window for the whole program (SDL_VIDEODRIVER=offscreen when unset) and a fresh
// engine with default render settings per test.
class RenderTestScene : public ::testing::Test {
 public:
  static constexpr int SIZE = 256;

  // The program's one window (null without a GL context).
  static Window* SharedWindow();

 protected:
  void SetUp() override;
  void TearDown() override;

  GameObject* AddMesh(const std::string& name, Mesh mesh, std::shared_ptr<Material> material,
                      const Vector3& position, const Vector3& euler = Vector3(0),
                      const Vector3& scale = Vector3(1));
  Camera* AddCamera(const Vector3& position, const Vector3& target);
  Light* AddSun(const Vector3& euler, float shadowStrength = 1);
  static std::shared_ptr<Material> Colored(const std::string& shader, const Color& color);
  static std::shared_ptr<Texture2D> Checker(int size, Color32 a, Color32 b);

  // Draws the camera into an off-screen target and reads it back.
  std::shared_ptr<Texture2D> Capture(Camera& camera, int width = SIZE, int height = SIZE);

  // Compares with tests/engine/render/golden/<name>.png. VANTU_UPDATE_GOLDENS=1 rewrites the
  // file instead (look at it before committing). A mismatch leaves <name>.actual.png in the
  // system temp folder.
  static void ExpectMatchesGolden(const Texture2D& image, const std::string& name);

  static Color32 PixelAt(const Texture2D& image, int x, int y) { return image.GetPixel(x, y); }
  static bool Near(Color32 actual, Color32 expected, int tolerance = 3);

  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
};

}  // namespace engine::testing
