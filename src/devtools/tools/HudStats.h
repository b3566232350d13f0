#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

// A statistics panel for a developer scene: counts the scene's objects, renderers, vertices,
// faces, colliders and rigid bodies into its label, a second after it starts and again on each
// request. Layer 4 (the interface's own layer in scenes built this way) is left out.
class HudStats : public engine::Component {
 public:
  static constexpr const char* TEMPLATE_PATH = "Prefabs/_Debug/HudStats";
  static constexpr int SKIPPED_LAYER = 4;
  static constexpr float FIRST_REFRESH_DELAY = 1;

  engine::Ref<engine::Label> label;
  engine::Ref<engine::Button> refreshButton;
  std::map<std::string, int32_t> counters;
  // Set by anyone to ask every panel for a new count in the next frame.
  static inline bool refresh = false;

  void RefreshStats();
  // Counts at once; the label shows the result.
  void CollectStats();
  std::string StringStats() const;
  int32_t Count(const std::string& name) const;

  void Start() override;
  void Update() override;

  static auto Fields() {
    return std::tuple{engine::Field("label", &HudStats::label),
                      engine::Field("refreshButton", &HudStats::refreshButton)};
  }

 private:
  float firstRefreshIn = -1;
};

}  // namespace game
