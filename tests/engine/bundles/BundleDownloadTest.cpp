// Downloading bundle files from a server on the loopback interface.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/bundles/BundleDownload.h"
#include "engine/bundles/BundleFile.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackHttpServer;

constexpr const char* COIN = R"({"format": 1, "root": {"name": "Coin", "tag": "Collectable"}})";

// Joins a loopback server, an engine and a scratch folder. The engine is declared before http
// because http is initialised from it.
class BundleDownloads : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Running()); }

  // Turns the callback interface into a plain call: starts the download, runs engine frames until
  // the callback has set done, then returns the copied result. If the wait ends without a
  // callback, the expectation fails and names the path.
  BundleDownloadResult Download(const std::string& path, const std::filesystem::path& file,
                                float timeoutSeconds = 5) {
    BundleDownloadResult result;
    bool done = false;
    BundleDownload::Start(http, server.Url(path), file, timeoutSeconds,
                          [&](const BundleDownloadResult& r) {
                            result = r;
                            done = true;
                          });
    testing::RunFramesUntil(engine, [&] { return done; });
    EXPECT_TRUE(done) << path;
    return result;
  }

  LoopbackHttpServer server;
  Engine engine;
  HttpClient& http = engine.GetOrAddSystem<HttpClient>();
  testing::TempFolder folder;
};

TEST_F(BundleDownloads, SavesTheFileUnchangedIntoANewFolder) {
  std::vector<uint8_t> bytes = BundleFile::Encode({"coins", {{"Coin", COIN}}});
  server.Route("/_Temp/coins.zip",
               LoopbackHttpServer::Reply{200, std::string(bytes.begin(), bytes.end())});
  // Neither Temp nor Bundles exists under the scratch folder yet, so saving has to create both.
  auto file = folder.Path() / "Temp" / "Bundles" / "coins.vsbundle";

  BundleDownloadResult result = Download("/_Temp/coins.zip", file);
  EXPECT_TRUE(result.saved);
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(Files::ReadAllBytes(file), bytes);
  // Loading the saved copy shows that it works as a bundle, beyond having equal bytes.
  ContentBundle* bundle = ContentBundle::LoadFromFile(file);
  ASSERT_NE(bundle, nullptr);
  EXPECT_NE(bundle->Instantiate("Coin"), nullptr);
}

TEST_F(BundleDownloads, FailuresWriteNothing) {
  server.Route("/fail", LoopbackHttpServer::Reply{500, "oops"});
  // The reply is held back for 20 seconds, far beyond the 0.3 second timeout used for this path.
  server.Route("/slow", LoopbackHttpServer::Reply{200, "late", 20s});
  auto file = folder.Path() / "kept.vsbundle";
  // An older file already sits at the target path; each failure must leave its text as it was.
  folder.Write("kept.vsbundle", "old");
  struct Case {
    const char* path;
    float timeout;
    long status;
    HttpError error;
  };
  // An HTTP answer such as 404 or 500 is not a transport error, so error stays None and the status
  // tells the story. A timeout has no answer: status 0 and an error.
  const Case cases[] = {
      {"/missing", 5, 404, HttpError::None},
      {"/fail", 5, 500, HttpError::None},
      {"/slow", 0.3f, 0, HttpError::Timeout},
  };
  for (const Case& c : cases) {
    BundleDownloadResult result = Download(c.path, file, c.timeout);
    EXPECT_FALSE(result.saved) << c.path;
    EXPECT_EQ(result.status, c.status) << c.path;
    EXPECT_EQ(result.error, c.error) << c.path;
    EXPECT_EQ(Files::ReadAllText(file), "old") << c.path;
  }
  // With a target in a folder that does not exist, a failed download must not even create the
  // folder.
  BundleDownloadResult fresh = Download("/missing", folder.Path() / "new" / "none.vsbundle");
  EXPECT_FALSE(fresh.saved);
  EXPECT_FALSE(Files::Exists(folder.Path() / "new"));
}

}  // namespace
}  // namespace engine
