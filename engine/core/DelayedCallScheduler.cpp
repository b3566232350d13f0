/*
 * Keeps a flat list of delayed calls and runs the due ones by operation name. Adding and
 * cancelling keep a per-component count in step through ComponentAccess, which lets a caller skip
 * the search when the count is zero. Cancelling only marks an entry; Run erases marked entries
 * after its loop, so operations may add or cancel calls while it runs.
 */
#include "engine/core/DelayedCallScheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentAccess.h"
#include "engine/core/Time.h"

namespace engine {

bool DelayedCallScheduler::Add(Component& owner, std::string_view operation, double dueAt,
                               float repeatRate) {
  if (!owner.GetType().operations.Find(operation)) {
    Log::Error("[Invoke] " + owner.GetType().name + "." + std::string(operation) +
               " couldn't be called: the type declares no such operation");
    return false;
  }
  calls.push_back({Ref<Component>(&owner), std::string(operation), dueAt, repeatRate, false});
  ComponentAccess::AddInvoke(owner, 1);
  return true;
}

void DelayedCallScheduler::Cancel(const Component& owner) {
  for (Call& call : calls) {
    if (!call.cancelled && call.owner == &owner) {
      call.cancelled = true;
      ComponentAccess::AddInvoke(*call.owner, -1);
    }
  }
}

void DelayedCallScheduler::Cancel(const Component& owner, std::string_view operation) {
  for (Call& call : calls) {
    if (!call.cancelled && call.owner == &owner && call.operation == operation) {
      call.cancelled = true;
      ComponentAccess::AddInvoke(*call.owner, -1);
    }
  }
}

bool DelayedCallScheduler::IsPending(const Component& owner) const {
  return std::any_of(calls.begin(), calls.end(),
                     [&](const Call& call) { return !call.cancelled && call.owner == &owner; });
}

bool DelayedCallScheduler::IsPending(const Component& owner, std::string_view operation) const {
  return std::any_of(calls.begin(), calls.end(), [&](const Call& call) {
    return !call.cancelled && call.owner == &owner && call.operation == operation;
  });
}

void DelayedCallScheduler::Run(double now) {
  // Calls added while running are appended and wait at least until the next frame.
  const size_t count = calls.size();
  for (size_t i = 0; i < count; ++i) {
    if (calls[i].cancelled || calls[i].dueAt > now + TimeState::TOLERANCE) continue;
    Component* owner = calls[i].owner.Get();
    if (!owner) {
      calls[i].cancelled = true;
      continue;
    }
    std::string operation = calls[i].operation;
    // The entry is rescheduled or retired before the operation runs, so the operation can cancel
    // its own repeat, and a one-shot call no longer counts as pending inside it. A rate of zero or
    // less means one-shot.
    if (calls[i].repeatRate > 0) {
      calls[i].dueAt += calls[i].repeatRate;
      // Missed repeats are dropped, not caught up: due at 1.0 with rate 0.1 and now 1.35, the next
      // time is 1.45 rather than 1.1.
      if (calls[i].dueAt <= now) calls[i].dueAt = now + calls[i].repeatRate;
    } else {
      calls[i].cancelled = true;
      ComponentAccess::AddInvoke(*owner, -1);
    }
    if (const OperationTable::Invoker* invoker = owner->GetType().operations.Find(operation)) {
      (*invoker)(*owner, MessageArg{});
    }
  }
  std::erase_if(calls, [](const Call& call) { return call.cancelled || !call.owner; });
}

}  // namespace engine
