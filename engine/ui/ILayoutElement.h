#pragma once

namespace engine {

// Sizes a component offers layout groups. Negative means "no opinion". The Calculate calls come
// first, children before parents, so a group can sum its children's answers.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return 0; }
  virtual float PreferredWidth() const { return 0; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return 0; }
  virtual float PreferredHeight() const { return 0; }
  virtual float FlexibleHeight() const { return -1; }
  // When several elements on one object answer, the highest priority wins per value.
  virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
