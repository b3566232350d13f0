/*
 * Repaints the whole row whenever the page is set; an index outside the list leaves every dot in
 * the normal colour, and empty references are skipped.
 */
#include "src/ui/widgets/PageDotsDisplay.h"

namespace game {

void PageDotsDisplay::SetPageIndex(int index) {
  currentPageIndex = index;
  UpdatePageDots();
}

void PageDotsDisplay::UpdatePageDots() {
  for (size_t i = 0; i < pageDots.size(); ++i) {
    if (!pageDots[i]) continue;
    pageDots[i]->SetColor(static_cast<int>(i) == currentPageIndex ? currentPageColor
                                                                  : normalPageColor);
  }
}

}  // namespace game
