// Keyboard entry into an input field: focus, limits, content types and the end of an edit.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiEventTestScene.h"

namespace engine {
namespace {

class InputFieldTest : public testing::UiEventTestScene {
 protected:
  InputFieldTest() {
    GameObject* go = Box("field", canvas, 100, 100, 300, 60);
    field = go->AddComponent<InputField>();
    label = Area("label", go, 0, 0, 300, 60)->AddComponent<Label>();
    hint = Area("hint", go, 0, 0, 300, 60)->AddComponent<Label>();
    hint->SetText("Enter name...");
    field->textComponent = label;
    field->placeholder = hint;
    field->onValueChanged.Add([this](const std::string&) { ++changes; });
    field->onEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
    Box("elsewhere", canvas, 600, 100, 100, 100);
  }
  // The engine outlives this fixture's members, and shutting it down ends a running edit.
  ~InputFieldTest() override { field->onEndEdit.Clear(); }

  // One key per frame; '^' holds shift for the next key, '<' is Backspace, '\n' Return and
  // '\x1b' Escape.
  void Type(const std::string& keys) {
    std::string json = "[";
    int frame = 0;
    bool shift = false;
    auto event = [&](const std::string& type, const std::string& key, int at) {
      if (json.size() > 1) json += ",";
      json += "{\"frame\": " + std::to_string(at) + ", \"type\": \"" + type + "\", \"key\": \"" +
              key + "\"}";
    };
    for (char c : keys) {
      if (c == '^') {
        shift = true;
        continue;
      }
      std::string key;
      if (c >= 'a' && c <= 'z') {
        key = std::string(1, static_cast<char>(c - 'a' + 'A'));
      } else if (c >= '0' && c <= '9') {
        key = std::string("Alpha") + c;
      } else {
        switch (c) {
          case ' ':
            key = "Space";
            break;
          case '-':
            key = "Minus";
            break;
          case '.':
            key = "Period";
            break;
          case '<':
            key = "Backspace";
            break;
          case '\n':
            key = "Return";
            break;
          case '\x1b':
            key = "Escape";
            break;
          default:
            ADD_FAILURE() << "no key for " << c;
            return;
        }
      }
      if (shift) event("keyDown", "LeftShift", frame);
      event("keyDown", key, frame);
      event("keyUp", key, frame + 1);
      if (shift) event("keyUp", "LeftShift", frame + 1);
      shift = false;
      frame += 2;
    }
    PlayAll(json + "]");
  }

  InputField* field = nullptr;
  Label* label = nullptr;
  Label* hint = nullptr;
  int changes = 0;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TapFocusesAndTypingStopsAtTheCharacterLimit) {
  field->characterLimit = 5;
  Type("ab");
  EXPECT_EQ(field->GetText(), "");  // not focused yet
  PlayAll("[" + Tap(150, 120) + "]");
  EXPECT_TRUE(field->IsFocused());
  Type("^hello world");
  EXPECT_EQ(field->GetText(), "Hello");
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(label->GetText(), "Hello");
  EXPECT_FALSE(hint->IsEnabled());
  Type("<<p");
  EXPECT_EQ(field->GetText(), "Help");
  EXPECT_TRUE(ended.empty());
  // Return ends the edit once; the field stays selected but takes no more keys.
  Type("\n");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Help"}));
  Type("yz");
  EXPECT_EQ(field->GetText(), "Help");
  EXPECT_EQ(eventSystem->GetCurrentSelectedGameObject(), field->GetGameObject());
}

TEST_F(InputFieldTest, EditEndsOnFocusLossAndEscapeRestoresTheStartingText) {
  field->SetText("Bob");
  PlayAll("[" + Tap(150, 120) + "]");
  Type("by");
  PlayAll("[" + Tap(650, 150) + "]");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Bobby"}));

  PlayAll("[" + Tap(150, 120) + "]");
  Type("<<<");
  EXPECT_EQ(field->GetText(), "Bo");
  Type("\x1b");
  EXPECT_EQ(field->GetText(), "Bobby");
  EXPECT_EQ(ended, (std::vector<std::string>{"Bobby", "Bobby"}));
  // Disabling the event system drops the selection, which ends an edit too.
  field->ActivateInputField();
  eventSystem->SetEnabled(false);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended.size(), 3u);
}

TEST_F(InputFieldTest, ProgrammaticSelectAndActivateTakeTheKeys) {
  field->Select();
  EXPECT_TRUE(field->IsFocused());
  Type("ab");
  field->DeactivateInputField();
  EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
  field->ActivateInputField();
  EXPECT_EQ(eventSystem->GetCurrentSelectedGameObject(), field->GetGameObject());
  Type("c");
  EXPECT_EQ(field->GetText(), "abc");
  // Not while it cannot be used.
  field->DeactivateInputField();
  field->SetInteractable(false);
  field->ActivateInputField();
  EXPECT_FALSE(field->IsFocused());
  // Nor while the interface is locked: nothing could select it, so no key or tap elsewhere
  // would ever reach or end the edit.
  field->SetInteractable(true);
  eventSystem->SetEnabled(false);
  field->ActivateInputField();
  EXPECT_FALSE(field->IsFocused());
  eventSystem->SetEnabled(true);
  field->ActivateInputField();
  EXPECT_TRUE(field->IsFocused());
  PlayAll("[" + Tap(650, 150) + "]");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"ab", "abc", "abc"}));
}

TEST_F(InputFieldTest, ContentTypesLetOnlyTheirCharactersIn) {
  struct Case {
    InputField::ContentType type;
    const char* input;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {InputField::ContentType::Standard, "a <b>1</b>", "a <b>1</b>", "a <b>1</b>"},
      {InputField::ContentType::IntegerNumber, "-12-3a4", "-1234", "-1234"},
      {InputField::ContentType::IntegerNumber, "1-2", "12", "12"},
      {InputField::ContentType::DecimalNumber, "-3.1.4e", "-3.14", "-3.14"},
      {InputField::ContentType::Alphanumeric, "a b-1_C", "ab1C", "ab1C"},
      {InputField::ContentType::Name, " jOHN  smith", "John Smith", "John Smith"},
      {InputField::ContentType::Pin, "12ab34", "1234", "****"},
      {InputField::ContentType::Password, "pw d", "pw d", "****"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    field->contentType = c.type;
    field->SetText("");
    field->SetText(c.input);
    EXPECT_EQ(field->GetText(), c.text);
    EXPECT_EQ(label->GetText(), c.shown);
  }
  // Typed keys go through the same rules, at the caret.
  field->contentType = InputField::ContentType::DecimalNumber;
  field->SetText("");
  field->Select();
  Type("1.-5.2");
  EXPECT_EQ(field->GetText(), "1.52");
  // Entered text is shown as typed, never read as markup.
  EXPECT_FALSE(label->GetSupportRichText());
}

TEST_F(InputFieldTest, CaretBlinksAfterTheCharacterAtTheCaretWhileFocused) {
  Graphic* caret = Box("caret", field->GetGameObject(), 0, 0, 4, 40)->GetComponent<Graphic>();
  field->caret = caret;
  field->caretBlinkRate = 0;
  auto caretX = [&] { return caret->GetTransform()->GetPosition().x; };
  Frames(1);
  EXPECT_FALSE(caret->IsEnabled());
  field->Select();
  Frames(1);
  ASSERT_TRUE(caret->IsEnabled());
  EXPECT_NEAR(caretX(), 100, 0.5f);  // empty: at the label's left edge
  Type("ab");
  const float afterTwo = caretX();
  EXPECT_GT(afterTwo, 110);
  PlayAll(R"([{"frame": 0, "type": "keyDown", "key": "LeftArrow"},
              {"frame": 1, "type": "keyUp", "key": "LeftArrow"}])");
  EXPECT_EQ(field->GetCaretPosition(), 1);
  EXPECT_LT(caretX(), afterTwo);
  EXPECT_GT(caretX(), 100);
  // Blinking: on for half of each period, off for the other half.
  field->caretBlinkRate = 1;
  std::vector<bool> shown;
  for (int i = 0; i < 4; ++i) {
    Frames(15);
    shown.push_back(caret->IsEnabled());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true}));
  field->DeactivateInputField();
  Frames(1);
  EXPECT_FALSE(caret->IsEnabled());
}

TEST_F(InputFieldTest, PlatformTextReplacesKeysReadAsCharacters) {
  field->characterLimit = 4;
  field->Select();
  // A layout that types "\u00e4" on the A key: the key press itself must not type an "a" too.
  PlayAll(R"([{"frame": 0, "type": "keyDown", "key": "A"},
              {"frame": 0, "type": "text", "text": "\u00e4"},
              {"frame": 1, "type": "keyUp", "key": "A"},
              {"frame": 2, "type": "text", "text": "\u00df\u00df\u00df\u00df"}])");
  EXPECT_EQ(field->GetText(), "\xC3\xA4\xC3\x9F\xC3\x9F\xC3\x9F");
  // Editing keys still work beside typed text.
  Type("<");
  EXPECT_EQ(field->GetText(), "\xC3\xA4\xC3\x9F\xC3\x9F");
}

TEST_F(InputFieldTest, LimitCountsCharactersNotBytes) {
  field->characterLimit = 2;
  field->SetText("\xC3\xA9t\xC3\xA9");  // "été"
  EXPECT_EQ(field->GetText(), "\xC3\xA9t");
  field->Select();
  Type("<");
  EXPECT_EQ(field->GetText(), "\xC3\xA9");
  Type("<");
  EXPECT_EQ(field->GetText(), "");
  EXPECT_TRUE(hint->IsEnabled());
}

}  // namespace
}  // namespace engine
