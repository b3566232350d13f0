#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Label;

// A choice among text options. The caption shows the chosen option; a tap opens a list built
// from `listTemplate` (an inactive rectangle holding one Toggle item whose label is `itemText`):
// one item per option, stacked downwards by the item's height, the chosen one checked. Picking an
// item chooses it and closes the list; a tap anywhere else (or Escape) closes it unchanged. The
// list and the tap blocker behind it go last on the root canvas, above the rest of that canvas
// (a canvas sorted higher still draws over them).
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
 public:
  static constexpr std::string_view TYPE_NAME = "Dropdown";

  Ref<RectTransform> listTemplate;
  Ref<Label> captionText;
  Ref<Label> itemText;
  std::vector<std::string> options;
  UiEvent<int> onValueChanged;

  int GetValue() const { return value; }
  // Clamped to the options; raises onValueChanged when it changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void AddOptions(const std::vector<std::string>& more);
  void ClearOptions();
  // Shows the chosen option's text in the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return list.Get() != nullptr; }
  // The open list's items (for tests and custom styling), empty when closed.
  const std::vector<Ref<GameObject>>& Items() const { return items; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        Selectable::Fields(),
        std::make_tuple(Field("listTemplate", &Dropdown::listTemplate),
                        Field("captionText", &Dropdown::captionText),
                        Field("itemText", &Dropdown::itemText),
                        Field("options", &Dropdown::options), Field("value", &Dropdown::value)));
  }

 private:
  void Set(int index, bool notify);

  int value = 0;
  Ref<GameObject> list;
  Ref<GameObject> blocker;
  std::vector<Ref<GameObject>> items;
};

}  // namespace engine
