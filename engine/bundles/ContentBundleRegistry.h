#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ContentBundle;
class Engine;

// Owns the engine's open bundles, so that a new engine (a test, a restart) starts with none.
// Reached through ContentBundle's static calls.
class ContentBundleRegistry final : public EngineSystem {
 public:
  explicit ContentBundleRegistry(Engine& engine);
  ~ContentBundleRegistry() override;
  SystemOrder FrameOrder() const override { return SystemOrder::ContentBundles; }

  ContentBundle* Add(std::unique_ptr<ContentBundle> bundle);
  // Deletes the bundle.
  void Remove(ContentBundle* bundle);
  std::vector<ContentBundle*> All() const;

  static ContentBundleRegistry& Current();

 private:
  std::vector<std::unique_ptr<ContentBundle>> bundles;
};

}  // namespace engine
