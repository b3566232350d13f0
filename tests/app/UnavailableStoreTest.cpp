// A run whose preference store cannot be opened plays on from memory but keeps nothing, so it
// says so on stderr and in its log and ends with a failing exit code.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace vantu {
namespace {

namespace fs = std::filesystem;

TEST(UnavailableStoreTest, ARunThatCannotKeepProgressSaysSoAndFails) {
  struct Case {
    const char* name;
    const char* dataFolder;  // below the test's folder
    std::function<void(const fs::path&)> prepare;
  };
  const Case cases[] = {
      {"the store is a folder", "data",
       [](const fs::path& data) { fs::create_directories(data / "prefs.db" / "inside"); }},
      {"the data folder cannot be made", "file/data",
       [](const fs::path& data) {
         std::ofstream(data.parent_path()) << "a file where a folder should be";
       }},
      {"the store cannot be opened", "data",
       [](const fs::path& data) {
         fs::create_directories(data);
         fs::create_symlink("prefs.db", data / "prefs.db");  // a link to itself
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempFolder folder;
    const fs::path data = folder.Path() / c.dataFolder;
    c.prepare(data);
    // Its own command line: what matters is that stderr, apart from stdout, says so.
    const fs::path err = folder.Path() / "stderr.txt";
    const std::string command = testing::Quoted(VANTU_PROGRAM) +
                                " --headless --frames 5 --data-dir " + testing::Quoted(data) +
                                " 2> " + testing::Quoted(err) + " > /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string printed = testing::ReadText(err);
    EXPECT_NE(printed.find("this run's progress was not saved"), std::string::npos) << printed;
    std::error_code error;
    if (fs::is_directory(data, error)) {
      EXPECT_NE(testing::ReadText(data / "log.txt").find("this run's progress was not saved"),
                std::string::npos);
    }
    if (fs::is_directory(data / "prefs.db", error)) {
      EXPECT_TRUE(fs::exists(data / "prefs.db" / "inside"));
    }
  }
}

}  // namespace
}  // namespace vantu
