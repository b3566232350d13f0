#include "engine/platform/PlatformServices.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/net/Reachability.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/LocalAnalyticsService.h"
#include "engine/platform/LocalHapticsService.h"
#include "engine/platform/LocalLinkService.h"
#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/LocalPerformanceTuningService.h"
#include "engine/platform/LocalPublisherService.h"
#include "engine/platform/LocalRemoteConfigService.h"
#include "engine/platform/LocalRemoteSettingsService.h"
#include "engine/platform/LocalReviewService.h"
#include "engine/platform/LocalSignInService.h"
#include "engine/platform/LocalUrlOpener.h"
#include "engine/platform/ScriptedAdPresenter.h"
#include "engine/platform/ScriptedDialogPresenter.h"
#include "engine/storage/DataFolder.h"

namespace engine {

PlatformServices::PlatformServices(Engine& engine) {
  const std::filesystem::path data = DataFolder::Path();
  // Unscaled: ads, dialogs and sign-in run on while the game is paused with a time scale of 0.
  context = std::make_unique<ServiceContext>(ServiceSettings::Load(data), data,
                                             [&engine] { return engine.GetTime().unscaledTime; });
  ServiceContext& shared = *context;
  ads = std::make_unique<LocalAdMediation>(shared, std::make_unique<ScriptedAdPresenter>(shared));
  publisher = std::make_unique<LocalPublisherService>(
      shared, std::make_unique<ScriptedDialogPresenter>(shared));
  analytics = std::make_unique<LocalAnalyticsService>(shared);
  remoteConfig = std::make_unique<LocalRemoteConfigService>(shared);
  performanceTuning = std::make_unique<LocalPerformanceTuningService>(shared);
  remoteSettings = std::make_unique<LocalRemoteSettingsService>(shared);
  haptics = std::make_unique<LocalHapticsService>(shared);
  notifications = std::make_unique<LocalNotificationService>(shared);
  links = std::make_unique<LocalLinkService>(
      shared,
      LocalLinkService::FindLaunchLink({}, std::getenv(LocalLinkService::ENVIRONMENT_VARIABLE)));
  review = std::make_unique<LocalReviewService>(shared,
                                                std::make_unique<ScriptedDialogPresenter>(shared));
  signIn = std::make_unique<LocalSignInService>(shared);
  opener = std::make_unique<LocalUrlOpener>(shared);
  FixReachability();
}

PlatformServices::~PlatformServices() {
  if (reachabilityFixed) Reachability::SetProbe({});
}

void PlatformServices::FixReachability() {
  const std::string& setting = context->Settings().network.reachability;
  if (setting == "system") return;
  const NetworkReachability answer = setting == "reachable"
                                         ? NetworkReachability::ReachableViaLocalAreaNetwork
                                         : NetworkReachability::NotReachable;
  Reachability::SetProbe([answer] { return answer; });
  reachabilityFixed = true;
  Log::Info("[Services] the network reads as " + setting + " (network.reachability)");
}

PlatformServices& PlatformServices::Get() {
  return Engine::Require().GetOrAddSystem<PlatformServices>();
}

void PlatformServices::OnPollInput() { context->Pump(); }

}  // namespace engine
