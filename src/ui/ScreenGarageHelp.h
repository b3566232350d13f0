/*
 * Adds one localized caption to UIHelpPages, filled by Show and listed by name in Fields.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIHelpPages.h"

namespace game {

// The menu's nudge towards the garage when a ball has become affordable.
class ScreenGarageHelp : public UIHelpPages {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenGarageHelp";

  engine::Ref<engine::Label> labelLetsChangeTheBall;

  using UIItem::Show;
  void Show(bool instant) override;

  // The base tuple is joined in front; without it the inherited fields would be missing from this
  // type's list.
  static constexpr auto Fields() {
    return std::tuple_cat(UIHelpPages::Fields(), std::make_tuple(engine::Field(
                                                     "labelLetsChangeTheBall",
                                                     &ScreenGarageHelp::labelLetsChangeTheBall)));
  }
};

}  // namespace game
