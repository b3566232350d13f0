#pragma once

#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared by an object and every Ref to it; the object clears it when it is destroyed, so a Ref
// held anywhere reads as none instead of dangling.
struct Anchor {
  bool alive = true;
};
}  // namespace detail

// Base of everything that lives in a scene (game objects and components): an instance id and the
// anchor that weak references watch.
class Object {
 public:
  Object();
  Object(const Object& other);  // a copy is a new object: new id, new anchor
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return instanceId; }

  // A tool job that must give the same output for the same input, whatever ran before it in the
  // process, numbers the objects it makes from `first` on until UnpinInstanceIds. Objects made
  // while a SharedInstanceIds lives (caches that outlive the job, such as loaded templates) keep
  // the process-wide sequence. Ids are only ever compared for equality, so a pinned range far
  // above that sequence is safe; pinning again restarts the range.
  static void PinInstanceIds(int first);
  static void UnpinInstanceIds();
  class SharedInstanceIds {
   public:
    SharedInstanceIds();
    ~SharedInstanceIds();
    SharedInstanceIds(const SharedInstanceIds&) = delete;
    SharedInstanceIds& operator=(const SharedInstanceIds&) = delete;

   private:
    bool wasPinned;
  };
  // False once the object has been destroyed (the memory may still be reachable until the end of
  // the frame, so callbacks that destroy themselves can return safely).
  bool IsAlive() const { return anchor->alive; }

  const std::shared_ptr<detail::Anchor>& GetAnchor() const { return anchor; }

 protected:
  void MarkDestroyed() { anchor->alive = false; }

 private:
  std::shared_ptr<detail::Anchor> anchor;
  int instanceId;
};

}  // namespace engine
