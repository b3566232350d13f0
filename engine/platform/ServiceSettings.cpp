#include "engine/platform/ServiceSettings.h"

#include <cmath>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

void Clamp(float& value, float low, float high, float fallback, std::string_view name) {
  float clamped = std::isnan(value) ? fallback : std::fmin(std::fmax(value, low), high);
  if (clamped == value) return;
  Log::Warning("[Services] " + std::string(name) + " " + Text::ToString(value) +
               " is out of range; using " + Text::ToString(clamped));
  value = clamped;
}

void Rate(float& value, std::string_view name) { Clamp(value, 0, 1, 0, name); }
void Delay(float& value, std::string_view name) { Clamp(value, 0, 1.0e6f, 0, name); }
// A negative value switches the event off; only NaN is wrong.
void OptionalDelay(float& value, std::string_view name) { Clamp(value, -1, 1.0e6f, -1, name); }

void SanitiseFullScreen(FullScreenAdSettings& ad, const std::string& prefix) {
  Rate(ad.fillRate, prefix + ".fillRate");
  Delay(ad.loadDelaySeconds, prefix + ".loadDelaySeconds");
  Rate(ad.showFailureRate, prefix + ".showFailureRate");
  Delay(ad.durationSeconds, prefix + ".durationSeconds");
  Rate(ad.clickRate, prefix + ".clickRate");
  Rate(ad.completionRate, prefix + ".completionRate");
  Delay(ad.skipAfterSeconds, prefix + ".skipAfterSeconds");
}

}  // namespace

void ServiceSettings::Sanitise() {
  SanitiseFullScreen(ads.interstitial, "ads.interstitial");
  SanitiseFullScreen(ads.rewarded, "ads.rewarded");
  Rate(ads.banner.fillRate, "ads.banner.fillRate");
  Delay(ads.banner.loadDelaySeconds, "ads.banner.loadDelaySeconds");
  OptionalDelay(ads.banner.clickAfterSeconds, "ads.banner.clickAfterSeconds");
  Delay(publisher.initDelaySeconds, "publisher.initDelaySeconds");
  Delay(publisher.privacyCloseSeconds, "publisher.privacyCloseSeconds");
  Delay(publisher.trackingAnswerSeconds, "publisher.trackingAnswerSeconds");
  OptionalDelay(analytics.remoteConfigDelaySeconds, "analytics.remoteConfigDelaySeconds");
  Delay(remoteConfig.fetchDelaySeconds, "remoteConfig.fetchDelaySeconds");
  Delay(performance.uploadIntervalSeconds, "performance.uploadIntervalSeconds");
  OptionalDelay(remoteSettings.updateDelaySeconds, "remoteSettings.updateDelaySeconds");
  Delay(review.closeAfterSeconds, "review.closeAfterSeconds");
  Delay(signIn.delaySeconds, "signIn.delaySeconds");
  Clamp(links.checkIntervalSeconds, 0.05f, 3600, 1, "links.checkIntervalSeconds");
  if (network.reachability != "system" && network.reachability != "reachable" &&
      network.reachability != "unreachable") {
    Log::Warning("[Services] network.reachability '" + network.reachability +
                 "' is not system, reachable or unreachable; using system");
    network.reachability = "system";
  }
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataFolder) {
  const std::filesystem::path path = dataFolder / FILE_NAME;
  ServiceSettings settings;
  if (!Files::Exists(path)) {
    if (Files::CreateFolder(dataFolder) &&
        Files::WriteAllText(path, JsonRecord::Write(settings, true) + "\n")) {
      Log::Info("[Services] wrote the default service settings to " + path.string());
    }
    return settings;
  }
  auto text = Files::ReadAllText(path);
  if (!text) {
    Log::Error("[Services] " + path.string() + " could not be read; using the default settings");
    return settings;
  }
  JsonResult read = JsonRecord::Read(*text, settings);
  if (!read.ok) {
    Log::Error("[Services] " + path.string() + " is not valid (" + read.error +
               "); using the default settings and leaving the file as it is");
    return ServiceSettings{};
  }
  settings.Sanitise();
  return settings;
}

}  // namespace engine
