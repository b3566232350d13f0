#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

struct EventToken {
  uint64_t id = 0;
  bool Valid() const { return id != 0; }
  friend bool operator==(EventToken, EventToken) = default;
};

// A multicast notification. Raising works on a snapshot of the listeners: a handler removed during
// a raise is still called in that raise, one added during it is not. A handler added with an owner
// object is never called once that owner is destroyed, so a listener that dies without removing
// itself cannot be called through a dangling pointer.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Add(Handler handler) { return Insert(nullptr, std::move(handler)); }
  EventToken Add(const Object* owner, Handler handler) { return Insert(owner, std::move(handler)); }

  // Returns false when the token is not (or no longer) subscribed.
  bool Remove(EventToken token) {
    for (Entry& entry : entries) {
      if (entry.id == token.id && entry.removedAt == NEVER) {
        entry.removedAt = ++clock;
        Cleanup();
        return true;
      }
    }
    return false;
  }

  void RemoveAll(const Object* owner) {
    if (!owner) return;
    for (Entry& entry : entries) {
      if (entry.owner && entry.owner == owner->GetAnchor() && entry.removedAt == NEVER) {
        entry.removedAt = ++clock;
      }
    }
    Cleanup();
  }

  void Clear() {
    for (Entry& entry : entries) {
      if (entry.removedAt == NEVER) entry.removedAt = ++clock;
    }
    Cleanup();
  }

  size_t Count() const {
    size_t count = 0;
    for (const Entry& entry : entries) count += Live(entry) ? 1 : 0;
    return count;
  }
  bool HasListeners() const { return Count() > 0; }

  void Raise(Args... args) {
    const uint64_t start = ++clock;
    const size_t count = entries.size();
    ++raising;
    struct Guard {
      Event& event;
      ~Guard() {
        if (--event.raising == 0) event.Cleanup();
      }
    } guard{*this};
    for (size_t i = 0; i < count; ++i) {
      // A deque keeps this reference valid while handlers add listeners.
      Entry& entry = entries[i];
      if (entry.addedAt > start || entry.removedAt < start) continue;
      if (entry.owner && !entry.owner->alive) {
        if (entry.removedAt == NEVER) entry.removedAt = clock;
        continue;
      }
      entry.handler(args...);
    }
  }

 private:
  static constexpr uint64_t NEVER = std::numeric_limits<uint64_t>::max();

  struct Entry {
    uint64_t id = 0;
    Handler handler;
    std::shared_ptr<detail::Anchor> owner;  // null for unowned handlers
    uint64_t addedAt = 0;
    uint64_t removedAt = NEVER;
  };

  static bool Live(const Entry& entry) {
    return entry.removedAt == NEVER && (!entry.owner || entry.owner->alive);
  }

  EventToken Insert(const Object* owner, Handler handler) {
    Entry entry;
    entry.id = ++nextId;
    entry.handler = std::move(handler);
    if (owner) entry.owner = owner->GetAnchor();
    entry.addedAt = ++clock;
    entries.push_back(std::move(entry));
    return EventToken{entries.back().id};
  }

  // Entries leave the list only outside any raise, so running raises never lose their place.
  void Cleanup() {
    if (raising > 0) return;
    std::erase_if(entries, [](const Entry& e) { return !Live(e); });
  }

  std::deque<Entry> entries;
  uint64_t clock = 0;
  uint64_t nextId = 0;
  int raising = 0;
};

// An event that others may only listen to: adding, removing and counting are public, raising and
// clearing belong to Owner (its members, static ones included). Declare it where outsiders listen
// (a public field, or what a class-wide accessor returns); the owner offers a Fire operation when
// others must have it raised.
template <class Owner, class... Args>
class OwnedEvent {
 public:
  using Handler = typename Event<Args...>::Handler;

  OwnedEvent() = default;
  OwnedEvent(const OwnedEvent&) = delete;
  OwnedEvent& operator=(const OwnedEvent&) = delete;

  EventToken Add(Handler handler) { return event.Add(std::move(handler)); }
  EventToken Add(const Object* owner, Handler handler) {
    return event.Add(owner, std::move(handler));
  }
  bool Remove(EventToken token) { return event.Remove(token); }
  void RemoveAll(const Object* owner) { event.RemoveAll(owner); }
  size_t Count() const { return event.Count(); }
  bool HasListeners() const { return event.HasListeners(); }

 private:
  friend Owner;
  void Raise(Args... args) { event.Raise(args...); }
  void Clear() { event.Clear(); }

  Event<Args...> event;
};

}  // namespace engine
