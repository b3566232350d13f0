#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReferenceMap.h"
#include "engine/json/Field.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UIShowHideTransition;
class UIHighlightAnimation;

// Base of every interface element (screen, window, counter, button, badge ...). It shows and
// hides itself either by switching its object, or, with a show/hide transition on the same
// object, by letting that transition tween its value. An element is created visible, so Show does
// nothing until it was hidden once: owners hide their elements first.
//
// Subclasses that override one Show or Hide bring the two-argument Show back with
// `using UIItem::Show;`.
class UIItem : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UIItem";

  bool isVisible = true;
  // Found on the element's own object by Init.
  engine::Ref<UIShowHideTransition> shTransition;
  engine::Ref<UIHighlightAnimation> highlightAnimation;

  // Runs Init: templates wire their parts when the element comes to life.
  void Awake() override;
  // A disabled element does not pulse or blink.
  void OnDisable() override;
  // An instantiated copy points at its own parts, never the template's.
  void RemapReferences(const engine::ReferenceMap& map) override;

  // Finds the transition and highlight; subclasses call it first, then wire their own parts.
  virtual void Init();
  // Re-lays the element out; nothing in the base.
  virtual void Refresh() {}
  virtual void Show(bool instant);
  virtual void Hide(bool instant);
  // Show (instant) when state is true, Hide (instant) otherwise.
  void Show(bool state, bool instant);

  // Plays the highlight, only while visible.
  void StartHightlight();
  void StopHightlight();

  // The rectangle of the element's own object, looked up once.
  engine::RectTransform* rectTransform();

  static constexpr auto Fields() { return std::make_tuple(); }

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
};

// An element kind that scenes may carry as a marker; it behaves as the base.
class Exclamation : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "Exclamation";
};

}  // namespace game
