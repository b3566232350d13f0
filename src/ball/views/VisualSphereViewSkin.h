/*
 * Turns a model value and an optional yaw into a complete view class, so a skin that needs nothing
 * more is a single alias line. The table and the template are tied by the model's numeric value:
 * the template takes its TYPE_NAME from the table at that index, sets the same model in
 * SetSphereName and reports its yaw in GetRotationOffsetY. Both methods override virtuals of the
 * base view, so code holding a VisualSphereView reaches the right skin without knowing the alias.
 * The table also names skins without an alias here, such as Skull, Turkey and WreckingBall,
 * because their places keep the later names at the right index.
 */
#pragma once

#include <array>
#include <string_view>

#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// The skin classes' names by model value ("VisualSphereView" + the member name).
inline constexpr std::array<std::string_view, 57> VISUAL_SPHERE_VIEW_CLASS_NAMES{
    "VisualSphereView",
    "VisualSphereViewQuastel",
    "VisualSphereViewOldBall",
    "VisualSphereViewMelon",
    "VisualSphereViewOilSpill",
    "VisualSphereViewCat",
    "VisualSphereViewBall8",
    "VisualSphereViewSkull",
    "VisualSphereViewRoboBall",
    "VisualSphereViewBaseball",
    "VisualSphereViewApple",
    "VisualSphereViewHamburger",
    "VisualSphereViewBomb",
    "VisualSphereViewCandy",
    "VisualSphereViewBasketball",
    "VisualSphereViewTomato",
    "VisualSphereViewLollipop",
    "VisualSphereViewPumpkin",
    "VisualSphereViewBling",
    "VisualSphereViewRoboBall2",
    "VisualSphereViewSoccerBall",
    "VisualSphereViewAmeoba",
    "VisualSphereViewPixel",
    "VisualSphereViewFootball",
    "VisualSphereViewMoney",
    "VisualSphereViewDragon",
    "VisualSphereViewLogo",
    "VisualSphereViewFlash",
    "VisualSphereViewChristmasGlobe",
    "VisualSphereViewBoss",
    "VisualSphereViewPlasma",
    "VisualSphereViewCop",
    "VisualSphereViewPlanet",
    "VisualSphereViewCipcip",
    "VisualSphereViewCake",
    "VisualSphereViewAtom",
    "VisualSphereViewEyeball",
    "VisualSphereViewWreckingBall",
    "VisualSphereViewHalloween",
    "VisualSphereViewEarth",
    "VisualSphereViewRingsMaster",
    "VisualSphereViewEasterBunny",
    "VisualSphereViewRoadTrip",
    "VisualSphereViewJuly4",
    "VisualSphereViewMarble",
    "VisualSphereViewSoda",
    "VisualSphereViewPuffer",
    "VisualSphereViewOreo",
    "VisualSphereViewKnot",
    "VisualSphereViewFlower",
    "VisualSphereViewChinese",
    "VisualSphereViewDisco",
    "VisualSphereViewAstro",
    "VisualSphereViewBeachBall",
    "VisualSphereViewPaperBall",
    "VisualSphereViewTurkey",
    "VisualSphereViewSocialMedia"};

// A skin that differs from the others only in its art (and, for some, the yaw it is shown at):
// it names its model and keeps the base behaviour.
template <VantuSphereModels Model, int RotationOffsetY = 0>
class VisualSphereViewSkin : public VisualSphereView {
 public:
  // Looked up at compile time with the model's numeric value as the index: a model of value 1 gets
  // "VisualSphereViewQuastel", one of value 6 "VisualSphereViewBall8". A value of 57 or more does
  // not compile, as the index would leave a constant array. A shifted table does compile, though:
  // an enum member inserted without a string at the same position gives the skins after it a
  // neighbour's name. Nothing ties an alias to its string either, so a renamed skin needs both
  // changed.
  static constexpr std::string_view TYPE_NAME =
      VISUAL_SPHERE_VIEW_CLASS_NAMES[static_cast<size_t>(Model)];

  // The model is a template argument, so each alias has its own compiled override and the object
  // stores nothing extra for it. Two aliases with the same model and yaw would be one and the same
  // type, with one TYPE_NAME.
  void SetSphereName() override {
    sphereModel = Model;
    // The model alone identifies these skins; clearing drops any text the inherited name held
    // before, so it cannot stay behind beside the new model.
    sphereName.clear();
  }
  // The yaw is an int in the template, so an alias can give whole degrees only; it becomes a float
  // here. Pixel returns 180, BeachBall -90, and Melon, which leaves the argument out, 0. A skin
  // that needs a fraction of a degree has to override this in a class of its own.
  float GetRotationOffsetY() const override { return static_cast<float>(RotationOffsetY); }
};

using VisualSphereViewQuastel = VisualSphereViewSkin<VantuSphereModels::Quastel>;
using VisualSphereViewOldBall = VisualSphereViewSkin<VantuSphereModels::OldBall>;
using VisualSphereViewMelon = VisualSphereViewSkin<VantuSphereModels::Melon>;
using VisualSphereViewOilSpill = VisualSphereViewSkin<VantuSphereModels::OilSpill>;
using VisualSphereViewCat = VisualSphereViewSkin<VantuSphereModels::Cat>;
using VisualSphereViewBall8 = VisualSphereViewSkin<VantuSphereModels::Ball8>;
using VisualSphereViewRoboBall = VisualSphereViewSkin<VantuSphereModels::RoboBall>;
using VisualSphereViewBaseball = VisualSphereViewSkin<VantuSphereModels::Baseball>;
using VisualSphereViewApple = VisualSphereViewSkin<VantuSphereModels::Apple>;
using VisualSphereViewHamburger = VisualSphereViewSkin<VantuSphereModels::Hamburger>;
using VisualSphereViewCandy = VisualSphereViewSkin<VantuSphereModels::Candy>;
using VisualSphereViewBasketball = VisualSphereViewSkin<VantuSphereModels::Basketball>;
using VisualSphereViewTomato = VisualSphereViewSkin<VantuSphereModels::Tomato>;
using VisualSphereViewLollipop = VisualSphereViewSkin<VantuSphereModels::Lollipop>;
using VisualSphereViewRoboBall2 = VisualSphereViewSkin<VantuSphereModels::RoboBall2>;
using VisualSphereViewSoccerBall = VisualSphereViewSkin<VantuSphereModels::SoccerBall>;
using VisualSphereViewAmeoba = VisualSphereViewSkin<VantuSphereModels::Ameoba>;
using VisualSphereViewPixel = VisualSphereViewSkin<VantuSphereModels::Pixel, 180>;
using VisualSphereViewFootball = VisualSphereViewSkin<VantuSphereModels::Football>;
using VisualSphereViewMoney = VisualSphereViewSkin<VantuSphereModels::Money>;
using VisualSphereViewDragon = VisualSphereViewSkin<VantuSphereModels::Dragon>;
using VisualSphereViewLogo = VisualSphereViewSkin<VantuSphereModels::Logo>;
using VisualSphereViewFlash = VisualSphereViewSkin<VantuSphereModels::Flash>;
using VisualSphereViewChristmasGlobe = VisualSphereViewSkin<VantuSphereModels::ChristmasGlobe>;
using VisualSphereViewBoss = VisualSphereViewSkin<VantuSphereModels::Boss>;
using VisualSphereViewPlasma = VisualSphereViewSkin<VantuSphereModels::Plasma>;
using VisualSphereViewCop = VisualSphereViewSkin<VantuSphereModels::Cop>;
using VisualSphereViewPlanet = VisualSphereViewSkin<VantuSphereModels::Planet>;
using VisualSphereViewCipcip = VisualSphereViewSkin<VantuSphereModels::Cipcip>;
using VisualSphereViewCake = VisualSphereViewSkin<VantuSphereModels::Cake>;
using VisualSphereViewAtom = VisualSphereViewSkin<VantuSphereModels::Atom>;
using VisualSphereViewEyeball = VisualSphereViewSkin<VantuSphereModels::Eyeball>;
using VisualSphereViewHalloween = VisualSphereViewSkin<VantuSphereModels::Halloween, 180>;
using VisualSphereViewEarth = VisualSphereViewSkin<VantuSphereModels::Earth>;
using VisualSphereViewJuly4 = VisualSphereViewSkin<VantuSphereModels::July4>;
using VisualSphereViewMarble = VisualSphereViewSkin<VantuSphereModels::Marble>;
using VisualSphereViewSoda = VisualSphereViewSkin<VantuSphereModels::Soda>;
using VisualSphereViewPuffer = VisualSphereViewSkin<VantuSphereModels::Puffer, 180>;
using VisualSphereViewOreo = VisualSphereViewSkin<VantuSphereModels::Oreo>;
using VisualSphereViewKnot = VisualSphereViewSkin<VantuSphereModels::Knot>;
using VisualSphereViewFlower = VisualSphereViewSkin<VantuSphereModels::Flower>;
using VisualSphereViewChinese = VisualSphereViewSkin<VantuSphereModels::Chinese>;
using VisualSphereViewDisco = VisualSphereViewSkin<VantuSphereModels::Disco>;
using VisualSphereViewAstro = VisualSphereViewSkin<VantuSphereModels::Astro, 180>;
using VisualSphereViewBeachBall = VisualSphereViewSkin<VantuSphereModels::BeachBall, -90>;
using VisualSphereViewPaperBall = VisualSphereViewSkin<VantuSphereModels::PaperBall, -90>;
using VisualSphereViewSocialMedia = VisualSphereViewSkin<VantuSphereModels::SocialMedia>;

}  // namespace game
