#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

enum class AsyncStatus { None, Succeeded, Failed };

namespace detail {
struct AssetOperation {
  std::string key;
  AsyncStatus status = AsyncStatus::None;
  Ref<GameObject> result;
  std::vector<std::function<void(struct AssetOperation&)>> completed;
  uint64_t requestedFrame = 0;
  bool released = false;
};
}  // namespace detail

// One load from the asset catalogue. It completes on a later frame; while the handle is held the
// template stays loaded, and Release lets it go (the handle is then no longer valid).
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<detail::AssetOperation> operation)
      : op(std::move(operation)) {}

  bool IsValid() const { return op && !op->released; }
  bool IsDone() const { return IsValid() && op->status != AsyncStatus::None; }
  AsyncStatus Status() const { return IsValid() ? op->status : AsyncStatus::None; }
  const std::string& Key() const;
  // The loaded template (instantiate it to use it); null until done or when the load failed.
  GameObject* Result() const { return IsValid() ? op->result.Get() : nullptr; }
  // Called once when the load completes, on a later frame than the request; added after
  // completion, it is called on the next frame.
  void OnCompleted(std::function<void(const AssetHandle&)> callback);
  void Release();

 private:
  std::shared_ptr<detail::AssetOperation> op;
};

}  // namespace engine
