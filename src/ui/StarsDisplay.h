#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/resources/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "src/ui/UIItem.h"

namespace game {

// One key star. Its image draws with its own copy of `material`, whose "_Interpolation" runs
// from 0 (the empty star) to 1 (the full one); the image's fill amount shows part of a star.
class Star : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "Star";
  static constexpr std::string_view INTERPOLATION = "_Interpolation";
  // The star shader, for a star the layout gave no material.
  static constexpr std::string_view SHADER = "UI/Star";
  static constexpr float POP_SCALE = 3;

  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::Material> imageMaterial;
  std::shared_ptr<engine::Material> material;
  engine::Sequence showSequence;
  bool initialized = false;

  Star() = default;
  Star(const Star& other);

  void Init();
  // Full star, filled to `amount`.
  void Show(float amount);
  // An empty star: it stays visible.
  void Hide();
  // Empty now; after `delay` seconds of game time it turns full and shrinks from three times its
  // size over `duration`, with the star-appeared sound event.
  void ShowAnimated(float duration, float delay);
  void StopShowSequence();
  void SetHiddenAmount(float amount);
  void SetScale(float scale);
  void SetAlpha(float alpha);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("image", &Star::image),
                           engine::Field("material", &Star::material));
  }
};

// A row of key stars (the registry's keys counter, the gifts screen, the match-three view).
class StarsDisplay : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "StarsDisplay";

  std::vector<engine::Ref<Star>> starList;

  using UIItem::Show;

  // The first n stars full, the rest empty; n is held to the row.
  void SetNumberOfStars(int n);
  // n stars, the last one partly filled.
  void SetNumberOfStars(float n);
  void ShowStars(int n);
  void ShowStars(float n);
  void HideAll();
  // Stars before `from` full at once, then stars from..to-1 pop in `interval` seconds apart.
  // A range past the row is cut to the row (logged).
  void ShowAnimated(int from, int to, float duration, float interval);
  // 1-based; none (logged) outside the row.
  Star* GetStar(int number) const;
  void SetActive(bool state);

  int StarCount() const { return static_cast<int>(starList.size()); }

  static constexpr auto Fields() {
    return std::tuple_cat(UIItem::Fields(),
                          std::make_tuple(engine::Field("starList", &StarsDisplay::starList)));
  }
};

}  // namespace game
