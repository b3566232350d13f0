// The ad start targets as a tester runs them: the report key "ads" of headless runs on a network
// that reads as reachable or as unreachable, whatever the machine's own route out, and the
// manager's calls in the ad stand-in's event file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"
#include "tests/support/ServiceEvents.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

class HeadlessAdsTest : public testing::HeadlessRun {
 protected:
  // A run over the given reachability and the defaults of every other setting.
  int Run(const std::string& reachability, const std::string& arguments) {
    std::filesystem::create_directories(Data());
    std::ofstream(Data() / "services.json")
        << R"({"network": {"reachability": ")" << reachability << R"("}})";
    return HeadlessRun::Run(arguments + " --report " + testing::Quoted(Report()));
  }
  Json Ads() const { return ReadReport()["ads"]; }
  // The results of one ad type: the analytics controller hears both kinds, so the loads of the
  // other kind are raised too, and they are not the target's.
  static std::vector<std::string> Results(const Json& ads, const std::string& type = "Rewarded") {
    std::vector<std::string> results;
    for (const Json& result : ads["results"]) {
      if (result["type"] != type) continue;
      results.push_back(
          result["type"].get<std::string>() + " " + result["result"].get<std::string>() + " " +
          (result["location"].is_null() ? "-" : result["location"].get<std::string>()) + " " +
          result["failReason"].get<std::string>());
    }
    return results;
  }
};

TEST_F(HeadlessAdsTest, TheRewardedTestAdIsShownOverTheCoverAndRewarded) {
  // The headless drive leaves the game for three seconds while the ad plays: its reward waits
  // for the return.
  ASSERT_EQ(Run("reachable", "--start ad:DefaultRewardedVideo --frames 900"), 0) << Output();
  const Json ads = Ads();
  std::vector<std::string> results = Results(ads);
  // After the ad, only the next one's load may follow.
  ASSERT_GE(results.size(), 5u) << ads.dump(2);
  for (size_t i = 5; i < results.size(); ++i) {
    EXPECT_EQ(results[i], "Rewarded Fetched DefaultRewardedVideo Unknown");
  }
  results.resize(5);
  EXPECT_EQ(results, (std::vector<std::string>{
                         "Rewarded Fetched None Unknown",
                         "Rewarded Opened DefaultRewardedVideo Unknown",
                         "Rewarded RewardedReceivedReward DefaultRewardedVideo Unknown",
                         "Rewarded RewardedClosed DefaultRewardedVideo Unknown",
                         "Rewarded RewardedFinished_GiveReward DefaultRewardedVideo None",
                     }))
      << ads.dump(2);
  EXPECT_EQ(ads["overlay"], "none");
  EXPECT_NE(Output().find("DefaultRewardedVideo: the reward is granted"), std::string::npos);
  // Asked for once, by its name; the network was started with manual rewarded loading.
  std::vector<std::string> calls;
  for (const Json& line : engine::testing::ServiceEvents(Data(), "ads")) {
    const std::string event = line["event"];
    if (event == "ShowRewarded")
      calls.push_back(event + " " + line["placement"].get<std::string>());
    if (event == "Initialize") calls.push_back(event + " " + line.dump());
  }
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].find(R"("manualRewardedLoading":true)"), std::string::npos) << calls[0];
  EXPECT_EQ(calls[1], "ShowRewarded DefaultRewardedVideo");
}

TEST_F(HeadlessAdsTest, OfflineTheRequestIsRefusedAfterTenSecondsWithTheNoticeOpen) {
  ASSERT_EQ(Run("unreachable", "--start ad:DefaultRewardedVideo --frames 900"), 0) << Output();
  const Json ads = Ads();
  EXPECT_EQ(Results(ads), (std::vector<std::string>{
                              "Rewarded Fetched None Unknown",
                              "Rewarded Failed DefaultRewardedVideo NoConnection",
                          }))
      << ads.dump(2);
  EXPECT_EQ(ads["overlay"], "noConnection");
}

TEST_F(HeadlessAdsTest, TheInterstitialTestAdIsShownAndFinished) {
  ASSERT_EQ(Run("reachable", "--start ad:DefaultInterstitial --frames 900"), 0) << Output();
  const std::vector<std::string> results = Results(Ads(), "Interstitial");
  const auto opened = std::find(results.begin(), results.end(), "Interstitial Opened - None");
  ASSERT_NE(opened, results.end()) << Output();
  EXPECT_NE(std::find(opened, results.end(), "Interstitial InterstitialFinished - None"),
            results.end());
  EXPECT_EQ(std::count(results.begin(), results.end(), "Interstitial Opened - None"), 1);
}

}  // namespace
}  // namespace vantu
