#include "src/ui/UiComponents.h"

#include "engine/resources/Resources.h"
#include "src/ui/CenteredTopAnchoredContentFitter.h"
#include "src/ui/CircleLayout.h"
#include "src/ui/CurrencyParticles.h"
#include "src/ui/EventSystemHandler.h"
#include "src/ui/OffsetMovingImage.h"
#include "src/ui/PixelPerUnitSetter.h"
#include "src/ui/RectConnectLine.h"
#include "src/ui/ScrollCamera.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/SyncImageOutlineAlpha.h"
#include "src/ui/TextTimer.h"
#include "src/ui/TransformAspectScaler.h"

namespace game {

void UiComponents::Register() {
  engine::Resources::RegisterComponent<SphereSprites>();
  engine::Resources::RegisterComponent<CurrencyParticles>();
  engine::Resources::RegisterComponent<CenteredTopAnchoredContentFitter>();
  engine::Resources::RegisterComponent<CircleLayout>();
  engine::Resources::RegisterComponent<EventSystemHandler>();
  engine::Resources::RegisterComponent<OffsetMovingImage>();
  engine::Resources::RegisterComponent<PixelPerUnitSetter>();
  engine::Resources::RegisterComponent<RectConnectLine>();
  engine::Resources::RegisterComponent<ScrollCamera>();
  engine::Resources::RegisterComponent<SyncImageOutlineAlpha>();
  engine::Resources::RegisterComponent<TextTimer>();
  engine::Resources::RegisterComponent<TransformAspectScaler>();
}

}  // namespace game
