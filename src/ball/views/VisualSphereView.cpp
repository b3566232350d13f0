/*
 * Builds a ball's view as nested containers, heading over tilt over spin, and fills them with a
 * tire, a body and a core that load asynchronously. Init has to run before LoadVisuals, because
 * finished loads hang their parts in those containers. Each load that ends, well or badly, adds
 * one to partsLoaded, and at three the loading placeholder is hidden. A release flag for each part
 * pairs a load with a single release, so loading again or releasing twice does not touch a part
 * that is already gone. The jetpack and the position badge are made only when first asked for.
 */
#include "src/ball/views/VisualSphereView.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/Renderer.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "src/ball/views/JetpackPresenter.h"
#include "src/ball/views/PlayerNameSphereDisplay.h"
#include "src/ball/views/PlayerPositionSphereDisplay.h"
#include "src/ball/views/SphereParts.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ObjectExtensions.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;

// In the heading container's space: a quarter unit up and half a unit behind, with z pointing
// forward.
const Vector3 JETPACK_POSITION{0, 0.25f, -0.5f};

GameObject* Container(const char* name, engine::Transform* parent) {
  GameObject* container = GameObject::Create(name, parent->GetGameObject()->GetScene());
  container->GetTransform()->SetParent(parent, false);
  return container;
}

// Zero local position, identity rotation, unit scale under the current parent.
void ResetLocalPose(GameObject& object) {
  // Drops whatever pose the part was saved with, so its origin lies on the container's pivot.
  engine::Transform* t = object.GetTransform();
  t->SetLocalPosition(Vector3(0, 0, 0));
  t->SetLocalRotation(engine::Quat::IDENTITY);
  t->SetLocalScale(Vector3(1, 1, 1));
}

}  // namespace

void VisualSphereView::Init(std::string_view playerName) {
  SetSphereName();
  engine::Transform* self = GetTransform();
  // The nesting keeps the motions apart: the tire under spin rolls, tilts and turns, while the
  // body and core under tilt lean and turn but do not roll.
  headingContainer = Container("heading", self);
  tiltContainer = Container("tilt", headingContainer->GetTransform());
  spinContainer = Container("spin", tiltContainer->GetTransform());

  // Hangs on the root, outside the heading container, so it neither turns nor leans with the ball,
  // and SetVisible has to switch it separately.
  sphereShadowCaster = SphereParts::Load(SHADOW_CASTER, SHADOW_CASTER, self);
  if (GameObject* loading =
          SphereParts::Load(LOADING_SPHERE, LOADING_SPHERE, spinContainer->GetTransform())) {
    ResetLocalPose(*loading);
    ObjectExtensions::ChangeLayerInChildren_(*loading, spinContainer->GetLayer());
    // Stays off until LoadVisuals or ReleaseVisual turns it on.
    loading->SetActive(false);
    loadingVisualGO = loading;
  }
  if (!playerName.empty()) {
    if (GameObject* badge = SphereParts::Load(NAME_DISPLAY, NAME_DISPLAY, self)) {
      if (auto* display = badge->GetComponent<PlayerNameSphereDisplay>()) {
        display->playerName = std::string(playerName);
      }
    }
  }
  // Comes after the children are attached, since it reaches only those present now. Parts that
  // load later take over their container's layer.
  SetLayer(Layers::VantuSphere);
  self->SetLocalScale(Vector3(1, 1, 1));
}

void VisualSphereView::SetActive(bool state) {
  if (GameObject* go = GetGameObject()) go->SetActive(state);
}

void VisualSphereView::SetFXActive(bool state) {
  sfxActive = state;
  UpdateAfterLoad();
}

void VisualSphereView::UpdateAfterLoad() {
  // Counts the tire, body and core; until all three have settled the placeholder stays in view.
  if (partsLoaded == 3 && loadingVisualGO) loadingVisualGO->SetActive(false);
}

void VisualSphereView::SetLayer(int layer) {
  ObjectExtensions::ChangeLayerInChildren_(*GetGameObject(), layer);
}

float VisualSphereView::GetRotationOffsetY() const { return 0; }

void VisualSphereView::SetSphereName() {
  // With no model set, GetNameAndPathForPart falls back to the generic folder.
  sphereModel = VantuSphereModels::none;
  sphereName.clear();
}

const engine::ComponentType& VisualSphereView::GetGameControllerType() const {
  return engine::ComponentType::Of<VisualSphereGameController>();
}

bool VisualSphereView::LoadVisuals() {
  if (loadingVisualGO) loadingVisualGO->SetActive(true);
  // Has to come before the StartLoad calls, which overwrite the handles and would leave the old
  // ones unreleased.
  ReleaseAddressableHandlesAndObjects();
  partsLoaded = 0;
  StartLoad("Tire", m_TireOpHandle, didReleaseTireHandle, &VisualSphereView::OnTireLoadComplete);
  StartLoad("Body", m_BodyOpHandle, didReleaseBodyHandle, &VisualSphereView::OnBodyLoadComplete);
  StartLoad("Core", m_CoreOpHandle, didReleaseCoreHandle, &VisualSphereView::OnCoreLoadComplete);
  // Says only that the loads were requested; how they ended is seen in the completion handlers.
  return true;
}

void VisualSphereView::StartLoad(std::string_view partType, engine::AssetHandle& handle,
                                 bool& didRelease,
                                 void (VisualSphereView::*completed)(const engine::AssetHandle&)) {
  const PartDetailsVO details = GetNameAndPathForPart(partType);
  handle = engine::AssetCatalogue::LoadAsync(details.path);
  // The handler goes through a Ref and asks it again when the load ends, so a view destroyed in
  // the meantime is not called.
  const engine::Ref<VisualSphereView> self(this);
  handle.OnCompleted([self, completed](const engine::AssetHandle& done) {
    if (VisualSphereView* view = self.Get()) (view->*completed)(done);
  });
  // Arms ReleasePart for this load; while the flag is true, ReleasePart returns at once.
  didRelease = false;
}

VisualSphereView::PartDetailsVO VisualSphereView::GetNameAndPathForPart(
    std::string_view partType) const {
  const std::string folder = sphereModel == VantuSphereModels::none
                                 ? std::string(GENERIC_FOLDER)
                                 : VantuSphereModelsName(sphereModel);
  // For "Tire" the name is "Tire_5", and without a model the path is the parts folder, the generic
  // folder, a slash and "Tire_5".
  std::string name = std::string(partType) + "_5";
  std::string path = std::string(SphereParts::FOLDER) + folder + "/" + name;
  return PartDetailsVO(std::move(name), std::move(path));
}

GameObject* VisualSphereView::LoadPartResource(const PartDetailsVO& partDetails) {
  std::string_view path = partDetails.path;
  // SphereParts::Load is given paths relative to its folder, as in Init, so the prefix added by
  // GetNameAndPathForPart comes off again. A path without it passes unchanged.
  if (path.starts_with(SphereParts::FOLDER)) path.remove_prefix(SphereParts::FOLDER.size());
  return SphereParts::Load(partDetails.name, path);
}

void VisualSphereView::OnTireLoadComplete(const engine::AssetHandle& handle) {
  OnPartLoadComplete(handle, tirePart, spinContainer.Get());
}

void VisualSphereView::OnBodyLoadComplete(const engine::AssetHandle& handle) {
  OnPartLoadComplete(handle, bodyPart, tiltContainer.Get());
}

void VisualSphereView::OnCoreLoadComplete(const engine::AssetHandle& handle) {
  OnPartLoadComplete(handle, corePart, tiltContainer.Get());
}

void VisualSphereView::OnPartLoadComplete(const engine::AssetHandle& handle,
                                          engine::Ref<GameObject>& part, GameObject* container) {
  const engine::AsyncStatus status = handle.Status();
  if (status == engine::AsyncStatus::Succeeded) {
    GameObject* instance =
        container ? engine::Instantiate(handle.Result(), container->GetTransform(), false)
                  : nullptr;
    if (instance) {
      ResetLocalPose(*instance);
      // Init's layer change ran before this part existed, so the part takes the layer its
      // container has now.
      ObjectExtensions::ChangeLayerInChildren_(*instance, container->GetLayer());
      part = instance;
    }
    // Counted even when no instance was made, as otherwise the total would stay below three and
    // the placeholder would never be hidden.
    ++partsLoaded;
  } else if (status == engine::AsyncStatus::Failed) {
    // A part that cannot load counts as settled: the others show without it.
    ++partsLoaded;
  } else {
    // The load has not ended, so it must not count yet.
    return;
  }
  UpdateAfterLoad();
}

void VisualSphereView::ReleasePart(engine::AssetHandle& handle, bool& didRelease,
                                   engine::Ref<GameObject>& part) {
  if (didRelease) return;
  // Makes a second call do nothing until StartLoad clears the flag again.
  didRelease = true;
  // Releasing drops the completion handler with the handle, so a load in flight never lands.
  if (handle.IsValid()) handle.Release();
  if (GameObject* instance = part.Get()) {
    // Detached and switched off before Destroy, so the old part is out of the container by the
    // time a replacement arrives.
    instance->GetTransform()->SetParent(nullptr);
    instance->SetActive(false);
    engine::Destroy(instance);
    part = nullptr;
  }
}

void VisualSphereView::ReleaseTire() {
  ReleasePart(m_TireOpHandle, didReleaseTireHandle, tirePart);
}

void VisualSphereView::ReleaseBody() {
  ReleasePart(m_BodyOpHandle, didReleaseBodyHandle, bodyPart);
}

void VisualSphereView::ReleaseCore() {
  ReleasePart(m_CoreOpHandle, didReleaseCoreHandle, corePart);
}

void VisualSphereView::ReleaseAddressableHandlesAndObjects() {
  ReleaseTire();
  ReleaseBody();
  ReleaseCore();
  partsLoaded = 0;
}

void VisualSphereView::ReleaseVisual() {
  ReleaseAddressableHandlesAndObjects();
  // With the count back at zero, UpdateAfterLoad leaves the placeholder on until the next full
  // load.
  if (loadingVisualGO) loadingVisualGO->SetActive(true);
}

void VisualSphereView::SetVisible(bool state) {
  // Hides the parts, the placeholder and a jetpack hung under the heading. The name and position
  // badges hang on the root and are not touched.
  if (headingContainer) headingContainer->SetActive(state);
  if (sphereShadowCaster) sphereShadowCaster->SetActive(state);
}

void VisualSphereView::SetActiveShadows(bool state) {
  if (!sphereShadowCaster) return;
  if (auto* renderer = sphereShadowCaster->GetComponent<engine::Renderer>()) {
    // Switches only the renderer, while SetVisible switches the object, so the shadow shows only
    // when both are on.
    renderer->SetEnabled(state);
  }
}

void VisualSphereView::ShowJetpack(bool show) {
  if (!show) {
    // Repeated calls with the same value end early, so the layer change below runs only when the
    // jetpack goes from hidden to shown.
    if (!showingJetpack) return;
    if (JetpackPresenter* jetpack = jetpackPresenter.Get()) {
      jetpack->GetGameObject()->SetActive(false);
    }
    showingJetpack = false;
    return;
  }
  if (showingJetpack) return;
  if (!jetpackPresenter) AddJetPack();
  if (JetpackPresenter* jetpack = jetpackPresenter.Get()) {
    if (!jetpack->GetGameObject()->IsActiveInHierarchy()) jetpack->GetGameObject()->SetActive(true);
  }
  // A jetpack just made brings its own layer. This puts the whole view, not just the jetpack, on
  // the ball layer.
  SetLayer(Layers::VantuSphere);
  // Set even if no jetpack could be made, so a failed load is not tried and logged again until the
  // jetpack has been hidden and shown anew.
  showingJetpack = true;
}

void VisualSphereView::AddJetPack() {
  if (jetpackPresenter) return;
  const GameObject* jetpackTemplate = engine::Resources::LoadTemplate(JETPACK);
  if (!jetpackTemplate) {
    engine::Log::Error("[VisualSphereView] no template " + std::string(JETPACK));
    return;
  }
  GameObject* jetpack = engine::Instantiate(jetpackTemplate);
  auto* presenter = jetpack ? jetpack->GetComponent<JetpackPresenter>() : nullptr;
  if (!presenter) {
    engine::Log::Error("[VisualSphereView] " + std::string(JETPACK) + " has no JetpackPresenter");
    engine::Destroy(jetpack);
    return;
  }
  presenter->ShowParticles(false);
  engine::Transform* t = jetpack->GetTransform();
  // Under the heading container it turns with the ball's travel but takes no part in the tilt or
  // the roll.
  t->SetParent(headingContainer ? headingContainer->GetTransform() : GetTransform(), false);
  t->SetLocalPosition(JETPACK_POSITION);
  jetpackPresenter = presenter;
}

void VisualSphereView::UpdateJetpack(bool active, float chargePercent) {
  JetpackPresenter* jetpack = jetpackPresenter.Get();
  // Without a jetpack there is nothing to update, so callers need not check first.
  if (!jetpack) return;
  jetpack->ShowParticles(active);
  jetpack->UpdateGauge(chargePercent);
}

void VisualSphereView::SetPlayerPosition(int32_t position) {
  // Places count from 1; zero or less removes the badge, and a later positive place makes a new
  // one.
  if (position <= 0) {
    if (PlayerPositionSphereDisplay* display = playerPositionDisplay.Get()) {
      engine::Destroy(display->GetGameObject());
      playerPositionDisplay = nullptr;
    }
    return;
  }
  if (!playerPositionDisplay) {
    GameObject* badge = SphereParts::Load(POSITION_DISPLAY, POSITION_DISPLAY, GetTransform());
    if (!badge) return;
    badge->GetTransform()->SetLocalPosition(Vector3(0, 0, 0));
    playerPositionDisplay = badge->GetComponent<PlayerPositionSphereDisplay>();
    if (!playerPositionDisplay) return;
  }
  playerPositionDisplay->position = position;
}

void VisualSphereView::SetPlayerPositionTint(const engine::Color& tint) {
  PlayerPositionSphereDisplay* display = playerPositionDisplay.Get();
  // The tint is not stored, so it has to be set after SetPlayerPosition has made the badge, and
  // again whenever the badge is made anew.
  if (!display) return;
  if (engine::Image* background = display->nameBg.Get()) background->SetColor(tint);
}

void VisualSphereView::IsGhost(bool) {
  engine::Log::Warning("Visual Sphere Is Ghost is Readonly!");
}

void VisualSphereView::OnDestroy() {
  // The parts go with the view's object; only the loads are let go, so none lands later.
  for (engine::AssetHandle* handle : {&m_TireOpHandle, &m_BodyOpHandle, &m_CoreOpHandle}) {
    if (handle->IsValid()) handle->Release();
  }
  // With the flags up, a later release call returns at once and does not touch the handles again.
  didReleaseTireHandle = didReleaseBodyHandle = didReleaseCoreHandle = true;
  partsLoaded = 0;
}

}  // namespace game
