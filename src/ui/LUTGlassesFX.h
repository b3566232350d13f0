#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "engine/tween/Sequence.h"

namespace game {

// The 3D glasses of a road trip's colour filter: the frame with its lenses (two materials, frame
// first) and a left and a right rim piece drawn with the frame's material, shown or hidden
// together. The glasses colour their own copies of the materials.
class LUTGlasses : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "LUTGlasses";
  static constexpr std::string_view COLOR = "_Color";

  engine::Ref<engine::MeshRenderer> main;
  engine::Ref<engine::MeshRenderer> rimL;
  engine::Ref<engine::MeshRenderer> rimR;
  std::shared_ptr<engine::Material> materialRims;
  std::shared_ptr<engine::Material> materialLens;
  bool initialized = false;

  LUTGlasses() = default;
  LUTGlasses(const LUTGlasses& other);

  bool isShowingRims() const { return showingRims; }

  void Init();
  void ShowRims(bool state);
  void SetColors(const engine::Color& rims, const engine::Color& lens);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("main", &LUTGlasses::main),
                           engine::Field("rimL", &LUTGlasses::rimL),
                           engine::Field("rimR", &LUTGlasses::rimR));
  }

 private:
  bool showingRims = false;
};

// The colours of one road trip's glasses.
struct GlassesColors {
  engine::Color rims{1, 1, 1, 1};
  engine::Color lens{1, 1, 1, 1};

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("rims", &GlassesColors::rims),
                           engine::Field("lens", &GlassesColors::lens));
  }
};

// Shows a road trip's filter prize as the glasses: placed in front of its camera at a screen
// point, coloured for the road trip, and put on the ball preview or taken off it. The poses
// blend between the off pose the last SetDetails captured and the fixed on pose, so a new
// animation always starts from the off pose.
class LUTGlassesFX : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "LUTGlassesFX";
  // How far in front of the camera the glasses float.
  static constexpr float DISTANCE = 10;
  static constexpr std::string_view FALLBACK_RIMS = "3D78D4FF";
  static constexpr std::string_view FALLBACK_LENS = "FF85008F";
  // On the ball preview, in the glasses' parent's space.
  static constexpr engine::Vector3 POSITION_ON{-0.155f, 0.05f, -0.05f};
  static constexpr engine::Vector3 ANGLES_ON{0, 180, 0};
  static constexpr engine::Vector3 SCALE_ON{1, 1, 1};

  engine::Ref<LUTGlasses> glasses;
  engine::Ref<engine::Camera> theCamera;
  // Entry road trip - 1.
  std::vector<GlassesColors> glassesColors;
  engine::Sequence ani;
  engine::Vector3 glassesPositionOff{0}, glassesAnglesOff{0}, glassesScaleOff{1};
  engine::Vector3 glassesPositionOn{0}, glassesAnglesOn{0}, glassesScaleOn{1};

  LUTGlassesFX() = default;
  LUTGlassesFX(const LUTGlassesFX& other);

  // Places the glasses DISTANCE along the camera's ray through the screen point, turned to the
  // world angles and scaled, takes that as the off pose and colours them.
  void SetDetails(const engine::Vector3& screenPosition, const engine::Vector3& eulerAngles,
                  const engine::Vector3& scale, int roadTrip);
  // A road trip without colours gets the fallback pair.
  void SetColor(int roadTrip);
  void Show(bool showRims);
  void Hide();
  void ShowAniPutOn(float duration);
  // Ends with the rims hidden.
  void ShowAniPutOff(float duration);
  void StopAni();
  void SetTransitionPosition(float value);
  void SetTransitionRotation(float value);
  void SetTransitionScale(float value);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("glasses", &LUTGlassesFX::glasses),
                           engine::Field("theCamera", &LUTGlassesFX::theCamera),
                           engine::Field("glassesColors", &LUTGlassesFX::glassesColors));
  }

 private:
  void StartAni(float duration, bool on);
};

}  // namespace game
