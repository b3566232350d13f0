#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A scroll view: dragging or the wheel moves the content rectangle inside the viewport. Past the
// content's edge an elastic view stretches with growing resistance and springs back after the
// release; a clamped view stops at the edge; an unrestricted one never stops. Released with speed,
// the content glides on and slows down (inertia). Positions are the content's anchored position,
// so the content should be a direct child of the viewport.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  static constexpr std::string_view TYPE_NAME = "ScrollRect";

  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  // The visible window; this object's rectangle when unset.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the spring-back takes, roughly.
  float elasticity = 0.1f;
  bool inertia = true;
  // Fraction of the speed kept after one second of gliding.
  float decelerationRate = 0.135f;
  // Canvas units per wheel step.
  float scrollSensitivity = 1;
  // The normalized position, whenever the content moved or either rectangle changed.
  UiEvent<Vector2> onValueChanged;

  // Content units per second.
  Vector2 GetVelocity() const { return velocity; }
  void SetVelocity(const Vector2& value) { velocity = value; }
  void StopMovement() { velocity = Vector2(0, 0); }
  bool IsDragging() const { return dragging; }

  // 0 shows the content's left (bottom) edge, 1 its right (top) edge; content that fits in the
  // viewport reads 0.
  Vector2 GetNormalizedPosition();
  void SetNormalizedPosition(const Vector2& value);
  float GetHorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);
  float GetVerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);

  void OnEnable() override;
  void OnDisable() override;
  // Springs back and glides on unscaled time, after the frame's drags.
  void LateUpdate() override;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  static constexpr auto Fields() {
    return std::make_tuple(
        Field("content", &ScrollRect::content), Field("viewport", &ScrollRect::viewport),
        Field("horizontal", &ScrollRect::horizontal), Field("vertical", &ScrollRect::vertical),
        Field("movementType", &ScrollRect::movementType),
        Field("elasticity", &ScrollRect::elasticity), Field("inertia", &ScrollRect::inertia),
        Field("decelerationRate", &ScrollRect::decelerationRate),
        Field("scrollSensitivity", &ScrollRect::scrollSensitivity));
  }

 private:
  struct Box {
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    Vector2 Size() const { return max - min; }
    bool operator==(const Box&) const = default;
  };

  RectTransform* ViewRect() const;
  bool AxisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }
  void UpdateBounds();
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  float GetNormalized(int axis);
  void SetNormalized(float value, int axis);
  void UpdatePrevData();
  static float RubberDelta(float overStretching, float viewSize);

  Vector2 velocity{0, 0};
  bool dragging = false;
  bool scrolling = false;
  Vector2 pointerStartLocalCursor{0, 0};
  Vector2 contentStartPosition{0, 0};
  Box viewBounds;
  Box contentBounds;
  Box prevViewBounds;
  Box prevContentBounds;
  Vector2 prevPosition{0, 0};
  bool hasPrevData = false;
};

}  // namespace engine
