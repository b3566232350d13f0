/*
 * Keeps the open bundles in opening order as an engine system, created by the first call to
 * Current and dying with its engine.
 */
#include "engine/bundles/ContentBundleRegistry.h"

#include <algorithm>

#include "engine/bundles/ContentBundle.h"
#include "engine/core/Engine.h"

namespace engine {

ContentBundleRegistry::ContentBundleRegistry(Engine&) {}

ContentBundleRegistry::~ContentBundleRegistry() = default;

ContentBundle* ContentBundleRegistry::Add(std::unique_ptr<ContentBundle> bundle) {
  // Growing the vector moves only the owning pointers, so bundle addresses handed out earlier stay
  // valid.
  bundles.push_back(std::move(bundle));
  return bundles.back().get();
}

void ContentBundleRegistry::Remove(ContentBundle* bundle) {
  std::erase_if(bundles, [bundle](const auto& owned) { return owned.get() == bundle; });
}

// A snapshot, so callers may remove bundles while walking it.
std::vector<ContentBundle*> ContentBundleRegistry::All() const {
  std::vector<ContentBundle*> all;
  for (const auto& bundle : bundles) all.push_back(bundle.get());
  return all;
}

ContentBundleRegistry& ContentBundleRegistry::Current() {
  return Engine::Require().GetOrAddSystem<ContentBundleRegistry>();
}

}  // namespace engine
