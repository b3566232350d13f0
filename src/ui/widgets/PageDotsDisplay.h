/*
 * Keeps the dot images of a pager, their two colours and the current page, and repaints the row on
 * request.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "src/ui/UIItem.h"

namespace game {

// One dot per page, the current page's in its own colour.
class PageDotsDisplay : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "PageDotsDisplay";

  engine::Color normalPageColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color currentPageColor{1, 1, 1, 1};
  std::vector<engine::Ref<engine::Image>> pageDots;
  // Counted from zero and compared with positions in pageDots. Writing it directly changes no
  // colour; SetPageIndex stores it and repaints.
  int currentPageIndex = 0;

  void SetPageIndex(int index);
  // Needed after a change to the colours or the list too.
  void UpdatePageDots();

  static constexpr auto Fields() {
    // The base class's fields come first, followed by this class's own four.
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("normalPageColor", &PageDotsDisplay::normalPageColor),
                        engine::Field("currentPageColor", &PageDotsDisplay::currentPageColor),
                        engine::Field("pageDots", &PageDotsDisplay::pageDots),
                        engine::Field("currentPageIndex", &PageDotsDisplay::currentPageIndex)));
  }
};

}  // namespace game
