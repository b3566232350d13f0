#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiChanges.h"

namespace engine {

// Overrides the sizes a layout group reads for its object; -1 leaves a value to the others.
// With ignoreLayout the object is left out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement {
 public:
  static constexpr std::string_view TYPE_NAME = "LayoutElement";

  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  int layoutPriority = 1;

  // Enabling or disabling it changes what the interface passes produce.
  void OnEnable() override { UiChanges::Mark(); }
  void OnDisable() override { UiChanges::Mark(); }

  float MinWidth() const override { return minWidth; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return flexibleWidth; }
  float MinHeight() const override { return minHeight; }
  float PreferredHeight() const override { return preferredHeight; }
  float FlexibleHeight() const override { return flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }

  static constexpr auto Fields() {
    return std::make_tuple(Field("ignoreLayout", &LayoutElement::ignoreLayout),
                           Field("minWidth", &LayoutElement::minWidth),
                           Field("minHeight", &LayoutElement::minHeight),
                           Field("preferredWidth", &LayoutElement::preferredWidth),
                           Field("preferredHeight", &LayoutElement::preferredHeight),
                           Field("flexibleWidth", &LayoutElement::flexibleWidth),
                           Field("flexibleHeight", &LayoutElement::flexibleHeight),
                           Field("layoutPriority", &LayoutElement::layoutPriority));
  }
};

}  // namespace engine
