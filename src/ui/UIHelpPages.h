#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/ui/UIItem.h"

namespace game {

// A hint made of pages, one shown at a time.
class UIHelpPages : public UIItem {
 public:
  std::vector<engine::Ref<engine::GameObject>> helpScreens;

  // Page `index` only; an index outside the pages hides them all.
  void ShowScreen(int index);

  static constexpr auto Fields() {
    return std::tuple_cat(UIItem::Fields(),
                          std::make_tuple(engine::Field("helpScreens", &UIHelpPages::helpScreens)));
  }
};

}  // namespace game
