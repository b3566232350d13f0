/*
 * Loads templates by key, with completion put off to a later frame. LoadAsync queues an operation
 * shared with its handle, and OnPollInput loads what is due and runs the callbacks. The queue owns
 * a reference too, so a request still completes after its handles are dropped without Release.
 */
#include "engine/resources/AssetCatalogue.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace engine {

AssetCatalogue::AssetCatalogue(Engine& e) : engine(e) {}

AssetHandle AssetCatalogue::LoadAsync(std::string_view key) {
  Engine& engine = Engine::Require();
  auto operation = std::make_shared<detail::AssetOperation>();
  operation->key = std::string(key);
  operation->requestedFrame = engine.GetTime().frameCount;
  engine.GetOrAddSystem<AssetCatalogue>().Queue(operation);
  return AssetHandle(operation);
}

void AssetCatalogue::Queue(std::shared_ptr<detail::AssetOperation> operation) {
  waiting.push_back(std::move(operation));
}

void AssetCatalogue::OnPollInput() {
  if (waiting.empty()) return;
  const uint64_t frame = engine.GetTime().frameCount;
  std::vector<std::shared_ptr<detail::AssetOperation>> due;
  std::vector<std::shared_ptr<detail::AssetOperation>> later;
  // A request made in frame 10 stays queued during 10 and is due in 11. Splitting first lets
  // callbacks queue new requests without changing the list being walked.
  for (auto& op : waiting) (op->requestedFrame < frame ? due : later).push_back(std::move(op));
  waiting = std::move(later);
  for (auto& op : due) {
    if (op->released) continue;
    // An operation queued again by OnCompleted already has its status, so it skips the load and
    // only delivers callbacks.
    if (op->status == AsyncStatus::None) {
      GameObject* loaded = Resources::LoadTemplate(op->key);
      op->result = loaded;
      op->status = loaded ? AsyncStatus::Succeeded : AsyncStatus::Failed;
      if (!loaded) Log::Error("[AssetCatalogue] no asset for key '" + op->key + "'");
    }
    auto callbacks = std::move(op->completed);
    op->completed.clear();
    for (auto& callback : callbacks) {
      // A callback may release the handle, which cancels those after it.
      if (op->released) break;
      callback(*op);
    }
  }
}

const std::string& AssetHandle::Key() const {
  static const std::string none;
  return op ? op->key : none;
}

void AssetHandle::OnCompleted(std::function<void(const AssetHandle&)> callback) {
  if (!IsValid() || !callback) return;
  // Weak: the operation must not own itself through its own callbacks.
  std::weak_ptr<detail::AssetOperation> weak = op;
  op->completed.push_back([weak, callback = std::move(callback)](detail::AssetOperation&) {
    if (auto self = weak.lock()) callback(AssetHandle(self));
  });
  if (op->status != AsyncStatus::None) {
    // Already done: deliver on the next frame like any completion.
    Engine& engine = Engine::Require();
    // Restarting the count from this frame makes the delivery wait for the next one.
    op->requestedFrame = engine.GetTime().frameCount;
    engine.GetOrAddSystem<AssetCatalogue>().Queue(op);
  }
}

void AssetHandle::Release() {
  if (!op) return;
  // The flag sits in the shared operation, so copies of this handle become invalid as well.
  op->released = true;
  op->result.Reset();
  op->completed.clear();
  op.reset();
}

}  // namespace engine
