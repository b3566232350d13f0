#pragma once

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// How a season slot gets its themed view at its first show. A view of the slot's kind among its
// active children is used as it is, and not connected (its layout wires it). Otherwise, when the
// season asset has the slot's template, a copy is made under the slot and `connect` wires its
// buttons to the slot. Without either there is no view, and the slot ignores the flows' calls.
// Once held, the view stays for the run: a later season asset does not replace it.
template <class View>
View* ResolveSeasonView(engine::Component& slot, engine::Ref<View>& held,
                        const engine::GameObject* seasonTemplate,
                        const std::function<void(View&)>& connect) {
  if (View* view = held.Get()) return view;
  if (View* child = slot.GetGameObject()->template GetComponentInChildren<View>()) {
    held = child;
    return child;
  }
  if (!seasonTemplate) return nullptr;
  if (!seasonTemplate->template GetComponentInChildren<View>(true)) {
    engine::Log::Error("[" + slot.GetGameObject()->GetName() + "] the season's template '" +
                       seasonTemplate->GetName() + "' holds no view of this slot's kind");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(seasonTemplate, slot.GetTransform());
  View* view = copy ? copy->template GetComponentInChildren<View>(true) : nullptr;
  if (!view) return nullptr;
  held = view;
  if (connect) connect(*view);
  return view;
}

}  // namespace game
