#include "app/tools/gallery/ObstaclesPage.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/tools/gallery/GalleryGrid.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Utils.h"
#include "src/level/LevelComponents.h"
#include "src/level/ObstacleSkinNames.h"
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

using engine::GameObject;
using engine::Vector3;

constexpr float SPACING = 40;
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
  std::string prefix;
  std::span<const std::string_view> values;
  std::function<void(GameObject& skin)> size;
  Vector3 target;
  Vector3 eye;  // direction from the target
  float distance;
};

std::vector<Kind> Kinds() {
  return {
      {"Box", game::OBSTACLE_SKIN_NAMES<game::SkinsBox>,
       [](GameObject& s) { s.GetComponent<game::SkinBox>()->SetSize(BOX_SIZE); }, Vector3(0, 0, 0),
       Vector3(0.7f, 0.55f, -1), 4.8f},
      {"Crate", game::OBSTACLE_SKIN_NAMES<game::SkinsCrate>,
       [](GameObject& s) { s.GetComponent<game::SkinCrate>()->SetSize(CRATE_SIZE); },
       Vector3(0, 0, 0), Vector3(0.7f, 0.55f, -1), 4.8f},
      {"Wall", game::OBSTACLE_SKIN_NAMES<game::SkinsWall>,
       [](GameObject& s) { s.GetComponent<game::SkinWall>()->SetSize(WALL_WIDTH); },
       Vector3(0, 0.6f, 0), Vector3(0.45f, 0.45f, -1), 10.5f},
      {"Spike", game::OBSTACLE_SKIN_NAMES<game::SkinsSpike>,
       [](GameObject& s) {
         auto* spike = s.GetComponent<game::SkinSpike>();
         spike->SetSize(SPIKE_SIZE);
         // Cut where a path would start it: at its foot, so all of it shows.
         const Vector3 foot = s.GetTransform()->GetPosition();
         spike->SetClipPlane(engine::Vector4(0, 1, 0, -foot.y + 0.001f));
       },
       Vector3(0, 0.5f, 0), Vector3(0.7f, 0.55f, -1), 4.8f},
      {"Hammer", game::OBSTACLE_SKIN_NAMES<game::SkinsHammer>,
       [](GameObject& s) {
         s.GetComponent<game::SkinHammer>()->SetSize(HAMMER_LENGHT, HAMMER_HEAD);
       },
       Vector3(0, 0, -1), Vector3(1, 0.7f, 0.35f), 7.2f},
      {"Propeller", game::OBSTACLE_SKIN_NAMES<game::SkinsPropeller>,
       [](GameObject& s) {
         s.GetComponent<game::SkinPropeller>()->SetSize(PROPELLER_BLADES, PROPELLER_LENGTH,
                                                        PROPELLER_HUB);
       },
       Vector3(0, 0.5f, 0), Vector3(0.8f, 0.9f, -0.5f), 11.5f},
      {"Barrier", game::OBSTACLE_SKIN_NAMES<game::SkinsBarrier>,
       [](GameObject& s) {
         s.GetComponent<game::SkinBarrier>()->SetSize(BARRIER_SCALE, BARRIER_LENGTH);
       },
       Vector3(0, 0, 1), Vector3(1, 0.6f, -0.25f), 7.5f},
      {"Slider", game::OBSTACLE_SKIN_NAMES<game::SkinsSlider>,
       [](GameObject& s) { s.GetComponent<game::SkinSlider>()->SetSize(SLIDER_SIZE); },
       Vector3(0, 0, 0), Vector3(-1, 0.35f, -0.45f), 4},
  };
}

constexpr GalleryGrid GRID{ObstaclesPage::COLUMNS, ObstaclesPage::ROWS, ObstaclesPage::CELL_WIDTH,
                           ObstaclesPage::CELL_HEIGHT, LABEL_HEIGHT};

void CellCamera(int column, int row, const Vector3& at, const Kind& kind) {
  const Vector3 target = at + kind.target;
  GRID.Camera("Cell Camera " + kind.prefix + std::to_string(column), column, row,
              target + engine::Vec3::Normalize(kind.eye) * kind.distance, target,
              static_cast<float>(row * ObstaclesPage::COLUMNS + column));
}

}  // namespace

std::shared_ptr<engine::Texture2D> ObstaclesPage::Render(engine::Engine& engine) {
  auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
  game::Layers::RegisterNames();
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::PhysicsComponents::Register();
  game::LevelComponents::Register();
  GameObject* canvas = GalleryStage(Vector3(40, -30, 0), 0.85f);

  const std::vector<Kind> kinds = Kinds();
  for (size_t k = 0; k < kinds.size(); ++k) {
    const Kind& kind = kinds[k];
    // Pairs share a row; the second kind starts where the first one's looks end.
    const int row = static_cast<int>(k / 2);
    const int first = k % 2 == 0 ? 0 : static_cast<int>(kinds[k - 1].values.size());
    for (int look = 0; look < static_cast<int>(kind.values.size()); ++look) {
      const int column = first + look;
      const std::string name = kind.prefix + std::string(kind.values[static_cast<size_t>(look)]);
      const Vector3 at(static_cast<float>(column) * SPACING, 0, static_cast<float>(row) * SPACING);
      // As the obstacle holds it: a child of the obstacle's object, on the obstacle layer.
      GameObject* obstacle = GameObject::Create("Obstacle " + name);
      obstacle->GetTransform()->SetPosition(at);
      if (GameObject* skin = game::ResourceHandler::LoadSkinableItemSkin(name)) {
        skin->GetTransform()->SetParent(obstacle->GetTransform(), false);
        game::Utils::SetLayerWithChildren(skin->GetTransform(), game::Layers::Obstacle);
        kind.size(*skin);
      }
      CellCamera(column, row, at, kind);
      GRID.Label(canvas, column, row, name, 16);
    }
  }

  for (int i = 0; i < FRAMES; ++i) engine.RunFrame();
  return render.ReadScreen();
}

}  // namespace vantu
