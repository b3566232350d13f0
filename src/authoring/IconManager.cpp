/*
 * Looks up marker icons by enum value in two static tables, which GetTextures fills with null
 * entries on the first lookup.
 */
#include "src/authoring/IconManager.h"

#include <algorithm>

namespace game {

std::shared_ptr<engine::Texture2D> IconManager::SetIcon(engine::GameObject* object,
                                                        LabelIcon icon) {
  (void)object;
  if (labelIcons.empty()) labelIcons = GetTextures("sv_label_", "", 0, LABEL_ICONS);
  // The enum value is the table index; a negative one becomes a huge size_t and so fails the range
  // check, giving null.
  const auto index = static_cast<size_t>(icon);
  return index < labelIcons.size() ? labelIcons[index] : nullptr;
}

std::shared_ptr<engine::Texture2D> IconManager::SetIcon(engine::GameObject* object, Icon icon) {
  (void)object;
  if (largeIcons.empty()) largeIcons = GetTextures("sv_icon_dot", "_pix16_gizmo", 0, LARGE_ICONS);
  const auto index = static_cast<size_t>(icon);
  return index < largeIcons.size() ? largeIcons[index] : nullptr;
}

void IconManager::SetIcon(engine::GameObject* object,
                          const std::shared_ptr<engine::Texture2D>& texture) {
  (void)object;
  (void)texture;
}

std::vector<std::shared_ptr<engine::Texture2D>> IconManager::GetTextures(
    const std::string& baseName, const std::string& postFix, int startIndex, int count) {
  (void)baseName;
  (void)postFix;
  (void)startIndex;
  // A negative count is clamped to 0, since the cast would otherwise turn it into an enormous
  // size.
  return std::vector<std::shared_ptr<engine::Texture2D>>(static_cast<size_t>(std::max(count, 0)));
}

}  // namespace game
