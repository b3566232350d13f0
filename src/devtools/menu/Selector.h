#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// A numbered button of a selector row. Its template holds the caption, the button and, on the
// same object, the image that shows the selection.
class SelectorButton : public engine::Component {
 public:
  engine::Ref<engine::Label> textfield;
  engine::Ref<engine::Button> button;
  int offsetDisplayValue = 1;
  engine::Ref<engine::Image> image;
  int id = 0;
  engine::Event<int> OnButtonSelected;

  SelectorButton() = default;
  SelectorButton(const SelectorButton& other);

  void SetId(int value) { id = value; }
  int GetId() const { return id; }
  // A selected button is greyed and cannot be pressed again until another one is selected.
  void Select();
  void Deselect();
  virtual void SetText();
  virtual void Button_OnClick();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  static auto Fields() {
    return std::tuple{engine::Field("textfield", &SelectorButton::textfield),
                      engine::Field("button", &SelectorButton::button),
                      engine::Field("offsetDisplayValue", &SelectorButton::offsetDisplayValue),
                      engine::Field("id", &SelectorButton::id)};
  }
};

// A button that carries a level: its caption is the level's id.
class SelectorButtonLevel : public SelectorButton {
 public:
  int levelID = 0;
  int levelVersion = 0;
  std::string levelPrefix;  // empty: none
  engine::Event<int, int, int, std::string> OnButtonLevelSelected;

  SelectorButtonLevel() = default;
  SelectorButtonLevel(const SelectorButtonLevel& other);

  void SetLevelID(int value) { levelID = value; }
  int GetLevelID() const { return levelID; }
  void SetLevelVersion(int value) { levelVersion = value; }
  int GetLevelVersion() const { return levelVersion; }
  void SetLevelPrefix(std::string value) { levelPrefix = std::move(value); }
  const std::string& GetLevelPrefix() const { return levelPrefix; }
  void SetText() override;
  void Button_OnClick() override;

  static auto Fields() {
    return std::tuple_cat(
        SelectorButton::Fields(),
        std::tuple{engine::Field("levelID", &SelectorButtonLevel::levelID),
                   engine::Field("levelVersion", &SelectorButtonLevel::levelVersion),
                   engine::Field("levelPrefix", &SelectorButtonLevel::levelPrefix)});
  }
};

// A row of selector buttons of which at most one is selected.
class Selector : public engine::Component {
 public:
  std::vector<engine::Ref<SelectorButton>> buttons;
  int selectedIndex = -1;

  // The button's object becomes a child of the row, placed by the row's layout.
  void AddButton(SelectorButton* button);
  void DeselectAll();
  // Selects the first button carrying that id; with none, nothing is selected and the index
  // stays -1.
  void Select(int id);
  int GetSelectedIndex() const { return selectedIndex; }

  static auto Fields() { return std::tuple{}; }
};

}  // namespace game
