#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Label;

// A one-line text entry. Selecting it (a tap, Select or ActivateInputField) focuses it; while
// focused it takes the typed keys: characters at the caret, Backspace and Delete, the arrows,
// Home and End. Return ends the edit and Escape ends it restoring the text it started with. The
// edit also ends when the field loses the selection or is switched off; onEndEdit is raised once
// for every edit that ends, with the final text.
//
// The label never reads markup (entered text is shown as typed), and masked types show '*'.
// The placeholder shows while the text is empty; the caret graphic, when given, blinks after the
// character at the caret of a left-, centre- or right-aligned label.
class InputField : public Selectable, public IUpdateSelectedHandler, public ISubmitHandler {
 public:
  static constexpr std::string_view TYPE_NAME = "InputField";

  enum class ContentType {
    Standard = 0,
    IntegerNumber = 1,  // digits with an optional leading minus
    DecimalNumber = 2,  // and one decimal point
    Alphanumeric = 3,   // letters and digits
    Name = 4,           // words of letters, each capitalised, single spaces
    Password = 5,       // anything, masked
    Pin = 6             // digits, masked
  };

  Ref<Label> textComponent;
  Ref<Graphic> placeholder;
  Ref<Graphic> caret;
  ContentType contentType = ContentType::Standard;
  // Characters (not bytes) at most; 0 is no limit.
  int characterLimit = 0;
  // Blinks per second of the caret; 0 keeps it steady.
  float caretBlinkRate = 0.85f;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& GetText() const { return text; }
  // Characters the content type does not allow are dropped and the limit applies, as if typed.
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);
  bool IsFocused() const { return focused; }
  // Byte offset of the caret in the text.
  int GetCaretPosition() const { return caretPosition; }
  void SetCaretPosition(int position);

  // Focuses the field now (and selects it), so the next keys go to it. Refused while no event
  // system is on.
  void ActivateInputField();
  // Ends the edit: raises onEndEdit.
  void DeactivateInputField();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  static constexpr auto Fields() {
    return std::tuple_cat(Selectable::Fields(),
                          std::make_tuple(Field("textComponent", &InputField::textComponent),
                                          Field("placeholder", &InputField::placeholder),
                                          Field("caret", &InputField::caret),
                                          Field("contentType", &InputField::contentType),
                                          Field("characterLimit", &InputField::characterLimit),
                                          Field("caretBlinkRate", &InputField::caretBlinkRate),
                                          Field("text", &InputField::text)));
  }

 private:
  void Assign(std::string_view value, bool notify);
  // The input as far as the content type and the limit let it in, typed into an empty field.
  std::string Filtered(std::string_view input) const;
  // The character as it may be entered at the position of `current`, 0 to refuse it.
  char Validate(const std::string& current, size_t position, char c) const;
  void Insert(const std::string& typed);
  void Erase(bool forward);
  void MoveCaret(int direction);
  void Changed();
  void UpdateLabel();
  void UpdateCaret();
  bool Masked() const;

  std::string text;
  std::string originalText;
  int caretPosition = 0;
  bool focused = false;
  bool canceled = false;
  float blinkStart = 0;
};

}  // namespace engine
