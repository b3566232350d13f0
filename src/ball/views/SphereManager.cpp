/*
 * Keeps a pool of ball views and fits each one out for the place it is used in. A view is free
 * while its transform hangs under an inactive parking object, and in use once it has been taken
 * off it; no other flag records this. GetSphereView hands out a free view or creates one, a
 * PrepareFor method then gives it the controller and settings for its role, and ReleaseSphereView
 * strips the controllers and parks it again. Init has to run first, since it creates the parking
 * object.
 */
#include "src/ball/views/SphereManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "src/ball/views/VantuSphereDetails.h"
#include "src/ball/views/VisualSphereBaseController.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereGarageController.h"
#include "src/ball/views/VisualSphereLifeController.h"
#include "src/ball/views/VisualSphereRTController.h"
#include "src/ball/views/VisualSphereSpawnpointController.h"
#include "src/ball/views/VisualSphereUIController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/Layers.h"

namespace game {

namespace {

constexpr const char* PREFIX = "[SphereView] ";

const engine::Vector3 SPAWNPOINT_POSITION{0, 0, 1.4f};
constexpr float SPAWNPOINT_SCALE = 0.8f;

// Leaving the parking object is what marks a view as taken, so a later search passes it over.
void Unparent(VisualSphereView* view) { view->GetTransform()->SetParent(nullptr, true); }

}  // namespace

// The parking object is made even when models is null; the pool then starts empty and fills on
// demand. A model listed twice gets two views, and one that can't be created is skipped.
void SphereManager::Init(const std::vector<VantuSphereModels>* models) {
  engine::GameObject* parking = engine::GameObject::Create(PARKING_OBJECT);
  parking->SetActive(false);
  _spheresViewParent = parking->GetTransform();
  sphereViews.clear();
  if (!models) return;
  for (VantuSphereModels model : *models) {
    VisualSphereView* view = CreateVisualSphere(model, {});
    if (!view) continue;
    sphereViews.emplace_back(view);
    view->GetTransform()->SetParent(_spheresViewParent.Get(), true);
    Rename(view, std::string(PREFIX) + "unused");
  }
}

// Run before the pool is searched, so the loops in GetSphereView and ReleaseSphereView can use
// entries without a null check.
void SphereManager::DropDeadViews() {
  std::erase_if(sphereViews, [](const engine::Ref<VisualSphereView>& view) { return !view; });
}

// Returns a view that is off the parking object with its visuals loaded, or null when none can be
// created. Asking twice for one model without a release in between gives two different views,
// because the first no longer counts as parked.
VisualSphereView* SphereManager::GetSphereView(VantuSphereModels model) {
  DropDeadViews();
  VisualSphereView* taken = nullptr;
  const engine::Transform* parking = _spheresViewParent.Get();
  for (const engine::Ref<VisualSphereView>& entry : sphereViews) {
    VisualSphereView* view = entry.Get();
    // Without a parking object nothing matches, and a new view is created instead.
    if (view->sphereModel == model && parking && view->GetTransform()->GetParent() == parking) {
      Unparent(view);
      Rename(view, std::string(PREFIX) + "ready for reuse");
      taken = view;
      break;
    }
  }
  if (!taken) {
    taken = CreateVisualSphere(model, {});
    if (taken) {
      // CreateVisualSphere doesn't register its result, so the pool entry is added here; without
      // it a later release would destroy the view rather than park it.
      sphereViews.emplace_back(taken);
      Unparent(taken);
      Rename(taken, std::string(PREFIX) + "ready for use");
    }
  }
  // Done for reused and new views alike, since ReleaseSphereView calls ReleaseVisual on every view
  // it parks.
  if (taken) taken->LoadVisuals();
  return taken;
}

// Null and dead views are ignored. A pooled view loses its controllers and visuals before it is
// parked, so its next user starts without the last role's controller. A view the pool doesn't know
// is destroyed with its game object.
void SphereManager::ReleaseSphereView(VisualSphereView* sphereView) {
  if (!sphereView || !sphereView->IsAlive()) return;
  DropDeadViews();
  bool found = false;
  for (const engine::Ref<VisualSphereView>& entry : sphereViews) {
    if (entry.Get() != sphereView) continue;
    found = true;
    ClearControllers(sphereView);
    sphereView->ReleaseVisual();
    sphereView->GetTransform()->SetParent(_spheresViewParent.Get(), true);
    Rename(sphereView, std::string(PREFIX) + "unused");
  }
  if (found) return;
  engine::Log::Warning("[SphereManager] ReleaseSphereView: sphere not found. Will be destroyed!");
  sphereView->ReleaseVisual();
  engine::Destroy(sphereView->GetGameObject());
}

// Falls back to the default model only when the selected one gives no view; selectDefault is not
// called otherwise. The result can still be null, if there is no fallback or it fails too.
VisualSphereView* SphereManager::GetStartupSphereView(
    VantuSphereModels selected, const std::function<VantuSphereModels()>& selectDefault) {
  VisualSphereView* view = GetSphereView(selected);
  if (!view) {
    engine::Log::Error("VisualSphereView not found for model: " + VantuSphereModelsName(selected));
    if (selectDefault) view = GetSphereView(selectDefault());
  }
  if (view) view->SetFXActive(true);
  return view;
}

// Swaps currentView for a view of the named skin. The new view is obtained before the old one is
// released, so an unknown name or a failed creation returns false and leaves currentView
// untouched.
bool SphereManager::UseSkinForRun(std::string_view modelName, VisualSphereView*& currentView) {
  VantuSphereModels model = VantuSphereModels::none;
  if (!TryParseVantuSphereModels(modelName, model)) {
    engine::Log::Error("[SphereManager] no ball skin is named \"" + std::string(modelName) + "\"");
    return false;
  }
  VisualSphereView* view = GetSphereView(model);
  if (!view) return false;
  view->SetFXActive(true);
  // The two can be the same when currentView was itself parked and has just been picked again;
  // releasing it then would park the view about to be used.
  if (currentView && currentView != view) ReleaseSphereView(currentView);
  currentView = view;
  return true;
}

// Views in use are created minus parked: 5 created with 3 parked means 2 in use. Being const, it
// skips dead entries instead of dropping them.
SphereManager::Counts SphereManager::GetCounts() const {
  Counts counts;
  const engine::Transform* parking = _spheresViewParent.Get();
  for (const engine::Ref<VisualSphereView>& entry : sphereViews) {
    const VisualSphereView* view = entry.Get();
    if (!view) continue;
    ++counts.created;
    if (parking && view->GetTransform()->GetParent() == parking) ++counts.parked;
  }
  return counts;
}

std::vector<VisualSphereView*> SphereManager::Views() const {
  std::vector<VisualSphereView*> views;
  for (const engine::Ref<VisualSphereView>& entry : sphereViews) {
    if (VisualSphereView* view = entry.Get()) views.push_back(view);
  }
  return views;
}

// Builds the object with the view type named by the model's details. The view comes back inactive
// with its effects off, and the caller must add it to the pool.
VisualSphereView* SphereManager::CreateVisualSphere(VantuSphereModels model,
                                                    std::string_view playerName) {
  const VantuSphereDetails* details = VantuSphereDetails::GetDetails(model);
  if (!details) {
    engine::Log::Error("no sphere details found for model: " + VantuSphereModelsName(model));
    return nullptr;
  }
  engine::GameObject* object = engine::GameObject::Create(PREFIX + details->name());
  auto* view = dynamic_cast<VisualSphereView*>(object->AddComponent(details->viewType()));
  if (!view) {
    // The component was not a view, so the half-built object is removed rather than left in the
    // scene.
    engine::Destroy(object);
    return nullptr;
  }
  view->Init(playerName);
  view->SetActive(false);
  view->SetFXActive(false);
  return view;
}

void SphereManager::Rename(VisualSphereView* view, std::string name) {
  view->GetGameObject()->SetName(std::move(name));
}

void SphereManager::ClearControllers(VisualSphereView* view) {
  if (!view) return;
  for (VisualSphereBaseController* controller :
       view->GetGameObject()->GetComponents<VisualSphereBaseController>()) {
    // Immediate, so the old controller is already gone when Attach adds the next one to the same
    // object.
    engine::DestroyImmediate(controller);
  }
}

// The shared first step of the PrepareFor methods: it replaces whatever controller the view had,
// so a view can change role without being released. Null for a null view or a component that is
// not a controller, which is why each caller checks the result before touching the view.
VisualSphereBaseController* SphereManager::Attach(VisualSphereView* view,
                                                  const engine::ComponentType& controllerType) {
  if (!view) return nullptr;
  ClearControllers(view);
  auto* controller = dynamic_cast<VisualSphereBaseController*>(
      view->GetGameObject()->AddComponent(controllerType));
  if (!controller) return nullptr;
  controller->SetView(view);
  view->SetVisible(true);
  return controller;
}

// The view itself chooses its controller type, so the result is checked with a dynamic cast, where
// the other roles name a fixed type. The position is not set here and the effects are left as they
// were.
VisualSphereGameController* SphereManager::PrepareForGame(VisualSphereView* view) {
  auto* controller = dynamic_cast<VisualSphereGameController*>(
      view ? Attach(view, view->GetGameControllerType()) : nullptr);
  if (!controller) return nullptr;
  engine::Transform* t = view->GetTransform();
  Unparent(view);
  t->SetLocalScale(engine::Vec3::ONE);
  t->SetLocalEulerAngles(engine::Vec3::ZERO);
  view->SetLayer(Layers::VantuSphere);
  Rename(view, std::string(PREFIX) + "Game");
  return controller;
}

// Unlike PrepareForGame it also activates the view and zeroes its local position, but keeps its
// current parent, so the view sits at that parent's origin.
VisualSphereGarageController* SphereManager::PrepareForGarage(VisualSphereView* view) {
  auto* controller = static_cast<VisualSphereGarageController*>(
      Attach(view, engine::ComponentType::Of<VisualSphereGarageController>()));
  if (!controller) return nullptr;
  view->SetActive(true);
  view->SetFXActive(true);
  engine::Transform* t = view->GetTransform();
  t->SetLocalScale(engine::Vec3::ONE);
  t->SetLocalPosition(engine::Vec3::ZERO);
  t->SetLocalEulerAngles(engine::Vec3::ZERO);
  view->SetLayer(Layers::VantuSphere);
  Rename(view, std::string(PREFIX) + "Garage");
  return controller;
}

VisualSphereSpawnpointController* SphereManager::PrepareForSpawnpoint(VisualSphereView* view,
                                                                      engine::Transform* parent) {
  auto* controller = static_cast<VisualSphereSpawnpointController*>(
      Attach(view, engine::ComponentType::Of<VisualSphereSpawnpointController>()));
  if (!controller) return nullptr;
  view->SetFXActive(true);
  view->SetLayer(Layers::Default);
  engine::Transform* t = view->GetTransform();
  // Comes before the local values below, which are relative to the new parent. With a null parent
  // they are world values and the name ends after the prefix.
  t->SetParent(parent, true);
  t->SetLocalScale(engine::Vector3(SPAWNPOINT_SCALE));
  t->SetLocalPosition(SPAWNPOINT_POSITION);
  t->SetLocalEulerAngles(engine::Vector3(90, 0, 0));
  Rename(view, std::string(PREFIX) + (parent ? parent->GetGameObject()->GetName() : ""));
  return controller;
}

// Effects are turned off for this role. The cameras, slot and screen position are only stored on
// the controller; the view's transform isn't touched here.
VisualSphereLifeController* SphereManager::PrepareForLife(VisualSphereView* view,
                                                          const engine::Vector3& screenPos,
                                                          engine::Camera* camTransition,
                                                          engine::Camera* camFinal, int slotIndex) {
  auto* controller = static_cast<VisualSphereLifeController*>(
      Attach(view, engine::ComponentType::Of<VisualSphereLifeController>()));
  if (!controller) return nullptr;
  view->SetFXActive(false);
  controller->slotIndex = slotIndex;
  controller->camTransition = camTransition;
  controller->camFinal = camFinal;
  controller->screenPos = screenPos;
  Rename(view, std::string(PREFIX) + "life");
  return controller;
}

VisualSphereUIController* SphereManager::PrepareForUI(VisualSphereView* view,
                                                      const engine::Vector3& screenPos,
                                                      engine::Camera* cam, float scale,
                                                      float camDistance) {
  // One number for all three axes: a scale of 2 is passed on as Vector3(2).
  return PrepareForUI(view, screenPos, cam, engine::Vector3(scale), camDistance);
}

// Placement is left to the controller, which gets the camera, screen position, scale and distance;
// effects and layer keep their earlier state.
VisualSphereUIController* SphereManager::PrepareForUI(VisualSphereView* view,
                                                      const engine::Vector3& screenPos,
                                                      engine::Camera* cam,
                                                      const engine::Vector3& scale,
                                                      float camDistance) {
  auto* controller = static_cast<VisualSphereUIController*>(
      Attach(view, engine::ComponentType::Of<VisualSphereUIController>()));
  if (!controller) return nullptr;
  controller->SetDetails(cam, screenPos, scale, camDistance);
  Rename(view, std::string(PREFIX) + "UI");
  return controller;
}

// Needs only a camera; as with the UI role, transform, layer and effects are not set here.
VisualSphereRTController* SphereManager::PrepareForRT(VisualSphereView* view, engine::Camera* cam) {
  auto* controller = static_cast<VisualSphereRTController*>(
      Attach(view, engine::ComponentType::Of<VisualSphereRTController>()));
  if (!controller) return nullptr;
  controller->SetDetails(cam);
  Rename(view, std::string(PREFIX) + "Render Texture");
  return controller;
}

// Attaches the plain base controller, for uses that need no role of their own, and turns the
// effects on.
VisualSphereBaseController* SphereManager::PrepareForMisc(VisualSphereView* view) {
  VisualSphereBaseController* controller =
      Attach(view, engine::ComponentType::Of<VisualSphereBaseController>());
  if (!controller) return nullptr;
  view->SetFXActive(true);
  Rename(view, std::string(PREFIX) + "Misc");
  return controller;
}

}  // namespace game
