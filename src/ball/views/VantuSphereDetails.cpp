/*
 * Holds the one table that ties a skin model to the component type of its view class, and answers
 * questions about it. The first call that needs the table builds it, and it then stays in place,
 * so a pointer from GetDetails remains valid for later use. Lookups by model walk the entries from
 * the front, and a model without an entry gives null. The random pick goes by index instead, which
 * is why the order of the entries matters there.
 */
#include "src/ball/views/VantuSphereDetails.h"

#include "engine/core/ComponentType.h"
#include "engine/math/Random.h"
#include "src/ball/views/VisualSphereViewBling.h"
#include "src/ball/views/VisualSphereViewBomb.h"
#include "src/ball/views/VisualSphereViewEasterBunny.h"
#include "src/ball/views/VisualSphereViewPumpkin.h"
#include "src/ball/views/VisualSphereViewRingsMaster.h"
#include "src/ball/views/VisualSphereViewRoadTrip.h"
#include "src/ball/views/VisualSphereViewSkin.h"
#include "src/ball/views/VisualSphereViewSkull.h"
#include "src/ball/views/VisualSphereViewTurkey.h"
#include "src/ball/views/VisualSphereViewWreckingBall.h"

namespace game {

namespace {

// Ties a model to a view class at compile time. Just the type's descriptor is recorded and no view
// is made here, so the class has to be known from the included headers.
template <class View>
VantuSphereDetails Entry(VantuSphereModels model) {
  return VantuSphereDetails(model, "", engine::ComponentType::Of<View>());
}

// In value order, except that Bling stands after RoboBall2 and SoccerBall: a random developer
// pick by index has always seen the table in this order.
std::vector<VantuSphereDetails> BuildTable() {
  // A new skin needs a line here: without one GetDetails gives null for it and the random pick
  // cannot reach it. A line put in the middle shifts the index of each later entry, so the same
  // draw would then give another model. Should a model stand here twice, lookups find the first
  // line, while the random pick can land on both.
  return {
      Entry<VisualSphereViewQuastel>(VantuSphereModels::Quastel),
      Entry<VisualSphereViewOldBall>(VantuSphereModels::OldBall),
      Entry<VisualSphereViewMelon>(VantuSphereModels::Melon),
      Entry<VisualSphereViewOilSpill>(VantuSphereModels::OilSpill),
      Entry<VisualSphereViewCat>(VantuSphereModels::Cat),
      Entry<VisualSphereViewBall8>(VantuSphereModels::Ball8),
      Entry<VisualSphereViewSkull>(VantuSphereModels::Skull),
      Entry<VisualSphereViewRoboBall>(VantuSphereModels::RoboBall),
      Entry<VisualSphereViewBaseball>(VantuSphereModels::Baseball),
      Entry<VisualSphereViewApple>(VantuSphereModels::Apple),
      Entry<VisualSphereViewHamburger>(VantuSphereModels::Hamburger),
      Entry<VisualSphereViewBomb>(VantuSphereModels::Bomb),
      Entry<VisualSphereViewCandy>(VantuSphereModels::Candy),
      Entry<VisualSphereViewBasketball>(VantuSphereModels::Basketball),
      Entry<VisualSphereViewTomato>(VantuSphereModels::Tomato),
      Entry<VisualSphereViewLollipop>(VantuSphereModels::Lollipop),
      Entry<VisualSphereViewPumpkin>(VantuSphereModels::Pumpkin),
      Entry<VisualSphereViewRoboBall2>(VantuSphereModels::RoboBall2),
      Entry<VisualSphereViewSoccerBall>(VantuSphereModels::SoccerBall),
      Entry<VisualSphereViewBling>(VantuSphereModels::Bling),
      Entry<VisualSphereViewAmeoba>(VantuSphereModels::Ameoba),
      Entry<VisualSphereViewPixel>(VantuSphereModels::Pixel),
      Entry<VisualSphereViewFootball>(VantuSphereModels::Football),
      Entry<VisualSphereViewMoney>(VantuSphereModels::Money),
      Entry<VisualSphereViewDragon>(VantuSphereModels::Dragon),
      Entry<VisualSphereViewLogo>(VantuSphereModels::Logo),
      Entry<VisualSphereViewFlash>(VantuSphereModels::Flash),
      Entry<VisualSphereViewChristmasGlobe>(VantuSphereModels::ChristmasGlobe),
      Entry<VisualSphereViewBoss>(VantuSphereModels::Boss),
      Entry<VisualSphereViewPlasma>(VantuSphereModels::Plasma),
      Entry<VisualSphereViewCop>(VantuSphereModels::Cop),
      Entry<VisualSphereViewPlanet>(VantuSphereModels::Planet),
      Entry<VisualSphereViewCipcip>(VantuSphereModels::Cipcip),
      Entry<VisualSphereViewCake>(VantuSphereModels::Cake),
      Entry<VisualSphereViewAtom>(VantuSphereModels::Atom),
      Entry<VisualSphereViewEyeball>(VantuSphereModels::Eyeball),
      Entry<VisualSphereViewWreckingBall>(VantuSphereModels::WreckingBall),
      Entry<VisualSphereViewHalloween>(VantuSphereModels::Halloween),
      Entry<VisualSphereViewEarth>(VantuSphereModels::Earth),
      Entry<VisualSphereViewRingsMaster>(VantuSphereModels::RingsMaster),
      Entry<VisualSphereViewEasterBunny>(VantuSphereModels::EasterBunny),
      Entry<VisualSphereViewRoadTrip>(VantuSphereModels::RoadTrip),
      Entry<VisualSphereViewJuly4>(VantuSphereModels::July4),
      Entry<VisualSphereViewMarble>(VantuSphereModels::Marble),
      Entry<VisualSphereViewSoda>(VantuSphereModels::Soda),
      Entry<VisualSphereViewPuffer>(VantuSphereModels::Puffer),
      Entry<VisualSphereViewOreo>(VantuSphereModels::Oreo),
      Entry<VisualSphereViewKnot>(VantuSphereModels::Knot),
      Entry<VisualSphereViewFlower>(VantuSphereModels::Flower),
      Entry<VisualSphereViewChinese>(VantuSphereModels::Chinese),
      Entry<VisualSphereViewDisco>(VantuSphereModels::Disco),
      Entry<VisualSphereViewAstro>(VantuSphereModels::Astro),
      Entry<VisualSphereViewBeachBall>(VantuSphereModels::BeachBall),
      Entry<VisualSphereViewPaperBall>(VantuSphereModels::PaperBall),
      Entry<VisualSphereViewTurkey>(VantuSphereModels::Turkey),
      Entry<VisualSphereViewSocialMedia>(VantuSphereModels::SocialMedia),
  };
}

}  // namespace

// The type is kept as a pointer to the caller's object, not as a copy, so that object must outlive
// the entry. A pointer, unlike a reference member, also lets the setter aim an entry at another
// type.
VantuSphereDetails::VantuSphereDetails(VantuSphereModels model, std::string name,
                                       const engine::ComponentType& viewType)
    : _model(model), _name(std::move(name)), _viewType(&viewType) {}

// A static local is built once, on the first call, even if several threads arrive together. It
// also spares other files' static initialisers from depending on the order in which globals are
// set up. The reference is const, so the entries' setters cannot be used through it.
const std::vector<VantuSphereDetails>& VantuSphereDetails::details() {
  static const std::vector<VantuSphereDetails> table = BuildTable();
  return table;
}

// Cast to int because the random draw works on whole numbers. Calling this builds the table if
// nothing has yet.
int VantuSphereDetails::detailsCount() { return static_cast<int>(details().size()); }

const VantuSphereDetails* VantuSphereDetails::GetDetails(VantuSphereModels model) {
  for (const VantuSphereDetails& entry : details()) {
    // The first match wins. The address points into the static table, so callers must not delete
    // it.
    if (entry.model() == model) return &entry;
  }
  return nullptr;
}

std::string VantuSphereDetails::GetName(VantuSphereModels model) {
  const VantuSphereDetails* entry = GetDetails(model);
  // Returns a copy, and an empty string for a model without an entry, so callers need no null
  // check.
  return entry ? entry->name() : std::string();
}

VantuSphereModels VantuSphereDetails::Debug_GetRandomModel() {
  // The draw is used as an index without a check, so it has to stay below the count: with three
  // entries, 0, 1 and 2 are the valid results.
  const int index = engine::Random::Range(0, detailsCount());
  return details()[static_cast<size_t>(index)].model();
}

}  // namespace game
