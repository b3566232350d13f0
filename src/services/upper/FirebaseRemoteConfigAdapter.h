#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "src/economy/IStorable.h"

namespace game {

// The A/B tests the remote configuration may put the player in. The names are the stems of the
// remote keys ("ABTest_1_Part", "ABTest_1_Segment").
enum class ABTestVersion : int32_t {
  ABTest_1 = 0,
  ABTest_2 = 1,
  ABTest_3 = 2,
  ABTest_4 = 3,
  ABTest_5 = 4,
};
inline constexpr int AB_TEST_COUNT = 5;
std::string Name(ABTestVersion test);

struct ABTestValues {
  int32_t Segment = 0;
  bool Part = false;

  ABTestValues() = default;
  ABTestValues(int32_t segment, bool part) : Segment(segment), Part(part) {}
  bool HoldsSameValues(const ABTestValues& other) const {
    return Segment == other.Segment && Part == other.Part;
  }
};

// The player's test membership as last copied from the service, stored as indented JSON under
// STORAGE_KEY so that the next start knows it before the service answers.
class RemoteConfigData : public IStorable {
 public:
  static constexpr const char* STORAGE_KEY = "STORED_FIREBASE_REMOTECONFIG_DATA";

  RemoteConfigData();

  // Reads the stored record over this one and grows short arrays to the test count. A stored
  // text that does not read is logged once and leaves the record as it was.
  void Load() override;
  // Writes every time.
  void Save() override;

  ABTestValues GetABTestValues(ABTestVersion test) const;
  void SetABTestValues(ABTestVersion test, const ABTestValues& values);
  bool GetABTestActivated(ABTestVersion test) const;
  void SetABTestActivated(ABTestVersion test);

  const std::vector<int32_t>& SegmentValues() const { return segmentValues; }
  const std::vector<bool>& PartValues() const { return partValues; }
  const std::vector<bool>& SegmentIsActivated() const { return segmentIsActivated; }
  std::string ToJson() const;

 private:
  std::vector<int32_t> segmentValues;
  std::vector<bool> partValues;
  std::vector<bool> segmentIsActivated;
};

// Keeps the player's A/B-test membership across starts, hands it to the remote-configuration
// service as its defaults, fetches and activates the service's values, copies them into the record
// at menu entry, and sends the game's few app events through the service.
class FirebaseRemoteConfigAdapter : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "FirebaseRemoteConfigAdapter";
  static constexpr float timeInterval = 20;

  // The first call makes the adapter on its own kept object and starts the set-up.
  static FirebaseRemoteConfigAdapter* Instance();

  // Runs the set-up again from the service's defaults on (the remote-configuration test scene).
  void Init();
  // After an activation, copies the service's values into the record; otherwise nothing.
  void UpdateLocalConfig();

  bool IsPartOfAbTest(ABTestVersion test) const;
  int ABTestSegment(ABTestVersion test) const;
  bool ABTestIsActivated(ABTestVersion test) const;
  void SendActivationEventForABTest(ABTestVersion test);

  void LogAnyLevelFinish();
  void LogShowAd_Int();
  void LogShowAd_RV();
  // Only the milestone levels 100, 150 and 200 have an event.
  void LogNormalLevelFinish(int level);

  bool IsRemoteDataFetched() const { return isRemoteDataFetched; }
  const RemoteConfigData& PersistentData() const { return persistentData; }

  void Update() override;

 private:
  void SetUp();
  void HandDefaultsToService();
  void OverwriteLocalValuesWithRemoteConfig();
  void SendEvent(const std::string& name);
  void SendEvent(const std::string& name, const std::string& parameter, const std::string& value);

  RemoteConfigData persistentData;
  bool isRemoteDataFetched = false;
  float timeBucket = 0;
  std::optional<float> lastFrameRealtime;
};

}  // namespace game
