#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The check a screen's Init makes of the widgets every layout of it must have: each missing one
// is logged as an error naming the field, so a broken layout is found when the interface loads
// rather than by a crash when the widget is first used. Screens still skip what is missing.
//
//   valid = RequiredWidgets("ScreenWorlds", *this).Need("buttonTry", buttonTry).AllPresent();
class RequiredWidgets {
 public:
  RequiredWidgets(std::string_view tag, const engine::Component& element);

  template <class T>
  RequiredWidgets& Need(std::string_view field, const engine::Ref<T>& widget) {
    return Note(field, widget.Get() != nullptr);
  }
  RequiredWidgets& Note(std::string_view field, bool present);
  bool AllPresent() const { return allPresent; }

 private:
  std::string tag;
  std::string elementName;
  bool allPresent = true;
};

}  // namespace game
