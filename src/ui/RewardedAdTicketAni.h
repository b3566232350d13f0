#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/tween/Sequence.h"

namespace game {

// The 3D skip ticket that flies out of the skip-ticket counter when a ticket is spent: from the
// counter's screen point to the screen's upper middle, torn in two on the way ("snap"), then
// faded and switched off. Its own camera draws it; flight positions lie on the z = 0 plane.
class RewardedAdTicketAni : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "RewardedAdTicketAni";
  static constexpr std::string_view SNAP_PARAMETER = "snap";
  static constexpr std::string_view COLOR_PROPERTY = "_Color";
  // Where the flight ends, as shares of the screen's width and height.
  static constexpr float END_SCREEN_X = 0.5f;
  static constexpr float END_SCREEN_Y = 0.85f;
  static constexpr float START_ROLL = -62;
  static constexpr float END_ROLL = -360;
  static constexpr float START_SCALE = 0.04f;
  static constexpr float END_SCALE = 0.15f;
  static constexpr float FLIGHT_SECONDS = 0.5f;
  static constexpr float REST_SECONDS = 1;
  static constexpr float SNAP_AT = 0.6f;
  static constexpr float FADE_AT = 0.9f;
  static constexpr float FADE_SECONDS = 0.3f;

  engine::Ref<engine::Camera> theCamera;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> ticket;
  engine::Ref<engine::Renderer> ticketL;
  engine::Ref<engine::Renderer> ticketR;
  engine::Ref<engine::Renderer> ticketSnap;
  engine::Vector3 fromScreenPosition{0, 0, 0};
  std::vector<std::shared_ptr<engine::Material>> materials;
  engine::Color ticketMainColor{1, 1, 1, 1};
  engine::Sequence tweenShow;
  bool initialized = false;
  engine::Vector3 startPosition{0, 0, 0};
  engine::Vector3 startEulerAngles{0, 0, 0};
  engine::Vector3 startScale{1, 1, 1};
  engine::Vector3 finalPosition{0, 0, 0};
  engine::Vector3 finalEulerAngles{0, 0, 0};
  engine::Vector3 finalScale{1, 1, 1};

  // Once: the halves share the left half's own material and the snapped ticket keeps its own,
  // so one alpha reaches every part.
  void Init();
  void SetFromScreenPosition(const engine::Vector3& screenPoint);
  // Where the ray of theCamera through the screen point meets the z = 0 plane; the origin when
  // it misses.
  engine::Vector3 ConvertOnScreenPosition(const engine::Vector3& screenPoint) const;
  // The whole flight: 1.5 s, then everything off.
  void Show();
  void SetActive(bool state);
  void SetSnap(bool state);
  void SetAlpha(float value);
  // Between the flight's ends, value clamped to 0..1.
  void SetPosition(float value);
  void SetEulerAngles(float value);
  void SetScale(float value);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("theCamera", &RewardedAdTicketAni::theCamera),
                           engine::Field("animator", &RewardedAdTicketAni::animator),
                           engine::Field("ticket", &RewardedAdTicketAni::ticket),
                           engine::Field("ticketL", &RewardedAdTicketAni::ticketL),
                           engine::Field("ticketR", &RewardedAdTicketAni::ticketR),
                           engine::Field("ticketSnap", &RewardedAdTicketAni::ticketSnap));
  }

 private:
  engine::Transform* TicketTransform() const;
};

}  // namespace game
