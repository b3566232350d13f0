/*
 * Ties the play states to the main controller, builds the start scene around it and publishes
 * their condition to the run report. The report functions look up the running controller anew on
 * each call and keep nothing between calls, so they can be registered before a controller exists
 * and still give an answer. The set-up is likewise a pair of factories, handed to the controller
 * when the scene is built.
 */
#include "src/states/GameStates.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/CrossPromotionView.h"
#include "engine/resources/Resources.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/DeepLinkingHandler.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartScene.h"
#include "src/foundation/StateMachine.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/services/HalvaneController.h"
#include "src/services/HwCrossPromoInstance.h"
#include "src/states/CampaignStations.h"
#include "src/states/FinishStart.h"
#include "src/states/PlayStart.h"
#include "src/states/SplashScreen.h"
#include "src/states/StateGame.h"
#include "src/states/StateLoading.h"
#include "src/states/StateMenu.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Null both when no controller runs and when the controller has no machine, so callers need to
// test only the one pointer.
StateMachine* RunningMachine() {
  const MainController* controller = MainController::Running();
  return controller ? controller->GetStateMachine() : nullptr;
}

Json CurrentState() {
  const StateMachine* machine = RunningMachine();
  if (!machine || !machine->CurrentState()) return nullptr;
  return StateMachine::ClassName(*machine->CurrentState());
}

Json Loading() {
  // Starts from a complete record, so all four keys are present even without a loading state; the
  // two lists stay empty and the two single values null until there is something to fill in.
  Json loading{{"stepFrames", Json::array()},
               {"finishedFrame", nullptr},
               {"progress", Json::array()},
               {"waiting", nullptr}};
  const StateMachine* machine = RunningMachine();
  const auto* state = machine ? machine->FindState<StateLoading>() : nullptr;
  if (!state) return loading;
  for (uint64_t frame : state->StepFrames()) loading["stepFrames"].push_back(frame);
  if (state->FinishedFrame()) loading["finishedFrame"] = *state->FinishedFrame();
  for (float progress : state->RaisedProgress()) loading["progress"].push_back(progress);
  // Copied into a string the record owns, so the result does not depend on the state's own text.
  if (state->WaitingStep()) loading["waiting"] = std::string(*state->WaitingStep());
  return loading;
}

const SharedData* RunningShared() {
  const MainController* controller = MainController::Running();
  return controller ? controller->GetShared() : nullptr;
}

// The current ball view's skin, null before the start-up has made one.
Json CurrentSkin() {
  const SharedData* shared = RunningShared();
  const VisualSphereView* view = shared ? shared->currentSphereView : nullptr;
  if (!view) return nullptr;
  return VantuSphereModelsName(view->GetSphereModel());
}

// The ball-view pool's live views and how many of them are parked.
Json ViewCounts() {
  const SharedData* shared = RunningShared();
  // A missing pool is reported as two zeros, not as null, so the report keeps one shape and its
  // reader needs no special case.
  if (!shared || !shared->sphereManager) return Json{{"created", 0}, {"parked", 0}};
  const SphereManager::Counts counts = shared->sphereManager->GetCounts();
  return Json{{"created", counts.created}, {"parked", counts.parked}};
}

Json SplashExists() {
  // Tested first so that no object search runs without a current engine; the answer is then false,
  // the same as for a splash that is gone.
  if (!engine::Engine::Current()) return false;
  return engine::GameObject::FindObjectOfType<SplashScreen>(true) != nullptr;
}

}  // namespace

MainController::Setup GameStates::Setup() {
  return {
      .createShared = [] { return std::make_shared<SharedData>(); },
      .createStates =
          [](StateMachine& machine, SharedData* shared) {
            // Filled by push_back because a braced initializer list copies its elements, and a
            // unique_ptr can only be moved.
            std::vector<std::unique_ptr<IState>> states;
            states.push_back(std::make_unique<StateLoading>(machine, shared));
            states.push_back(std::make_unique<StateMenu>(machine, shared));
            states.push_back(std::make_unique<StateGame>(machine, shared));
            return states;
          },
  };
}

MainController* GameStates::BuildStartScene(engine::Scene& scene) {
  MainController* controller = StartScene::Build(scene);
  controller->SetSetup(Setup());
  engine::GameObject* publisher = engine::GameObject::Create(PUBLISHER_OBJECT, &scene);
  publisher->AddComponent<HalvaneController>();
  // The holder keeps the publisher's cross-promotion view for the home menu, switched off.
  engine::GameObject* crossPromotion = engine::GameObject::Create(CROSS_PROMOTION_OBJECT, &scene);
  // Parented before the components are added, so they are attached to an object that already sits
  // under the publisher.
  crossPromotion->GetTransform()->SetParent(publisher->GetTransform(), false);
  crossPromotion->AddComponent<engine::CrossPromotionView>();
  crossPromotion->AddComponent<HwCrossPromoInstance>();
  // The launch link waits here until the menu acts on it.
  engine::GameObject::Create(DEEP_LINK_OBJECT, &scene)->AddComponent<DeepLinkingHandler>();
  // Unlike the objects above, the splash is created without being given `scene`, so its placement
  // is up to ResourceHandler.
  ResourceHandler::InstantiateWith<SplashScreen>(SPLASH_TEMPLATE, SPLASH_OBJECT);
  return controller;
}

void GameStates::Register() {
  // Belongs before BuildStartScene, which instantiates the splash template and asks for this
  // component by type.
  engine::Resources::RegisterComponent<SplashScreen>();
  RunReport::Add("state", CurrentState);
  RunReport::Add("loading", Loading);
  RunReport::Add("splash", SplashExists);
  RunReport::Add("skin", CurrentSkin);
  RunReport::Add("views", ViewCounts);
  StateGame::Register();
  CampaignStations::Register();
  FinishStart::Register();
  PlayStart::Register();
}

}  // namespace game
