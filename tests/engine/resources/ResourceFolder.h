#pragma once

#include <filesystem>
#include <vector>

#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

// A fresh content folder for one test, set as the resource root while it lives.
class ResourceFolder : public TempFolder {
 public:
  ResourceFolder() : previous(Resources::Roots()) { Resources::SetRoot(Path()); }
  ~ResourceFolder() { Resources::SetRoots(previous); }

 private:
  std::vector<std::filesystem::path> previous;
};

}  // namespace engine::testing
