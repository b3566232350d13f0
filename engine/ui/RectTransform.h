#pragma once

#include <array>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine {

// The layout rectangle of an interface object: anchors (fractions of the parent rectangle),
// pivot (fraction of its own rectangle), anchored position (pivot offset from the anchor point)
// and size delta (size minus the anchors' span). It drives the x and y of its Transform's local
// position; rotation, scale and z stay the Transform's. An object without a parent rectangle
// measures itself against an empty parent at its Transform's origin.
//
// A move made directly on the Transform (a tween, game code) is taken into the anchored position
// on the next read or layout, so both ways of moving an element agree.
class RectTransform : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "RectTransform";

  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  Vector2 GetAnchorMin() const { return anchorMin; }
  void SetAnchorMin(const Vector2& value);
  Vector2 GetAnchorMax() const { return anchorMax; }
  void SetAnchorMax(const Vector2& value);
  Vector2 GetPivot() const { return pivot; }
  // Keeps the anchored position, so the rectangle moves around the new pivot.
  void SetPivot(const Vector2& value);
  Vector2 GetAnchoredPosition() const;
  void SetAnchoredPosition(const Vector2& value);
  Vector2 GetSizeDelta() const { return sizeDelta; }
  void SetSizeDelta(const Vector2& value);
  // Lower-left and upper-right corners relative to the anchors' corners.
  Vector2 GetOffsetMin() const;
  void SetOffsetMin(const Vector2& value);
  Vector2 GetOffsetMax() const;
  void SetOffsetMax(const Vector2& value);

  // In local space: the pivot is the origin.
  Rect GetRect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge, `inset` from it, `size` long along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // Null for a root rectangle.
  RectTransform* GetParentRectTransform() const;
  // Writes the local x and y of the Transform from the current parent rectangle, then does the
  // same for the rectangles below. Called by the setters (the whole subtree: an inactive element
  // shows where its parent's last change put it) and by the canvas update, which leaves out
  // inactive subtrees.
  void ApplyLayout();
  void ApplyActiveLayout();

  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;
  ~RectTransform() override;
  void OnEnable() override;
  void OnDisable() override;

  static constexpr auto Fields() {
    return std::make_tuple(Field("anchorMin", &RectTransform::anchorMin),
                           Field("anchorMax", &RectTransform::anchorMax),
                           Field("anchoredPosition", &RectTransform::anchoredPosition),
                           Field("sizeDelta", &RectTransform::sizeDelta),
                           Field("pivot", &RectTransform::pivot));
  }

 private:
  // Folds a move made on the Transform since the last layout into the anchored position.
  void AdoptTransformMove() const;
  Vector2 ParentSize() const;
  Vector2 ParentPivotOffset() const;  // the parent rectangle's lower left, from its pivot
  void ApplyLocalPosition();
  void ApplyLayoutWithin(const Rect& parentRect, bool activeOnly);
  // Every change of a field is a change for the interface passes.
  void Changed();
  void WriteLocalPosition(const Vector2& target);

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  mutable Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  Vector2 pivot{0.5f, 0.5f};
  mutable Vector2 appliedPosition{0, 0};  // the local x, y last written to the Transform
  mutable bool applied = false;
};

}  // namespace engine
