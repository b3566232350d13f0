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
