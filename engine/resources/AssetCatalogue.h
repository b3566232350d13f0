#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/resources/AssetHandle.h"

namespace engine {

class Engine;

// Templates loaded by catalogue key (the key is the template's resource path, such as
// "Prefabs/_Spheres/Generic/Tire_5"). A request completes at the start of a later frame, never in
// the frame it was made in, as a streamed load would.
class AssetCatalogue final : public EngineSystem {
 public:
  explicit AssetCatalogue(Engine& engine);
  SystemOrder FrameOrder() const override { return SystemOrder::AssetCatalogue; }

  static AssetHandle LoadAsync(std::string_view key);

  void OnPollInput() override;

 private:
  friend class AssetHandle;
  void Queue(std::shared_ptr<detail::AssetOperation> operation);

  Engine& engine;
  std::vector<std::shared_ptr<detail::AssetOperation>> waiting;
};

}  // namespace engine
