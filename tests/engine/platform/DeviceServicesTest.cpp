// Links in and out, haptics, sign-in and the review request.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/net/Reachability.h"
#include "engine/platform/LocalHapticsService.h"
#include "engine/platform/LocalLinkService.h"
#include "engine/platform/LocalReviewService.h"
#include "engine/platform/LocalSignInService.h"
#include "engine/platform/LocalUrlOpener.h"
#include "engine/platform/ScriptedDialogPresenter.h"
#include "engine/storage/Files.h"
#include "tests/engine/platform/ServiceFixture.h"
#include "tests/engine/platform/StandaloneServices.h"
#include "tests/support/ServiceEvents.h"

namespace engine {
namespace {

// Checks the local services for links, haptics, sign-in and reviews, most of them alone on
// standalone services built from a settings string, with simulated time moved by the test. Results
// are read from return values and callbacks, from captured log lines and from the recorded service
// events. The last two tests run a whole engine instead: the data folder has to be set before the
// engine is built, and the engine's scope ends before the folder is reset.
TEST(LaunchLinkTest, CommandLineWinsOverTheEnvironment) {
  using Args = std::vector<std::string>;
  EXPECT_EQ(LocalLinkService::FindLaunchLink({"--link", "vantu://open?earthday"}, "env"),
            "vantu://open?earthday");
  // The value may also be joined with an equals sign and may follow other flags. A null
  // environment value is allowed.
  EXPECT_EQ(LocalLinkService::FindLaunchLink({"--headless", "--link=vantu://?epicrace"}, nullptr),
            "vantu://?epicrace");
  EXPECT_EQ(LocalLinkService::FindLaunchLink(Args{"--frames", "3"}, "vantu://?x"), "vantu://?x");
  // A trailing --link has no value to take, and with no environment value either the result is an
  // empty string.
  EXPECT_EQ(LocalLinkService::FindLaunchLink(Args{"--link"}, nullptr), "");
}

TEST(LinkWhileRunningTest, DroppedLinkFileIsActivatedOnceAndRemoved) {
  testing::StandaloneServices services(R"({"links": {"checkIntervalSeconds": 0.5}})");
  // The space and the newline around the launch link must be trimmed, as the next check shows.
  LocalLinkService links(services.Context(), " vantu://open?earthday\n");
  EXPECT_EQ(links.LaunchLink(), "vantu://open?earthday");
  std::vector<std::string> activated;
  links.OnLinkActivated.Add([&](const std::string& link) { activated.push_back(link); });

  // Checks run at the first frame and then every half second: the next one is at 61 frames.
  services.Advance(31.0 / 60);
  services.Folder().Write("services/incoming_link.txt", "vantu://open?epicrace\n");
  // A quarter second is 15 frames: 31 + 15 = 46, before the check at frame 61. The second quarter
  // reaches 61 exactly.
  services.Advance(0.25);
  EXPECT_TRUE(activated.empty()) << "checked only every half second";
  services.Advance(0.25);
  EXPECT_EQ(activated, std::vector<std::string>{"vantu://open?epicrace"});
  EXPECT_FALSE(Files::Exists(links.IncomingFile()));
  // Time for several more checks: the file was removed after the first read, so the link is not
  // activated again.
  services.Advance(2);
  EXPECT_EQ(activated.size(), 1u);

  LogCapture log;
  // A file with only white space is still used up: it gives a warning and is removed, but no link
  // is activated.
  services.Folder().Write("services/incoming_link.txt", "  \n");
  services.Advance(0.5);
  EXPECT_EQ(activated.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "held no link"));
  EXPECT_FALSE(Files::Exists(links.IncomingFile()));
}

// The link file is the player's to write; anything else found under its name is theirs too.
TEST(LinkWhileRunningTest, OnlyARegularFileIsReadAndRemoved) {
  testing::StandaloneServices services(R"({"links": {"checkIntervalSeconds": 0.5}})");
  LocalLinkService links(services.Context(), "");
  std::vector<std::string> activated;
  links.OnLinkActivated.Add([&](const std::string& link) { activated.push_back(link); });
  // The link's target lies outside the services folder and holds a valid link, so following it
  // would show up in activated.
  const std::filesystem::path elsewhere = services.Folder().Path() / "elsewhere.txt";
  services.Folder().Write("elsewhere.txt", "vantu://open?epicrace\n");

  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<void()> expectKept;
  };
  // Each case puts something under the link file's name and then checks that it is still there,
  // contents included.
  const Case cases[] = {
      {"a folder with files inside",
       [&] { services.Folder().Write("services/incoming_link.txt/notes.txt", "mine"); },
       [&] { EXPECT_EQ(Files::ReadAllText(links.IncomingFile() / "notes.txt"), "mine"); }},
      {"a link to a file",
       [&] { std::filesystem::create_symlink(elsewhere, links.IncomingFile()); },
       [&] {
         EXPECT_TRUE(std::filesystem::is_symlink(links.IncomingFile()));
         EXPECT_EQ(Files::ReadAllText(elsewhere), "vantu://open?epicrace\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    LogCapture log;
    // Four checks meet the same unchanged entry, yet the log may hold only one warning.
    for (int check = 0; check < 4; ++check) services.Advance(0.5);
    c.expectKept();
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "one warning, not one per check";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a regular file"));
    // For a symbolic link this removes the link itself and not the file it points to.
    std::filesystem::remove_all(links.IncomingFile());
    // Lets one check find nothing under the name before the next case, which expects a warning of
    // its own.
    services.Advance(0.5);
  }
  // After both refusals an ordinary file is read and removed as usual.
  services.Folder().Write("services/incoming_link.txt", "vantu://open?earthday");
  services.Advance(0.5);
  EXPECT_EQ(activated, std::vector<std::string>{"vantu://open?earthday"});
  EXPECT_FALSE(Files::Exists(links.IncomingFile()));
}

// The scheme must be https, in upper or lower case, and a host must follow it. Spaces, line breaks
// and a leading dash are refused, while shell characters inside the path are accepted as plain
// text.
TEST(UrlOpenerTest, OnlyPlainHttpsLinksAreAccepted) {
  const char* const refused[] = {
      "http://example.org", "javascript:alert(1)", "file:///etc/passwd",     "https://",
      "https:///path",      "https://a b.org",     "https://x.org/\n--help", "-https://x.org",
      "ftp://x.org"};
  for (const char* url : refused) EXPECT_FALSE(LocalUrlOpener::IsAcceptable(url)) << url;
  const char* const accepted[] = {"https://example.org", "HTTPS://Example.org/a?b=c#d",
                                  "https://x.org/$(rm%20-rf%20~);id"};
  for (const char* url : accepted) EXPECT_TRUE(LocalUrlOpener::IsAcceptable(url)) << url;
  // The prefix adds 14 characters to MAX_URL_LENGTH letters, so the link is over the limit by 14.
  EXPECT_FALSE(LocalUrlOpener::IsAcceptable("https://x.org/" +
                                            std::string(LocalUrlOpener::MAX_URL_LENGTH, 'a')));
}

TEST(UrlOpenerTest, LinksGoToTheOpenerProgramWithoutAShell) {
  {
    // "true" stands in for the system opener: it starts, takes the link and exits.
    testing::StandaloneServices services(R"({"links": {"opener": "true"}})");
    LocalUrlOpener opener(services.Context());
    LogCapture log;
    // True means that the program was started; its end is waited for further down.
    EXPECT_TRUE(opener.OpenUrl("https://example.org/$(touch%20pwned);id"));
    EXPECT_FALSE(opener.OpenUrl("http://example.org"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused to open 'http://example.org'"));
    // The opener is a real process and needs real time, so each round sleeps 2 ms as well as
    // advancing a frame, in which the service can notice the exit. The limit of 500 rounds keeps a
    // stuck process from hanging the test.
    for (int i = 0; i < 500 && opener.RunningOpeners() > 0; ++i) {
      services.Advance(1.0 / 60);
      usleep(2000);
    }
    EXPECT_EQ(opener.RunningOpeners(), 0u) << "the finished opener is reaped";
    auto lines = testing::ServiceEvents(services.Folder().Path(), "links");
    // An assertion, because the lines below index into the list. The refused link is recorded too,
    // under its own event name.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "OpenUrl");
    EXPECT_EQ(lines[0]["url"], "https://example.org/$(touch%20pwned);id");
    EXPECT_EQ(lines[1]["event"], "OpenUrlRefused");
  }
  struct Case {
    const char* opener;
    const char* error;
  };
  // A bare name that cannot be found fails on starting. A relative path with a slash and an empty
  // name are turned down for their form.
  const Case cases[] = {{"no-such-opener-program", "could not start 'no-such-opener-program'"},
                        {"bin/true", "must be a program name or an absolute path"},
                        {"", "must be a program name or an absolute path"}};
  for (const Case& c : cases) {
    testing::StandaloneServices services(std::string(R"({"links": {"opener": ")") + c.opener +
                                         R"("}})");
    LocalUrlOpener opener(services.Context());
    LogCapture log;
    // The link itself is acceptable, so the failure can only come from the opener setting.
    EXPECT_FALSE(opener.OpenUrl("https://example.org")) << c.opener;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.opener;
  }
}

TEST(HapticsTest, EveryPatternIsRecordedAndNeverFailsWithoutAController) {
  const HapticPattern patterns[] = {HapticPattern::Selection,    HapticPattern::ImpactLight,
                                    HapticPattern::ImpactMedium, HapticPattern::ImpactHeavy,
                                    HapticPattern::Success,      HapticPattern::Warning,
                                    HapticPattern::Failure};
  // Once with rumble switched off and once with the default settings: the events must be recorded
  // in both.
  for (const char* settings : {R"({"haptics": {"rumble": false}})", "{}"}) {
    testing::StandaloneServices services(settings);
    LocalHapticsService haptics(services.Context());
    for (HapticPattern pattern : patterns) haptics.Play(pattern);
    auto lines = testing::ServiceEvents(services.Folder().Path(), "haptics");
    // The sizes must match before the loop below pairs each line with the pattern at the same
    // index.
    ASSERT_EQ(lines.size(), std::size(patterns)) << settings;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i]["pattern"], LocalHapticsService::PatternName(patterns[i]));
    }
    EXPECT_EQ(lines[0]["rumbled"], false);
  }
}

TEST(SignInTest, AccountComesFromTheSettingsOnceSignedIn) {
  testing::StandaloneServices services(
      R"({"signIn": {"delaySeconds": 0.5, "accountId": "p-17", "accountName": "Rolla"}})");
  LocalSignInService signIn(services.Context());
  std::optional<bool> answer;
  signIn.Authenticate([&](bool ok) { answer = ok; });
  // Authenticate returns before the answer is known. Until the half second delay has passed there
  // is no account, and the user id is empty.
  EXPECT_FALSE(signIn.IsAuthenticated());
  EXPECT_EQ(signIn.UserId(), "");
  services.Advance(0.5);
  // Comparing the optional with true also fails if no answer came at all.
  EXPECT_EQ(answer, true);
  EXPECT_EQ(signIn.UserId(), "p-17");
  EXPECT_EQ(signIn.UserName(), "Rolla");

  testing::StandaloneServices refusing(R"({"signIn": {"succeeds": false}})");
  LocalSignInService refused(refusing.Context());
  refused.Authenticate([&](bool ok) { answer = ok; });
  refusing.Advance(0.5);
  // answer still held true from the first service, so false shows that the refusing one did call
  // back.
  EXPECT_EQ(answer, false);
  EXPECT_EQ(refused.UserName(), "");
}

TEST(ReviewTest, DialogShowsForItsTimeOrNotAtAll) {
  // closeAfterSeconds is 2 in both rounds; only the shown flag differs.
  for (bool shown : {true, false}) {
    testing::StandaloneServices services(
        std::string(R"({"review": {"closeAfterSeconds": 2, "shown": )") +
        (shown ? "true" : "false") + "}}");
    LocalReviewService review(services.Context(),
                              std::make_unique<ScriptedDialogPresenter>(services.Context()));
    std::optional<bool> answer;
    review.RequestReview([&](bool wasShown) { answer = wasShown; });
    services.Pump();
    // After Pump, with no further time, only a review that is not shown has answered. A shown one
    // answers when its two seconds are over.
    EXPECT_EQ(answer.has_value(), !shown) << shown;
    services.Advance(2);
    EXPECT_EQ(answer, shown);
  }
}

TEST(PlatformServicesTest, StandInsAreSwappableAndCallbacksComeFromTheFrameLoop) {
  testing::TempFolder folder;
  DataFolder::Set(folder.Path());
  {
    Engine engine;
    PlatformServices& services = PlatformServices::Get();
    EXPECT_EQ(&services, &engine.GetOrAddSystem<PlatformServices>());
    // No settings were written to the folder, so starting the services must have created the file.
    EXPECT_TRUE(Files::Exists(folder.Path() / ServiceSettings::FILE_NAME));

    bool done = false;
    services.SignIn().Authenticate([&](bool) { done = true; });
    // Swapping drops the old stand-in's pending answer with it.
    services.SetSignIn(std::make_unique<LocalSignInService>(services.Context()));
    for (int i = 0; i < 60; ++i) engine.RunFrame();
    // Sixty frames are enough to prove the silence: below, a request to the new service is
    // answered within thirty.
    EXPECT_FALSE(done);
    services.SignIn().Authenticate([&](bool) { done = true; });
    for (int i = 0; i < 30; ++i) engine.RunFrame();
    EXPECT_TRUE(done);
  }
  // Outside the inner scope, so the engine and its services are gone before the folder is reset.
  DataFolder::Reset();
}

TEST(PlatformServicesTest, TheSettingsFixTheNetworksReachabilityWhileTheServicesLive) {
  const struct {
    const char* setting;
    std::optional<NetworkReachability> fixed;  // none: the system's answer
  } cases[] = {
      {R"({"network": {"reachability": "unreachable"}})", NetworkReachability::NotReachable},
      {R"({"network": {"reachability": "reachable"}})",
       NetworkReachability::ReachableViaLocalAreaNetwork},
      {R"({"network": {"reachability": "system"}})", std::nullopt},
      {"{}", std::nullopt},
  };
  // Read before an engine exists, so this is the system's own answer, which cases without a fixed
  // value must give.
  const NetworkReachability system = Reachability::Get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    testing::TempFolder folder;
    // The settings file has to be in place before the engine adds the services, because they are
    // expected to apply it at once.
    folder.Write(ServiceSettings::FILE_NAME, c.setting);
    DataFolder::Set(folder.Path());
    {
      Engine engine;
      engine.GetOrAddSystem<PlatformServices>();
      // A fixed value wins. For "system" and for empty settings the optional is empty and value_or
      // falls back to the earlier reading.
      EXPECT_EQ(Reachability::Get(), c.fixed.value_or(system));
    }
    // Gone with the services.
    EXPECT_EQ(Reachability::Get(), system);
    DataFolder::Reset();
  }
}

}  // namespace
}  // namespace engine
