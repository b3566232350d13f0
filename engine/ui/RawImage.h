#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/math/Rect.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;

// A texture (a render texture's too, through its AsTexture handle) over the rectangle, showing
// the part uvRect selects (in 0..1 texture units; beyond repeats when the texture wraps).
class RawImage : public Graphic {
 public:
  static constexpr std::string_view TYPE_NAME = "RawImage";

  const std::shared_ptr<Texture2D>& GetTexture() const { return texture; }
  void SetTexture(std::shared_ptr<Texture2D> value);
  void SetTexture(const RenderTexture& target);
  const Rect& GetUvRect() const { return uvRect; }
  void SetUvRect(const Rect& value);

  // The texture's pixel size.
  void SetNativeSize();
  std::shared_ptr<Texture2D> MainTexture() const override;

  static constexpr auto Fields() {
    return std::tuple_cat(Graphic::Fields(), std::make_tuple(Field("texture", &RawImage::texture)));
  }

 protected:
  void OnPopulateMesh(VertexHelper& vertices) override;

 private:
  std::shared_ptr<Texture2D> texture;
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
