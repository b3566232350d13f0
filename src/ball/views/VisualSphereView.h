#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/AssetHandle.h"
#include "src/foundation/VantuSphereModels.h"

namespace engine {
struct ComponentType;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class JetpackPresenter;
class PlayerPositionSphereDisplay;

// The visible ball: a scene object apart from the physics body, placed by the one controller
// its pool attached. It builds its skeleton once ("heading" > "tilt" > "spin", the shadow caster,
// the loading placeholder, the name badge of a named player) and loads the skin's three parts
// from the asset catalogue: the tire turns with "spin", body and core only tilt and turn with the
// heading. Loads complete in a later frame; a release detaches their completion first, so a late
// completion never reaches the view. Base of the 56 skins; a view of model `none` shows the
// "Generic" parts.
class VisualSphereView : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereView";
  static constexpr std::string_view GENERIC_FOLDER = "Generic";
  static constexpr std::string_view SHADOW_CASTER = "SphereShadowCaster";
  static constexpr std::string_view LOADING_SPHERE = "LoadingSphere";
  static constexpr std::string_view NAME_DISPLAY = "SpherePlayerNameDisplay";
  static constexpr std::string_view POSITION_DISPLAY = "SpherePlayerPositionDisplay";
  static constexpr std::string_view JETPACK = "Prefabs/Jetpack";

  // The catalogue key of a part and its instance's name.
  struct PartDetailsVO {
    PartDetailsVO(std::string partName, std::string partPath)
        : path(std::move(partPath)), name(std::move(partName)) {}
    std::string path;
    std::string name;
  };

  engine::Ref<engine::GameObject> tirePart;
  engine::Ref<engine::GameObject> bodyPart;
  engine::Ref<engine::GameObject> corePart;
  engine::Ref<engine::GameObject> tiltContainer;
  engine::Ref<engine::GameObject> headingContainer;
  engine::Ref<engine::GameObject> spinContainer;
  std::string sphereName;
  VantuSphereModels sphereModel = VantuSphereModels::none;
  engine::Ref<JetpackPresenter> jetpackPresenter;
  bool showingJetpack = false;
  engine::Ref<engine::GameObject> sphereShadowCaster;
  engine::Ref<engine::GameObject> loadingVisualGO;
  bool sfxActive = false;
  engine::Ref<PlayerPositionSphereDisplay> playerPositionDisplay;
  engine::AssetHandle m_TireOpHandle;
  engine::AssetHandle m_BodyOpHandle;
  engine::AssetHandle m_CoreOpHandle;
  bool didReleaseTireHandle = false;
  bool didReleaseCoreHandle = false;
  bool didReleaseBodyHandle = false;
  // Part loads settled (succeeded or failed) since the last load started.
  int32_t partsLoaded = 0;

  // The skeleton; called once, right after the component was added.
  void Init(std::string_view playerName);

  virtual void SetActive(bool state);
  // Skins re-apply their effects through UpdateAfterLoad.
  virtual void SetFXActive(bool state);
  // After every settled part load and every SetFXActive; hides the placeholder once all three
  // parts have settled. Skins call the base first.
  virtual void UpdateAfterLoad();
  // The view and every descendant, inactive ones included.
  virtual void SetLayer(int layer);
  // Degrees the garage and the life icons add to the yaw they give the view.
  virtual float GetRotationOffsetY() const;
  virtual void SetSphereName();
  // The in-game controller the pool attaches for play.
  virtual const engine::ComponentType& GetGameControllerType() const;
  // Releases whatever was loaded or in flight and starts the three loads anew; always true.
  virtual bool LoadVisuals();
  virtual PartDetailsVO GetNameAndPathForPart(std::string_view partType) const;
  // An instance of the part's template from the resource folder (no catalogue).
  virtual engine::GameObject* LoadPartResource(const PartDetailsVO& partDetails);

  // The containers (parts, placeholder, jetpack) and the shadow caster; not the badges.
  void SetVisible(bool state);
  void SetActiveShadows(bool state);
  void ShowJetpack(bool show);
  void AddJetPack();
  void UpdateJetpack(bool active, float chargePercent);
  // Above 0 shows the race place (the badge is made on first use); 0 or below removes the badge.
  void SetPlayerPosition(int32_t position);
  void SetPlayerPositionTint(const engine::Color& tint);
  // Releases the parts and shows the placeholder again.
  void ReleaseVisual();
  void ReleaseAddressableHandlesAndObjects();
  void ReleaseTire();
  void ReleaseBody();
  void ReleaseCore();
  bool AllPartsLoaded() const { return partsLoaded == 3; }
  VantuSphereModels GetSphereModel() const { return sphereModel; }
  // Always false; assigning it is refused with a warning.
  bool IsGhost() const { return false; }
  void IsGhost(bool value);

  void OnTireLoadComplete(const engine::AssetHandle& handle);
  void OnBodyLoadComplete(const engine::AssetHandle& handle);
  void OnCoreLoadComplete(const engine::AssetHandle& handle);

  void OnDestroy() override;

 private:
  void StartLoad(std::string_view partType, engine::AssetHandle& handle, bool& didRelease,
                 void (VisualSphereView::*completed)(const engine::AssetHandle&));
  void OnPartLoadComplete(const engine::AssetHandle& handle, engine::Ref<engine::GameObject>& part,
                          engine::GameObject* container);
  static void ReleasePart(engine::AssetHandle& handle, bool& didRelease,
                          engine::Ref<engine::GameObject>& part);
};

}  // namespace game
