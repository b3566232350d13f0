// Bundle files as downloaded: any bytes decode or fail with a reason, what decodes encodes back to
// the same content, and an opened bundle's entries build or fail without leaving objects behind.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/bundles/BundleFile.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using engine::fuzz::Require;

// Made once and shared by all inputs, so objects left in its live scene by one input would still
// be there for the next.
engine::Engine* engineInstance = nullptr;

// Entries must match in order. The sizes are compared first, which keeps the index into b within
// range.
bool SameContent(const engine::BundleContent& a, const engine::BundleContent& b) {
  if (a.name != b.name || a.entries.size() != b.entries.size()) return false;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    if (a.entries[i].name != b.entries[i].name || a.entries[i].text != b.entries[i].text) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::fuzz::Quiet();
  engineInstance = new engine::Engine();
  engine::Resources::RegisterBuiltInComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  std::string error;
  std::optional<engine::BundleContent> content = engine::BundleFile::Decode(bytes, error);
  if (!content) {
    Require(!error.empty(), "a refused bundle says why");
    return 0;
  }
  const std::vector<uint8_t> encoded = engine::BundleFile::Encode(*content);
  Require(!encoded.empty(), "decoded content encodes");
  std::optional<engine::BundleContent> again = engine::BundleFile::Decode(encoded, error);
  // The content is compared and not the bytes, so an input may differ from the encoder's own form
  // of it.
  Require(again && SameContent(*content, *again), "encoded content decodes to itself");

  const auto file = engine::fuzz::Scratch() / "fuzzed.vsbundle";
  // The loader gets the raw input, not the encoded copy, under one file name that each input
  // overwrites.
  engine::fuzz::WriteScratch(file, {reinterpret_cast<const char*>(data), size});
  engine::ContentBundle* bundle = engine::ContentBundle::LoadFromFile(file);
  // The loader may still refuse what Decode accepted; that is no broken promise.
  if (!bundle) return 0;
  engine::Scene& live = engineInstance->GetLiveScene();
  for (const std::string& entry : bundle->GetEntryNames()) {
    // Counted anew for each entry, so the check concerns this one build alone.
    const size_t before = live.ObjectCount();
    engine::GameObject* copy = bundle->Instantiate(entry);
    if (copy) {
      // Destroyed at once, because no frame is stepped here that could carry out a delayed
      // removal.
      engine::DestroyImmediate(copy);
    } else {
      Require(live.ObjectCount() == before, "an entry that does not build leaves nothing");
    }
  }
  bundle->Unload(false);
  // The next input loads from the same path, so a bundle still listed would carry over into it.
  Require(engine::ContentBundle::GetAllLoadedBundles().empty(), "an unloaded bundle is gone");
  return 0;
}
