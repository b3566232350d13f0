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

GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* ta = a->GetTransform(); ta; ta = ta->GetParent()) {
    for (Transform* tb = b->GetTransform(); tb; tb = tb->GetParent()) {
      if (ta == tb) return ta->GetGameObject();
    }
  }
  return nullptr;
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
  return data && data->pointerCurrentRaycast.gameObject.Get() != nullptr;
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
  GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2(0, 0);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(currentOverGo, data);
    if (data.pointerEnter.Get() != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);

    GameObject* newPressed =
        ExecuteEvents::ExecuteHierarchy(currentOverGo, data, &IPointerDownHandler::OnPointerDown);
    if (!newPressed)
      newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

    const float now = Time::UnscaledTime();
    if (newPressed && newPressed == data.lastPress.Get() &&
        now - data.clickTime < MULTI_CLICK_TIME) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = currentOverGo;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    if (GameObject* drag = data.pointerDrag.Get()) {
      ExecuteEvents::Execute(drag, data,
                             &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
  }

  if (released) {
    if (GameObject* press = data.pointerPress.Get()) {
      ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
      GameObject* clickHandler =
          ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
      if (allowClick && data.eligibleForClick && clickHandler == data.pointerPress.Get()) {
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
    HandlePointerExitAndEnter(data, isTouch ? nullptr : currentOverGo);
  }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
  if (releasePending) return;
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
  if (GameObject* target = data.pointerDrag.Get()) {
    ExecuteEvents::Execute(target, data, &IDragHandler::OnDrag);
  }
}

void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data,
                                                      GameObject* newEnterTarget) {
  std::erase_if(data.hovered, [](const Ref<GameObject>& h) { return !h; });
  GameObject* oldEnter = data.pointerEnter.Get();
  if (oldEnter == newEnterTarget && (newEnterTarget || data.hovered.empty())) return;

  GameObject* commonRoot = CommonRoot(oldEnter, newEnterTarget);
  if (!newEnterTarget || !oldEnter) {
    // Leaving everything (or the old target is gone): every hovered object exits, inside out.
    std::vector<Ref<GameObject>> leaving = std::move(data.hovered);
    data.hovered.clear();
    std::vector<GameObject*> order;
    for (Transform* t = oldEnter ? oldEnter->GetTransform() : nullptr; t; t = t->GetParent()) {
      order.push_back(t->GetGameObject());
    }
    for (const Ref<GameObject>& h : leaving) {
      if (h && std::find(order.begin(), order.end(), h.Get()) == order.end()) {
        order.push_back(h.Get());
      }
    }
    for (GameObject* go : order) {
      if (std::find(leaving.begin(), leaving.end(), go) != leaving.end() && go->IsAlive()) {
        ExecuteEvents::Execute(go, data, &IPointerExitHandler::OnPointerExit);
      }
    }
  } else {
    for (Transform* t = oldEnter->GetTransform(); t; t = t->GetParent()) {
      GameObject* go = t->GetGameObject();
      if (go == commonRoot) break;
      ExecuteEvents::Execute(go, data, &IPointerExitHandler::OnPointerExit);
      std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return h.Get() == go; });
    }
  }

  data.pointerEnter = newEnterTarget;
  if (!newEnterTarget) return;
  for (Transform* t = newEnterTarget->GetTransform(); t; t = t->GetParent()) {
    GameObject* go = t->GetGameObject();
    if (go == commonRoot) break;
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
