#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/resources/Material.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"

namespace engine {
class Graphic;
class Mesh;
}  // namespace engine

namespace game {

// A flat bar whose ends are cut diagonally, drawn by the "Materials/UIAngledImage" material. The
// toolkit generates the image's vertices as usual; this element then writes its parameters into
// channels of every vertex (the shader reads no uniforms of ours, so one material serves every
// bar and they all batch together):
//   colour   the generated colour times backgroundColor, rounded halves to even
//   uv1      rectangle size
//   uv2      cut extents, left and right
//   tangent  cut directions, left and right (0 when the cut slashes right, else 1), times k
// where k undoes the renderer's scaling of normal and tangent by the element's scale within its
// canvas (ChannelScale).
class UIAngledImage : public engine::Image, public engine::IMeshModifier {
 public:
  static constexpr std::string_view TYPE_NAME = "UIAngledImage";
  static constexpr std::string_view MATERIAL_PATH = "Materials/UIAngledImage";

  engine::Color backgroundColor{1, 1, 1, 1};
  float cutSizeLeft = 0;
  float cutSizeRight = 0;
  // A corner-to-corner cut: the cut size becomes the rectangle's height at every rebuild.
  bool cutFromCornerLeft = true;
  bool cutFromCornerRight = true;
  bool cutLeftSlashRight = true;
  bool cutRightSlashRight = true;
  // Loaded once when the layout sets none.
  std::shared_ptr<engine::Material> theMaterial;

  // The x world scale of the canvas holding the graphic over the graphic's own: what the
  // per-vertex elements multiply into normal and tangent. 1 without a canvas, 0 for an element
  // scaled to nothing (it draws nothing either).
  static float ChannelScale(const engine::Graphic& graphic);
  // A byte channel times a 0..1 factor, clamped, rounded halves to even.
  static uint8_t MultiplyChannel(uint8_t channel, float factor);

  void Awake() override;
  void Start() override;

  // Takes the material when the layout set none: the shared one when the resource is a
  // material, else the toolkit's default.
  void Init();
  void Refresh();
  void SetColor(const engine::Color& color);

  void ModifyMesh(engine::VertexHelper& vertices) override;
  // The toolkit only rebuilds through vertex lists; a whole mesh is a caller's mistake.
  [[noreturn]] void ModifyMesh(engine::Mesh& mesh);

  // The same parameters as material properties instead of vertex channels, on a copy of the
  // material made at the first call (the shared material's shader reads vertex channels only).
  void WriteMaterialProperties();

  static constexpr auto Fields() {
    return std::tuple_cat(
        engine::Image::Fields(),
        std::make_tuple(engine::Field("backgroundColor", &UIAngledImage::backgroundColor),
                        engine::Field("cutSizeLeft", &UIAngledImage::cutSizeLeft),
                        engine::Field("cutSizeRight", &UIAngledImage::cutSizeRight),
                        engine::Field("cutFromCornerLeft", &UIAngledImage::cutFromCornerLeft),
                        engine::Field("cutFromCornerRight", &UIAngledImage::cutFromCornerRight),
                        engine::Field("cutLeftSlashRight", &UIAngledImage::cutLeftSlashRight),
                        engine::Field("cutRightSlashRight", &UIAngledImage::cutRightSlashRight),
                        engine::Field("theMaterial", &UIAngledImage::theMaterial)));
  }

 private:
  // Which element made the copy: an instantiated clone of this one copies again.
  const UIAngledImage* materialCopiedFor = nullptr;
};

}  // namespace game
