// The performance-tuning recorder: one started service, the game's annotation message, and the
// upload notice in the log.
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "src/foundation/Single.h"
#include "src/services/AndroidPerformanceTunerManager.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using testing::ServicesFixture;
using Annotation = AndroidPerformanceTunerManager::Annotation;

// The base SetUp() has to run first: it installs the fake tuning service and sets the tuning
// pointer. Resetting the singles afterwards makes the first Instance() call in each test a real
// first use.
class AndroidPerformanceTunerManagerTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    Singles::ResetForTests();
  }
};

TEST_F(AndroidPerformanceTunerManagerTest, TheFirstUseStartsTheServiceOnceOnAKeptObject) {
  // The capture has to exist before the first Instance() call, because the start result is logged
  // inside that call.
  engine::LogCapture log;
  AndroidPerformanceTunerManager* recorder = AndroidPerformanceTunerManager::Instance();
  EXPECT_EQ(AndroidPerformanceTunerManager::Instance(), recorder);
  // Two Instance() calls have been made by now, so a count of 1 shows that the second one reused
  // the running service.
  EXPECT_EQ(tuning->starts, 1);
  EXPECT_EQ(recorder->GetGameObject()->GetName(), "APTManager");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "result code 0"));
  engine::SceneManager::Register("Next", [](engine::Scene&) {});
  // The new scene is empty, so the object found by name after this load can only be the one kept
  // from before.
  ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
  Frames(2);
  EXPECT_EQ(engine::GameObject::Find("APTManager"), recorder->GetGameObject());

  // The upload notice is logged with its request's name.
  tuning->Upload("batch-7");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "[AndroidPerformanceTunerManager] Telemetry uploaded with request "
                           "name: batch-7"));
}

TEST_F(AndroidPerformanceTunerManagerTest, AFailedStartIsLoggedAndRecordingGoesOn) {
  // The result has to be set before the first Instance() call, which is where the service is
  // started.
  tuning->startResult = 3;
  engine::LogCapture log;
  AndroidPerformanceTunerManager* recorder = AndroidPerformanceTunerManager::Instance();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "result code 3"));
  const uint64_t group = recorder->StartRecordingLoadingGroup(engine::LoadingState::ColdStart,
                                                              engine::LoadingSource::DeviceStorage);
  // The fake numbers its handles from 1, so 0 can't be the handle of a recording it began.
  EXPECT_NE(group, 0u);
  recorder->StopRecordingLoadingGroup(group);
  // Indexing an unknown handle would insert a blank entry with 0 stops, so the check still fails
  // if the group was never recorded.
  EXPECT_EQ(tuning->recordings[group].stops, 1);
}

TEST_F(AndroidPerformanceTunerManagerTest, EventsCarryTheAnnotationMessageAndTheirMetadata) {
  AndroidPerformanceTunerManager* recorder = AndroidPerformanceTunerManager::Instance();
  // The type is written as its number, and the numbers jump from 1 to 12, so inserting or
  // reordering enumerators changes the message. The game type is left at its default, which
  // appears as 0.
  const struct {
    LoadingType type;
    const char* text;
  } cases[] = {
      {LoadingType::LoadingGenerics, R"({"gameType":0,"loadingType":1})"},
      {LoadingType::LoadingVisualSphere, R"({"gameType":0,"loadingType":12})"},
      {LoadingType::LoadLevelsNormal, R"({"gameType":0,"loadingType":13})"},
      {LoadingType::LoadAdsInt, R"({"gameType":0,"loadingType":14})"},
      {LoadingType::LoadAdsRv, R"({"gameType":0,"loadingType":15})"},
      {LoadingType::LoadAdsBanner, R"({"gameType":0,"loadingType":16})"},
  };
  for (const auto& c : cases) {
    Annotation annotation;
    annotation.loadingType = c.type;
    EXPECT_EQ(annotation.ToText(), c.text);
    const uint64_t event = recorder->StartRecordingLoadingEvent(
        engine::LoadingState::InterLevel, engine::LoadingSource::Network, annotation);
    // An unknown handle makes at() throw and fails the test. The reference stays good across the
    // stop below, since the fake only changes the entry in place, so the new stop count can be
    // read through it.
    const auto& recording = tuning->recordings.at(event);
    EXPECT_FALSE(recording.group);
    EXPECT_EQ(recording.annotation, c.text);
    EXPECT_EQ(recording.state, engine::LoadingState::InterLevel);
    EXPECT_EQ(recording.source, engine::LoadingSource::Network);
    recorder->StopRecordingLoadingEvent(event);
    EXPECT_EQ(recording.stops, 1);
  }
  EXPECT_EQ(LoadingTypeName(LoadingType::LoadAdsBanner), "LoadAdsBanner");
  EXPECT_EQ(LoadingTypeName(LoadingType::Invalid), "Invalid");
  Annotation annotation;
  annotation.loadingType = LoadingType::LoadAdsRv;
  recorder->SetCurrentAnnotation(annotation);
  EXPECT_EQ(tuning->currentAnnotation, R"({"gameType":0,"loadingType":15})");
  // The fake counts a stop here when the handle is unknown or belongs to a group, so 0 means the
  // event stops used event handles.
  EXPECT_EQ(tuning->badStops, 0);
}

}  // namespace
}  // namespace game
