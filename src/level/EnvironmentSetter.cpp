/*
 * Writes a world's look into the global render settings and tints the sky by level group. Setting
 * by id stores the id, loads its asset and passes that to the overload that sets sky, ambient
 * light, fog and sun; the change event goes out last. The scene's sky is a clone held in
 * RenderSettings::skybox, and the tint methods fetch it from there on each call instead of keeping
 * a pointer. The setter and its event are both reached through Single, separately from each other.
 */
#include "src/level/EnvironmentSetter.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/ColorUtils.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/FXSnowing.h"

namespace game {
namespace {

constexpr const char* TAG = "[EnvironmentSetter] ";
// One per level group of ten, in this order.
constexpr const char* SKY_TINTS[] = {"808080", "7FA9C0", "FF8080", "8080FF", "C588BD"};
const engine::Color NEUTRAL_TINT(0.5f, 0.5f, 0.5f, 1);

// Held outside the component, so subscribing through the static accessor does not create a setter.
struct SetterEvents {
  engine::OwnedEvent<EnvironmentSetter, int32_t> onEnvironmentChanged;
};

// The settings that are the same for every world. mainLight() and SetupLight() both end here, so a
// new sun has them before any world is applied.
void MakeSun(engine::Light& light) {
  light.shadows = engine::LightShadows::Hard;
  light.cullingMask = Layers::LightCullingMask;
  light.shadowStrength = Environment::shadowStrength;
}

}  // namespace

engine::OwnedEvent<EnvironmentSetter, int32_t>& EnvironmentSetter::OnEnvironmentChanged() {
  return Single<SetterEvents>::State().onEnvironmentChanged;
}

// A setter that is found returns early with whatever skyboxColors it already holds; only one made
// here gets the built-in tints.
EnvironmentSetter* EnvironmentSetter::instance() {
  if (EnvironmentSetter* found = Single<EnvironmentSetter>::Find()) return found;
  engine::GameObject* holder = engine::GameObject::Create(std::string(OBJECT_NAME));
  auto* setter = holder->AddComponent<EnvironmentSetter>();
  setter->InitSkyboxColors();
  Single<EnvironmentSetter>::Set(setter);
  return setter;
}

void EnvironmentSetter::Awake() { Single<EnvironmentSetter>::Claim(this); }

// The tween's callback captures this, so it must be stopped before the component goes.
void EnvironmentSetter::OnDestroy() {
  tweenSkyboxColor.Kill();
  Single<EnvironmentSetter>::Release(this);
}

// Clearing first keeps a repeated call from doubling the list. The parse result is dereferenced
// unchecked, so each entry of SKY_TINTS must be a valid hex colour.
void EnvironmentSetter::InitSkyboxColors() {
  skyboxColors.clear();
  for (const char* hex : SKY_TINTS) skyboxColors.push_back(*ColorUtils::FromHex(hex));
}

engine::Light* EnvironmentSetter::mainLight() {
  if (engine::Light* cached = _mainLight.Get()) return cached;
  engine::Transform* own = transform();
  engine::GameObject* holder = nullptr;
  if (own->GetChildCount() > 0) {
    if (engine::Transform* child = own->Find(MAIN_LIGHT_NAME)) holder = child->GetGameObject();
  }
  // A "MainLight" child without a light component is reused and given one, so no second child of
  // that name appears.
  engine::Light* light = holder ? holder->GetComponent<engine::Light>() : nullptr;
  if (!light) {
    if (!holder) {
      holder = engine::GameObject::Create(std::string(MAIN_LIGHT_NAME));
      holder->GetTransform()->SetParent(own, false);
    }
    light = holder->AddComponent<engine::Light>();
  }
  MakeSun(*light);
  // With the cache filled, later calls return at the top and leave the light's settings alone.
  _mainLight = light;
  return light;
}

void EnvironmentSetter::SetupLight(engine::Light* light, const Environment& environment) {
  if (!light) return;
  light->color = environment.lightColor;
  light->intensity = environment.lightIntensity;
  light->GetTransform()->SetRotation(engine::Quat::Euler(environment.lightEulerAngles));
  MakeSun(*light);
}

// The id must be stored before the overload without arguments runs, because that one reads
// environmentID. Going from -1 to 806 raises 806; setting 806 again reapplies the look but raises
// nothing.
void EnvironmentSetter::SetUpEnvironment(int32_t id) {
  const int32_t previous = environmentID;
  environmentID = id;
  SetUpEnvironment();
  // Listeners follow the id, so they hear about a new one even when its look is missing.
  if (id != previous) Single<SetterEvents>::State().onEnvironmentChanged.Raise(id);
}

void EnvironmentSetter::SetUpEnvironment() {
  std::shared_ptr<Environment> environment = ResourceHandler::LoadEnvironment(environmentID);
  // After a failed load environmentID names the new world while currentEnvironment still holds the
  // last one applied.
  if (!environment) {
    engine::Log::Error(TAG + std::string(NOT_FOUND) + ": " + std::to_string(environmentID));
    return;
  }
  SetUpEnvironment(environment);
}

void EnvironmentSetter::SetUpEnvironment(const std::shared_ptr<Environment>& environment) {
  if (!environment) {
    engine::Log::Error(TAG + std::string(NOT_FOUND));
    return;
  }
  // A world without a sky clears the scene's sky; the default tint below then falls back to
  // NEUTRAL_TINT.
  engine::RenderSettings::skybox = environment->skybox ? environment->skybox->Clone() : nullptr;
  engine::RenderSettings::ambientLight = environment->ambientColor;
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogColor = environment->fogColor;
  engine::RenderSettings::fogStartDistance = FOG_START;
  engine::RenderSettings::fogEndDistance = FOG_END;
  // Ambient light and fog are read every frame, so nothing else needs refreshing.

  engine::Light* sun = mainLight();
  // The object and the component can be off independently, so both are switched on.
  sun->GetGameObject()->SetActive(true);
  sun->SetEnabled(true);
  SetupLight(sun, *environment);
  engine::RenderSettings::sun = sun;

  currentEnvironment = environment;
  // Read from the clone just installed, before a level tint can reach it, so this is the world's
  // own tint.
  const engine::Material* sky = engine::RenderSettings::skybox.get();
  skyboxDefaultColor = sky ? sky->GetColor(TINT, NEUTRAL_TINT) : NEUTRAL_TINT;
}

// Decides by environmentID, so call it after the id has been set.
void EnvironmentSetter::RefreshSnow(VantuTarget* target, engine::Camera* camera) {
  if (IsXmassEnvironment()) {
    FXSnowing::Create(target, camera);
  } else {
    FXSnowing::Destroy();
  }
}

// Only the shown sky changes: currentEnvironment and skyboxDefaultColor still describe the applied
// world.
void EnvironmentSetter::ReplaceSkybox(const std::shared_ptr<engine::Material>& skybox) {
  if (!skybox) {
    engine::Log::Warning(TAG + std::string("ReplaceSkybox: no sky given; the sky stays"));
    return;
  }
  engine::RenderSettings::skybox = skybox->Clone();
}

void EnvironmentSetter::UpdateSkyboxColor(int32_t levelID, bool animated, float delay) {
  // An empty list would also make the modulo below divide by zero.
  if (skyboxColors.empty()) {
    engine::Log::Warning(TAG + std::string("UpdateSkyboxColor: no sky tints"));
    return;
  }
  const auto count = static_cast<int32_t>(skyboxColors.size());
  // Floored, so negative ids pick a tint too instead of reading before the list.
  int32_t index = (levelID / LEVELS_PER_SKY_TINT) % count;
  // Level 23 gives 2, and level 57 gives 5 % 5 = 0. Level -10 gives -1, which becomes 4, the last
  // of five tints.
  if (index < 0) index += count;
  const engine::Color target = skyboxColors[static_cast<size_t>(index)];
  // A blend still running would overwrite the new tint on its next step. Killing it first also
  // lets the new blend start from the colour the old one had reached.
  tweenSkyboxColor.Kill();

  engine::Material* sky = engine::RenderSettings::skybox.get();
  if (!animated) {
    if (sky) sky->SetColor(TINT, target);
    return;
  }
  // The start colour is taken now, not when the delay ends.
  tweenSkyboxColorFrom = sky ? sky->GetColor(TINT, NEUTRAL_TINT) : NEUTRAL_TINT;
  tweenSkyboxColorTo = target;
  // The tween only carries progress from 0 to 1; SetSkyboxTransition turns it into a colour from
  // the two stored ends.
  tweenSkyboxColor =
      engine::Tweens::To([] { return 0.0f; }, [this](float value) { SetSkyboxTransition(value); },
                         1.0f, SKY_TINT_SECONDS)
          .From(0.0f)
          .SetEase(engine::EaseType::Linear)
          .SetDelay(delay)
          .SetTarget(this);
}

// The sky is looked up on every step because it may be replaced or cleared during a blend; the
// remaining steps then tint the new one or do nothing.
void EnvironmentSetter::SetSkyboxTransition(float value) {
  engine::Material* sky = engine::RenderSettings::skybox.get();
  if (!sky) return;
  sky->SetColor(TINT, engine::Color::Lerp(tweenSkyboxColorFrom, tweenSkyboxColorTo,
                                          std::clamp(value, 0.0f, 1.0f)));
}

}  // namespace game
