#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Pointer and key input for the event system, read from the Input facade, so a pointer an
// overlay captured never reaches the interface. Fingers are processed when any are down (the
// mouse that touches simulate is then ignored), the mouse otherwise. Per pointer: enter and exit
// follow the top-most element; a press goes to the nearest pointer-down (or click) handler up the
// hierarchy, a release over the same handler clicks it; moving the drag threshold away starts a
// drag on the nearest drag handler, which then takes the press from the click handler. Return
// submits and Escape cancels on the selected object unless its update already used the keys.
class StandaloneInputModule : public BaseInputModule {
 public:
  static constexpr std::string_view TYPE_NAME = "StandaloneInputModule";

  // Presses this close together (unscaled seconds) on one handler count as a multi-click.
  static constexpr float MULTI_CLICK_TIME = 0.3f;

  void Process() override;
  void DeactivateModule() override;
  bool IsPointerOverGameObject(int pointerId) const override;

  // The module's record of a pointer, null when it is not tracked.
  const PointerEventData* GetPointerData(int pointerId) const;

 private:
  PointerEventData& PointerData(int pointerId);
  void ProcessMouse();
  void ProcessTouches();
  void Raycast(PointerEventData& data);
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool allowClick,
                    bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
  void ReleasePointer(PointerEventData& data);
  void ReleaseAll();
  bool SendUpdateToSelected();
  void SendSubmitAndCancel();

  std::map<int, PointerEventData> pointers;
  std::vector<RaycastResult> hits;
  Vector2 lastMousePosition{0, 0};
  bool mouseSeen = false;
  bool processing = false;
  bool releasePending = false;
};

}  // namespace engine
