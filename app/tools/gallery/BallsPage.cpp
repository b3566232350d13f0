#include "app/tools/gallery/BallsPage.h"

#include <string>
#include <vector>

#include "app/tools/gallery/GalleryGrid.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/views/SkinArt.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/ball/views/VisualSphereViewRingsMaster.h"
#include "src/ball/views/VisualSphereViewRoadTrip.h"
#include "src/foundation/Layers.h"
#include "src/foundation/VantuSphereModels.h"

namespace vantu {
namespace {

using engine::GameObject;
using engine::Vector3;

// Balls stand this far apart, so no cell sees its neighbours.
constexpr float SPACING = 20;
constexpr float LABEL_HEIGHT = 30;

constexpr GalleryGrid GRID{BallsPage::COLUMNS, BallsPage::ROWS, BallsPage::CELL_WIDTH,
                           BallsPage::CELL_HEIGHT, LABEL_HEIGHT};

// The cell's camera: looking at its ball a little from above, the ball filling most of the cell.
void CellCamera(int index, const Vector3& ball) {
  GRID.Camera("Cell Camera " + std::to_string(index), index % BallsPage::COLUMNS,
              index / BallsPage::COLUMNS, ball + Vector3(0, 0.75f, 2.9f),
              ball + Vector3(0, 0.08f, 0), static_cast<float>(index));
}

void CellLabel(GameObject* canvas, int index, const std::string& text) {
  GRID.Label(canvas, index % BallsPage::COLUMNS, index / BallsPage::COLUMNS, text, 17);
}

// Shows the view on its own, turned as the garage turns the skin for the player.
void Present(game::VisualSphereView* view, const Vector3& at) {
  view->GetTransform()->SetPosition(at);
  view->GetTransform()->SetLocalEulerAngles(Vector3(0, view->GetRotationOffsetY(), 0));
  view->SetActive(true);
}

}  // namespace

std::shared_ptr<engine::Texture2D> BallsPage::Render(engine::Engine& engine) {
  auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
  game::Layers::RegisterNames();
  game::BallTemplates::Register();
  // The rings are drawn from the global generator: the same page every time.
  engine::Random::InitState(0);
  GameObject* canvas = GalleryStage(Vector3(35, 150, 0), 0.8f);

  game::SphereManager pool;
  pool.Init();
  int index = 0;
  for (int value = 1; value < static_cast<int>(game::VANTU_SPHERE_MODEL_NAMES.size()); ++value) {
    const auto model = static_cast<game::VantuSphereModels>(value);
    const Vector3 at(static_cast<float>(index) * SPACING, 0, 0);
    game::VisualSphereView* view = pool.GetSphereView(model);
    if (view) {
      game::SphereManager::PrepareForMisc(view);
      Present(view, at);
      if (auto* rings = dynamic_cast<game::VisualSphereViewRingsMaster*>(view)) {
        rings->SetRingsCount(3);
      }
      if (auto* trip = dynamic_cast<game::VisualSphereViewRoadTrip*>(view)) {
        trip->SetStickers({1, 2, 3, 4, 5, 6, 7, 8}, true);
      }
    }
    CellCamera(index, at);
    CellLabel(canvas, index, game::VantuSphereModelsName(model));
    ++index;
  }
  // The pool makes no view without a skin; the plain view shows the Generic parts.
  GameObject* genericObject = GameObject::Create("[SphereView] Generic");
  auto* generic = genericObject->AddComponent<game::VisualSphereView>();
  generic->Init({});
  generic->SetFXActive(true);
  generic->LoadVisuals();
  const Vector3 at(static_cast<float>(index) * SPACING, 0, 0);
  Present(generic, at);
  CellCamera(index, at);
  CellLabel(canvas, index, std::string(game::VisualSphereView::GENERIC_FOLDER));

  for (int i = 0; i < FRAMES; ++i) engine.RunFrame();
  return render.ReadScreen();
}

}  // namespace vantu
