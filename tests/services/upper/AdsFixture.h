#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/foundation/Single.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AdControllerUI.h"
#include "tests/services/ServicesFixture.h"

namespace game::testing {

// What the cover's template names: the interface toolkit's components and the overlay's own.
inline void RegisterCoverComponents() {
  engine::UiCoreComponents::Register();
  engine::UiEventComponents::Register();
  engine::UiTextComponents::Register();
  engine::Resources::RegisterComponent<AdControllerUI>();
}

// One result as a listener heard it, with the unscaled time it arrived at.
struct Heard {
  AdType type = AdType::Unknown;
  AdResult result = AdResult::Unknown;
  std::string location;  // "-" for none
  AdFailReason reason = AdFailReason::None;
  double at = 0;

  bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Heard& heard) {
  return out << AdTypeName(heard.type) << " " << AdResultName(heard.result) << " @"
             << heard.location << " (" << AdFailReasonName(heard.reason) << ") at " << heard.at;
}

// The ad manager over the scripted fake network, on a manual clock: frames last 1/60 s unless a
// test jumps ahead (a jump is one frame of that length; frames up to 1000 s count whole), the
// network is reachable until a test cuts it, and the manager is made with its cover (set up
// only when the test calls Init). Every result of both kinds and every ad-audio raise is kept
// with the unscaled time it came at.
class AdsFixture : public ServicesFixture {
 protected:
  static constexpr double FRAME = 1.0 / 60.0;

  void SetUp() override {
    ServicesFixture::SetUp();
    Singles::ResetForTests();
    RegisterCoverComponents();
    auto owned = std::make_unique<engine::DeterministicFrameClock>(FRAME);
    clock = owned.get();
    engine.SetFrameClock(std::move(owned));
    engine::Time::SetMaximumDeltaTime(1000);
    engine::Reachability::SetProbe([this] { return network; });
    controller = AdController::Instance();
    controller->InterstitialResultEvent.Add([this](const AdViewInfo& info) { Keep(info); });
    controller->RewardedResultEvent.Add([this](const AdViewInfo& info) { Keep(info); });
    controller->AdAudioEvent.Add([this](bool playing) { audio.push_back(playing); });
  }

  void TearDown() override {
    AdController::debugYESADS = false;
    engine::Reachability::SetProbe({});
    Singles::ResetForTests();
    ServicesFixture::TearDown();
  }

  void Keep(const AdViewInfo& info) {
    heard.push_back({info.adType, info.result, info.adLocation.value_or("-"), info.adFailReason,
                     engine::Time::UnscaledTime()});
  }

  // One frame of that length.
  void Jump(double seconds) {
    clock->SetStep(seconds);
    engine.RunFrame();
    clock->SetStep(FRAME);
  }
  // Frames of 1/60 s until the unscaled time has passed the given one.
  void RunUntil(double unscaledTime) {
    while (engine::Time::UnscaledTime() < unscaledTime - 1e-6) engine.RunFrame();
  }
  void RunFor(double seconds) { RunUntil(engine::Time::UnscaledTime() + seconds); }
  double Now() const { return engine::Time::UnscaledTime(); }

  AdControllerUI& Overlay() {
    AdControllerUI* overlay = controller->Overlay();
    EXPECT_NE(overlay, nullptr);
    return *overlay;
  }
  AdControllerUI::ViewType OpenView() { return Overlay().CurrentOpenView(); }

  std::vector<AdResult> Results() const {
    std::vector<AdResult> results;
    for (const Heard& h : heard) results.push_back(h.result);
    return results;
  }

  engine::DeterministicFrameClock* clock = nullptr;
  engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  AdController* controller = nullptr;
  std::vector<Heard> heard;
  std::vector<bool> audio;
};

}  // namespace game::testing
