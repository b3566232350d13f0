// The ball view and its skeleton: the names and order of what it builds, the keys of its parts,
// catalogue loads that land a frame later or fail, releases and restarts while loads are in
// flight, and the jetpack, badge and visibility switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewScene.h"
#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "src/ball/views/JetpackPresenter.h"
#include "src/ball/views/PlayerNameSphereDisplay.h"
#include "src/ball/views/PlayerPositionSphereDisplay.h"

namespace game {
namespace {

using engine::GameObject;

// Lists direct children only, in sibling order, and inactive ones too: the loading placeholder
// still appears after it has been hidden. The tests compare whole lists, so a change in build
// order fails them as a missing child would.
std::vector<std::string> ChildNames(const GameObject* object) {
  std::vector<std::string> names;
  const engine::Transform* t = object->GetTransform();
  for (int i = 0; i < t->GetChildCount(); ++i) {
    names.push_back(t->GetChild(i)->GetGameObject()->GetName());
  }
  return names;
}

// A view whose parts come from folders of the test's choosing (missing ones fail to load).
class KeyedView : public VisualSphereView {
 public:
  // Both defaults name a folder the catalogue has; a test swaps in a missing one to make chosen
  // loads fail.
  std::string tireFolder = "Melon";
  std::string otherFolder = "Melon";

  // Only the tire has a folder of its own; body and core share the other. With tireFolder set to
  // "Missing" the tire's key becomes "Prefabs/_Spheres/Missing/Tire_5", which fails to load, while
  // "Body_5" and "Core_5" still resolve.
  PartDetailsVO GetNameAndPathForPart(std::string_view partType) const override {
    const std::string folder = partType == "Tire" ? tireFolder : otherFolder;
    const std::string name = std::string(partType) + "_5";
    return PartDetailsVO(name, "Prefabs/_Spheres/" + folder + "/" + name);
  }
};

class VisualSphereViewTest : public testing::ViewScene {
 protected:
  // The folders must be set before LoadVisuals asks for the keys. Each call makes a new object, so
  // no case inherits loaded parts or counters from another.
  KeyedView* Keyed(const std::string& tire, const std::string& others) {
    auto* view = GameObject::Create("[SphereView] keyed")->AddComponent<KeyedView>();
    view->tireFolder = tire;
    view->otherFolder = others;
    view->Init({});
    return view;
  }
};

TEST_F(VisualSphereViewTest, TheSkeletonStandsInItsOrderWithItsNames) {
  VisualSphereView* view =
      SphereManager::CreateVisualSphere(VantuSphereModels::Melon, "Player One");
  ASSERT_NE(view, nullptr);
  view->SetActive(true);
  view->LoadVisuals();
  Frames();
  EXPECT_EQ(ChildNames(view->GetGameObject()),
            (std::vector<std::string>{"heading", "SphereShadowCaster", "SpherePlayerNameDisplay"}));
  EXPECT_EQ(ChildNames(view->headingContainer.Get()), std::vector<std::string>{"tilt"});
  // The containers are built at once and the parts are added when their loads land, so spin comes
  // before the body and core, and the placeholder before the tire.
  EXPECT_EQ(ChildNames(view->tiltContainer.Get()),
            (std::vector<std::string>{"spin", "Body_5", "Core_5"}));
  EXPECT_EQ(ChildNames(view->spinContainer.Get()),
            (std::vector<std::string>{"LoadingSphere", "Tire_5"}));
  EXPECT_EQ(view->GetGameObject()
                ->GetTransform()
                ->Find("SpherePlayerNameDisplay")
                ->GetGameObject()
                ->GetComponent<PlayerNameSphereDisplay>()
                ->playerName,
            "Player One");
  // Every part and container takes the view's layer.
  EXPECT_EQ(view->tirePart->GetLayer(), Layers::VantuSphere);
  EXPECT_EQ(view->loadingVisualGO->GetLayer(), Layers::VantuSphere);
  // A view without a player name has no name badge.
  VisualSphereView* plain = SphereManager::CreateVisualSphere(VantuSphereModels::Melon, "");
  EXPECT_EQ(ChildNames(plain->GetGameObject()),
            (std::vector<std::string>{"heading", "SphereShadowCaster"}));
}

TEST_F(VisualSphereViewTest, PartKeysNameTheSkinFolderAndGenericForNone) {
  struct Case {
    VantuSphereModels model;
    const char* part;
    const char* path;
  };
  const Case cases[] = {
      {VantuSphereModels::Melon, "Tire", "Prefabs/_Spheres/Melon/Tire_5"},
      {VantuSphereModels::Bling, "Body", "Prefabs/_Spheres/Bling/Body_5"},
      {VantuSphereModels::SocialMedia, "Core", "Prefabs/_Spheres/SocialMedia/Core_5"},
      {VantuSphereModels::none, "Tire", "Prefabs/_Spheres/Generic/Tire_5"},
  };
  // One view serves all the cases, without Init or any load: the key is worked out from
  // sphereModel on each call, so changing the field is enough.
  auto* view = GameObject::Create("plain")->AddComponent<VisualSphereView>();
  for (const Case& c : cases) {
    view->sphereModel = c.model;
    const VisualSphereView::PartDetailsVO details = view->GetNameAndPathForPart(c.part);
    EXPECT_EQ(details.path, c.path);
    EXPECT_EQ(details.name, std::string(c.part) + "_5") << c.path;
  }
}

TEST_F(VisualSphereViewTest, PartsLandAFrameLaterAndThePlaceholderHidesWhenAllHaveSettled) {
  auto* view = GameObject::Create("generic")->AddComponent<VisualSphereView>();
  view->Init({});
  view->LoadVisuals();
  // Checked before any frame runs: asking for the parts delivers nothing yet, so the placeholder
  // has to stand in.
  EXPECT_EQ(view->partsLoaded, 0);
  EXPECT_TRUE(view->loadingVisualGO->IsActiveSelf());
  EXPECT_FALSE(view->tirePart);
  Frames();
  EXPECT_EQ(view->partsLoaded, 3);
  EXPECT_TRUE(view->AllPartsLoaded());
  EXPECT_FALSE(view->loadingVisualGO->IsActiveSelf());
  ASSERT_TRUE(view->tirePart);
  // The tire hangs from spin and so rolls, while the body hangs one level higher from tilt and
  // only leans and turns with the ball.
  EXPECT_EQ(view->tirePart->GetTransform()->GetParent(), view->spinContainer->GetTransform());
  EXPECT_EQ(view->bodyPart->GetTransform()->GetParent(), view->tiltContainer->GetTransform());
}

TEST_F(VisualSphereViewTest, FailedLoadsSettleSilentlyAndTheOthersShow) {
  struct Case {
    const char* tire;
    const char* others;
    bool tireShown;
  };
  // The tire and the other two parts fail separately, then all three together.
  for (const Case& c : {Case{"Missing", "Melon", false}, Case{"Missing", "Missing", false},
                        Case{"Melon", "Missing", true}}) {
    KeyedView* view = Keyed(c.tire, c.others);
    view->LoadVisuals();
    Frames();
    // The counter counts loads that have settled, not parts that arrived. If failures were left
    // out, it would never reach 3 and the placeholder would stay up for good.
    EXPECT_EQ(view->partsLoaded, 3) << c.tire << "/" << c.others;
    EXPECT_FALSE(view->loadingVisualGO->IsActiveSelf()) << c.tire << "/" << c.others;
    EXPECT_EQ(static_cast<bool>(view->tirePart), c.tireShown) << c.tire << "/" << c.others;
  }
}

TEST_F(VisualSphereViewTest, AReleaseOrRestartWhileLoadingLetsOnlyTheNewLoadsLand) {
  // Released before the loads land: nothing arrives later.
  auto* released = GameObject::Create("released")->AddComponent<VisualSphereView>();
  released->Init({});
  released->LoadVisuals();
  // Called before any frame, so all three loads are still in flight. The three frames that follow
  // give a late completion ample time to show itself.
  released->ReleaseVisual();
  Frames(3);
  EXPECT_EQ(released->partsLoaded, 0);
  EXPECT_FALSE(released->tirePart);
  EXPECT_EQ(released->spinContainer->GetTransform()->GetChildCount(), 1) << "the placeholder only";
  EXPECT_TRUE(released->loadingVisualGO->IsActiveSelf());

  // Restarted while in flight: the first three loads never count.
  auto* restarted = GameObject::Create("restarted")->AddComponent<VisualSphereView>();
  restarted->Init({});
  restarted->LoadVisuals();
  // Now six loads have been asked for and only the last three may count. If the first ones landed
  // too, the counter would pass 3 and each part would hang there twice.
  restarted->LoadVisuals();
  Frames(3);
  EXPECT_EQ(restarted->partsLoaded, 3);
  // The placeholder and one tire; below, tilt holds spin, one body and one core.
  EXPECT_EQ(restarted->spinContainer->GetTransform()->GetChildCount(), 2);
  EXPECT_EQ(restarted->tiltContainer->GetTransform()->GetChildCount(), 3);

  // Destroyed while in flight: the completions have nowhere to go and go nowhere.
  auto* destroyed = GameObject::Create("destroyed")->AddComponent<VisualSphereView>();
  destroyed->Init({});
  destroyed->LoadVisuals();
  // The object is gone before the frame that would deliver its parts. There is nothing left to
  // inspect, so this part passes if the frames run through without a crash.
  engine::DestroyImmediate(destroyed->GetGameObject());
  Frames(2);
}

TEST_F(VisualSphereViewTest, ASecondReleaseReleasesNothingAndKeepsThePlaceholderShown) {
  auto* view = GameObject::Create("twice")->AddComponent<VisualSphereView>();
  view->Init({});
  view->LoadVisuals();
  Frames();
  // Its own reference, because the view drops its one on release. It turns false once the object
  // is destroyed, which the last check relies on.
  const engine::Ref<GameObject> tire = view->tirePart;
  view->ReleaseVisual();
  EXPECT_FALSE(view->tirePart);
  // The tire leaves the skeleton at once but still exists until the frame ends, so it can still be
  // read here.
  EXPECT_EQ(tire->GetTransform()->GetParent(), nullptr) << "detached at once";
  EXPECT_EQ(view->partsLoaded, 0);
  view->ReleaseVisual();
  EXPECT_TRUE(view->loadingVisualGO->IsActiveSelf());
  // The flags stay set after the first release, and a second one finds nothing to give back.
  EXPECT_TRUE(view->didReleaseTireHandle && view->didReleaseBodyHandle &&
              view->didReleaseCoreHandle);
  Frames();
  EXPECT_FALSE(tire) << "destroyed at the end of the frame";
}

TEST_F(VisualSphereViewTest, BadgesJetpackAndVisibility) {
  VisualSphereView* view = SphereManager::CreateVisualSphere(VantuSphereModels::Cat, "Ana");
  view->SetActive(true);
  view->LoadVisuals();
  Frames();

  view->SetPlayerPosition(0);
  EXPECT_FALSE(view->playerPositionDisplay) << "0 on a view without a badge does nothing";
  view->SetPlayerPosition(3);
  // Kept to compare identity: setting the same place again must reuse the badge and not build a
  // second one.
  PlayerPositionSphereDisplay* badge = view->playerPositionDisplay.Get();
  view->SetPlayerPosition(3);
  EXPECT_EQ(view->playerPositionDisplay.Get(), badge) << "one badge";
  // The labels are read only after a frame has run on the new badge.
  Frames();
  EXPECT_EQ(badge->positionLabel->GetText(), "3");
  EXPECT_EQ(badge->positionSufixLabel->GetText(), "rd");

  view->ShowJetpack(false);
  EXPECT_FALSE(view->jetpackPresenter) << "nothing to hide";
  view->ShowJetpack(true);
  JetpackPresenter* jetpack = view->jetpackPresenter.Get();
  ASSERT_NE(jetpack, nullptr);
  view->ShowJetpack(true);
  EXPECT_EQ(view->jetpackPresenter.Get(), jetpack);
  EXPECT_EQ(view->GetGameObject()->GetComponentsInChildren<JetpackPresenter>(true).size(), 1u);
  // Hung from heading, the jetpack turns with the ball's direction but takes no part in its lean
  // or its spin. The offset checked below puts it slightly up and behind.
  EXPECT_EQ(jetpack->GetTransform()->GetParent(), view->headingContainer->GetTransform());
  testing::ExpectVectorNear(jetpack->GetTransform()->GetLocalPosition(), {0, 0.25f, -0.5f},
                            "jetpack place");

  // Hiding switches off the heading container and the shadow caster, not the view's own object.
  // The badges do not hang below either of these and so stay visible.
  view->SetVisible(false);
  EXPECT_FALSE(view->headingContainer->IsActiveSelf());
  EXPECT_FALSE(view->sphereShadowCaster->IsActiveSelf());
  EXPECT_TRUE(badge->GetGameObject()->IsActiveInHierarchy()) << "the place badge stays";
  EXPECT_TRUE(view->GetGameObject()
                  ->GetTransform()
                  ->Find("SpherePlayerNameDisplay")
                  ->GetGameObject()
                  ->IsActiveInHierarchy())
      << "the name badge stays";
  view->SetVisible(true);
  view->ShowJetpack(false);
  // Hiding only deactivates the jetpack; the object is kept, so the pointer taken earlier is still
  // valid.
  EXPECT_FALSE(jetpack->GetGameObject()->IsActiveSelf());

  // A place below 1 removes a badge that exists, whereas the 0 at the start had none to remove.
  view->SetPlayerPosition(-1);
  EXPECT_FALSE(view->playerPositionDisplay);
}

TEST_F(VisualSphereViewTest, IsGhostIsReadOnly) {
  auto* view = GameObject::Create("ghost")->AddComponent<VisualSphereView>();
  engine::LogCapture log;
  // The setter takes the value, logs a warning and changes nothing. The capture has to exist
  // before the call to catch the line.
  view->IsGhost(true);
  EXPECT_FALSE(view->IsGhost());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Visual Sphere Is Ghost is Readonly!"));
}

}  // namespace
}  // namespace game
