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
class Mesh;
}

namespace game {

// A progress bar drawn by the "Materials/UIAngledProgress" material from per-vertex channels:
//   uv1      rectangle size
//   uv2      fill fraction, fill alpha
//   tangent  background colour: rgb times k, alpha
//   normal   fill colour rgb times k
// (k as for UIAngledImage). The vertex colour is left as generated. An animation or the layout
// writes fillValue directly; the bar notices the change at its next frame, clamps it to 0..1 and
// rebuilds.
class UIAngledProgress : public engine::Image, public engine::IMeshModifier {
 public:
  static constexpr std::string_view TYPE_NAME = "UIAngledProgress";
  static constexpr std::string_view MATERIAL_PATH = "Materials/UIAngledProgress";

  // The fill last applied; -1 makes the first frame apply whatever is set.
  float prevFillValue = -1;
  float fillValue = 0.3f;
  engine::Color backgroundColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color fillColor{0, 1, 1, 1};
  std::shared_ptr<engine::Material> theMaterial;

  void Awake() override;
  void Update() override;

  void Init();
  void Refresh();
  // The bar has no tint of its own: its colours are the two fields.
  void SetColor(const engine::Color& color);

  void ModifyMesh(engine::VertexHelper& vertices) override;
  [[noreturn]] void ModifyMesh(engine::Mesh& mesh);

  // The parameters as material properties, on a copy of the material made at the first call.
  void WriteMaterialProperties();

  static constexpr auto Fields() {
    return std::tuple_cat(
        engine::Image::Fields(),
        std::make_tuple(engine::Field("fillValue", &UIAngledProgress::fillValue),
                        engine::Field("backgroundColor", &UIAngledProgress::backgroundColor),
                        engine::Field("fillColor", &UIAngledProgress::fillColor),
                        engine::Field("theMaterial", &UIAngledProgress::theMaterial)));
  }

 private:
  const UIAngledProgress* materialCopiedFor = nullptr;
};

}  // namespace game
