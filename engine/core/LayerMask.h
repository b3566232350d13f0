#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The 32 scene layers. Layer 0 is "Default"; the game names the others from its own table.
class LayerMask {
 public:
  static constexpr int LAYER_COUNT = 32;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static const std::string& LayerToName(int layer);
  // The mask of the named layers; unknown names are skipped.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static uint32_t GetMask(const std::vector<std::string>& names);
  static void SetLayerName(int layer, std::string name);
  static void SetLayerNames(const std::vector<std::pair<int, std::string>>& table);
  // Back to "Default" alone.
  static void ResetNames();
  static bool Contains(uint32_t mask, int layer) {
    return layer >= 0 && layer < LAYER_COUNT && (mask & (1u << layer)) != 0;
  }
};

}  // namespace engine
