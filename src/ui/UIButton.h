#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIItem.h"

namespace game {

// The game's button: an interface element over the toolkit button on the same object. Every
// click first raises the button-clicked interface event (its sound) and a selection haptic, then
// the owners' callbacks in the order they were added. A callback is known by who added it, so
// adding it again moves it to the end instead of calling it twice. A face (moveTarget) may sit
// moveOffset units up and sink to 0 while a finger is down on the usable button.
class UIButton : public UIItem,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
 public:
  static constexpr std::string_view TYPE_NAME = "UIButton";

  // Found by Init.
  engine::Ref<engine::Button> button;
  // A larger tap area behind the button.
  engine::Ref<engine::Image> hotspot;
  bool autosizeHotspot = true;
  bool moveVertical = false;
  engine::Ref<engine::RectTransform> moveTarget;
  // The face's raised height at rest.
  float moveOffset = 5;

  UIButton() = default;
  UIButton(const UIButton& other);
  UIButton& operator=(const UIButton&) = delete;

  void Init() override;
  // Lays the hotspot out behind the button: first sibling, centred, the button's width and twice
  // its height when autosizeHotspot is set.
  void Refresh() override;

  // A member function of owner; added again, it moves to the end. While owner is an
  // engine::Object it is never called after owner is destroyed.
  template <class T>
  void AddListener(T* owner, void (T::*method)()) {
    auto call = [owner, method] { (owner->*method)(); };
    Add(KeyOf(owner, method), std::move(call), ObjectOf(owner));
  }
  template <class T>
  void RemoveListener(T* owner, void (T::*method)()) {
    Remove(KeyOf(owner, method));
  }
  // Any other callable, known by key (the address of anything the caller owns and keeps
  // unique); lifeOwner, when given, ties the callback to that object's life.
  void AddListener(const void* key, std::function<void()> action,
                   const engine::Object* lifeOwner = nullptr);
  void RemoveListener(const void* key);

  virtual void SetInteractable(bool state);
  // True when the toolkit button exists and its own interactable flag is on (canvas groups above
  // are not consulted).
  bool interactable() const;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("hotspot", &UIButton::hotspot),
                        engine::Field("autosizeHotspot", &UIButton::autosizeHotspot),
                        engine::Field("moveVertical", &UIButton::moveVertical),
                        engine::Field("moveTarget", &UIButton::moveTarget),
                        engine::Field("moveOffset", &UIButton::moveOffset)));
  }

 protected:
  // Whether presses move the face at all.
  bool MovesFace() const;
  void PlaceFace(float height);

 private:
  // Who added a callback: an object and, for member functions, the function. The kind keeps a
  // caller's key from ever matching the permanent action.
  struct Key {
    enum class Kind { Permanent, Method, Keyed };
    Kind kind = Kind::Keyed;
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    engine::EventToken token;
  };

  template <class T>
  static Key KeyOf(const T* owner, void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(Key::method), "member function pointers fit the key");
    Key key;
    key.kind = Key::Kind::Method;
    key.owner = owner;
    std::memcpy(key.method.data(), &method, sizeof(method));
    return key;
  }
  template <class T>
  static const engine::Object* ObjectOf(const T* owner) {
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      return owner;
    } else {
      return nullptr;
    }
  }

  void Add(const Key& key, std::function<void()> action, const engine::Object* lifeOwner);
  void Remove(const Key& key);
  // Finds the toolkit button and gives it the permanent action, once: owners may wire a button
  // whose object has not woken yet, and the permanent action must still come first.
  engine::Button* Wired();
  // Every click: the sound's event, then the haptic.
  void OnClickPermanent();

  std::vector<Entry> listeners;
  bool wired = false;
};

}  // namespace game
