#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace game {

// The item bar of the season's views: the count in digits, the slider, and one marker per
// milestone still to reach. A new SetProgress replaces a running animation; disabling kills it.
class UISeasonProgressBar : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UISeasonProgressBar";

  engine::Ref<engine::Label> progressLabel;
  engine::Ref<engine::Slider> progressSlider;
  float progressSliderMin = 0;
  float progressSliderMax = 1;
  std::vector<engine::Ref<engine::GameObject>> milestones;
  int amountMin = 0;
  int amountMax = 100;

  int amount() const { return amount_; }
  void SetProgress(int amount);
  // From amountFrom at once, then eased in (sine) to amountTo after delay, in whole steps down.
  void SetProgress(int amountFrom, int amountTo, float duration, float delay);
  void SetProgressSlider(int amount);
  // Markers at positions at or above n stay shown.
  void SetCompletedMilestones(int n);
  void StopAni();
  void OnDisable() override { StopAni(); }

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("progressLabel", &UISeasonProgressBar::progressLabel),
        engine::Field("progressSlider", &UISeasonProgressBar::progressSlider),
        engine::Field("progressSliderMin", &UISeasonProgressBar::progressSliderMin),
        engine::Field("progressSliderMax", &UISeasonProgressBar::progressSliderMax),
        engine::Field("milestones", &UISeasonProgressBar::milestones),
        engine::Field("amountMin", &UISeasonProgressBar::amountMin),
        engine::Field("amountMax", &UISeasonProgressBar::amountMax));
  }

 private:
  int amount_ = 0;
  engine::Tween ani;
};

// The road trip's item bar: the count, the slider, the trip's sticker and the van riding along.
class UIRoadTripProgressBar : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRoadTripProgressBar";

  engine::Ref<engine::Label> progressLabel;
  engine::Ref<engine::Slider> progressSlider;
  float progressSliderMin = 0;
  float progressSliderMax = 1;
  engine::Ref<engine::RectTransform> progressVan;
  engine::Ref<engine::Image> stickerImage;
  // Sticker n is entry n - 1.
  std::vector<std::shared_ptr<engine::Sprite>> stickerSprites;
  int amountMin = 0;
  int amountMax = 30;

  int amount() const { return amount_; }
  // Trips without a picture clear the sticker.
  void SetSticker(int roadTrip);
  std::shared_ptr<engine::Sprite> GetStickerSprite(int sticker) const;
  void SetProgress(int amount);
  void SetProgress(int amountFrom, int amountTo, float duration, float delay);
  void SetProgressSlider(int amount);
  void StopAni();
  void OnDisable() override { StopAni(); }

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("progressLabel", &UIRoadTripProgressBar::progressLabel),
        engine::Field("progressSlider", &UIRoadTripProgressBar::progressSlider),
        engine::Field("progressSliderMin", &UIRoadTripProgressBar::progressSliderMin),
        engine::Field("progressSliderMax", &UIRoadTripProgressBar::progressSliderMax),
        engine::Field("progressVan", &UIRoadTripProgressBar::progressVan),
        engine::Field("stickerImage", &UIRoadTripProgressBar::stickerImage),
        engine::Field("amountMin", &UIRoadTripProgressBar::amountMin),
        engine::Field("amountMax", &UIRoadTripProgressBar::amountMax));
  }

 private:
  int amount_ = 0;
  engine::Tween ani;
};

}  // namespace game
