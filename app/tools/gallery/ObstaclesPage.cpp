/*
 * Lays out a contact sheet of obstacle looks in the live scene and returns the screen as a
 * picture. Kinds lists, per kind, the skin names, a sizing callback and a camera pose; Render
 * walks that table, loads each look under its own obstacle object and gives it a camera and a
 * label in one grid cell. World position, viewport and label are all derived from the same column
 * and row. A backdrop camera paints what the cells leave uncovered.
 */
#include "app/tools/gallery/ObstaclesPage.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Utils.h"
#include "src/level/LevelComponents.h"
#include "src/level/SkinBarrier.h"
#include "src/level/SkinBox.h"
#include "src/level/SkinCrate.h"
#include "src/level/SkinHammer.h"
#include "src/level/SkinPropeller.h"
#include "src/level/SkinSlider.h"
#include "src/level/SkinSpike.h"
#include "src/level/SkinWall.h"

namespace vantu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr float SPACING = 40;
// Height in pixels of the strip kept free under each cell's picture; CellCamera starts above it
// and CellLabel writes into it.
constexpr float LABEL_HEIGHT = 26;

// A level's usual sizes (see the header).
constexpr float BOX_SIZE = 1;
const engine::Vector2 CRATE_SIZE(1, 1);
constexpr float WALL_WIDTH = 3;
constexpr float HAMMER_LENGHT = 2;
constexpr float HAMMER_HEAD = 1;
constexpr int32_t PROPELLER_BLADES = 2;
constexpr float PROPELLER_LENGTH = 2;
constexpr float PROPELLER_HUB = 1;
constexpr float BARRIER_SCALE = 1;
constexpr float BARRIER_LENGTH = 2;
constexpr float SLIDER_SIZE = 1;
constexpr float SPIKE_SIZE = 1;

// A kind's row: its looks, how it is sized, and where its cells' cameras stand.
struct Kind {
  // Joined with a value to form the name to load: "Wall" and "Brickwall" give "WallBrickwall".
  std::string prefix;
  std::vector<std::string> values;
  // Called after the skin is parented and placed. It uses the kind's component straight away, so
  // that component must sit on the loaded skin's own object.
  std::function<void(GameObject& skin)> size;
  Vector3 target;
  Vector3 eye;  // direction from the target
  float distance;
};

// Order matters: entries 0 and 1 share row 0, entries 2 and 3 share row 1, and so on. A pair may
// have at most COLUMNS looks together. The first three rows are full (4 + 4, 5 + 3, 4 + 4) and the
// last uses 7 of 8, so one more wall look would run off the grid.
std::vector<Kind> Kinds() {
  return {
      {"Box",
       {"PlaceHolder", "Case", "Cardbox", "Safebox"},
       [](GameObject& s) { s.GetComponent<game::SkinBox>()->SetSize(BOX_SIZE); },
       Vector3(0, 0, 0),
       Vector3(0.7f, 0.55f, -1),
       4.8f},
      {"Crate",
       {"PlaceHolder", "Sofa", "Bookcase", "Tire"},
       [](GameObject& s) { s.GetComponent<game::SkinCrate>()->SetSize(CRATE_SIZE); },
       Vector3(0, 0, 0),
       Vector3(0.7f, 0.55f, -1),
       4.8f},
      {"Wall",
       {"PlaceHolder", "Brickwall", "WoodFence", "MetalFence", "Roadblock"},
       [](GameObject& s) { s.GetComponent<game::SkinWall>()->SetSize(WALL_WIDTH); },
       Vector3(0, 0.6f, 0),
       Vector3(0.45f, 0.45f, -1),
       10.5f},
      {"Spike",
       {"PlaceHolder", "Pillar", "Roadcone"},
       [](GameObject& s) {
         auto* spike = s.GetComponent<game::SkinSpike>();
         spike->SetSize(SPIKE_SIZE);
         // Cut where a path would start it: at its foot, so all of it shows.
         const Vector3 foot = s.GetTransform()->GetPosition();
         // The plane's value at height y is y - foot.y + 0.001. At the foot it is 0.001, just
         // positive, so the base itself does not fall on the cut.
         spike->SetClipPlane(engine::Vector4(0, 1, 0, -foot.y + 0.001f));
       },
       Vector3(0, 0.5f, 0),
       Vector3(0.7f, 0.55f, -1),
       4.8f},
      {"Hammer",
       {"PlaceHolder", "Mace", "Nordic", "Toy"},
       [](GameObject& s) {
         s.GetComponent<game::SkinHammer>()->SetSize(HAMMER_LENGHT, HAMMER_HEAD);
       },
       Vector3(0, 0, -1),
       Vector3(1, 0.7f, 0.35f),
       7.2f},
      {"Propeller",
       {"PlaceHolder", "Sweeper", "Sausage", "TreeLog"},
       [](GameObject& s) {
         s.GetComponent<game::SkinPropeller>()->SetSize(PROPELLER_BLADES, PROPELLER_LENGTH,
                                                        PROPELLER_HUB);
       },
       Vector3(0, 0.5f, 0),
       Vector3(0.8f, 0.9f, -0.5f),
       11.5f},
      {"Barrier",
       {"PlaceHolder", "Spike", "BaseballBat"},
       [](GameObject& s) {
         s.GetComponent<game::SkinBarrier>()->SetSize(BARRIER_SCALE, BARRIER_LENGTH);
       },
       Vector3(0, 0, 1),
       Vector3(1, 0.6f, -0.25f),
       7.5f},
      {"Slider",
       {"PlaceHolder", "Sawblade", "SunDisk", "NinjaStar"},
       [](GameObject& s) { s.GetComponent<game::SkinSlider>()->SetSize(SLIDER_SIZE); },
       Vector3(0, 0, 0),
       Vector3(-1, 0.35f, -0.45f),
       4},
  };
}

void CellCamera(int column, int row, const Vector3& at, const Kind& kind) {
  GameObject* eye = GameObject::Create("Cell Camera " + kind.prefix + std::to_string(column));
  const Vector3 target = at + kind.target;
  // Normalizing lets eye be written as a rough direction; distance alone sets how far the camera
  // stands.
  eye->GetTransform()->SetPosition(target + engine::Vec3::Normalize(kind.eye) * kind.distance);
  eye->GetTransform()->LookAt(target);
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 30;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Color(0.86f, 0.9f, 0.95f, 1);
  // Cells get depths 0 to 30, above the backdrop's -1, so the backdrop cannot paint over them.
  camera->depth = static_cast<float>(row * ObstaclesPage::COLUMNS + column);
  const float w = ObstaclesPage::WIDTH;
  const float h = ObstaclesPage::HEIGHT;
  // Pixels turned into fractions of the page, rows flipped because the viewport counts from the
  // bottom, with 3 pixels left at the sides and top. Column 2, row 1 gives x = 423 / 1680, y = (2
  // * 276 + 26) / 1104 = 578 / 1104, width 204 / 1680 and height 247 / 1104.
  camera->rect = engine::Rect(
      (static_cast<float>(column) * ObstaclesPage::CELL_WIDTH + 3) / w,
      ((ObstaclesPage::ROWS - 1 - row) * ObstaclesPage::CELL_HEIGHT + LABEL_HEIGHT) / h,
      (ObstaclesPage::CELL_WIDTH - 6) / w, (ObstaclesPage::CELL_HEIGHT - LABEL_HEIGHT - 3) / h);
}

void CellLabel(GameObject* canvas, int column, int row, const std::string& text) {
  GameObject* go = GameObject::Create("Label " + text);
  go->GetTransform()->SetParent(canvas->GetTransform(), false);
  auto* rect = go->AddComponent<engine::RectTransform>();
  // Anchored at the canvas's bottom left corner, so the position below is counted from the same
  // corner as the camera's viewport. Column 2, row 1 is centred at x = 2.5 * 210 = 525, y = 552 +
  // 13 + 2 = 567.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(
      {(static_cast<float>(column) + 0.5f) * ObstaclesPage::CELL_WIDTH,
       (ObstaclesPage::ROWS - 1 - row) * ObstaclesPage::CELL_HEIGHT + LABEL_HEIGHT * 0.5f + 2});
  rect->SetSizeDelta({ObstaclesPage::CELL_WIDTH - 4.0f, LABEL_HEIGHT});
  auto* label = go->AddComponent<engine::Label>();
  label->SetText(text);
  label->SetFontSize(16);
  label->SetColor(Color(0.1f, 0.12f, 0.22f, 1));
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetFontStyle(engine::FontStyle::Bold);
}

}  // namespace

std::shared_ptr<engine::Texture2D> ObstaclesPage::Render(engine::Engine& engine) {
  auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
  game::Layers::RegisterNames();
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::PhysicsComponents::Register();
  game::LevelComponents::Register();
  engine::RenderSettings::Reset();
  engine::RenderSettings::ambientLight = Color(0.55f, 0.57f, 0.62f, 1);
  engine::RenderSettings::fog = false;

  GameObject* backdrop = GameObject::Create("Backdrop Camera");
  auto* back = backdrop->AddComponent<engine::Camera>();
  back->clearFlags = engine::CameraClearFlags::SolidColor;
  back->backgroundColor = Color(0.62f, 0.68f, 0.78f, 1);
  // Draws no objects and only clears, which colours the label strips, the margins and the unused
  // cell at the bottom right.
  back->cullingMask = 0;
  back->depth = -1;

  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles(Vector3(40, -30, 0));
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.85f;
  light->shadows = engine::LightShadows::None;
  engine::RenderSettings::sun = light;

  GameObject* canvas = GameObject::Create("Labels");
  canvas->AddComponent<engine::Canvas>();

  const std::vector<Kind> kinds = Kinds();
  for (size_t k = 0; k < kinds.size(); ++k) {
    const Kind& kind = kinds[k];
    // Pairs share a row; the second kind starts where the first one's looks end.
    const int row = static_cast<int>(k / 2);
    // For Spike, k = 3: row 1, and first = 5 because Wall has five looks, so its three fill
    // columns 5 to 7.
    const int first = k % 2 == 0 ? 0 : static_cast<int>(kinds[k - 1].values.size());
    for (int look = 0; look < static_cast<int>(kind.values.size()); ++look) {
      const int column = first + look;
      const std::string name = kind.prefix + kind.values[static_cast<size_t>(look)];
      const Vector3 at(static_cast<float>(column) * SPACING, 0, static_cast<float>(row) * SPACING);
      // As the obstacle holds it: a child of the obstacle's object, on the obstacle layer.
      GameObject* obstacle = GameObject::Create("Obstacle " + name);
      // Placed before the skin is sized, because the spike's callback reads the world position for
      // its clip plane.
      obstacle->GetTransform()->SetPosition(at);
      // A look that does not load still gets its camera and label, so the page shows a named empty
      // cell instead of closing the gap.
      if (GameObject* skin = game::ResourceHandler::LoadSkinableItemSkin(name)) {
        skin->GetTransform()->SetParent(obstacle->GetTransform(), false);
        game::Utils::SetLayerWithChildren(skin->GetTransform(), game::Layers::Obstacle);
        kind.size(*skin);
      }
      CellCamera(column, row, at, kind);
      CellLabel(canvas, column, row, name);
    }
  }

  for (int i = 0; i < FRAMES; ++i) engine.RunFrame();
  return render.ReadScreen();
}

}  // namespace vantu
