// The settings files a player may edit in the data folder: services.json, seal.json and the
// stand-ins' pending notifications. Whatever they hold, the values in use afterwards are sane.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/ServiceContext.h"
#include "engine/platform/ServiceSettings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "src/economy/Crypto.h"
#include "src/economy/SealSettings.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using engine::fuzz::Require;

// A NaN fails both comparisons, so a rate that is not a number counts as out of range, just as
// -0.1 or 1.5 does.
bool IsRate(float rate) { return rate >= 0 && rate <= 1; }

// Writes the text where the loader looks for it, loads it, then checks each number in use. Text
// that is not valid settings goes through the same checks, so whatever Load falls back to must be
// in range too.
void ServicesFile(const std::string& text) {
  const auto& folder = engine::fuzz::Scratch();
  engine::fuzz::WriteScratch(folder / engine::ServiceSettings::FILE_NAME, text);
  const engine::ServiceSettings settings = engine::ServiceSettings::Load(folder);
  for (const auto* ad : {&settings.ads.interstitial, &settings.ads.rewarded}) {
    Require(IsRate(ad->fillRate) && IsRate(ad->showFailureRate) && IsRate(ad->clickRate) &&
                IsRate(ad->completionRate),
            "ad rates are chances");
    Require(ad->loadDelaySeconds >= 0 && ad->durationSeconds >= 0 && ad->skipAfterSeconds >= 0,
            "ad delays are not negative");
  }
  Require(IsRate(settings.ads.banner.fillRate), "the banner rate is a chance");
  // Infinity is above zero, so the comparison alone would let it through; isfinite closes that
  // end.
  Require(
      std::isfinite(settings.links.checkIntervalSeconds) && settings.links.checkIntervalSeconds > 0,
      "links are checked at a sane interval");
  // The clock handed in stands still at 0, so nothing built on this context depends on real time.
  engine::ServiceContext context(settings, folder, [] { return 0.0; });
  // The seeds themselves are not compared; the calls are made to run the seeding on whatever the
  // file held.
  for (int salt = 1; salt <= 3; ++salt) context.SeedFor(salt);
}

// The loaded settings are reached through static calls and so outlive this function. The same text
// serves as settings file and then as the record to seal.
void SealFile(const std::string& text) {
  const auto& folder = engine::fuzz::Scratch();
  engine::fuzz::WriteScratch(folder / game::SealSettings::FILE_NAME, text);
  game::SealSettings::LoadFrom(folder);
  Require(game::SealSettings::IsSealTextForm(game::SealSettings::SealText()),
          "the seal text in use has its form");
  Require(game::SealSettings::IsCipherMarkerForm(game::SealSettings::CipherMarker()),
          "the cipher marker in use has its form");
  std::string payload;
  // The payload is compared after the conversion has succeeded, since && stops at a refusal.
  Require(game::Crypto::ConvertFromSecuredText(game::Crypto::ConvertToSecuredText(text), payload) &&
              payload == text,
          "a record sealed with the settings in use unseals");
  // Many inputs run in one process; without this the next one would start from the seal settings
  // this file left.
  game::SealSettings::Reset();
}

void NotificationsFile(const std::string& text) {
  const auto& folder = engine::fuzz::Scratch();
  // The file lies one level below the scratch folder, so its folder has to exist before the write.
  engine::Files::CreateFolder(folder / "services");
  engine::fuzz::WriteScratch(folder / "services" / "notifications.json", text);
  engine::ServiceContext context(engine::ServiceSettings{}, folder, [] { return 0.0; });
  // Declared after the context it is built on, so it is destroyed first.
  engine::LocalNotificationService notifications(context);
  context.Pump();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::fuzz::Quiet();
  engine::DataFolder::Set(engine::fuzz::Scratch());
  // A constant time makes an input behave the same on each run, so a failure can be repeated.
  engine::WallClock::SetSource([] { return int64_t{639000000000000000}; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::fuzz::FuzzInput input(data, size);
  // The choice has to be taken before the text, because the next call uses up all remaining bytes.
  const uint8_t file = input.ConsumeIntegralInRange<uint8_t>(0, 2);
  const std::string text = input.ConsumeRemainingBytesAsString();
  if (file == 0) {
    ServicesFile(text);
  } else if (file == 1) {
    SealFile(text);
  } else {
    NotificationsFile(text);
  }
  return 0;
}
