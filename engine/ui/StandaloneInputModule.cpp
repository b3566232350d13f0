#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {

bool ShouldStartDrag(const PointerEventData& data, int threshold) {
  if (!data.useDragThreshold) return true;
  const Vector2 moved = data.position - data.pressPosition;
  return glm::dot(moved, moved) >= static_cast<float>(threshold * threshold);
}

int Depth(const GameObject* object) {
  int depth = 0;
  for (const Transform* t = object->GetTransform()->GetParent(); t; t = t->GetParent()) ++depth;
  return depth;
}

// A handler destroyed what the pointer is over: hover stays as it is until the next raycast
// says what is there now, so the elements around it see no exit and enter again.
bool TargetDestroyed(const PointerEventData& data) {
  return data.pointerCurrentRaycast.module && !data.pointerCurrentRaycast.gameObject;
}

}  // namespace

PointerEventData& StandaloneInputModule::PointerData(int pointerId) {
  auto it = pointers.find(pointerId);
  if (it == pointers.end()) {
    PointerEventData data(GetEventSystem());
    data.pointerId = pointerId;
    it = pointers.emplace(pointerId, data).first;
  }
  it->second.Reset();
  return it->second;
}

const PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
  auto it = pointers.find(pointerId);
  return it == pointers.end() ? nullptr : &it->second;
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerData(pointerId);
  // Whether this frame's raycast hit something, also when a handler has destroyed it since: the
  // touch that tapped an element away still began on the interface.
  return data && data->pointerCurrentRaycast.module != nullptr;
}

void StandaloneInputModule::Process() {
  if (!GetEventSystem()) return;
  processing = true;
  const bool selectedUsedKeys = SendUpdateToSelected();
  if (Input::TouchCount() > 0) {
    // A mouse press the fingers cut off ends here instead of staying pressed.
    for (auto it = pointers.begin(); it != pointers.end();) {
      if (it->first >= 0) {
        ++it;
        continue;
      }
      ReleasePointer(it->second);
      it = pointers.erase(it);
    }
    mouseSeen = false;
    ProcessTouches();
  } else {
    // Fingers that lifted last frame were kept so their last hit could still be asked about.
    std::erase_if(pointers, [](const auto& entry) { return entry.first >= 0; });
    if (Input::MousePresent()) ProcessMouse();
  }
  if (!selectedUsedKeys && !releasePending) SendSubmitAndCancel();
  processing = false;
  if (releasePending) {
    releasePending = false;
    ReleaseAll();
  }
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
  EventSystem* system = GetEventSystem();
  // An overlay that owns the pointer this frame stands in front of the whole interface.
  if (Input::System().Pointer().IsCaptured()) {
    hits.clear();
  } else {
    system->RaycastAll(data, hits);
  }
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void StandaloneInputModule::ProcessMouse() {
  const Vector3 mouse = Input::MousePosition();
  const Vector2 position(mouse.x, mouse.y);
  const Vector2 delta = mouseSeen ? position - lastMousePosition : Vector2(0, 0);
  lastMousePosition = position;
  mouseSeen = true;

  static constexpr int IDS[] = {PointerEventData::MOUSE_LEFT_ID, PointerEventData::MOUSE_RIGHT_ID,
                                PointerEventData::MOUSE_MIDDLE_ID};
  PointerEventData& left = PointerData(IDS[0]);
  left.position = position;
  left.delta = delta;
  left.scrollDelta = Input::MouseScrollDelta();
  left.button = PointerEventData::InputButton::Left;
  Raycast(left);

  for (int button = 0; button < 3; ++button) {
    PointerEventData& data = PointerData(IDS[button]);
    if (button > 0) {
      data.position = position;
      data.delta = delta;
      data.scrollDelta = Vector2(0, 0);
      data.button = static_cast<PointerEventData::InputButton>(button);
      data.pointerCurrentRaycast = left.pointerCurrentRaycast;
      // Hover belongs to the left button's record; the others only see it, or every element
      // would hear enter and exit once per button.
      data.pointerEnter = left.pointerEnter;
    }
    ProcessPress(data, Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button), true,
                 false);
    if (button == 0) ProcessMove(data);
    ProcessDrag(data);
  }

  if (left.IsScrolling() && !releasePending) {
    GameObject* over = left.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::ExecuteHierarchy(over, left, &IScrollHandler::OnScroll);
  }
}

void StandaloneInputModule::ProcessTouches() {
  std::set<int> present;
  for (int i = 0; i < Input::TouchCount(); ++i) present.insert(Input::GetTouch(i).fingerId);
  std::erase_if(pointers, [&](const auto& entry) {
    return entry.first >= 0 && present.count(entry.first) == 0;
  });

  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    PointerEventData& data = PointerData(touch.fingerId);
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    data.position = touch.position;
    data.delta = pressed ? Vector2(0, 0) : touch.deltaPosition;
    data.scrollDelta = Vector2(0, 0);
    data.button = PointerEventData::InputButton::Left;
    Raycast(data);
    // A cancelled finger (the window lost focus, an overlay took it) never clicks.
    ProcessPress(data, pressed, released, touch.phase != TouchPhase::Canceled, true);
    if (!released) {
      ProcessMove(data);
      ProcessDrag(data);
    }
  }
}

void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released,
                                         bool allowClick, bool isTouch) {
  if (releasePending) return;
  // Read afresh after every handler: one may have destroyed it.
  auto over = [&data] { return data.pointerCurrentRaycast.gameObject.Get(); };
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2(0, 0);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // A handler may switch the event system off at any step: what is pressed by then is let
    // go when the frame's processing ends, and nothing further is sent.
    DeselectIfSelectionChanged(over(), data);
    if (releasePending) return;
    if (data.pointerEnter.Get() != over()) HandlePointerExitAndEnter(data, over());
    if (releasePending) return;

    GameObject* newPressed =
        ExecuteEvents::ExecuteHierarchy(over(), data, &IPointerDownHandler::OnPointerDown);
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over());

    const float now = Time::UnscaledTime();
    if (newPressed && newPressed == data.lastPress.Get() &&
        now - data.clickTime < MULTI_CLICK_TIME) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = over();
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over());
    if (GameObject* drag = data.pointerDrag.Get(); drag && !releasePending) {
      ExecuteEvents::Execute(drag, data,
                             &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
  }

  if (released) {
    if (GameObject* press = data.pointerPress.Get()) {
      ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
      GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over());
      if (allowClick && data.eligibleForClick && !releasePending &&
          clickHandler == data.pointerPress.Get()) {
        ExecuteEvents::Execute(clickHandler, data, &IPointerClickHandler::OnPointerClick);
      }
    }
    data.eligibleForClick = false;
    if (GameObject* press = data.pointerPress.Get()) data.lastPress = press;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
      ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger is over nothing any more; the mouse stays where it is.
    if (isTouch) {
      HandlePointerExitAndEnter(data, nullptr);
    } else if (!TargetDestroyed(data)) {
      HandlePointerExitAndEnter(data, over());
    }
  }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
  if (releasePending || TargetDestroyed(data)) return;
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (releasePending || !drag || !data.IsPointerMoving()) return;
  if (!data.dragging && ShouldStartDrag(data, GetEventSystem()->pixelDragThreshold)) {
    ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
    data.dragging = true;
  }
  if (!data.dragging || releasePending) return;
  // The drag takes over the press: the pressed element is let go and will not click.
  if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
    ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  if (GameObject* target = data.pointerDrag.Get(); target && !releasePending) {
    ExecuteEvents::Execute(target, data, &IDragHandler::OnDrag);
  }
}

void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data,
                                                      GameObject* newEnterTarget) {
  std::erase_if(data.hovered, [](const Ref<GameObject>& h) { return !h; });
  if (data.pointerEnter.Get() == newEnterTarget && (newEnterTarget || data.hovered.empty())) {
    return;
  }

  // The new target and its parents; those already hovered hear nothing.
  std::vector<GameObject*> entering;
  for (Transform* t = newEnterTarget ? newEnterTarget->GetTransform() : nullptr; t;
       t = t->GetParent()) {
    entering.push_back(t->GetGameObject());
  }
  // Exits go to what received enter and is no longer under the pointer, inside out. Going by
  // what was entered, not by the old target's parents, stays right when the old target is gone.
  std::vector<Ref<GameObject>> leaving;
  for (const Ref<GameObject>& h : data.hovered) {
    if (std::find(entering.begin(), entering.end(), h.Get()) == entering.end()) {
      leaving.push_back(h);
    }
  }
  std::stable_sort(leaving.begin(), leaving.end(),
                   [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
                     return Depth(a.Get()) > Depth(b.Get());
                   });
  std::erase_if(data.hovered, [&leaving](const Ref<GameObject>& h) {
    return std::find(leaving.begin(), leaving.end(), h) != leaving.end();
  });
  for (const Ref<GameObject>& h : leaving) {
    if (GameObject* go = h.Get())
      ExecuteEvents::Execute(go, data, &IPointerExitHandler::OnPointerExit);
  }

  data.pointerEnter = newEnterTarget;
  for (GameObject* go : entering) {
    if (releasePending) break;
    if (std::find(data.hovered.begin(), data.hovered.end(), go) != data.hovered.end()) continue;
    ExecuteEvents::Execute(go, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(go);
  }
}

void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo,
                                                       BaseEventData& data) {
  EventSystem* system = GetEventSystem();
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectHandler != system->GetCurrentSelectedGameObject()) {
    system->SetSelectedGameObject(nullptr, data);
  }
}

void StandaloneInputModule::ReleasePointer(PointerEventData& data) {
  data.Reset();
  if (GameObject* press = data.pointerPress.Get()) {
    ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
  }
  if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
    ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
  }
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  HandlePointerExitAndEnter(data, nullptr);
}

void StandaloneInputModule::DeactivateModule() {
  // A handler switched the event system off: the pointers being processed are let go once the
  // frame's processing has unwound, and nothing more is sent meanwhile.
  if (processing) {
    releasePending = true;
    return;
  }
  ReleaseAll();
}

void StandaloneInputModule::ReleaseAll() {
  std::map<int, PointerEventData> released = std::move(pointers);
  pointers.clear();
  for (auto& [id, data] : released) ReleasePointer(data);
  mouseSeen = false;
}

bool StandaloneInputModule::SendUpdateToSelected() {
  EventSystem* system = GetEventSystem();
  GameObject* selected = system->GetCurrentSelectedGameObject();
  if (!selected) return false;
  BaseEventData data(system);
  ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
  return data.IsUsed();
}

void StandaloneInputModule::SendSubmitAndCancel() {
  EventSystem* system = GetEventSystem();
  GameObject* selected = system->GetCurrentSelectedGameObject();
  if (!selected) return;
  BaseEventData data(system);
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
  }
  if (Input::GetKeyDown(KeyCode::Escape)) {
    ExecuteEvents::Execute(selected, data, &ICancelHandler::OnCancel);
  }
}

}  // namespace engine
