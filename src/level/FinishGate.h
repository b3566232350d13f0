#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClipJson.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/resources/Texture2D.h"
#include "engine/tween/Tween.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/MaterialsTerrain.h"
#include "src/level/CoinChest.h"
#include "src/level/GateChristmassLightShow.h"
#include "src/level/Pipe.h"

namespace game {

class Level;

// The thin trigger across a gate's opening: it hands every collider that enters it to its gate.
class FinishGateLine : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "FinishGateLine";

  std::function<void(engine::Collider*)> TriggerEnter;

  FinishGateLine() = default;
  // A copy belongs to no gate until its own gate hooks it up.
  FinishGateLine(const FinishGateLine& other) : engine::Component(other) {}

  void OnTriggerEnter(engine::Collider* other) override;
};

// The pooled arch between two levels. It tells everyone when the player's ball enters, leaves or
// crosses it (the play states find their finish that way and tell gates apart by the gate
// passed); its three rings swing open with the barrier; its floor wears the look of the level it
// leads to; and it can turn its arch into a portal onto another world's sky, seen through a
// camera that stands where the game camera stands.
//
// The portal's texture is made at the screen's size and made again when the screen is resized,
// so a resized window never shows a stretched sky.
class FinishGate : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "FinishGate";
  static constexpr std::string_view PORTAL_SHADER = "Unlit/PortalShader";
  static constexpr std::string_view OVERLAY = "_Overlay";
  static constexpr float BARRIER_SECONDS = 0.5f;
  // From here on the rings are out of the way and hidden.
  static constexpr float RINGS_HIDDEN_FROM = 0.99f;
  // The block collider stands while the barrier is less than this open.
  static constexpr float BLOCK_UNTIL = 0.5f;
  static constexpr float RING_TURN_DEGREES = -180;
  static constexpr float PORTAL_NEAR_CLIP = 0.01f;
  // The portal camera leaves out what the game camera draws on this layer.
  static constexpr int PORTAL_HIDDEN_LAYER = 1;
  static constexpr int PORTAL_DEPTH_BITS = 24;
  // The portal camera draws this much (a share of the screen) beyond the surface's part of it, so
  // no rounding at the surface's edges shows an undrawn strip.
  static constexpr float SCREEN_MARGIN = 0.02f;

  // Raised with the gate for the player's ball only.
  static engine::OwnedEvent<FinishGate, FinishGate*>& OnGateEnter();
  static engine::OwnedEvent<FinishGate, FinishGate*>& OnGateExit();
  static engine::OwnedEvent<FinishGate, FinishGate*>& OnGateCross();

  // How often each event was raised by any gate, for the run's report.
  struct EventCounts {
    int32_t enter = 0;
    int32_t exit = 0;
    int32_t cross = 0;
  };
  static const EventCounts& RaisedCounts();

  engine::Ref<engine::Collider> blockCollider;
  engine::Ref<engine::Collider> triggerCollider;
  engine::Ref<FinishGateLine> line;
  engine::Ref<engine::ParticleSystem> finishParticles;
  engine::Ref<engine::GameObject> normalGate;
  engine::Ref<engine::GameObject> portalGate;
  bool isActivePortal = false;
  engine::Ref<engine::Renderer> portalRenderer;
  engine::Ref<engine::Camera> portalCamera;
  // Both made on the first activation of the portal and kept for the next ones.
  std::shared_ptr<engine::Material> portalMaterial;
  std::shared_ptr<engine::RenderTexture> portalTexture;
  std::shared_ptr<engine::Texture2D> portalOverlay;
  engine::Ref<engine::GameObject> ring1;
  engine::Ref<engine::GameObject> ring2;
  engine::Ref<engine::GameObject> ring3;
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<const engine::AudioClip> soundOpen;
  std::shared_ptr<const engine::AudioClip> soundClose;
  std::vector<engine::Ref<engine::Renderer>> terrainRenderers;
  std::shared_ptr<MaterialsTerrain> materialsTerrainNormal;
  std::shared_ptr<MaterialsTerrain> materialsTerrainBonus;
  std::shared_ptr<MaterialsTerrain> materialsTerrainBonusNew;
  bool terrainIsBonus = false;
  bool terrainIsBonusNew = false;
  std::vector<engine::Ref<Pipe>> pipes;
  bool isPipesActive = false;
  std::shared_ptr<LevelTheme> levelTheme;
  engine::Ref<CoinChest> coinChest;
  engine::Ref<engine::GameObject> gateChristmassLightsParent;
  std::vector<engine::Ref<GateChristmassLightShow>> gateChristmassLightShows;
  bool isActivated = false;
  engine::Tween tweenBarrier;
  // 0 closed ... 1 open.
  float openedValue = 0;
  // The level a lock marker on this gate refers to; nothing assigns it yet.
  int32_t levelID = -1;
  // Replaces the world's sky in the portal view while set; cleared when the gate is created.
  std::shared_ptr<engine::Material> debug_Skybox;

  FinishGate() = default;
  // A copy starts with a portal of its own and no running tween.
  FinishGate(const FinishGate& other);
  ~FinishGate() override = default;

  // The barrier at once: rings turned and shown, block collider standing or gone.
  virtual void SetOpenBarrier(float value);
  // Sound, then a half-second tween of the barrier through SetOpenBarrier.
  void OpenBarrier();
  void CloseBarrier();
  void PlayBarrierSound(const std::shared_ptr<const engine::AudioClip>& clip);
  void StopTweenBarrier();
  // The floor wears the theme's set for the look (the gate's own sets without a theme): normal
  // unless isBonus, new-bonus when both are set.
  void SetTerrainLook(bool isBonus, bool isBonusNew, std::shared_ptr<LevelTheme> theme);
  // Portal arch or plain arch. On, the portal camera copies the game camera and shows the sky of
  // environmentID; a world that is missing leaves the camera's sky as it was (logged).
  void SetActivePortal(bool state, int32_t environmentID);
  // The connecting pipes, shown or hidden, and bound to pipesLevel.
  void SetActivePipes(bool state, Level* pipesLevel);
  // Shows or hides pipes that are active; nothing otherwise.
  void SetVisiblePipes(bool state);
  void SetActivated(bool state);
  void SetActiveChristmass(bool state);
  // A chest that ends up shown is shown closed.
  void CoinChestSetActive(bool state);
  // Only a chest shown in the scene opens or closes.
  void CoinChestOpen();
  void CoinChestClose();
  void PlayFinishParticles();

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("blockCollider", &FinishGate::blockCollider),
        engine::Field("triggerCollider", &FinishGate::triggerCollider),
        engine::Field("line", &FinishGate::line),
        engine::Field("finishParticles", &FinishGate::finishParticles),
        engine::Field("normalGate", &FinishGate::normalGate),
        engine::Field("portalGate", &FinishGate::portalGate),
        engine::Field("portalRenderer", &FinishGate::portalRenderer),
        engine::Field("portalCamera", &FinishGate::portalCamera),
        engine::Field("portalOverlay", &FinishGate::portalOverlay),
        engine::Field("ring1", &FinishGate::ring1), engine::Field("ring2", &FinishGate::ring2),
        engine::Field("ring3", &FinishGate::ring3),
        engine::Field("audioSource", &FinishGate::audioSource),
        engine::Field("soundOpen", &FinishGate::soundOpen),
        engine::Field("soundClose", &FinishGate::soundClose),
        engine::Field("terrainRenderers", &FinishGate::terrainRenderers),
        engine::Field("materialsTerrainNormal", &FinishGate::materialsTerrainNormal),
        engine::Field("materialsTerrainBonus", &FinishGate::materialsTerrainBonus),
        engine::Field("materialsTerrainBonusNew", &FinishGate::materialsTerrainBonusNew),
        engine::Field("pipes", &FinishGate::pipes),
        engine::Field("coinChest", &FinishGate::coinChest),
        engine::Field("gateChristmassLightsParent", &FinishGate::gateChristmassLightsParent),
        engine::Field("gateChristmassLightShows", &FinishGate::gateChristmassLightShows),
        engine::Field("debug_Skybox", &FinishGate::debug_Skybox));
  }

 protected:
  // The block collider's object stands while the barrier is less than half open.
  void SetBlockCollider(float value);

 private:
  void OnLineTriggerEnter(engine::Collider* other);
  // The portal camera where the game camera stands, drawing only where the surface shows.
  void FollowGameCamera();
  // The part of the game camera's view the portal surface covers (all of it when it reaches
  // behind the lens).
  engine::Rect PortalScreenPart(const engine::Camera& game) const;
  // A new texture at the screen's size when the screen changed since the last one was made.
  void FitPortalTexture();
  void UsePortalTexture();
};

// The Halloween gate: two doors swing open instead of the rings.
class FinishGateHalloween : public FinishGate {
 public:
  static constexpr std::string_view TYPE_NAME = "FinishGateHalloween";
  static constexpr float DOOR_DEGREES = 85;

  engine::Ref<engine::GameObject> gate1;
  engine::Ref<engine::GameObject> gate2;

  void SetOpenBarrier(float value) override;

  static constexpr auto Fields() {
    return std::tuple_cat(FinishGate::Fields(),
                          std::make_tuple(engine::Field("gate1", &FinishGateHalloween::gate1),
                                          engine::Field("gate2", &FinishGateHalloween::gate2)));
  }
};

// A marker that sits on a gate for as long as the gate refers to a level; it goes once the gate
// is gone or refers to none.
class FinishGateLock : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "FinishGateLock";

  engine::Ref<FinishGate> finishGate;

  // Stores the gate and takes its world pose.
  void SetFinishGate(FinishGate* gate);
  // Forgets the gate and destroys the marker's object.
  void Dismiss();
  // The gate's level; -1 without a gate.
  int32_t GetLevelID() const;

  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("finishGate", &FinishGateLock::finishGate));
  }
};

}  // namespace game
