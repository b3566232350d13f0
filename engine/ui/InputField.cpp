/*
 * Edits a line of UTF-8 text and mirrors it to a label, a placeholder and a caret graphic.
 * Selection, a left press or a submit starts an edit through ActivateInputField; OnUpdateSelected
 * handles keys while it lasts, and DeactivateInputField ends it. Assigned text passes through
 * Filtered and typed text through Insert, and both apply the rules in Validate. The caret position
 * is a byte offset, so code that moves it or edits around it must step over whole characters.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyboardText.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, which the mask 0xC0 isolates.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts the bytes that begin a character, so a two-byte letter counts once.
int CodePoints(std::string_view s) {
  return static_cast<int>(
      std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

// std::isalpha is undefined for negative values, which a plain char can hold; hence the cast.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool InputField::Masked() const {
  return contentType == ContentType::Password || contentType == ContentType::Pin;
}

// Returns the character to insert at byte `position` of `current`, possibly with its case changed,
// or 0 to refuse it.
char InputField::Validate(const std::string& current, size_t position, char c) const {
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
      return c == '\n' || c == '\r' ? 0 : c;
    case ContentType::Pin:
      return IsDigit(c) ? c : 0;
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber: {
      // Nothing may go in front of a leading minus: in "-5" with the caret at 0 a digit is
      // refused.
      if (IsDigit(c)) return position == 0 && !current.empty() && current[0] == '-' ? 0 : c;
      if (c == '-') return position == 0 && (current.empty() || current[0] != '-') ? c : 0;
      if (c == '.' && contentType == ContentType::DecimalNumber) {
        const bool beforeMinus = position == 0 && !current.empty() && current[0] == '-';
        return current.find('.') == std::string::npos && !beforeMinus ? c : 0;
      }
      return 0;
    }
    case ContentType::Alphanumeric:
      return IsLetter(c) || IsDigit(c) ? c : 0;
    case ContentType::Name: {
      // The start of the text counts as following a space, so "mARY ann" becomes "Mary Ann". After
      // an apostrophe a letter becomes lower case, as in "O'neil".
      const char previous = position > 0 ? current[position - 1] : ' ';
      if (IsLetter(c)) {
        const bool wordStart = previous == ' ';
        return static_cast<char>(wordStart ? std::toupper(static_cast<unsigned char>(c))
                                           : std::tolower(static_cast<unsigned char>(c)));
      }
      if (c == ' ') {
        const char next = position < current.size() ? current[position] : '\0';
        // Refuses a space at the start or beside another one; a trailing space is accepted because
        // more text may follow.
        return position > 0 && previous != ' ' && next != ' ' ? c : 0;
      }
      if (c == '\'') return position > 0 && IsLetter(previous) ? c : 0;
      return 0;
    }
  }
  return 0;
}

std::string InputField::Filtered(std::string_view input) const {
  std::string result;
  bool skippingCharacter = false;
  for (char c : input) {
    const bool ascii = (static_cast<unsigned char>(c) & 0x80) == 0;
    if (IsContinuation(c)) {
      if (!skippingCharacter) result.push_back(c);
      continue;
    }
    // Assumes refusal until the first byte is accepted, so the continuation bytes of a refused
    // character are dropped with it.
    skippingCharacter = true;
    if (characterLimit > 0 && CodePoints(result) >= characterLimit) continue;
    // Beyond ASCII only free text goes in; the other types allow ASCII characters only.
    const char accepted =
        ascii ? Validate(result, result.size(), c)
              : (contentType == ContentType::Standard || contentType == ContentType::Password ? c
                                                                                              : 0);
    if (accepted) {
      result.push_back(accepted);
      skippingCharacter = false;
    }
  }
  return result;
}

void InputField::SetText(std::string_view value) { Assign(value, true); }
void InputField::SetTextWithoutNotify(std::string_view value) { Assign(value, false); }

void InputField::Assign(std::string_view value, bool notify) {
  std::string filtered = Filtered(value);
  // Compares after filtering, so a value that filters down to the current text causes no redraw
  // and no event.
  if (filtered == text) return;
  text = std::move(filtered);
  // A shorter text must pull the caret back, because std::string::insert throws for a position
  // past the end.
  caretPosition = std::min(caretPosition, static_cast<int>(text.size()));
  UpdateLabel();
  if (notify) onValueChanged.Raise(text);
}

void InputField::SetCaretPosition(int position) {
  position = std::clamp(position, 0, static_cast<int>(text.size()));
  // Steps back to the start of a character: if a two-byte letter occupies bytes 1 and 2, position
  // 2 becomes 1.
  while (position > 0 && position < static_cast<int>(text.size()) &&
         IsContinuation(text[static_cast<size_t>(position)])) {
    --position;
  }
  caretPosition = position;
  // Restarts the blink phase so the caret shows at once after a move.
  blinkStart = Time::UnscaledTime();
  UpdateCaret();
}

void InputField::Awake() {
  Selectable::Awake();
  text = Filtered(text);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Ends a running edit first, so its listeners still get the final text. The later UpdateCaret
  // also covers a field that was not focused, where the deactivation returns early.
  DeactivateInputField();
  Selectable::OnDisable();
  UpdateCaret();
}

void InputField::ActivateInputField() {
  if (focused || !IsActiveAndEnabled() || !IsInteractable()) return;
  // Keys go to the selected object and an edit ends when it loses the selection: without an
  // event system to select it, the field would stay focused taking nothing.
  EventSystem* system = EventSystem::Current();
  if (!system) return;
  // Set before selecting the object, because OnSelect calls this method again and must stop at the
  // check above.
  focused = true;
  canceled = false;
  originalText = text;
  caretPosition = static_cast<int>(text.size());
  blinkStart = Time::UnscaledTime();
  // When OnSelect led here a selection is already in progress, and starting another is avoided.
  if (system->GetCurrentSelectedGameObject() != GetGameObject() && !system->AlreadySelecting()) {
    system->SetSelectedGameObject(GetGameObject());
  }
  UpdateCaret();
}

void InputField::DeactivateInputField() {
  if (!focused) return;
  // Cleared before the events go out, so a listener that ends the edit again finds nothing to do.
  // After a cancel the original text is restored first, which raises onValueChanged if it differs,
  // and onEndEdit then reports the restored text.
  focused = false;
  if (canceled) SetText(originalText);
  canceled = false;
  UpdateCaret();
  onEndEdit.Raise(text);
}

void InputField::Update() {
  Selectable::Update();
  // Losing interactability in the middle of an edit ends it. The caret refresh that follows drives
  // the blinking.
  if (focused && !IsInteractable()) DeactivateInputField();
  UpdateCaret();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  // Already selected after an edit ended with Return: a new press edits again.
  if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData& eventData) {
  if (!IsActiveAndEnabled() || !IsInteractable() || focused) return;
  ActivateInputField();
  eventData.Use();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!focused) return;
  // The keys are the field's while it edits: nothing else submits or cancels with them.
  eventData.Use();
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    DeactivateInputField();
    return;
  }
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Must be set before the call, which reads it to decide whether to restore the original text.
    canceled = true;
    DeactivateInputField();
    return;
  }
  // Keys pressed in one frame apply in this order, so typed text lands where the erasing and
  // moving left the caret.
  if (Input::GetKeyDown(KeyCode::Backspace)) Erase(false);
  if (Input::GetKeyDown(KeyCode::Delete)) Erase(true);
  if (Input::GetKeyDown(KeyCode::LeftArrow)) MoveCaret(-1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) MoveCaret(1);
  if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
  if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(static_cast<int>(text.size()));
  const std::string typed = KeyboardText::TypedThisFrame();
  if (!typed.empty()) Insert(typed);
}

void InputField::Insert(const std::string& typed) {
  // Works on a copy and commits once, so several characters typed in one frame raise a single
  // onValueChanged.
  std::string next = text;
  size_t position = static_cast<size_t>(caretPosition);
  // Whole characters at a time: a limit reached mid-way must not leave half a character.
  for (size_t start = 0; start < typed.size();) {
    size_t end = start + 1;
    while (end < typed.size() && IsContinuation(typed[end])) ++end;
    const std::string_view character(typed.data() + start, end - start);
    start = end;
    if (characterLimit > 0 && CodePoints(next) >= characterLimit) break;
    std::string accepted;
    if (character.size() == 1 && (static_cast<unsigned char>(character[0]) & 0x80) == 0) {
      if (const char c = Validate(next, position, character[0])) accepted = c;
    } else if (contentType == ContentType::Standard || contentType == ContentType::Password) {
      // Beyond ASCII only free text goes in, as for assigned text.
      accepted = character;
    }
    // A refused character is skipped and the rest still go in: "1a2" in an integer field inserts
    // "12".
    if (accepted.empty()) continue;
    next.insert(position, accepted);
    position += accepted.size();
  }
  if (next == text) return;
  text = std::move(next);
  caretPosition = static_cast<int>(position);
  Changed();
}

// Removes the whole character after or before the caret. Backspace behind a two-byte letter at
// bytes 1 and 2 goes from 3 to 1 and erases both. At the end of the text in that direction it
// returns without an event.
void InputField::Erase(bool forward) {
  size_t from = static_cast<size_t>(caretPosition);
  size_t to = from;
  if (forward) {
    if (to >= text.size()) return;
    ++to;
    while (to < text.size() && IsContinuation(text[to])) ++to;
  } else {
    if (from == 0) return;
    --from;
    while (from > 0 && IsContinuation(text[from])) --from;
  }
  text.erase(from, to - from);
  caretPosition = static_cast<int>(from);
  Changed();
}

void InputField::MoveCaret(int direction) {
  int position = caretPosition;
  const int size = static_cast<int>(text.size());
  if (direction < 0 && position > 0) {
    --position;
    while (position > 0 && IsContinuation(text[static_cast<size_t>(position)])) --position;
  } else if (direction > 0 && position < size) {
    ++position;
    while (position < size && IsContinuation(text[static_cast<size_t>(position)])) ++position;
  }
  // Called even when the caret could not move, which still restarts the blink.
  SetCaretPosition(position);
}

void InputField::Changed() {
  blinkStart = Time::UnscaledTime();
  // The label is updated before the event, so listeners see the field and its display in step.
  UpdateLabel();
  onValueChanged.Raise(text);
}

void InputField::UpdateLabel() {
  if (Label* label = textComponent.Get()) {
    // Typed markup must appear as written and not act as formatting.
    label->SetSupportRichText(false);
    // One star per character, not per byte, so the mask matches what was typed.
    label->SetText(Masked() ? std::string(static_cast<size_t>(CodePoints(text)), '*') : text);
  }
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
  UpdateCaret();
}

void InputField::UpdateCaret() {
  Graphic* mark = caret.Get();
  if (!mark) return;
  bool visible = focused && IsActiveAndEnabled();
  if (visible && caretBlinkRate > 0) {
    // A rate of 2 gives a period of 0.5 seconds, with the caret shown for the first 0.25. A rate
    // of zero or less leaves it steady.
    const float period = 1 / caretBlinkRate;
    const float phase = std::fmod(Time::UnscaledTime() - blinkStart, period);
    visible = phase < period * 0.5f;
  }
  mark->SetEnabled(visible);
  Label* label = textComponent.Get();
  RectTransform* caretRect = mark->GetRectTransform();
  RectTransform* labelRect = label ? label->GetRectTransform() : nullptr;
  if (!visible || !label || !caretRect || !labelRect) return;

  const Rect area = labelRect->GetRect();
  const TextGenerationSettings settings = label->GetGenerationSettings(area.Size());
  const std::string& shown = label->GetText();
  // A masked label holds one byte per character, so the byte offset has to become a character
  // count: behind a two-byte letter and a digit, offset 3 becomes 2.
  const size_t shownCaret =
      Masked() ? static_cast<size_t>(CodePoints(std::string_view(text).substr(0, caretPosition)))
               : static_cast<size_t>(caretPosition);
  const float before = TextGenerator::GetPreferredWidth(shown.substr(0, shownCaret), settings);
  // The full width is needed because centred and right-aligned lines start at a place that depends
  // on it: 80 of text centred in 200 starts 60 from the left edge.
  const float total = TextGenerator::GetPreferredWidth(shown, settings);
  float start = area.XMin();
  switch (label->GetAlignment()) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      start += (area.width - total) * 0.5f;
      break;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      start += area.width - total;
      break;
    default:
      break;
  }
  // Placed in the label's space, then carried into the caret's parent.
  const Vector3 world =
      labelRect->GetTransform()->TransformPoint(Vector3(start + before, area.Center().y, 0));
  Transform* parent = caretRect->GetTransform()->GetParent();
  // Without a parent, local and world space are the same.
  const Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  const Vector3 current = caretRect->GetTransform()->GetLocalPosition();
  // Keeps the caret's own z, so its depth setting survives each move.
  caretRect->GetTransform()->SetLocalPosition(Vector3(local.x, local.y, current.z));
}

}  // namespace engine
