#pragma once

#include <filesystem>
#include <string_view>

namespace engine::testing {

// A fresh folder under the system temp folder for one test, removed with everything in it when the
// helper goes. The name carries the process id, a counter and the running test's name, so parallel
// test processes and several folders in one test never meet.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  // Writes text to a file below the folder, creating the folders on the way.
  void Write(const std::filesystem::path& relative, std::string_view text) const;

 private:
  std::filesystem::path path;
};

}  // namespace engine::testing
