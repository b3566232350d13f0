#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/effects/LineRenderer.h"
#include "engine/json/Field.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/tween/Ease.h"
#include "src/economy/SlotsPrize.h"

namespace game {

// The slot machine's body: three reels of 45-degree faces, two scrolling light strips, a pulsing
// top light and an optional jackpot strip. A prize triple picks one face per reel and parks each
// reel three to five faces before it; a spin turns the reels one after another onto their faces,
// calls back once the last has settled, then darkens all but the landed faces.
//
// Everything runs on its own unscaled clock (Advance, called by Update), so a spin is a pure
// function of the time since it started: the window's tweens and a paused game leave it alone,
// and the tests step it. Every face has its own material copy made once in Init; a spin only
// recolours them and never allocates.
class SlotsBehaviour : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SlotsBehaviour";
  static constexpr int REELS = 3;
  static constexpr float FACE_DEGREES = 45;
  static constexpr float DARKEN_DURATION = 0.5f;

  engine::Ref<engine::Renderer> cylinder1;
  engine::Ref<engine::Renderer> cylinder2;
  engine::Ref<engine::Renderer> cylinder3;
  // Body and body light, and a jackpot strip when it has a third material.
  engine::Ref<engine::Renderer> body;
  engine::Ref<engine::Renderer> ledsBlue;
  engine::Ref<engine::Renderer> ledsPink;
  engine::Ref<engine::LineRenderer> topLight;
  // By prize value.
  std::vector<std::shared_ptr<engine::Material>> prizeMaterials;
  // The prize of each face in face order; every reel has the same faces.
  std::vector<SlotsPrize> wheelPrizes;
  engine::Ref<engine::AudioSource> audioSourceSlots;
  engine::Ref<engine::AudioSource> audioSourceWheel1;
  engine::Ref<engine::AudioSource> audioSourceWheel2;
  engine::Ref<engine::AudioSource> audioSourceWheel3;
  float spinDuration = 1.666f;
  float spinDelay = 0.333f;
  engine::EaseType spinEase = engine::EaseType::InQuad;
  int spinRotations = 5;

  // Runs once the last reel has stopped and spinDelay has passed.
  std::function<void()> OnSpinComplete;

  // Makes the material copies; the first call does it, later ones nothing. Start and the first
  // SetPrize or spin call it.
  void Init();
  // A new triple picks new faces; the current one changes nothing.
  void SetPrize(const std::array<SlotsPrize, REELS>& triple);
  void StartSpinAni();
  void SetDarken(float value);
  void StartLightsAni();
  void StopLightsAni();
  void StartJackpotDisplayAni();
  // Entry 0 (with an error line) for a prize that has none.
  std::shared_ptr<engine::Material> GetMaterial(SlotsPrize prize) const;
  // A random face showing the prize (one draw even for a single face); -1 and no draw for none.
  int GetFaceIndex(SlotsPrize prize) const;
  // Moves the spin, darkening and lights on by dt seconds.
  void Advance(float dt);

  bool IsInitialized() const { return initialized; }
  bool IsSpinning() const { return spinning; }
  const std::array<SlotsPrize, REELS>& Prize() const { return prize; }
  int StartFace(int reel) const { return wheelFaceStart[static_cast<size_t>(reel)]; }
  int FinishFace(int reel) const { return wheelFaceFinish[static_cast<size_t>(reel)]; }
  float Darken() const { return darken; }
  // The reel's z angle in degrees as last set.
  float ReelAngle(int reel) const { return reelAngle[static_cast<size_t>(reel)]; }
  // The copies: a reel's face materials, and body, body light, jackpot strip, blue, pink.
  const std::vector<std::shared_ptr<engine::Material>>& FaceMaterials(int reel) const {
    return materialsWheel[static_cast<size_t>(reel)];
  }
  engine::Material* BodyMaterial() const { return materialBody.get(); }
  engine::Material* BodyLightMaterial() const { return materialBodyLight.get(); }
  engine::Material* JackpotMaterial() const { return materialBodyJackpot.get(); }
  engine::Material* BlueMaterial() const { return materialBlue; }
  engine::Material* PinkMaterial() const { return materialPink; }
  bool TopLightShown() const { return topLightShown; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static constexpr auto Fields() {
    using S = SlotsBehaviour;
    return std::make_tuple(
        engine::Field("cylinder1", &S::cylinder1), engine::Field("cylinder2", &S::cylinder2),
        engine::Field("cylinder3", &S::cylinder3), engine::Field("body", &S::body),
        engine::Field("ledsBlue", &S::ledsBlue), engine::Field("ledsPink", &S::ledsPink),
        engine::Field("topLight", &S::topLight),
        engine::Field("prizeMaterials", &S::prizeMaterials),
        engine::Field("wheelPrizes", &S::wheelPrizes),
        engine::Field("audioSourceSlots", &S::audioSourceSlots),
        engine::Field("audioSourceWheel1", &S::audioSourceWheel1),
        engine::Field("audioSourceWheel2", &S::audioSourceWheel2),
        engine::Field("audioSourceWheel3", &S::audioSourceWheel3),
        engine::Field("spinDuration", &S::spinDuration), engine::Field("spinDelay", &S::spinDelay),
        engine::Field("spinEase", &S::spinEase), engine::Field("spinRotations", &S::spinRotations));
  }

 private:
  engine::Renderer* Cylinder(int reel) const;
  engine::AudioSource* WheelSource(int reel) const;
  void TurnReel(int reel, float zDegrees);
  void ApplyLights();
  void ApplyTopLight(float intensity);

  bool initialized = false;
  std::array<SlotsPrize, REELS> prize{SlotsPrize::Nothing, SlotsPrize::Nothing,
                                      SlotsPrize::Nothing};
  bool hasPrize = false;
  std::array<int, REELS> wheelFaceStart{-1, -1, -1};
  std::array<int, REELS> wheelFaceFinish{-1, -1, -1};
  std::array<float, REELS> reelAngle{0, 0, 0};
  float darken = 0;
  bool topLightShown = true;

  std::shared_ptr<engine::Material> materialBody;
  std::shared_ptr<engine::Material> materialBodyLight;
  std::shared_ptr<engine::Material> materialBodyJackpot;
  engine::Material* materialBlue = nullptr;
  engine::Material* materialPink = nullptr;
  std::array<std::vector<std::shared_ptr<engine::Material>>, REELS> materialsWheel;

  // The spin's clock; the reels' start and stop events fire as it passes them.
  bool spinning = false;
  float spinTime = 0;
  std::array<bool, REELS> reelStarted{};
  std::array<bool, REELS> reelStopped{};
  bool completed = false;
  bool lightsRunning = false;
  float lightsTime = 0;
  bool jackpotRunning = false;
  float jackpotTime = 0;
};

}  // namespace game
