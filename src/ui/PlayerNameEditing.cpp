#include "src/ui/PlayerNameEditing.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/TextMarkup.h"

namespace game {
namespace {

// What the decoder gives for a broken sequence.
constexpr char32_t REPLACEMENT = 0xFFFD;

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
  std::u32string kept;
  for (const char32_t code : engine::TextMarkup::DecodeUtf8(text)) {
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    if (!control && code != REPLACEMENT) kept.push_back(code);
  }
  return engine::TextMarkup::EncodeUtf8(kept);
}

}  // namespace game
