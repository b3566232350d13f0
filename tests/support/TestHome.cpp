#include "tests/support/TestHome.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

fs::path& Root() {
  static fs::path root;
  return root;
}

bool& Dirty() {
  static bool dirty = false;
  return dirty;
}

fs::path Home() { return Root() / "home"; }

// What is under the stand-in home, relative to it.
std::vector<std::string> Leftovers() {
  std::vector<std::string> found;
  std::error_code error;
  // An error ends the walk quietly, so a home that does not exist gives an empty list.
  for (auto it = fs::recursive_directory_iterator(Home(), error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    found.push_back(fs::relative(it->path(), Home(), error).string());
  }
  return found;
}

// Checked after every test, so the report names the test that wrote; the folder is emptied so the
// next test starts clean.
class HomeWatcher : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo& info) override {
    const std::vector<std::string> found = Leftovers();
    if (found.empty()) return;
    // Kept because the home is emptied just below; without the flag Clean would find no trace of
    // the write.
    Dirty() = true;
    std::fprintf(stderr, "[home] %s.%s wrote under the home folder:\n", info.test_suite_name(),
                 info.name());
    for (const std::string& path : found) std::fprintf(stderr, "[home]   ~/%s\n", path.c_str());
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(Home(), error)) {
      fs::remove_all(entry.path(), error);
    }
  }
};

}  // namespace

fs::path TestHome::Start() {
  std::error_code error;
  // mkdtemp replaces the six X in place, hence a string of its own and not a constant.
  std::string pattern = (fs::temp_directory_path(error) / "vantu-test-XXXXXX").string();
  if (error || ::mkdtemp(pattern.data()) == nullptr) return {};
  Root() = pattern;
  static constexpr struct {
    const char* variable;
    const char* folder;
  } FOLDERS[] = {{"HOME", "home"},
                 {"VANTU_DATA_DIR", "data"},
                 {"XDG_DATA_HOME", "share"},
                 {"XDG_CACHE_HOME", "cache"},
                 {"XDG_CONFIG_HOME", "config"},
                 {"XDG_STATE_HOME", "state"}};
  for (const auto& [variable, folder] : FOLDERS) {
    const fs::path path = Root() / folder;
    if (!fs::create_directories(path, error)) return {};
    ::setenv(variable, path.c_str(), 1);
  }
  return Root();
}

// The listener list takes ownership of the watcher and deletes it.
void TestHome::WatchEveryTest() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new HomeWatcher);
}

// The second half catches files written after the last test ended, which the watcher did not see.
bool TestHome::Clean() { return !Dirty() && Leftovers().empty(); }

void TestHome::Finish() {
  // With no root stored there is nothing to remove, so a second call does nothing.
  if (Root().empty()) return;
  std::error_code error;
  fs::remove_all(Root(), error);
  Root().clear();
}

}  // namespace engine::testing
