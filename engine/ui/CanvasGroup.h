#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace engine {

class GameObject;

// Fades, disables or lets taps through a whole subtree. Groups nest by multiplying alphas and
// and-ing the flags, up to a group with ignoreParentGroups.
class CanvasGroup : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CanvasGroup";

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the alphas of the enabled groups on the object and above it.
  static float EffectiveAlpha(const GameObject* object);
  // False when an enabled group on the object or above it turns the flag off.
  static bool EffectiveInteractable(const GameObject* object);
  static bool EffectiveBlocksRaycasts(const GameObject* object);

  // The fields are written directly: once a frame the interface asks whether any enabled
  // group's alpha or ignoreParentGroups changed since the last look, and counts it a change.
  static void MarkWrittenFields();

  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup& other);
  ~CanvasGroup() override;
  void OnEnable() override;
  void OnDisable() override;

  static constexpr auto Fields() {
    return std::make_tuple(Field("alpha", &CanvasGroup::alpha),
                           Field("interactable", &CanvasGroup::interactable),
                           Field("blocksRaycasts", &CanvasGroup::blocksRaycasts),
                           Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups));
  }

 private:
  static std::vector<CanvasGroup*>& Enabled();
  void Forget();

  float seenAlpha = 1;
  bool seenIgnoreParentGroups = false;
};

}  // namespace engine
