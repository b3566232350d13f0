#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace vantu {

// The pieces the interface sheets are laid out with.

// A rectangle with its pivot at its centre, placed by its centre within the parent's anchor, on
// the given layer.
engine::RectTransform* Place(const std::string& name, engine::Component* parent,
                             engine::Vector2 anchor, engine::Vector2 centre, engine::Vector2 size,
                             int layer = 0);
// A tinted picture that lets touches through.
engine::Image* Picture(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                       const engine::Color& color);
engine::Image* AtlasPicture(engine::RectTransform* rect, const char* name,
                            const engine::Color& color);
// A label in the interface's caption style.
engine::Label* Caption(engine::RectTransform* rect, const std::string& text, int size);

}  // namespace vantu
