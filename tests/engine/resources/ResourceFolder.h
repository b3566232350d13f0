#pragma once

#include <filesystem>

#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

// A fresh content folder for one test, set as the resource root while it lives.
class ResourceFolder : public TempFolder {
 public:
  ResourceFolder() : previous(Resources::Root()) { Resources::SetRoot(Path()); }
  ~ResourceFolder() { Resources::SetRoot(previous); }

 private:
  std::filesystem::path previous;
};

}  // namespace engine::testing
