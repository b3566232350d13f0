/*
 * Drives the slot machine's reels, lights and darkening from clocks that Advance moves forward.
 * SetPrize chooses a landing face and a parking face for each reel, and StartSpinAni then restarts
 * the spin clock from those faces. Advance computes each reel's angle from the time elapsed, fires
 * the start and finish events, calls OnSpinComplete and fades the machine. Init must have made the
 * material copies before anything is recoloured, so SetPrize and StartSpinAni call it first.
 */
#include "src/rewards/SlotsBehaviour.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "src/foundation/UIPublicEvents.h"

namespace game {
namespace {

constexpr const char* TAG = "[SlotsBehaviour] ";
constexpr std::string_view MAIN_COLOR = "_Color";
constexpr std::string_view MAIN_TEXTURE = "_MainTex";
constexpr engine::Color LIGHT_DIM{0x76 / 255.0f, 0, 0, 1};
constexpr engine::Color LIGHT_BRIGHT{1, 0x1C / 255.0f, 0x1C / 255.0f, 1};
// Times in seconds. The blue and jackpot values are whole cycles; the pink and top values are one
// leg of a there-and-back cycle, so those repeat after 14 s and 0.6 s.
constexpr float BLUE_LOOP = 4;
constexpr float PINK_HALF = 7;
constexpr float TOP_HALF = 0.3f;
constexpr float JACKPOT_LOOP = 3;

const char* PrizeName(SlotsPrize prize) {
  switch (prize) {
    case SlotsPrize::Nothing:
      return "Nothing";
    case SlotsPrize::CoinsFew:
      return "CoinsFew";
    case SlotsPrize::CoinsMany:
      return "CoinsMany";
    case SlotsPrize::TicketsFew:
      return "TicketsFew";
    case SlotsPrize::TicketsMany:
      return "TicketsMany";
    case SlotsPrize::RVTicket:
      return "RVTicket";
    case SlotsPrize::Jackpot:
      return "Jackpot";
  }
  return "unknown";
}

engine::Color Grey(float level) { return {level, level, level, 1}; }

void SetOffsetY(engine::Material* material, float y) {
  if (material) material->SetTextureOffset(MAIN_TEXTURE, {0, y});
}

}  // namespace

void SlotsBehaviour::Start() { Init(); }

// The body and face materials are cloned, so recolouring this machine does not change the shared
// originals.
void SlotsBehaviour::Init() {
  if (initialized) return;
  initialized = true;
  if (engine::Renderer* renderer = body.Get()) {
    const auto& shared = renderer->GetSharedMaterials();
    std::vector<std::shared_ptr<engine::Material>> copies;
    for (size_t i = 0; i < shared.size() && i < 3; ++i) {
      // A third material counts as the jackpot strip only when the body has exactly three. With
      // four, the loop ends after two copies.
      if (i == 2 && shared.size() != 3) break;
      copies.push_back(shared[i] ? shared[i]->Clone() : std::make_shared<engine::Material>());
    }
    if (!copies.empty()) materialBody = copies[0];
    if (copies.size() > 1) materialBodyLight = copies[1];
    if (copies.size() > 2) materialBodyJackpot = copies[2];
    renderer->SetSharedMaterials(std::move(copies));
  }
  // Held as plain pointers, unlike the body copies. They stay null when a strip is not set, and
  // the code that uses them checks for that.
  if (engine::Renderer* renderer = ledsBlue.Get()) materialBlue = renderer->GetMaterial(0);
  if (engine::Renderer* renderer = ledsPink.Get()) materialPink = renderer->GetMaterial(0);
  for (int reel = 0; reel < REELS; ++reel) {
    auto& list = materialsWheel[static_cast<size_t>(reel)];
    list.clear();
    for (SlotsPrize face : wheelPrizes) {
      // A face without a material gets a blank one instead of being skipped, so that list index
      // and face index stay equal; SetDarken relies on this to find the landed face.
      const std::shared_ptr<engine::Material> source = GetMaterial(face);
      list.push_back(source ? source->Clone() : std::make_shared<engine::Material>());
    }
    if (engine::Renderer* renderer = Cylinder(reel)) renderer->SetSharedMaterials(list);
  }
}

std::shared_ptr<engine::Material> SlotsBehaviour::GetMaterial(SlotsPrize prize) const {
  const int value = static_cast<int>(prize);
  if (value >= 0 && value < static_cast<int>(prizeMaterials.size())) {
    return prizeMaterials[static_cast<size_t>(value)];
  }
  engine::Log::Error(std::string(TAG) + "Material not found for prize: " + PrizeName(prize));
  return prizeMaterials.empty() ? nullptr : prizeMaterials[0];
}

// Collects the matching faces in a fixed array, without heap allocation, and counts at most 64 of
// them. The draw's upper bound is exclusive, so three matches give index 0, 1 or 2.
int SlotsBehaviour::GetFaceIndex(SlotsPrize wanted) const {
  std::array<int, 64> faces{};
  int count = 0;
  for (size_t f = 0; f < wheelPrizes.size() && count < static_cast<int>(faces.size()); ++f) {
    if (wheelPrizes[f] == wanted) faces[static_cast<size_t>(count++)] = static_cast<int>(f);
  }
  if (count == 0) return -1;
  return faces[static_cast<size_t>(engine::Random::Range(0, count))];
}

void SlotsBehaviour::SetPrize(const std::array<SlotsPrize, REELS>& triple) {
  Init();
  // hasPrize lets the very first triple through even if it is all Nothing, which is also the
  // initial value of prize.
  if (hasPrize && triple == prize) return;
  hasPrize = true;
  prize = triple;
  // All landing faces are drawn before any parking offset, so merging the loops would change the
  // order of the random draws.
  for (int reel = 0; reel < REELS; ++reel) {
    wheelFaceFinish[static_cast<size_t>(reel)] = GetFaceIndex(triple[static_cast<size_t>(reel)]);
  }
  const int faces = static_cast<int>(wheelPrizes.size());
  for (int reel = 0; reel < REELS; ++reel) {
    // With 8 faces, landing face 6 and a draw of 4, the reel parks at (6 + 4) % 8 = 2. Turning
    // then passes faces 1, 0 and 7 before reaching 6.
    const int ahead = wheelFaceFinish[static_cast<size_t>(reel)] + engine::Random::Range(3, 6);
    // A reel without faces has nowhere to park but face 0.
    wheelFaceStart[static_cast<size_t>(reel)] = faces > 0 ? ((ahead % faces) + faces) % faces : 0;
  }
  for (int reel = 0; reel < REELS; ++reel) {
    TurnReel(reel, -FACE_DEGREES * static_cast<float>(wheelFaceStart[static_cast<size_t>(reel)]));
  }
  // Has to follow the choice of faces, because SetDarken reads wheelFaceFinish. It also clears the
  // darkening left by the last spin.
  SetDarken(0);
  StartJackpotDisplayAni();
}

// Expects SetPrize to have chosen the faces. Calling it during a spin starts over from the parking
// faces, and Advance(0) fires the first reel's start event at once.
void SlotsBehaviour::StartSpinAni() {
  Init();
  for (int reel = 0; reel < REELS; ++reel) {
    TurnReel(reel, -FACE_DEGREES * static_cast<float>(wheelFaceStart[static_cast<size_t>(reel)]));
  }
  spinning = true;
  spinTime = 0;
  reelStarted.fill(false);
  reelStopped.fill(false);
  completed = false;
  Advance(0);
}

// With the default timing the reels start at 0, 0.333 and 0.666 s and stop at 1.666, 1.999 and
// 2.332 s; the callback comes at 2.665 s and the darkening ends at 3.165 s. A large dt skips no
// event: they all fire within the one call.
void SlotsBehaviour::Advance(float dt) {
  if (lightsRunning) lightsTime += dt;
  if (jackpotRunning) jackpotTime += dt;
  if (spinning) {
    spinTime += dt;
    for (int reel = 0; reel < REELS; ++reel) {
      const size_t r = static_cast<size_t>(reel);
      const float begin = spinDelay * static_cast<float>(reel);
      if (spinTime < begin) continue;
      if (!reelStarted[r]) {
        reelStarted[r] = true;
        UIPublicEvents::FireOnSlotsSpinStart(WheelSource(reel));
      }
      if (reelStopped[r]) continue;
      // For parking face 2, landing face 6 and 5 rotations the angle runs from -90 to -270 + 1800
      // = 1530 degrees. The whole turns do not alter the face it ends on.
      const float from = -FACE_DEGREES * static_cast<float>(wheelFaceStart[r]);
      const float to = -FACE_DEGREES * static_cast<float>(wheelFaceFinish[r]) +
                       360.0f * static_cast<float>(spinRotations);
      // A duration of zero or less puts the reel on its face at once and avoids the division.
      const float t =
          spinDuration > 0 ? engine::Mathf::Clamp01((spinTime - begin) / spinDuration) : 1;
      TurnReel(reel, from + (to - from) * engine::Ease::Evaluate(spinEase, t));
      if (t >= 1) {
        reelStopped[r] = true;
        UIPublicEvents::FireOnSlotsSpinFinish(WheelSource(reel));
      }
    }
    const float lastStop = spinDelay * (REELS - 1) + spinDuration;
    const float callbackAt = lastStop + spinDelay;
    if (!completed && spinTime >= callbackAt) {
      // Set before the callback and read again after it, so a callback may start the next spin:
      // StartSpinAni clears the flag, and the darkening below is then skipped.
      completed = true;
      if (OnSpinComplete) OnSpinComplete();
    }
    if (completed) {
      const float u = engine::Mathf::Clamp01((spinTime - callbackAt) / DARKEN_DURATION);
      SetDarken(engine::Ease::Evaluate(engine::EaseType::OutSine, u));
      // The spin counts as running until the darkening is done, so IsSpinning is still true when
      // OnSpinComplete runs.
      if (u >= 1) spinning = false;
    }
  }
  ApplyLights();
}

// From 0 to 1 the body goes from grey 0.5 to 0.2, the light strips from 1 to 0 and the other faces
// from 1 to 0.2, while the landed face stays at 1. A landing face of -1 matches nothing, so that
// whole reel darkens.
void SlotsBehaviour::SetDarken(float value) {
  darken = value;
  const float a = engine::Mathf::Clamp01(value);
  if (materialBody) materialBody->SetColor(MAIN_COLOR, Grey(0.5f - 0.3f * a));
  if (materialPink) materialPink->SetColor(MAIN_COLOR, Grey(1 - a));
  if (materialBlue) materialBlue->SetColor(MAIN_COLOR, Grey(1 - a));
  for (int reel = 0; reel < REELS; ++reel) {
    const auto& list = materialsWheel[static_cast<size_t>(reel)];
    const int finish = wheelFaceFinish[static_cast<size_t>(reel)];
    for (size_t f = 0; f < list.size(); ++f) {
      if (!list[f]) continue;
      list[f]->SetColor(MAIN_COLOR, static_cast<int>(f) == finish ? Grey(1) : Grey(1 - 0.8f * a));
    }
  }
  topLightShown = value < 0.5f;
  if (engine::LineRenderer* line = topLight.Get()) line->SetEnabled(topLightShown);
}

void SlotsBehaviour::StartLightsAni() {
  lightsRunning = true;
  lightsTime = 0;
  ApplyLights();
}

void SlotsBehaviour::StopLightsAni() { lightsRunning = false; }

// Runs only once Init has made a jackpot copy. A call from OnEnable before that leaves the strip
// still, and SetPrize starts it after its own Init.
void SlotsBehaviour::StartJackpotDisplayAni() {
  jackpotRunning = materialBodyJackpot != nullptr;
  jackpotTime = 0;
  if (materialBodyJackpot) materialBodyJackpot->SetTextureOffset(MAIN_TEXTURE, {0, 0});
}

void SlotsBehaviour::ApplyLights() {
  if (jackpotRunning && materialBodyJackpot) {
    materialBodyJackpot->SetTextureOffset(MAIN_TEXTURE,
                                          {std::fmod(jackpotTime, JACKPOT_LOOP) / JACKPOT_LOOP, 0});
  }
  if (!lightsRunning) return;
  // Blue: five blinks of 0.6 s, then one second scrolling down five lengths.
  const float blue = std::fmod(lightsTime, BLUE_LOOP);
  if (blue < 3) {
    SetOffsetY(materialBlue, std::fmod(blue, 0.6f) < 0.3f ? 0 : 0.5f);
  } else {
    SetOffsetY(materialBlue, -5 * (blue - 3));
  }
  // Rises from 0 to 1 in 7 s and falls back in the next 7: at 10.5 s pinkT is 0.5, an offset of
  // -7.5.
  const float pink = std::fmod(lightsTime, 2 * PINK_HALF);
  const float pinkT = pink < PINK_HALF ? pink / PINK_HALF : 1 - (pink - PINK_HALF) / PINK_HALF;
  // The return leg eases in-out as well; in-out-cubic is symmetric, so reading it backwards is
  // the same curve.
  SetOffsetY(materialPink, -15 * engine::Ease::Evaluate(engine::EaseType::InOutCubic, pinkT));
  // The fall mirrors the rise, so the pulse is sharp at its peak: 0.15 s before and after it the
  // intensity is 0.125.
  const float top = std::fmod(lightsTime, 2 * TOP_HALF);
  ApplyTopLight(top < TOP_HALF ? engine::Ease::Evaluate(engine::EaseType::InCubic, top / TOP_HALF)
                               : 1 - engine::Ease::Evaluate(engine::EaseType::OutCubic,
                                                            (top - TOP_HALF) / TOP_HALF));
}

// The line's width runs from 0.2 to 1.2. From a darkening of 0.5 on, the body light stays dim, the
// same point at which SetDarken hides the line.
void SlotsBehaviour::ApplyTopLight(float intensity) {
  const float i = engine::Mathf::Clamp01(intensity);
  if (engine::LineRenderer* line = topLight.Get()) line->widthMultiplier = i + 0.2f;
  if (materialBodyLight) {
    materialBodyLight->SetColor(
        MAIN_COLOR, darken < 0.5f ? engine::Color::Lerp(LIGHT_DIM, LIGHT_BRIGHT, i) : LIGHT_DIM);
  }
}

void SlotsBehaviour::OnEnable() {
  StartLightsAni();
  StartJackpotDisplayAni();
}

// A spin cut off here is dropped, not paused: OnEnable restarts only the lights, and an
// OnSpinComplete still due does not come.
void SlotsBehaviour::OnDisable() {
  StopLightsAni();
  jackpotRunning = false;
  spinning = false;
}

void SlotsBehaviour::Update() { Advance(engine::Time::UnscaledDeltaTime()); }

engine::Renderer* SlotsBehaviour::Cylinder(int reel) const {
  switch (reel) {
    case 0:
      return cylinder1.Get();
    case 1:
      return cylinder2.Get();
    default:
      return cylinder3.Get();
  }
}

engine::AudioSource* SlotsBehaviour::WheelSource(int reel) const {
  switch (reel) {
    case 0:
      return audioSourceWheel1.Get();
    case 1:
      return audioSourceWheel2.Get();
    default:
      return audioSourceWheel3.Get();
  }
}

// The angle is stored even when the reel has no renderer, so ReelAngle reports it either way.
void SlotsBehaviour::TurnReel(int reel, float zDegrees) {
  reelAngle[static_cast<size_t>(reel)] = zDegrees;
  if (engine::Renderer* renderer = Cylinder(reel)) {
    renderer->GetTransform()->SetLocalEulerAngles({0, 90, zDegrees});
  }
}

}  // namespace game
