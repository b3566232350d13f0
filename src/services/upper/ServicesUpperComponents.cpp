/*
 * Connects the ad, remote config and analytics services to the engine's component registry, to the
 * start targets and to the run report. The "ad" start target builds a scene with a single camera,
 * listens for the result of the chosen ad type, and then runs a routine that waits for the ad and
 * requests it once. The report functions read the services when they are called and still give a
 * full answer when the ad controller or the remote config adapter does not exist.
 */
#include "src/services/upper/ServicesUpperComponents.h"

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/Single.h"
#include "src/foundation/StartTargets.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AdControllerUI.h"
#include "src/services/upper/FirebaseRemoteConfigAdapter.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/services/upper/backend/BackendProgressManager.h"

namespace game {
namespace {

using Json = RunReport::Value;

constexpr const char* TAG = "[AdStartTarget] ";
constexpr const char* SCENE_CAMERA = "AdTestCamera";

// Location and failure reason are added just when present, so a plain success stays a short line;
// the optional location must be tested before it is read.
void LogResult(const AdViewInfo& info) {
  std::string line = std::string(TAG) + std::string(AdTypeName(info.adType)) + " " +
                     std::string(AdResultName(info.result));
  if (info.adLocation) line += " at " + *info.adLocation;
  if (info.adFailReason != AdFailReason::None) {
    line += ", reason " + std::string(AdFailReasonName(info.adFailReason));
  }
  if (info.result == AdResult::RewardedFinished_GiveReward) line += ": the reward is granted";
  engine::Log::Info(line);
}

// Any placement other than the rewarded one is asked about as an interstitial. The same flag is
// passed here as in the request below, so the check and the request put the same question.
bool CanShow(AdController& ads, AdPlacement placement) {
  return placement == AdPlacement::DefaultRewardedVideo ? ads.CanShowRewarded(placement)
                                                        : ads.CanShowInterstitial(placement, true);
}

// Asks once: as soon as the ad can show, or after the wait, when the refusal is the answer.
engine::Routine RequestOnce(AdPlacement placement) {
  // The deadline uses real time, so a paused or slowed game clock does not lengthen the wait.
  const float until =
      engine::Time::RealtimeSinceStartup() + ServicesUpperComponents::START_TARGET_WAIT_SECONDS;
  // The test comes before the first pause, so an ad that is ready is requested without losing a
  // frame. The controller is looked up on each pass, so no reference is held while the routine is
  // suspended.
  while (!CanShow(*AdController::Instance(), placement) &&
         engine::Time::RealtimeSinceStartup() < until) {
    // Gives the frame back to the engine; without it the loop would block until the deadline.
    co_await engine::NextFrame();
  }
  AdController& ads = *AdController::Instance();
  engine::Log::Info(std::string(TAG) + "requesting " + std::string(AdPlacementName(placement)));
  if (placement == AdPlacement::DefaultRewardedVideo) {
    ads.ShowRewarded(placement);
  } else {
    ads.ShowInterstitial(placement, true);
  }
}

// The ad test scene: nothing but a camera that clears the screen, so that what the ads leave
// behind is not drawn over again and again.
void BuildScene(engine::Scene& scene) {
  auto* camera = engine::GameObject::Create(SCENE_CAMERA, &scene)->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = engine::Color(0.32f, 0.42f, 0.58f, 1);
}

void TakeOver(std::string_view argument) {
  // Everything but the rewarded name falls back to the interstitial, so this relies on the
  // target's check to turn down other arguments.
  const AdPlacement placement = argument == "DefaultRewardedVideo"
                                    ? AdPlacement::DefaultRewardedVideo
                                    : AdPlacement::DefaultInterstitial;
  AdController* ads = AdController::Instance();
  if (placement == AdPlacement::DefaultRewardedVideo) {
    // The listener is added before the routine starts, so a result raised during the request
    // itself is logged too.
    ads->RewardedResultEvent.Add(ads, LogResult);
  } else {
    ads->InterstitialResultEvent.Add(ads, LogResult);
  }
  ads->StartRoutine(RequestOnce(placement));
}

Json Report() {
  // Both keys exist from the start, so without a controller a reader still finds an empty list and
  // a null overlay.
  Json report{{"results", Json::array()}, {"overlay", nullptr}};
  AdController* ads = Single<AdController>::Get();
  if (!ads) return report;
  for (const AdViewInfo& info : ads->RaisedResults()) {
    report["results"].push_back(
        {{"type", AdTypeName(info.adType)},
         {"result", AdResultName(info.result)},
         {"location", info.adLocation ? Json(*info.adLocation) : Json(nullptr)},
         {"failReason", AdFailReasonName(info.adFailReason)}});
  }
  if (const AdControllerUI* overlay = ads->Overlay()) {
    report["overlay"] = AdControllerUI::ViewTypeName(overlay->CurrentOpenView());
  }
  return report;
}

// The record as stored and the fetched flag; without the adapter, what a start would load.
Json RemoteConfigReport() {
  const FirebaseRemoteConfigAdapter* adapter = Single<FirebaseRemoteConfigAdapter>::Get();
  // Declared outside the condition because the reference below may point to it until the report is
  // built. It is loaded just when there is no adapter to ask.
  RemoteConfigData stored;
  if (!adapter) stored.Load();
  const RemoteConfigData& data = adapter ? adapter->PersistentData() : stored;
  return Json{{"fetched", adapter && adapter->IsRemoteDataFetched()},
              {"parts", data.PartValues()},
              {"segments", data.SegmentValues()},
              {"activated", data.SegmentIsActivated()}};
}

Json AnalyticsReport() {
  const GameAnalyticsController::Counts sent = GameAnalyticsController::SentThisRun();
  return Json{{"designEvents", sent.designEvents},
              {"mirrors", sent.mirrors},
              {"mirrorsDropped", sent.mirrorsDropped}};
}

}  // namespace

void ServicesUpperComponents::Register() {
  engine::Resources::RegisterComponent<AdControllerUI>();
  engine::Resources::RegisterComponent<BackendProgressManager>();
  StartTargets::Register({
      .kind = "ad",
      .usage = "ad:DefaultInterstitial|DefaultRewardedVideo",
      .summary = "that ad once the ad manager can show it (the developer menu's test ads)",
      .check = [](std::string_view argument) -> std::string {
        // An empty text means the argument is accepted; any other text is the message for the
        // refusal. The names must match the ones TakeOver compares.
        if (argument == "DefaultInterstitial" || argument == "DefaultRewardedVideo") return "";
        return "the ad test placements are DefaultInterstitial and DefaultRewardedVideo";
      },
      .buildScene = [](engine::Scene& scene, std::string_view) { BuildScene(scene); },
      .takeOver = [](SharedData&, std::string_view argument) { TakeOver(argument); },
      // The test scene is a plain backdrop: no campaign window beside it.
      .ownCourse = true,
  });
  // The functions themselves are handed over, so the values are read when the report asks for
  // them, not at registration.
  RunReport::Add("ads", Report);
  RunReport::Add("remoteConfig", RemoteConfigReport);
  RunReport::Add("analytics", AnalyticsReport);
}

}  // namespace game
