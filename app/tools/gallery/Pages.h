#pragma once

// The gallery's pages, one row each: what the tool draws and what its test compares.

#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/resources/Texture2D.h"

namespace vantu {

struct GalleryPage {
  std::string_view name;     // the tool's page argument
  std::string_view picture;  // the committed picture, docs/<picture>.png
  int width;
  int height;
  std::shared_ptr<engine::Texture2D> (*render)(engine::Engine& engine);
};

// In the order the usage lists them; none when no page has that name.
const GalleryPage* FindGalleryPage(std::string_view name);
const GalleryPage* GalleryPagesBegin();
const GalleryPage* GalleryPagesEnd();

}  // namespace vantu
