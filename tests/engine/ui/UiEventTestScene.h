#pragma once

// A small interface scene for the event tests: an engine, an event system, an overlay canvas on
// the default 1280x720 screen, and helpers to place rectangles and drive input by script.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

// Writes "<object>:<event>" for every pointer event its object receives.
class EventRecorder : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;

  void OnPointerEnter(PointerEventData&) override { Write("enter"); }
  void OnPointerExit(PointerEventData&) override { Write("exit"); }
  void OnPointerDown(PointerEventData&) override { Write("down"); }
  void OnPointerUp(PointerEventData&) override { Write("up"); }
  void OnPointerClick(PointerEventData&) override { Write("click"); }

 protected:
  void Write(const std::string& what) {
    if (log) log->push_back(GetGameObject()->GetName() + ":" + what);
  }
};

// Also takes drags.
class DragRecorder : public EventRecorder,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  Vector2 dragged{0, 0};
  void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
  void OnDrag(PointerEventData& data) override {
    dragged += data.delta;
    Write("drag");
  }
  void OnEndDrag(PointerEventData&) override { Write("end-drag"); }
};

class UiEventTestScene : public ::testing::Test {
 protected:
  UiEventTestScene() {
    Screen::Reset();
    systemObject = GameObject::Create("EventSystem");
    eventSystem = systemObject->AddComponent<EventSystem>();
    canvas = MakeCanvas("Canvas", 0);
  }

  Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    go->AddComponent<GraphicRaycaster>();
    return c;
  }

  // A rectangle at (x, y) from the parent's lower left corner, w x h in size.
  GameObject* Area(const std::string& name, GameObject* parent, float x, float y, float w,
                   float h) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = go->AddComponent<RectTransform>();
    // Anchored to the parent's lower left corner: on the canvas, positions are screen pixels.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({w, h});
    return go;
  }
  // The same with a plain graphic that catches taps.
  GameObject* Box(const std::string& name, Component* parent, float x, float y, float w, float h) {
    return Box(name, parent->GetGameObject(), x, y, w, h);
  }
  GameObject* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* go = Area(name, parent, x, y, w, h);
    go->AddComponent<Graphic>();
    return go;
  }

  template <class T = EventRecorder>
  T* Record(GameObject* go) {
    T* recorder = go->AddComponent<T>();
    recorder->log = &log;
    return recorder;
  }

  void Play(const std::string& json) {
    auto script = InputScript::Parse(json);
    ASSERT_TRUE(script);
    Input::System().PlayScript(*script);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Canvas::ForceUpdateCanvases();
      engine.RunFrame();
    }
  }
  // Runs frames until the script has played out.
  void PlayAll(const std::string& json) {
    Play(json);
    Canvas::ForceUpdateCanvases();
    while (Input::System().IsPlayingScript()) Frames(1);
  }
  static std::string Tap(float x, float y, int frame = 0) {
    const std::string at = ", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y);
    return "{\"frame\": " + std::to_string(frame) + ", \"type\": \"mouseDown\", \"button\": 0" +
           at + "}, {\"frame\": " + std::to_string(frame + 1) +
           ", \"type\": \"mouseUp\", \"button\": 0" + at + "}";
  }

  // Before the engine: handlers still write to it while the engine shuts the scene down.
  std::vector<std::string> log;
  Engine engine;
  GameObject* systemObject = nullptr;
  EventSystem* eventSystem = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::testing
