// The whole start-up as a tester hears it: the level music from its end on, the two volumes on
// the mixer from the saved record, the haptics switch, and the saved volumes in the app-activated
// report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/ServiceEvents.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

class HeadlessAudioTest : public testing::ShippedContentRun {
 protected:
  // Returns the program's exit code, 0 for a clean run. It hides the base class's Run(string),
  // hence the qualified call, and ReadReport() has this run's results only after it returns.
  int Run(int frames) {
    return HeadlessRun::Run("--frames " + std::to_string(frames) + " --report " +
                            testing::Quoted(Report()));
  }

  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> ids;
    for (const Json& line :
         engine::testing::ServiceEvents(Data(), "analytics", "RecordDesignEvent")) {
      ids.push_back(line["eventId"]);
    }
    return ids;
  }
};

TEST_F(HeadlessAudioTest, AFreshInstallEndsStartUpWithTheLevelMusicAtFullVolume) {
  ASSERT_EQ(Run(300), 0) << Output();
  const Json report = ReadReport();
  // Stops here if no report could be read, since the lookups below need an object.
  ASSERT_TRUE(report.is_object()) << Output();
  const Json& audio = report["audio"];
  EXPECT_EQ(audio["musicPlaying"], true);
  EXPECT_EQ(audio["musicClip"].get<std::string>().find("EnvironmentLoop_0") != std::string::npos,
            true)
      << audio;
  // Full volume is not 0 dB on this mixer: a fresh record gives 5 for the effects and -14 for the
  // music.
  EXPECT_NEAR(audio["soundFXVolumeDb"].get<double>(), 5, 1e-4);
  EXPECT_NEAR(audio["musicVolumeDb"].get<double>(), -14, 1e-4);
  EXPECT_EQ(audio["backgroundMusicState"], "Gameplay");
  EXPECT_EQ(report["haptics"]["enabled"], true);
  EXPECT_EQ(report["errors"], 0) << Output();
}

TEST_F(HeadlessAudioTest, SavedSwitchesGiveTheMixerTheHapticsAndTheAppActivatedReport) {
  std::filesystem::create_directories(Data());
  ASSERT_TRUE(engine::Prefs::Open(Data() / "prefs.db"));
  // The two volumes differ on purpose, so that a mix-up of music and sound would show in the mixer
  // and in the report.
  engine::Prefs::SetString("StoredSoundData", R"({"musicVolume": 0, "soundVolume": 1})");
  engine::Prefs::SetInt("HapticEnabled", 0);
  // The record has to be on disk and closed before the program opens the same data folder.
  ASSERT_TRUE(engine::Prefs::Flush());
  engine::Prefs::Close();

  // Past the app-activated report, 15 s after the consent step.
  ASSERT_EQ(Run(1200), 0) << Output();
  const Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_NEAR(report["audio"]["musicVolumeDb"].get<double>(), -80, 1e-4);
  EXPECT_NEAR(report["audio"]["soundFXVolumeDb"].get<double>(), 5, 1e-4);
  // Volume 0 turns the mixer down to -80 dB but does not stop the clip.
  EXPECT_EQ(report["audio"]["musicPlaying"], true);
  EXPECT_EQ(report["haptics"]["enabled"], false);
  const std::vector<std::string> ids = DesignEvents();
  for (const char* id : {"AppActivated:Music:Off", "AppActivated:Sound:On"}) {
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  }
}

}  // namespace
}  // namespace vantu
