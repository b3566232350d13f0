#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace game {

// Who hears an operation's answer: a member of the object that asked. Only engine objects may
// hear answers, so that one destroyed while its request runs is simply not called; the backend
// refuses a handler of any other owner before it sends anything.
template <class Data>
class BackendResponseHandler {
 public:
  using Callback = std::function<void(const Data* answer)>;

  BackendResponseHandler() = default;

  template <class Owner>
  BackendResponseHandler(Owner* owner, void (Owner::*method)(const Data*)) {
    if constexpr (std::is_base_of_v<engine::Object, Owner>) {
      if (!owner) return;
      anchor = owner->engine::Object::GetAnchor();
      callback = [owner, method](const Data* answer) { (owner->*method)(answer); };
    } else {
      // Left without an owner: the backend refuses it.
      (void)owner;
      (void)method;
    }
  }

  BackendResponseHandler(const engine::Object* owner, Callback call) {
    if (!owner) return;
    anchor = owner->GetAnchor();
    callback = std::move(call);
  }

  // Made for an engine object (alive or not) with something to call.
  bool HasEngineOwner() const { return anchor && callback; }
  bool OwnerAlive() const { return anchor && anchor->alive; }

  // Nothing once the owner is gone.
  void operator()(const Data* answer) const {
    if (OwnerAlive() && callback) callback(answer);
  }

 private:
  std::shared_ptr<engine::detail::Anchor> anchor;
  Callback callback;
};

}  // namespace game
