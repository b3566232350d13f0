#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"

namespace engine::testing {

// A fresh content folder for one test, set as the resource root and removed afterwards.
class ResourceFolder {
 public:
  ResourceFolder() {
    static int counter = 0;
    root = std::filesystem::temp_directory_path() /
           ("vantu_resources_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    previous = Resources::Root();
    Resources::SetRoot(root);
  }
  ~ResourceFolder() {
    Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
  }

  std::filesystem::path Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    Files::WriteAllText(file, text);
    return file;
  }

  std::filesystem::path root;
  std::filesystem::path previous;
};

}  // namespace engine::testing
