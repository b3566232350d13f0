/*
 * Activates the page at the given index and deactivates the others, skipping empty references.
 */
#include "src/ui/UIHelpPages.h"

namespace game {

void UIHelpPages::ShowScreen(int index) {
  for (size_t i = 0; i < helpScreens.size(); ++i) {
    if (engine::GameObject* page = helpScreens[i].Get()) {
      // The sign is tested first because the cast would turn -1 into a huge value.
      page->SetActive(index >= 0 && static_cast<size_t>(index) == i);
    }
  }
}

}  // namespace game
