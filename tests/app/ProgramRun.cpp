/*
 * Starts the program through the shell and reads back the files a run leaves, so a test sees it
 * from outside. The fixture's Run and Output work through the free functions and share one
 * out.txt, which the next run overwrites.
 */
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/storage/Prefs.h"

namespace vantu::testing {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

int RunProgram(const std::string& arguments, const std::filesystem::path& output) {
  const std::string command =
      Quoted(VANTU_PROGRAM) + " " + arguments + " > " + Quoted(output) + " 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, so the exit code must be unpacked from it; a shell ended by
  // a signal has none.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file, nullptr, false);
}

void GrantConsent(const std::filesystem::path& data) {
  std::filesystem::create_directories(data);
  ASSERT_TRUE(engine::Prefs::Open(data / "prefs.db"));
  engine::Prefs::SetString(
      "STORED_OE_DATA",
      nlohmann::json{{"didRequestAuthorisation", true}, {"hasAuthorisation", true}}.dump(4));
  // A failed ASSERT leaves just this function, so the caller goes on.
  ASSERT_TRUE(engine::Prefs::Flush());
  engine::Prefs::Close();
}

int HeadlessRun::Run(const std::string& arguments) {
  return RunProgram("--headless --data-dir " + Quoted(Data()) + " " + arguments,
                    folder.Path() / "out.txt");
}

std::string HeadlessRun::Output() const { return ReadText(folder.Path() / "out.txt"); }

}  // namespace vantu::testing
