/*
 * Holds the gallery's page table and the ways into it: a begin and end pair for walking the rows
 * and a search by name. Each row ties a name to a picture, a size and the function that draws it.
 */
#include "app/tools/gallery/Pages.h"

#include <iterator>

#include "app/tools/gallery/BallsPage.h"
#include "app/tools/gallery/ObstaclesPage.h"
#include "app/tools/gallery/UiElementsPage.h"
#include "app/tools/gallery/UiWidgetsPage.h"
#include "app/tools/gallery/WorldsPage.h"

namespace vantu {
namespace {

const GalleryPage PAGES[] = {
    {"balls", "skins", BallsPage::WIDTH, BallsPage::HEIGHT, &BallsPage::Render},
    {"obstacles", "obstacle-skins", ObstaclesPage::WIDTH, ObstaclesPage::HEIGHT,
     &ObstaclesPage::Render},
    {"worlds", "worlds", WorldsPage::WIDTH, WorldsPage::HEIGHT, &WorldsPage::Render},
    {"ui-elements", "ui-elements", UiElementsPage::WIDTH, UiElementsPage::HEIGHT,
     &UiElementsPage::Render},
    {"ui-widgets", "ui-widgets", UiWidgetsPage::WIDTH, UiWidgetsPage::HEIGHT,
     &UiWidgetsPage::Render},
};

}  // namespace

const GalleryPage* GalleryPagesBegin() { return std::begin(PAGES); }
const GalleryPage* GalleryPagesEnd() { return std::end(PAGES); }

// Matches the whole name, case included. The returned pointer leads into the static table, so the
// caller does not free it.
const GalleryPage* FindGalleryPage(std::string_view name) {
  for (const GalleryPage& page : PAGES) {
    if (page.name == name) return &page;
  }
  return nullptr;
}

}  // namespace vantu
