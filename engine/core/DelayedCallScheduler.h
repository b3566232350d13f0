#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Delayed calls of a component's named operations on scaled game time.
class DelayedCallScheduler {
 public:
  // Returns false (logged) when the component's type declares no such operation.
  bool Add(Component& owner, std::string_view operation, double dueAt, float repeatRate);
  void Cancel(const Component& owner);
  void Cancel(const Component& owner, std::string_view operation);
  bool IsPending(const Component& owner) const;
  bool IsPending(const Component& owner, std::string_view operation) const;
  // Runs the calls that are due at this time; a repeating call runs at most once per frame.
  void Run(double now);

 private:
  struct Call {
    Ref<Component> owner;  // calls of a destroyed owner are dropped
    std::string operation;
    double dueAt = 0;
    float repeatRate = -1;
    bool cancelled = false;
  };
  std::vector<Call> calls;
};

}  // namespace engine
