/*
 * Keeps a list of live instances in creation order, which constructors append to and the
 * destructor erases from.
 */
#include "engine/gui/GuiBehaviour.h"

#include <algorithm>

namespace engine {

namespace {

// A function-local static exists by the time any constructor needs it, whatever the initialisation
// order.
std::vector<GuiBehaviour*>& Registry() {
  static std::vector<GuiBehaviour*> all;
  return all;
}

}  // namespace

GuiBehaviour::GuiBehaviour() { Registry().push_back(this); }

// A copy is a separate instance and must register its own address.
GuiBehaviour::GuiBehaviour(const GuiBehaviour& other) : Component(other) {
  Registry().push_back(this);
}

GuiBehaviour::~GuiBehaviour() { std::erase(Registry(), this); }

const std::vector<GuiBehaviour*>& GuiBehaviour::All() { return Registry(); }

}  // namespace engine
