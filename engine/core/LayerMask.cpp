/*
 * Keeps one process-wide table of layer names and turns names into layer indices and bit masks by
 * linear search. Lookups read the table as it stands at the call, so names must be set before
 * masks are built from them; a mask made earlier does not follow a rename.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/base/Log.h"

namespace engine {
namespace {
std::array<std::string, LayerMask::LAYER_COUNT>& Names() {
  static std::array<std::string, LayerMask::LAYER_COUNT> names = [] {
    std::array<std::string, LayerMask::LAYER_COUNT> n;
    n[0] = "Default";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  for (int i = 0; i < LAYER_COUNT; ++i) {
    // When two layers share a name, the lower index wins.
    if (Names()[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  static const std::string none;
  if (layer < 0 || layer >= LAYER_COUNT) return none;
  return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // Layers 0 and 3 give 1 | 8 = 9. The unsigned 1 keeps the shift to bit 31 well defined.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

uint32_t LayerMask::GetMask(const std::vector<std::string>& names) {
  uint32_t mask = 0;
  for (const std::string& name : names) {
    int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= LAYER_COUNT) {
    Log::Error("[LayerMask] no layer " + std::to_string(layer));
    return;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::SetLayerNames(const std::vector<std::pair<int, std::string>>& table) {
  for (const auto& [layer, name] : table) SetLayerName(layer, name);
}

void LayerMask::ResetNames() {
  for (std::string& name : Names()) name.clear();
  Names()[0] = "Default";
}

}  // namespace engine
