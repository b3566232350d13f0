/*
 * Gives a test a folder that the constructor makes and the destructor deletes, with Write filling
 * it in between. A failed creation or write is recorded as a test failure.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <string>

namespace engine::testing {
namespace {

// Parameterised test names carry '/', which must not turn into sub-folders.
std::string RunningTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test there is no test info and the name is "none". Suite/0 with test Works/1
  // ends up as Suite_0_Works_1.
  std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "none";
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
  }
  return name;
}

}  // namespace

TempFolder::TempFolder() {
  static std::atomic<int> counter = 0;
  path = std::filesystem::temp_directory_path() /
         ("vantu_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" +
          RunningTestName());
  std::error_code error;
  // A folder left by an earlier process with the same id would make create_directories return
  // false, which counts as a failure below.
  std::filesystem::remove_all(path, error);
  if (!std::filesystem::create_directories(path, error)) {
    ADD_FAILURE() << "cannot create " << path << ": " << error.message();
  }
}

TempFolder::~TempFolder() {
  std::error_code error;
  std::filesystem::remove_all(path, error);
}

void TempFolder::Write(const std::filesystem::path& relative, std::string_view text) const {
  const std::filesystem::path file = path / relative;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so a late write error shows in the check that follows.
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << file;
}

}  // namespace engine::testing
