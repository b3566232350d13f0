#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// A sprite (or plain colour without one) drawn in the rectangle:
//  Simple  stretched over the rectangle (or fitted inside it with preserveAspect);
//  Sliced  the sprite's border kept at its pixel size / (pixelsPerUnit x multiplier), the
//          centre stretched (fillCenter off leaves it out);
//  Tiled   the sprite's centre repeated at that size from the lower-left corner, partial tiles
//          cut; a border is kept at the corners and repeated along the edges;
//  Filled  only `fillAmount` of the picture, growing from `fillOrigin` horizontally, vertically
//          or as a wedge about a corner (90), an edge midpoint (180) or the centre (360),
//          clockwise or not.
// A sliced image whose sprite has no border draws as Simple; without a sprite the image is a
// plain quad of its colour.
class Image : public Graphic, public ILayoutElement {
 public:
  static constexpr std::string_view TYPE_NAME = "Image";

  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4
  };
  // fillOrigin values by method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value);
  // Shown instead of the sprite while set.
  const std::shared_ptr<Sprite>& GetOverrideSprite() const { return overrideSprite; }
  void SetOverrideSprite(std::shared_ptr<Sprite> value);
  // The sprite drawn: the override when set.
  const std::shared_ptr<Sprite>& ActiveSprite() const;

  Type GetType() const { return type; }
  void SetType(Type value);
  bool GetPreserveAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool value);
  bool GetFillCenter() const { return fillCenter; }
  void SetFillCenter(bool value);
  FillMethod GetFillMethod() const { return fillMethod; }
  void SetFillMethod(FillMethod value);
  // Clamped to 0..1.
  float GetFillAmount() const { return fillAmount; }
  void SetFillAmount(float value);
  bool GetFillClockwise() const { return fillClockwise; }
  void SetFillClockwise(bool value);
  int GetFillOrigin() const { return fillOrigin; }
  void SetFillOrigin(int value);
  float GetPixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
  // Kept above a tiny positive value so borders never divide by zero.
  void SetPixelsPerUnitMultiplier(float value);

  // Sprite pixels per canvas unit: the sprite's pixelsPerUnit over the canvas's
  // referencePixelsPerUnit, times the multiplier.
  float GetPixelsPerUnit() const;
  // Sizes the rectangle to the sprite's pixel size / pixels per unit.
  void SetNativeSize();

  std::shared_ptr<Texture2D> MainTexture() const override;

  // The sprite's size in canvas units (0 without one).
  float PreferredWidth() const override;
  float PreferredHeight() const override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        Graphic::Fields(),
        std::make_tuple(
            Field("sprite", &Image::sprite), Field("imageType", &Image::type),
            Field("preserveAspect", &Image::preserveAspect),
            Field("fillCenter", &Image::fillCenter), Field("fillMethod", &Image::fillMethod),
            Field("fillAmount", &Image::fillAmount), Field("fillClockwise", &Image::fillClockwise),
            Field("fillOrigin", &Image::fillOrigin),
            Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)));
  }

 protected:
  void OnPopulateMesh(VertexHelper& vertices) override;

 private:
  void GenerateSimple(VertexHelper& vertices, const Rect& rect) const;
  void GenerateSliced(VertexHelper& vertices, const Rect& rect) const;
  void GenerateTiled(VertexHelper& vertices, const Rect& rect) const;
  void GenerateFilled(VertexHelper& vertices, const Rect& rect) const;
  // The drawing rectangle after preserveAspect.
  Rect DrawingRect() const;
  // The sprite's rectangle as uv (xMin, yMin, xMax, yMax) of its texture; full without a sprite.
  Vector4 OuterUv() const;

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> overrideSprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  bool fillClockwise = true;
  int fillOrigin = 0;
  float pixelsPerUnitMultiplier = 1;
};

}  // namespace engine
