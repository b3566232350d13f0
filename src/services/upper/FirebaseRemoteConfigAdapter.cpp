/*
 * Keeps the player's test memberships in a stored record and exchanges them with the
 * remote-configuration service. Set-up loads the record, hands it over as the service's defaults,
 * copies back what the service then holds, and starts a fetch followed by an activation. A
 * finished activation only raises a flag; the new values enter the record when UpdateLocalConfig
 * is called. Membership queries read the record alone, so they can be answered before the service
 * has replied. App events leave through the two SendEvent overloads, which log an exception
 * instead of passing it to the caller.
 */
#include "src/services/upper/FirebaseRemoteConfigAdapter.h"

#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/json/JsonRecord.h"
#include "engine/platform/PlatformServices.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/Single.h"

namespace game {

namespace {

constexpr const char* TAG = "[FirebaseRemoteConfigAdapter] ";

using Json = nlohmann::ordered_json;

engine::RemoteConfigService& Service() { return engine::PlatformServices::Get().RemoteConfig(); }

size_t Index(ABTestVersion test) { return static_cast<size_t>(test); }

ABTestVersion TestAt(int index) { return static_cast<ABTestVersion>(index); }

// The stored array when it is one of the element type; nullopt when it is anything else.
template <class T>
std::optional<std::vector<T>> ReadArray(const Json& value, bool (Json::*isType)() const) {
  if (!value.is_array()) return std::nullopt;
  std::vector<T> out;
  for (const Json& element : value) {
    // One wrong element rejects the whole array. Skipping it would move the later entries down,
    // and the position in the array is what ties a value to its test.
    if (!(element.*isType)()) return std::nullopt;
    out.push_back(element.get<T>());
  }
  return out;
}

}  // namespace

std::string Name(ABTestVersion test) {
  // The enum counts from 0 and the remote keys from 1, so value 4 gives "ABTest_5". The same text
  // is used in the event names, so changing it would break both.
  return "ABTest_" + std::to_string(static_cast<int>(test) + 1);
}

RemoteConfigData::RemoteConfigData()
    : segmentValues(AB_TEST_COUNT, 0),
      partValues(AB_TEST_COUNT, false),
      segmentIsActivated(AB_TEST_COUNT, false) {}

void RemoteConfigData::Load() {
  if (UserPrefs::HasKey(STORAGE_KEY)) {
    Json document;
    engine::JsonResult read =
        engine::JsonRecord::ParseQuietly(UserPrefs::GetString(STORAGE_KEY, ""), document);
    // The arrays are collected here first and assigned only when all of them have read. A bad
    // third array therefore cannot leave the first two applied.
    std::optional<std::vector<int32_t>> segments;
    std::optional<std::vector<bool>> parts;
    std::optional<std::vector<bool>> activated;
    if (read.ok && !document.is_object()) read = {false, "the record is not an object"};
    if (read.ok) {
      const auto take = [&](const char* key, auto& into, auto isType) {
        using Element = typename std::decay_t<decltype(into)>::value_type::value_type;
        // A missing key is not an error: its optional stays empty and the present values are kept.
        // After the first failure the remaining keys are skipped, so the logged text names the
        // first array that was wrong.
        if (!read.ok || !document.contains(key)) return;
        into = ReadArray<Element>(document[key], isType);
        if (!into) read = {false, std::string(key) + " is not an array of its type"};
      };
      take("segmentValues", segments, &Json::is_number_integer);
      take("partValues", parts, &Json::is_boolean);
      take("segmentIsActivated", activated, &Json::is_boolean);
    }
    if (read.ok) {
      if (segments) segmentValues = *segments;
      if (parts) partValues = *parts;
      if (activated) segmentIsActivated = *activated;
    } else {
      // Membership only: the service hands it out again at the next fetch.
      engine::Log::Error(std::string(TAG) + "the stored " + STORAGE_KEY + " does not read (" +
                         read.error + "); no test membership is known until the service answers");
    }
  }
  // Each array on its own: a record written by hand or by an older game may differ in lengths,
  // and every test must have all three entries.
  if (segmentValues.size() < AB_TEST_COUNT) segmentValues.resize(AB_TEST_COUNT, 0);
  // Growing keeps the stored entries and fills only the tail: two stored flags become those two
  // followed by three times false. Longer arrays are left as they are.
  if (partValues.size() < AB_TEST_COUNT) partValues.resize(AB_TEST_COUNT, false);
  if (segmentIsActivated.size() < AB_TEST_COUNT) segmentIsActivated.resize(AB_TEST_COUNT, false);
}

std::string RemoteConfigData::ToJson() const {
  Json document;
  document["segmentValues"] = segmentValues;
  document["partValues"] = partValues;
  document["segmentIsActivated"] = segmentIsActivated;
  return document.dump(4);
}

void RemoteConfigData::Save() { UserPrefs::SetString(STORAGE_KEY, ToJson()); }

// The index is not checked here or in the other accessors. They rely on the constructor and Load
// giving each array at least AB_TEST_COUNT entries, and on the caller passing one of the enum's
// values.
ABTestValues RemoteConfigData::GetABTestValues(ABTestVersion test) const {
  return ABTestValues(segmentValues[Index(test)], partValues[Index(test)]);
}

void RemoteConfigData::SetABTestValues(ABTestVersion test, const ABTestValues& values) {
  segmentValues[Index(test)] = values.Segment;
  partValues[Index(test)] = values.Part;
}

bool RemoteConfigData::GetABTestActivated(ABTestVersion test) const {
  return segmentIsActivated[Index(test)];
}

void RemoteConfigData::SetABTestActivated(ABTestVersion test) {
  segmentIsActivated[Index(test)] = true;
}

FirebaseRemoteConfigAdapter* FirebaseRemoteConfigAdapter::Instance() {
  if (FirebaseRemoteConfigAdapter* adapter = Single<FirebaseRemoteConfigAdapter>::Get()) {
    return adapter;
  }
  FirebaseRemoteConfigAdapter* adapter = Single<FirebaseRemoteConfigAdapter>::GetOrCreate(
      [] { return ObjectExtensions::CreateKept_<FirebaseRemoteConfigAdapter>(OBJECT_NAME); });
  // Set-up runs only on the path that creates the adapter; later calls return above. Running it
  // each time would reload the record and start another fetch.
  adapter->SetUp();
  return adapter;
}

void FirebaseRemoteConfigAdapter::SetUp() {
  // Load leaves the entries untouched when nothing is stored or the text does not read, so it has
  // to start from a fresh record with no memberships.
  persistentData = RemoteConfigData();
  persistentData.Load();
  HandDefaultsToService();
}

// The record is not loaded again, and isRemoteDataFetched keeps its value from an earlier run of
// the set-up.
void FirebaseRemoteConfigAdapter::Init() { HandDefaultsToService(); }

void FirebaseRemoteConfigAdapter::HandDefaultsToService() {
  engine::ServiceValueTable defaults;
  for (int i = 0; i < AB_TEST_COUNT; ++i) {
    // The stored membership serves as the default, so a service with no fetched value for a key
    // can answer with the last known one. Without this, the copy in the callback below could
    // replace a membership with false and 0.
    const ABTestValues values = persistentData.GetABTestValues(TestAt(i));
    defaults.Set(Name(TestAt(i)) + "_Part", values.Part);
    defaults.Set(Name(TestAt(i)) + "_Segment", values.Segment);
  }
  // The callbacks hold this reference instead of a bare pointer and test it each time they run,
  // because the adapter may be gone by the time the service answers.
  const engine::Ref<FirebaseRemoteConfigAdapter> self = this;
  Service().SetDefaults(defaults, [self] {
    FirebaseRemoteConfigAdapter* adapter = self.Get();
    if (!adapter) return;
    adapter->OverwriteLocalValuesWithRemoteConfig();
    // No cache: a membership the service changed must reach this start.
    Service().Fetch(0, [self](const engine::RemoteConfigFetchInfo& info) {
      if (!self.Get()) return;
      if (info.status != engine::RemoteConfigFetchStatus::Succeeded) {
        engine::Log::Info(std::string(TAG) + "the fetch did not succeed (" + info.failureText +
                          "); the stored membership stands for this run");
        return;
      }
      Service().Activate([self](bool) {
        // The record is not touched here. Membership therefore stays the same in the middle of
        // play until UpdateLocalConfig copies the activated values.
        if (FirebaseRemoteConfigAdapter* fetched = self.Get()) fetched->isRemoteDataFetched = true;
      });
    });
  });
}

void FirebaseRemoteConfigAdapter::UpdateLocalConfig() {
  if (isRemoteDataFetched) OverwriteLocalValuesWithRemoteConfig();
}

void FirebaseRemoteConfigAdapter::OverwriteLocalValuesWithRemoteConfig() {
  engine::RemoteConfigService& service = Service();
  bool changed = false;
  for (int i = 0; i < AB_TEST_COUNT; ++i) {
    const std::string stem = Name(TestAt(i));
    // A key the service does not have leaves false or 0 here, and that replaces what the record
    // held for the test.
    ABTestValues values(0, false);
    if (service.HasValue(stem + "_Part")) values.Part = service.GetBool(stem + "_Part");
    if (service.HasValue(stem + "_Segment")) {
      // The fraction is cut before the range test: 2.9 becomes 2 and -1.5 becomes -1. Converting a
      // double outside the int32_t range would be undefined, so infinities, not-a-number and
      // magnitudes from 2147483647 up become 0.
      const double segment = std::trunc(service.GetNumber(stem + "_Segment"));
      // Outside the int range the number is no segment the service hands out.
      values.Segment = std::isfinite(segment) && std::fabs(segment) < 2147483647.0
                           ? static_cast<int32_t>(segment)
                           : 0;
    }
    // Comparing first means the preference store is written at most once per pass, and not at all
    // when the service agrees with the record.
    if (!values.HoldsSameValues(persistentData.GetABTestValues(TestAt(i)))) {
      persistentData.SetABTestValues(TestAt(i), values);
      changed = true;
    }
  }
  if (changed) persistentData.Save();
}

bool FirebaseRemoteConfigAdapter::IsPartOfAbTest(ABTestVersion test) const {
  return persistentData.GetABTestValues(test).Part;
}

int FirebaseRemoteConfigAdapter::ABTestSegment(ABTestVersion test) const {
  return persistentData.GetABTestValues(test).Segment;
}

bool FirebaseRemoteConfigAdapter::ABTestIsActivated(ABTestVersion test) const {
  return persistentData.GetABTestActivated(test);
}

void FirebaseRemoteConfigAdapter::SendActivationEventForABTest(ABTestVersion test) {
  // The flag is set and stored before the event goes out, so the test counts as activated even if
  // sending throws. Nothing here stops repeats: a second call sends the event again.
  persistentData.SetABTestActivated(test);
  persistentData.Save();
  SendEvent(Name(test) + "_Activation", "segment", std::to_string(ABTestSegment(test)));
}

void FirebaseRemoteConfigAdapter::LogAnyLevelFinish() { SendEvent("pr_any_level_finish"); }

void FirebaseRemoteConfigAdapter::LogShowAd_Int() { SendEvent("pr_show_ad_int"); }

void FirebaseRemoteConfigAdapter::LogShowAd_RV() { SendEvent("pr_show_ad_rv"); }

void FirebaseRemoteConfigAdapter::LogNormalLevelFinish(int level) {
  if (level != 100 && level != 150 && level != 200) return;
  SendEvent("pr_finish_level_" + engine::Text::Format("{0:D3}", level));
}

void FirebaseRemoteConfigAdapter::Update() {
  // The engine caps its frame time; the first frame back from the background counts whole.
  const float now = engine::Time::RealtimeSinceStartup();
  // On the first frame, or if the clock reads earlier than last time, there is no usable
  // difference and the engine's frame time is added instead. This keeps a negative step out of the
  // bucket.
  const bool known = lastFrameRealtime && now >= *lastFrameRealtime;
  timeBucket += known ? now - *lastFrameRealtime : engine::Time::UnscaledDeltaTime();
  lastFrameRealtime = now;
  // Exactly 20 seconds is not enough; the event needs more. A return after 65 seconds in the
  // background sends one event, not three.
  if (timeBucket <= timeInterval) return;
  SendEvent("pr_20seconds_played");
  timeBucket = 0;  // the excess is dropped: the event counts stretches of play, not seconds
}

void FirebaseRemoteConfigAdapter::SendEvent(const std::string& name) {
  try {
    Service().RecordEvent(name);
  } catch (const std::exception& error) {
    // Events are sent from the middle of play and from Update, so a throwing service must cost
    // only the event and a log entry, not the frame.
    engine::Log::Error(std::string(TAG) + "the event " + name + " was not sent: " + error.what());
  } catch (...) {
    engine::Log::Error(std::string(TAG) + "the event " + name + " was not sent");
  }
}

void FirebaseRemoteConfigAdapter::SendEvent(const std::string& name, const std::string& parameter,
                                            const std::string& value) {
  try {
    Service().RecordEvent(name, parameter, value);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string(TAG) + "the event " + name + " (" + parameter + " = " + value +
                       ") was not sent: " + error.what());
  } catch (...) {
    engine::Log::Error(std::string(TAG) + "the event " + name + " (" + parameter + " = " + value +
                       ") was not sent");
  }
}

}  // namespace game
