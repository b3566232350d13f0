#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "src/foundation/VantuSphereModels.h"

namespace engine {
class Camera;
struct ComponentType;
class Transform;
}  // namespace engine

namespace game {

class VisualSphereBaseController;
class VisualSphereGameController;
class VisualSphereGarageController;
class VisualSphereLifeController;
class VisualSphereRTController;
class VisualSphereSpawnpointController;
class VisualSphereUIController;
class VisualSphereView;

// The ball views of the whole run, recycled by skin. A caller asks for a view of a skin, prepares
// it for its use (which attaches that use's controller and removes the one before) and gives it
// back when done; any number of views of one skin may be out at once. Parked views wait inactive
// under "Unused Sphere Views". A view that died with a caller's object (callers should release it
// first) is skipped and dropped.
class SphereManager {
 public:
  static constexpr const char* PARKING_OBJECT = "Unused Sphere Views";

  // What a run's report shows of the pool: its views alive, and those of them parked.
  struct Counts {
    int created = 0;
    int parked = 0;
  };

  SphereManager() = default;

  // The parking object, then one parked view per listed model.
  void Init(const std::vector<VantuSphereModels>* models = nullptr);
  // The first parked view of the skin in creation order, else a new one; its part loads
  // started. None for a model that is no skin (logged).
  VisualSphereView* GetSphereView(VantuSphereModels model);
  // Parks a view of the pool (controllers removed, parts released); a stranger is released and
  // destroyed, with a warning.
  void ReleaseSphereView(VisualSphereView* sphereView);

  // Start-up's current ball: a view of `selected` with effects on; when that skin has no view
  // (logged "VisualSphereView not found for model: <name>"), of the model selectDefault returns
  // (the start-up selects the default ball there).
  VisualSphereView* GetStartupSphereView(VantuSphereModels selected,
                                         const std::function<VantuSphereModels()>& selectDefault);
  // The start target "skin:<ModelName>": a view of that skin, effects on, becomes currentView and
  // the old one goes back to the pool; the inventory is not touched. False, nothing changed
  // (logged), for a name that is no skin.
  bool UseSkinForRun(std::string_view modelName, VisualSphereView*& currentView);

  Counts GetCounts() const;
  engine::Transform* spheresViewParent() const { return _spheresViewParent.Get(); }
  // The live views in creation order.
  std::vector<VisualSphereView*> Views() const;

  // A new inactive view of the skin with effects off, named "[SphereView] "; none (logged) for a
  // model without a skin-table entry.
  static VisualSphereView* CreateVisualSphere(VantuSphereModels model, std::string_view playerName);
  static VisualSphereGameController* PrepareForGame(VisualSphereView* view);
  static VisualSphereGarageController* PrepareForGarage(VisualSphereView* view);
  static VisualSphereSpawnpointController* PrepareForSpawnpoint(VisualSphereView* view,
                                                                engine::Transform* parent);
  static VisualSphereLifeController* PrepareForLife(VisualSphereView* view,
                                                    const engine::Vector3& screenPos,
                                                    engine::Camera* camTransition,
                                                    engine::Camera* camFinal, int slotIndex);
  static VisualSphereUIController* PrepareForUI(VisualSphereView* view,
                                                const engine::Vector3& screenPos,
                                                engine::Camera* cam, float scale,
                                                float camDistance);
  static VisualSphereUIController* PrepareForUI(VisualSphereView* view,
                                                const engine::Vector3& screenPos,
                                                engine::Camera* cam, const engine::Vector3& scale,
                                                float camDistance);
  static VisualSphereRTController* PrepareForRT(VisualSphereView* view, engine::Camera* cam);
  static VisualSphereBaseController* PrepareForMisc(VisualSphereView* view);

 private:
  static void ClearControllers(VisualSphereView* view);
  // Clears the controllers, adds the use's controller, hands it the view and shows the view.
  static VisualSphereBaseController* Attach(VisualSphereView* view,
                                            const engine::ComponentType& controllerType);
  static void Rename(VisualSphereView* view, std::string name);
  void DropDeadViews();

  engine::Ref<engine::Transform> _spheresViewParent;
  std::vector<engine::Ref<VisualSphereView>> sphereViews;
};

}  // namespace game
