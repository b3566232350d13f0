// The ball-view pool: reuse in creation order and by skin only, the object names of each state,
// every preparing operation's controller and steps, replaced controllers, strangers and views
// that died with a caller's object, and the start-up's and start target's current view.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ViewScene.h"
#include "engine/base/LogCapture.h"
#include "engine/render/Camera.h"
#include "src/ball/views/VisualSphereBaseController.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereGameControllerBling.h"
#include "src/ball/views/VisualSphereGarageController.h"
#include "src/ball/views/VisualSphereLifeController.h"
#include "src/ball/views/VisualSphereRTController.h"
#include "src/ball/views/VisualSphereSpawnpointController.h"
#include "src/ball/views/VisualSphereUIController.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Gives each test a fresh pool that is already initialised. The helpers read a view's state from
// outside: its object's name, and its parent in the hierarchy.
class SphereManagerTest : public testing::ViewScene {
 protected:
  SphereManager pool;

  SphereManagerTest() { pool.Init(); }

  static const std::string& Name(const VisualSphereView* view) {
    return view->GetGameObject()->GetName();
  }
  // A view counts as parked when it hangs directly under the pool's own parent; its name and
  // active state are not looked at here.
  bool Parked(const VisualSphereView* view) const {
    return view->GetTransform()->GetParent() == pool.spheresViewParent();
  }
};

TEST_F(SphereManagerTest, ReleasedViewsAreReusedInCreationOrderAndOnlyForTheirSkin) {
  VisualSphereView* first = pool.GetSphereView(VantuSphereModels::Melon);
  VisualSphereView* second = pool.GetSphereView(VantuSphereModels::Melon);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(Name(first), "[SphereView] ready for use");
  // The views are released in the reverse of their creation order, so that the two possible reuse
  // orders give different results below.
  pool.ReleaseSphereView(second);
  pool.ReleaseSphereView(first);
  EXPECT_EQ(Name(first), "[SphereView] unused");
  EXPECT_TRUE(Parked(first) && Parked(second));
  EXPECT_FALSE(first->GetGameObject()->IsActiveInHierarchy()) << "parked views are inactive";
  EXPECT_EQ(pool.GetCounts().parked, 2);

  // A skin of another name makes a view of its own.
  VisualSphereView* cat = pool.GetSphereView(VantuSphereModels::Cat);
  // Two Melon views are parked at this point, but neither may serve a Cat request, so a third view
  // is created.
  EXPECT_NE(cat, first);
  EXPECT_NE(cat, second);
  EXPECT_EQ(pool.GetCounts().created, 3);

  EXPECT_EQ(pool.GetSphereView(VantuSphereModels::Melon), first) << "list order, not release order";
  EXPECT_EQ(Name(first), "[SphereView] ready for reuse");
  EXPECT_EQ(pool.GetSphereView(VantuSphereModels::Melon), second);
  EXPECT_EQ(pool.GetCounts().created, 3) << "nothing new was made";
  EXPECT_EQ(pool.GetCounts().parked, 0);
  // The parts are checked only after frames have run, which gives the reused view time to load
  // them.
  Frames();
  EXPECT_TRUE(first->AllPartsLoaded()) << "a reused view loads its parts anew";
}

TEST_F(SphereManagerTest, NoneGivesNoViewAndLeavesThePoolAsItWas) {
  engine::LogCapture log;
  EXPECT_EQ(pool.GetSphereView(VantuSphereModels::none), nullptr);
  // A value with no skin behind it is handled like none: null is returned and the error gives the
  // number, as there is no name to print.
  EXPECT_EQ(pool.GetSphereView(static_cast<VantuSphereModels>(99)), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no sphere details found for model: none"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no sphere details found for model: 99"));
  // Failed requests must not leave half made views in the pool's count.
  EXPECT_EQ(pool.GetCounts().created, 0);
}

TEST_F(SphereManagerTest, APoolMadeWithModelsParksOneViewOfEach) {
  // A second pool beside the fixture's, because the models to prepare are passed to Init.
  SphereManager prepared;
  // Cat is listed twice on purpose: the pool makes one view for each entry, not one for each
  // distinct skin, so three are created.
  const std::vector<VantuSphereModels> models{VantuSphereModels::Cat, VantuSphereModels::Cat,
                                              VantuSphereModels::Skull};
  prepared.Init(&models);
  EXPECT_EQ(prepared.GetCounts().created, 3);
  EXPECT_EQ(prepared.GetCounts().parked, 3);
  for (VisualSphereView* view : prepared.Views()) EXPECT_EQ(Name(view), "[SphereView] unused");
  const VisualSphereView* cat = prepared.GetSphereView(VantuSphereModels::Cat);
  // The views are kept in the order of the model list, so the first Cat entry is the one handed
  // out.
  EXPECT_EQ(cat, prepared.Views()[0]);
}

TEST_F(SphereManagerTest, EveryPreparingOperationAttachesItsControllerAndDoesItsSteps) {
  GameObject* marker = GameObject::Create("Spawnpoint 4");
  marker->GetTransform()->SetPositionAndRotation({3, 1, 7}, engine::Quat::Euler(0, 90, 0));
  GameObject* eye = GameObject::Create("UI Camera");
  eye->SetLayer(Layers::UI3D);
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographic = false;

  // One row per preparing operation: how to call it, and the controller type, object name and
  // layer the view must end up with.
  struct Case {
    const char* use;
    std::function<VisualSphereBaseController*(VisualSphereView*)> prepare;
    const char* controllerType;
    const char* name;
    // The layer the view ends on, or KEEPS_LAYER when the row leaves it alone.
    int layer;
  };
  constexpr int KEEPS_LAYER = -1;
  const Case cases[] = {
      {"game", [](VisualSphereView* v) { return SphereManager::PrepareForGame(v); },
       "VisualSphereGameController", "[SphereView] Game", Layers::VantuSphere},
      {"garage", [](VisualSphereView* v) { return SphereManager::PrepareForGarage(v); },
       "VisualSphereGarageController", "[SphereView] Garage", Layers::VantuSphere},
      {"spawnpoint",
       [marker](VisualSphereView* v) {
         // The marker's own name, "Spawnpoint 4", is expected to appear in the view's name.
         return SphereManager::PrepareForSpawnpoint(v, marker->GetTransform());
       },
       "VisualSphereSpawnpointController", "[SphereView] Spawnpoint 4", Layers::Default},
      {"life",
       [camera](VisualSphereView* v) {
         return SphereManager::PrepareForLife(v, {10, 20, 0}, camera, camera, 2);
       },
       "VisualSphereLifeController", "[SphereView] life", KEEPS_LAYER},
      {"ui",
       [camera](VisualSphereView* v) {
         return SphereManager::PrepareForUI(v, {100, 200, 0}, camera, 0.5f, 8);
       },
       "VisualSphereUIController", "[SphereView] UI", Layers::UI3D},
      {"rt", [camera](VisualSphereView* v) { return SphereManager::PrepareForRT(v, camera); },
       "VisualSphereRTController", "[SphereView] Render Texture", Layers::UI3D},
      {"misc", [](VisualSphereView* v) { return SphereManager::PrepareForMisc(v); },
       "VisualSphereBaseController", "[SphereView] Misc", KEEPS_LAYER},
  };
  // One view passes through all the rows in order, so each operation has to replace the controller
  // left by the one before.
  VisualSphereView* view = pool.GetSphereView(VantuSphereModels::Apple);
  // The view starts out hidden, so the visibility check in the loop begins from the opposite
  // state.
  view->SetVisible(false);
  for (const Case& c : cases) {
    // Read before preparing, for the rows that must not touch the layer. The life row follows
    // spawnpoint and so keeps Default; the misc row follows rt and keeps UI3D.
    const int layerBefore = view->GetGameObject()->GetLayer();
    VisualSphereBaseController* controller = c.prepare(view);
    ASSERT_NE(controller, nullptr) << c.use;
    // Asking for the base type finds every derived controller too. No frame has run since the
    // call, so the old controller must already be gone when the operation returns.
    const auto controllers = view->GetGameObject()->GetComponents<VisualSphereBaseController>();
    ASSERT_EQ(controllers.size(), 1u) << c.use << ": the one before is gone";
    EXPECT_EQ(controllers[0], controller) << c.use;
    // The pointer has the base type here, so the type name is what tells the controllers apart. It
    // also confirms that misc gets the plain base controller.
    EXPECT_EQ(controller->GetType().name, c.controllerType) << c.use;
    EXPECT_EQ(controller->view.Get(), view) << c.use;
    EXPECT_EQ(Name(view), c.name) << c.use;
    EXPECT_EQ(view->GetGameObject()->GetLayer(), c.layer == KEEPS_LAYER ? layerBefore : c.layer)
        << c.use;
    EXPECT_TRUE(view->headingContainer->IsActiveSelf()) << c.use << ": made visible";
  }
}

TEST_F(SphereManagerTest, PreparingRowsPlaceTheView) {
  // Game: loose in the world at unit scale, upright.
  VisualSphereView* game = pool.GetSphereView(VantuSphereModels::Melon);
  // An odd scale is set first, so that the scale of 1 checked below must come from PrepareForGame.
  game->GetTransform()->SetLocalScale(Vector3(3));
  SphereManager::PrepareForGame(game);
  EXPECT_EQ(game->GetTransform()->GetParent(), nullptr);
  testing::ExpectVectorNear(game->GetTransform()->GetLocalScale(), Vector3(1), "game scale");
  EXPECT_FALSE(game->sfxActive) << "the caller switches effects for play";

  // Garage: active with effects, at the origin of its place.
  VisualSphereView* garage = pool.GetSphereView(VantuSphereModels::Cat);
  SphereManager::PrepareForGarage(garage);
  EXPECT_TRUE(garage->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(garage->sfxActive);

  // Spawnpoint: 1.4 along the marker's z, at 0.8, turned 90 about x, effects on.
  GameObject* marker = GameObject::Create("Spawnpoint 2");
  // The marker's quarter turn about y points its local z along world x, so an offset of 1.4 lands
  // at 10 + 1.4 = 11.4. An offset applied in world axes would show up in z instead.
  marker->GetTransform()->SetPositionAndRotation({10, 0, 0}, engine::Quat::Euler(0, 90, 0));
  VisualSphereView* waiting = pool.GetSphereView(VantuSphereModels::Skull);
  SphereManager::PrepareForSpawnpoint(waiting, marker->GetTransform());
  EXPECT_EQ(waiting->GetTransform()->GetParent(), marker->GetTransform());
  testing::ExpectVectorNear(waiting->GetTransform()->GetPosition(), {11.4f, 0, 0},
                            "1.4 along the marker's local z");
  testing::ExpectVectorNear(waiting->GetTransform()->GetLocalScale(), Vector3(0.8f), "scale");
  // These are local angles, so the marker's own turn does not appear in them.
  testing::ExpectVectorNear(waiting->GetTransform()->GetLocalEulerAngles(), {90, 0, 0}, "turn");
  EXPECT_TRUE(waiting->sfxActive);

  // Life: effects off and the slot's details kept for later.
  GameObject* eye = GameObject::Create("cam");
  auto* camera = eye->AddComponent<engine::Camera>();
  VisualSphereView* life = pool.GetSphereView(VantuSphereModels::Apple);
  // Effects are switched on first, so finding them off afterwards shows that PrepareForLife did
  // it.
  life->SetFXActive(true);
  VisualSphereLifeController* icon =
      SphereManager::PrepareForLife(life, {5, 6, 0}, camera, camera, 3);
  EXPECT_FALSE(life->sfxActive);
  EXPECT_EQ(icon->slotIndex, 3);
  testing::ExpectVectorNear(icon->screenPos, {5, 6, 0}, "slot point");

  // UI: the scalar scale is the vector of three.
  VisualSphereView* a = pool.GetSphereView(VantuSphereModels::Bomb);
  VisualSphereView* b = pool.GetSphereView(VantuSphereModels::Bomb);
  // The two calls differ only in how the scale is given. The number 0.5 must act as (0.5, 0.5,
  // 0.5), leaving both views with equal size and place.
  SphereManager::PrepareForUI(a, {320, 240, 0}, camera, 0.5f, 8);
  SphereManager::PrepareForUI(b, {320, 240, 0}, camera, Vector3(0.5f), 8);
  testing::ExpectVectorNear(a->GetTransform()->GetLocalScale(), b->GetTransform()->GetLocalScale(),
                            "scalar and vector scale");
  testing::ExpectVectorNear(a->GetTransform()->GetLocalPosition(),
                            b->GetTransform()->GetLocalPosition(), "same place");

  // The Bling skin plays with its own controller.
  VisualSphereView* bling = pool.GetSphereView(VantuSphereModels::Bling);
  // The cast gives null unless the object really is the Bling controller, so this checks the type
  // made and not merely the type returned.
  EXPECT_NE(dynamic_cast<VisualSphereGameControllerBling*>(SphereManager::PrepareForGame(bling)),
            nullptr);
}

TEST_F(SphereManagerTest, StrangersAreDestroyedAndDeadViewsDropped) {
  // Made through the static function and not through GetSphereView, so the pool has no record of
  // this view.
  VisualSphereView* stranger = SphereManager::CreateVisualSphere(VantuSphereModels::Cat, "");
  stranger->LoadVisuals();
  // The raw pointer is useless once the view is destroyed; the Ref can still be asked whether it
  // is alive.
  const engine::Ref<VisualSphereView> watched = stranger;
  engine::LogCapture log;
  pool.ReleaseSphereView(stranger);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning,
                   "[SphereManager] ReleaseSphereView: sphere not found. Will be destroyed!"));
  // Frames run before the check so that a destruction put off to the end of a frame has taken
  // place.
  Frames();
  EXPECT_FALSE(watched);
  EXPECT_EQ(pool.GetCounts().created, 0) << "a stranger never joins the pool";

  // A caller parents a pool view under its own object and destroys that object first.
  VisualSphereView* lost = pool.GetSphereView(VantuSphereModels::Cat);
  VisualSphereView* kept = pool.GetSphereView(VantuSphereModels::Cat);
  GameObject* holder = GameObject::Create("Interface slot");
  lost->GetTransform()->SetParent(holder->GetTransform());
  // Destroying the holder takes its child view along, without the pool being told. The pool's
  // record of it now refers to a dead object.
  engine::DestroyImmediate(holder);
  pool.ReleaseSphereView(kept);
  // Two views were created and one died, so the count goes down to 1. It follows the views still
  // alive, not the total ever made.
  EXPECT_EQ(pool.GetCounts().created, 1) << "the dead view is dropped";
  EXPECT_EQ(pool.GetSphereView(VantuSphereModels::Cat), kept);
  EXPECT_EQ(pool.Views().size(), 1u);

  // Releasing a parked view again changes nothing.
  pool.ReleaseSphereView(kept);
  // The second release finds the view already parked. It must neither be destroyed as a stranger
  // nor be counted twice.
  pool.ReleaseSphereView(kept);
  EXPECT_EQ(Name(kept), "[SphereView] unused");
  EXPECT_EQ(pool.GetCounts().parked, 1);
}

TEST_F(SphereManagerTest, TheStartupViewFallsBackToTheDefaultBall) {
  engine::LogCapture log;
  // Counts how often the fallback is asked for, since the pool should call it only when the
  // requested skin gives no view.
  int defaults = 0;
  VisualSphereView* view =
      pool.GetStartupSphereView(static_cast<VantuSphereModels>(77), [&defaults] {
        // The first request, for 77, yields no view, so the callback runs once and its Quastel is
        // used in place of the unknown skin.
        ++defaults;
        return VantuSphereModels::Quastel;
      });
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(defaults, 1);
  EXPECT_EQ(view->GetSphereModel(), VantuSphereModels::Quastel);
  EXPECT_TRUE(view->sfxActive);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VisualSphereView not found for model: 77"));

  // Cat has a view, so this callback must not run and the counter stays at 1.
  VisualSphereView* selected = pool.GetStartupSphereView(VantuSphereModels::Cat, [&defaults] {
    ++defaults;
    return VantuSphereModels::Quastel;
  });
  EXPECT_EQ(selected->GetSphereModel(), VantuSphereModels::Cat);
  EXPECT_EQ(defaults, 1) << "a skin with a view needs no fallback";
}

TEST_F(SphereManagerTest, ANamedSkinBecomesTheCurrentViewOrNothingChanges) {
  VisualSphereView* current = pool.GetSphereView(VantuSphereModels::Quastel);
  VisualSphereView* before = current;
  engine::LogCapture log;
  // UseSkinForRun reports failure by returning false and replaces current only on success, so the
  // caller keeps a usable view after a bad name.
  EXPECT_FALSE(pool.UseSkinForRun("Blingg", current));
  EXPECT_FALSE(pool.UseSkinForRun("none", current));
  EXPECT_EQ(current, before);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no ball skin is named \"Blingg\""));

  // On success the new view takes the place of current with its effects on, and the one it
  // replaced is parked in the pool.
  ASSERT_TRUE(pool.UseSkinForRun("Bling", current));
  EXPECT_EQ(current->GetSphereModel(), VantuSphereModels::Bling);
  EXPECT_TRUE(current->sfxActive);
  EXPECT_TRUE(Parked(before)) << "the old view went back";
  // Asking again for the skin it shows: a second Bling view while the first is out, and the first
  // goes back.
  VisualSphereView* first = current;
  ASSERT_TRUE(pool.UseSkinForRun("Bling", current));
  // The new view has to be fetched before the old one is released. In the opposite order the pool
  // would hand the same Bling view straight back.
  EXPECT_NE(current, first);
  EXPECT_TRUE(Parked(first));
  // One Quastel and two Bling views; the failed names above created nothing.
  EXPECT_EQ(pool.GetCounts().created, 3);
}

}  // namespace
}  // namespace game
