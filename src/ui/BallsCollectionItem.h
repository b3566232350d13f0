#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// One ball cell of the garage grid. A press shrinks it while the finger is down; a click tells
// whoever listens to the cells' shared OnSelect which ball it stands for.
class BallsCollectionItem : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
 public:
  static constexpr std::string_view TYPE_NAME = "BallsCollectionItem";
  static constexpr float PRESSED_SCALE = 0.9f;

  // Shared by every cell; the garage state listens while it runs.
  static inline engine::Event<VantuSphereModels> OnSelect;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> imageBackground;
  engine::Ref<engine::Image> imageBall;
  engine::Ref<engine::Image> imageNotification;
  engine::Ref<engine::Image> imageLocked;
  VantuSphereModels sphereModel = VantuSphereModels::none;

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // Shows the ball and whether it is owned; a flagged ball shows its notification instead of the
  // lock. Puts the cell back at full size.
  void SetDetails(VantuSphereModels model, std::shared_ptr<engine::Sprite> sphereSprite,
                  bool isUnlocked, bool showNotification);
  void OnButton();

  engine::RectTransform* rectTransform();

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("button", &BallsCollectionItem::button),
        engine::Field("imageBackground", &BallsCollectionItem::imageBackground),
        engine::Field("imageBall", &BallsCollectionItem::imageBall),
        engine::Field("imageNotification", &BallsCollectionItem::imageNotification),
        engine::Field("imageLocked", &BallsCollectionItem::imageLocked),
        engine::Field("sphereModel", &BallsCollectionItem::sphereModel));
  }

 private:
  void SetScale(float scale);

  engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game
