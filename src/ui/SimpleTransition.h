#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReferenceMap.h"
#include "engine/json/Field.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Shows and hides its object by switching it, without a tween. One per object: a second one
// (of either kind) is an authoring mistake, reported on the first frame.
class SimpleTransition : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SimpleTransition";

  // Looked up on the object when the component is created.
  engine::Ref<engine::RectTransform> rectTransform;

  void Awake() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(rectTransform); }
  void Start() override;
  virtual void Show();
  virtual void Hide();

  static constexpr auto Fields() { return std::make_tuple(); }
};

// A transition kind that templates carry with its delays; showing and hiding do nothing.
class TransitionAnimator : public SimpleTransition {
 public:
  static constexpr std::string_view TYPE_NAME = "TransitionAnimator";

  float showDelay = 0;
  float hideDelay = 0;

  void Show() override {}
  void Hide() override {}

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("showDelay", &TransitionAnimator::showDelay),
                           engine::Field("hideDelay", &TransitionAnimator::hideDelay));
  }
};

}  // namespace game
