#include "src/level/Pipe.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/Single.h"
#include "src/level/EnvironmentSetter.h"

namespace game {
namespace {

struct ChristmassMaterial {
  bool loaded = false;
  std::shared_ptr<engine::Material> material;
};

bool ChristmassShown() {
  // Read without making a setter: none means no world has been applied yet.
  const EnvironmentSetter* setter = Single<EnvironmentSetter>::Find();
  return setter && setter->IsXmassEnvironment();
}

}  // namespace

std::shared_ptr<engine::Material> Pipe::materialChristmass() {
  ChristmassMaterial& state = Single<ChristmassMaterial>::State();
  if (!state.loaded) {
    state.loaded = true;
    state.material = engine::Resources::LoadMaterial(CHRISTMASS_MATERIAL);
    if (!state.material) {
      engine::Log::Error("[Pipe] no material \"" + std::string(CHRISTMASS_MATERIAL) +
                         "\"; pipes keep their theme look");
    }
  }
  return state.material;
}

void Pipe::OnEnable() {
  environmentChanged = EnvironmentSetter::OnEnvironmentChanged().Add(
      this, [this](int32_t) { ApplyEnvironmentMaterial(); });
}

void Pipe::OnDisable() {
  EnvironmentSetter::OnEnvironmentChanged().Remove(environmentChanged);
  environmentChanged = {};
}

engine::Renderer* Pipe::Tube() {
  if (!theRenderer) theRenderer = GetGameObject()->GetComponent<engine::Renderer>();
  return theRenderer.Get();
}

void Pipe::OnLevelInit() {
  engine::Renderer* renderer = Tube();
  if (!renderer) return;
  // A pipe already in its Christmas look keeps the look it had before it.
  std::shared_ptr<engine::Material> shown = renderer->GetSharedMaterial();
  if (!initMaterial || shown != Single<ChristmassMaterial>::State().material) {
    initMaterial = std::move(shown);
  }
}

void Pipe::OnLevelReset() { ApplyEnvironmentMaterial(); }

void Pipe::OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) {
  engine::Renderer* renderer = Tube();
  if (!renderer || !levelTheme || !levelTheme->pipe || !levelTheme->pipe->main) return;
  initMaterial = levelTheme->pipe->main;
  renderer->SetSharedMaterial(initMaterial);
  // A new theme in the Christmas world must not take the Christmas look off.
  ApplyEnvironmentMaterial();
}

void Pipe::ApplyEnvironmentMaterial() {
  engine::Renderer* renderer = Tube();
  if (!renderer) return;
  std::shared_ptr<engine::Material> look = ChristmassShown() ? materialChristmass() : nullptr;
  // A pipe that has heard no level init yet (a gate's, before its level) goes back to what it
  // was authored with.
  if (look && !initMaterial) initMaterial = renderer->GetSharedMaterial();
  if (!look) look = initMaterial;
  if (look) renderer->SetSharedMaterial(look);
}

}  // namespace game
