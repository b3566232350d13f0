#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Texture2D.h"

namespace game {

// Marker icons for scene objects in the designers' views. The icon pictures and putting them on
// objects belong to those tools: here the tables hold empty entries and nothing is assigned.
class IconManager {
 public:
  IconManager() = delete;

  enum class LabelIcon : int32_t { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };
  enum class Icon : int32_t {
    CircleGray,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple
  };
  static constexpr int LABEL_ICONS = 8;
  static constexpr int LARGE_ICONS = 16;

  // Built on first use.
  static inline std::vector<std::shared_ptr<engine::Texture2D>> labelIcons;
  static inline std::vector<std::shared_ptr<engine::Texture2D>> largeIcons;

  // The entry of the icon (none here); the object is left as it is.
  static std::shared_ptr<engine::Texture2D> SetIcon(engine::GameObject* object, LabelIcon icon);
  static std::shared_ptr<engine::Texture2D> SetIcon(engine::GameObject* object, Icon icon);
  static void SetIcon(engine::GameObject* object,
                      const std::shared_ptr<engine::Texture2D>& texture);
  // count entries named baseName + number + postFix in the tools; empty entries here.
  static std::vector<std::shared_ptr<engine::Texture2D>> GetTextures(const std::string& baseName,
                                                                     const std::string& postFix,
                                                                     int startIndex, int count);
};

}  // namespace game
