/*
 * Gathers the result of a screen's widget checks: Note logs each missing field and clears
 * allPresent for good, then returns the object so that checks can chain.
 */
#include "src/ui/RequiredWidgets.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace game {

RequiredWidgets::RequiredWidgets(std::string_view tag, const engine::Component& element)
    : tag(tag), elementName(element.GetGameObject()->GetName()) {}

RequiredWidgets& RequiredWidgets::Note(std::string_view field, bool present) {
  if (!present) {
    engine::Log::Error("[" + tag + "] the layout of '" + elementName + "' has no " +
                       std::string(field));
    allPresent = false;
  }
  return *this;
}

}  // namespace game
