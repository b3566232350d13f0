/*
 * Picks one active event system, runs its input module at most once a frame, and tracks the
 * selected object. Update and pointer queries both enter through EnsureProcessed, so whichever
 * comes first in a frame does the work. Selection changes send deselect, then select, under the
 * selecting flag, which also makes OnDisable postpone its own clearing. Raycast hits from the
 * raycasters are gathered into one list and sorted by IsOnTop.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine {

namespace {
std::vector<Ref<EventSystem>>& Enabled() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}
}  // namespace

EventSystem* EventSystem::Current() {
  auto& list = Enabled();
  // Dead refs are dropped first so the loop can dereference the rest. The list is in order of
  // enabling, so the earliest still active wins.
  std::erase_if(list, [](const Ref<EventSystem>& s) { return !s; });
  for (const Ref<EventSystem>& s : list) {
    if (s->IsActiveAndEnabled()) return s.Get();
  }
  return nullptr;
}

void EventSystem::OnEnable() {
  if (EventSystem* other = Current(); other && other != this) {
    Log::Warning("[EventSystem] " + GetGameObject()->GetName() + " is enabled while " +
                 other->GetGameObject()->GetName() + " is: only the first one takes input");
  }
  auto& list = Enabled();
  // Added once only, at the end, so a system enabled later does not take over from the current
  // one.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void EventSystem::OnDisable() {
  if (BaseInputModule* module = GetInputModule()) module->DeactivateModule();
  // Switched off by a select or deselect handler: the selection is cleared once that change
  // has finished.
  if (selecting) {
    // SetSelectedGameObject would refuse a call made now, so the request is left for the running
    // change to pick up.
    deselectWhenDone = true;
  } else {
    SetSelectedGameObject(nullptr);
  }
  auto& list = Enabled();
  std::erase_if(list, [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
}

void EventSystem::Update() {
  if (Current() == this) EnsureProcessed();
}

void EventSystem::EnsureProcessed() {
  if (!IsActiveAndEnabled()) return;
  const uint64_t frame = Time::FrameCount();
  if (processedFrame == frame) return;
  // Recorded before any handler runs, so a handler that asks about the pointer returns here
  // instead of processing the frame again.
  processedFrame = frame;
  if (!firstSelectionDone) {
    // Done once in the component's life; enabling it again later does not reselect the first
    // object.
    firstSelectionDone = true;
    if (firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.Get());
  }
  BaseInputModule* module = GetInputModule();
  if (!module) module = GetGameObject()->AddComponent<StandaloneInputModule>();
  if (module && module->IsActiveAndEnabled()) module->Process();
}

BaseInputModule* EventSystem::GetInputModule() const { return GetComponent<BaseInputModule>(); }

void EventSystem::SetSelectedGameObject(GameObject* target) {
  BaseEventData data(this);
  SetSelectedGameObject(target, data);
}

void EventSystem::SetSelectedGameObject(GameObject* target, BaseEventData& eventData) {
  if (selecting) {
    Log::Error("[EventSystem] SetSelectedGameObject called while selecting: " +
               (target ? target->GetName() : std::string("none")));
    return;
  }
  if (selected.Get() == target) return;
  selecting = true;
  GameObject* previous = selected.Get();
  if (previous) ExecuteEvents::Execute(previous, eventData, &IDeselectHandler::OnDeselect);
  // Changed between the two events: deselect handlers still see the old object as selected, select
  // handlers the new one.
  selected = target;
  if (target) ExecuteEvents::Execute(target, eventData, &ISelectHandler::OnSelect);
  selecting = false;
  if (deselectWhenDone) {
    // Both flags are down before the nested call, so it is neither refused nor repeated.
    deselectWhenDone = false;
    SetSelectedGameObject(nullptr, eventData);
  }
}

// The first key that differs decides. An overlay hit beats a camera hit whatever their sorting
// orders, and camera depth counts only between two camera hits. Larger values win except for
// distance and index, where the smaller does. Equal hits give false both ways, as the sort
// requires.
bool EventSystem::IsOnTop(const RaycastResult& a, const RaycastResult& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
  results.clear();
  for (BaseRaycaster* raycaster : BaseRaycaster::All()) raycaster->Raycast(eventData, results);
  // Stable, so hits that tie on every key keep the order in which the raycasters added them.
  std::stable_sort(results.begin(), results.end(), IsOnTop);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  if (!IsActiveAndEnabled()) return false;
  EnsureProcessed();
  BaseInputModule* module = GetInputModule();
  return module && module->IsActiveAndEnabled() && module->IsPointerOverGameObject(pointerId);
}

}  // namespace engine
