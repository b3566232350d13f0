#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/resources/Texture2D.h"

namespace engine {

// A look-up-table filter over everything the camera on the same object draws. Its blend weight
// follows the filter's own convention: 0 shows the table fully, 1 not at all. While the component
// is enabled it owns the camera's grading; disabled or destroyed, the camera draws ungraded.
class ColorGrading : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "ColorGrading";

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetLookupTable(std::shared_ptr<Texture2D> table);
  const std::shared_ptr<Texture2D>& GetLookupTable() const { return lookupTable; }
  // Clamped to 0..1.
  void SetBlend(float value);
  float GetBlend() const { return blend; }

 private:
  void Apply();
  void Release();

  std::shared_ptr<Texture2D> lookupTable;
  float blend = 0;
};

}  // namespace engine
