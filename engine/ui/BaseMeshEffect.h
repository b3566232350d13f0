#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IMeshModifier.h"

namespace engine {

class Graphic;

// A component that rewrites the mesh of the graphic on its object. Enabling, disabling or
// removing it makes the graphic rebuild.
class BaseMeshEffect : public Component, public IMeshModifier {
 public:
  // The graphic on the same object, or null.
  Graphic* GetGraphic() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
