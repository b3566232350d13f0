#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A component that draws in the developer overlay: OnGUI runs in every overlay pass while it is
// enabled on an active object of the live scene, in the order the components were created.
class GuiBehaviour : public Component {
 public:
  GuiBehaviour();
  GuiBehaviour(const GuiBehaviour& other);
  ~GuiBehaviour() override;

  virtual void OnGUI() = 0;

  // Every GuiBehaviour alive, oldest first.
  static const std::vector<GuiBehaviour*>& All();
};

}  // namespace engine
