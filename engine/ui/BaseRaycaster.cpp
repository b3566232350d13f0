/*
 * Enabling and disabling raycasters maintain one process-wide list of weak references, which All
 * turns into raw pointers after dropping expired entries.
 */
#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

namespace {
// Weak entries: a raycaster torn down with its engine leaves no dangling pointer behind.
std::vector<Ref<BaseRaycaster>>& Registered() {
  static std::vector<Ref<BaseRaycaster>> raycasters;
  return raycasters;
}
}  // namespace

void BaseRaycaster::OnEnable() {
  auto& list = Registered();
  // Enabling again keeps the first entry and its place in the order.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
  auto& list = Registered();
  std::erase_if(list, [this](const Ref<BaseRaycaster>& r) { return !r || r.Get() == this; });
}

std::vector<BaseRaycaster*> BaseRaycaster::All() {
  auto& list = Registered();
  std::erase_if(list, [](const Ref<BaseRaycaster>& r) { return !r; });
  std::vector<BaseRaycaster*> result;
  for (const Ref<BaseRaycaster>& r : list) {
    // Listed entries are checked again here, so an inactive one is left out without losing its
    // place.
    if (r->IsActiveAndEnabled()) result.push_back(r.Get());
  }
  return result;
}

}  // namespace engine
