#include "engine/platform/CrossPromotionView.h"

#include "engine/core/Engine.h"
#include "engine/platform/PlatformServices.h"

namespace engine {
namespace {

// Never creates the services: a view that goes away with its engine has nothing left to tell.
PublisherService* Publisher() {
  Engine* current = Engine::Current();
  PlatformServices* services = current ? current->FindSystem<PlatformServices>() : nullptr;
  return services ? &services->Publisher() : nullptr;
}

}  // namespace

void CrossPromotionView::OnEnable() { showing = StartRoutine(ShowAtFrameEnd()); }

void CrossPromotionView::OnDisable() {
  StopRoutine(showing);
  showing = {};
  if (!shown) return;
  shown = false;
  if (PublisherService* publisher = Publisher()) publisher->SetCrossPromotionVisible(false);
}

Routine CrossPromotionView::ShowAtFrameEnd() {
  co_await WaitForEndOfFrame();
  showing = {};
  shown = true;
  if (PublisherService* publisher = Publisher()) publisher->SetCrossPromotionVisible(true);
}

}  // namespace engine
