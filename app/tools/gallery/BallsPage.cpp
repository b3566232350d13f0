#include "app/tools/gallery/BallsPage.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/SkinArt.h"
#include "src/ball/SphereManager.h"
#include "src/ball/VisualSphereView.h"
#include "src/ball/VisualSphereViewRingsMaster.h"
#include "src/ball/VisualSphereViewRoadTrip.h"
#include "src/foundation/Layers.h"
#include "src/foundation/VantuSphereModels.h"

namespace vantu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Balls stand this far apart, so no cell sees its neighbours.
constexpr float SPACING = 20;
constexpr float LABEL_HEIGHT = 30;

// The cell's camera: looking at its ball a little from above, the ball filling most of the cell.
void CellCamera(int index, const Vector3& ball) {
  const int column = index % BallsPage::COLUMNS;
  const int row = index / BallsPage::COLUMNS;
  GameObject* eye = GameObject::Create("Cell Camera " + std::to_string(index));
  eye->GetTransform()->SetPosition(ball + Vector3(0, 0.75f, 2.9f));
  eye->GetTransform()->LookAt(ball + Vector3(0, 0.08f, 0));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 30;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Color(0.86f, 0.9f, 0.95f, 1);
  camera->depth = static_cast<float>(index);
  const float w = BallsPage::WIDTH;
  const float h = BallsPage::HEIGHT;
  // Rows run down the page; viewports count from the bottom.
  camera->rect = engine::Rect(
      (static_cast<float>(column) * BallsPage::CELL_WIDTH + 3) / w,
      ((BallsPage::ROWS - 1 - row) * BallsPage::CELL_HEIGHT + LABEL_HEIGHT) / h,
      (BallsPage::CELL_WIDTH - 6) / w, (BallsPage::CELL_HEIGHT - LABEL_HEIGHT - 3) / h);
}

void CellLabel(GameObject* canvas, int index, const std::string& text) {
  const int column = index % BallsPage::COLUMNS;
  const int row = index / BallsPage::COLUMNS;
  GameObject* go = GameObject::Create("Label " + text);
  go->GetTransform()->SetParent(canvas->GetTransform(), false);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(
      {(static_cast<float>(column) + 0.5f) * BallsPage::CELL_WIDTH,
       (BallsPage::ROWS - 1 - row) * BallsPage::CELL_HEIGHT + LABEL_HEIGHT * 0.5f + 2});
  rect->SetSizeDelta({BallsPage::CELL_WIDTH - 4.0f, LABEL_HEIGHT});
  auto* label = go->AddComponent<engine::Label>();
  label->SetText(text);
  label->SetFontSize(17);
  label->SetColor(Color(0.1f, 0.12f, 0.22f, 1));
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetFontStyle(engine::FontStyle::Bold);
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
  engine::RenderSettings::Reset();
  engine::RenderSettings::ambientLight = Color(0.55f, 0.57f, 0.62f, 1);
  engine::RenderSettings::fog = false;

  GameObject* backdrop = GameObject::Create("Backdrop Camera");
  auto* back = backdrop->AddComponent<engine::Camera>();
  back->clearFlags = engine::CameraClearFlags::SolidColor;
  back->backgroundColor = Color(0.62f, 0.68f, 0.78f, 1);
  back->cullingMask = 0;
  back->depth = -1;

  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles(Vector3(35, 150, 0));
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.8f;
  light->shadows = engine::LightShadows::None;
  engine::RenderSettings::sun = light;

  GameObject* canvas = GameObject::Create("Labels");
  canvas->AddComponent<engine::Canvas>();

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
