/*
 * Swaps a name between its label with a button and its input field, and turns typed text into a
 * name to keep. No state is held here: the caller passes the widgets on each call, and a null one
 * is skipped.
 */
#include "src/ui/PlayerNameEditing.h"

#include "engine/core/GameObject.h"

namespace game {
namespace {

// The length of the UTF-8 sequence that starts with `lead`, 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  // Leads above F4 would encode values past U+10FFFF.
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

void PlayerNameEditing::Prepare(const Parts& parts) {
  if (parts.input) parts.input->characterLimit = MAX_CHARACTERS;
  if (parts.label) parts.label->SetSupportRichText(false);
}

void PlayerNameEditing::Close(const Parts& parts, const std::string& name) {
  if (parts.input) parts.input->GetGameObject()->SetActive(false);
  if (parts.button) parts.button->SetInteractable(true);
  if (parts.label) {
    parts.label->GetGameObject()->SetActive(true);
    parts.label->SetText(name);
  }
}

void PlayerNameEditing::Open(const Parts& parts, const std::string& name) {
  if (parts.input) {
    parts.input->GetGameObject()->SetActive(true);
    // Overwrites whatever an earlier edit left in the field.
    parts.input->SetText(name);
    parts.input->Select();
    parts.input->ActivateInputField();
  }
  if (parts.button) parts.button->SetInteractable(false);
  if (parts.label) parts.label->GetGameObject()->SetActive(false);
}

std::string PlayerNameEditing::Clean(std::string_view typed) {
  return GameCommon::CheckPlayerName(StripControlCharacters(typed));
}

std::string PlayerNameEditing::StripControlCharacters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = SequenceLength(lead);
    // The length test must come first: the loop below reads text[i + k] and would run past the end
    // of a text cut off after a lone E2.
    bool whole = length > 0 && i + length <= text.size();
    for (size_t k = 1; whole && k < length; ++k) {
      whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (!whole) {
      // Skips one byte only, so a good character after a broken lead survives: E2 41 loses E2 and
      // keeps the letter A.
      ++i;
      continue;
    }
    const bool c0 = lead < 0x20 || lead == 0x7F;
    // U+0080..U+009F are C2 80..C2 9F.
    const bool c1 = lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (!c0 && !c1) kept.append(text.substr(i, length));
    i += length;
  }
  return kept;
}

}  // namespace game
