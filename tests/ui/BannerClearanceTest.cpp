// With the banner shown, every screen and window the previews show keeps its controls clear of
// it: the main canvas lays its children out above the banner's band, and gives the band back
// when the banner hides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"
#include "tests/ui/UiRegistryFixture.h"

namespace game {
namespace {

// Shows a banner through the ad service, then measures UI rectangles in screen pixels and compares
// them with the banner's own rectangle. One test walks the previews by name at two screen sizes
// and reports each control that overlaps the band; the other follows the lower edge of the main
// canvas before, during and after a banner. Both set the screen size before the banner is asked
// for, because Banner() works from the current size, and both run frames after a change so that
// the layout can catch up before it is measured.
class BannerClearanceTest : public testing::SettledRegistryTest {
 protected:
  engine::AdMediation& Ads() { return engine::PlatformServices::Get().Ads(); }

  void ShowBanner() {
    Ads().Initialize();
    Ads().LoadBanner(engine::BannerSize::Adaptive, engine::BannerPosition::Bottom, "Home");
    ui.Seconds(1.5);
  }

  engine::Rect Banner() {
    const auto rect = Ads().ShownBannerRect(static_cast<float>(engine::Screen::Width()),
                                            static_cast<float>(engine::Screen::Height()));
    // Without a shown banner this is a default rectangle, so the tests assert a positive height
    // before they rely on it.
    return rect.value_or(engine::Rect());
  }

  // The rectangle on the screen, in pixels from the lower left.
  engine::Rect OnScreen(const engine::RectTransform& rect) const {
    const engine::Camera* camera = registry->canvasMain->EventCamera();
    const auto corners = rect.GetWorldCorners();
    engine::Vector2 low(1e9f, 1e9f);
    engine::Vector2 high(-1e9f, -1e9f);
    // Without an event camera the corners are taken as screen pixels already. The minimum and
    // maximum over the corners give an upright box even for a rotated rectangle: corners from (10,
    // 20) to (110, 70) give x 10, y 20, width 100 and height 50.
    for (const engine::Vector3& corner : corners) {
      const engine::Vector3 p = camera ? camera->WorldToScreenPoint(corner) : corner;
      low = glm::min(low, engine::Vector2(p));
      high = glm::max(high, engine::Vector2(p));
    }
    return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
  }

  static std::string PathOf(const engine::Transform* transform) {
    std::string path = transform->GetGameObject()->GetName();
    // Walks up to the root, putting each parent in front, since a bare name may repeat across
    // screens.
    for (const engine::Transform* up = transform->GetParent(); up; up = up->GetParent()) {
      path = up->GetGameObject()->GetName() + "/" + path;
    }
    return path;
  }

  // Every usable control on screen that meets the rectangle.
  std::vector<std::string> ControlsMeeting(const engine::Rect& band) const {
    std::vector<std::string> found;
    for (engine::Selectable* control :
         registry->GetGameObject()->GetComponentsInChildren<engine::Selectable>()) {
      if (!control->IsActiveAndEnabled() || !control->IsInteractable()) continue;
      const auto* rect = control->GetGameObject()->GetComponent<engine::RectTransform>();
      if (!rect) continue;
      const engine::Rect screen = OnScreen(*rect);
      if (screen.width <= 0 || screen.height <= 0) continue;
      if (screen.Overlaps(band)) found.push_back(PathOf(control->GetTransform()));
    }
    return found;
  }
};

TEST_F(BannerClearanceTest, NoControlOfAnyPreviewMeetsTheBanner) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{540, 960}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    ShowBanner();
    const engine::Rect banner = Banner();
    ASSERT_GT(banner.height, 0);
    for (const std::string& name : UIScreenPreviews::Names()) {
      ASSERT_TRUE(UIScreenPreviews::Show(name, shared)) << name;
      ui.Seconds(2.5);
      // These failures are not fatal, so the loop goes on and one run can list several controls
      // and previews.
      for (const std::string& control : ControlsMeeting(banner)) {
        ADD_FAILURE() << name << ": " << control << " meets the banner";
      }
      // The preview is taken down at once so that its controls are not counted again under the
      // next name.
      if (UIItem* element = registry->ElementOf("screen" + name)) element->Hide(true);
      ui.Frames(2);
    }
    Ads().HideBanner();
    ui.Frames(2);
  }
}

TEST_F(BannerClearanceTest, TheMainCanvasGivesTheBandBackWhenTheBannerHides) {
  engine::Screen::SetSize(1280, 720);
  ui.Frames(2);
  const engine::Rect full = OnScreen(*registry->canvasMainRT);
  EXPECT_NEAR(full.y, 0, 0.5f);
  ShowBanner();
  const engine::Rect banner = Banner();
  ASSERT_GT(banner.height, 0);
  ui.Frames(2);
  const engine::Rect clear = OnScreen(*registry->canvasMainRT);
  EXPECT_NEAR(clear.y, banner.YMax(), 0.5f);
  // The top stays at 720, so the canvas gets shorter and does not just slide up.
  EXPECT_NEAR(clear.YMax(), 720, 0.5f);
  Ads().HideBanner();
  ui.Frames(2);
  EXPECT_NEAR(OnScreen(*registry->canvasMainRT).y, 0, 0.5f);
}

}  // namespace
}  // namespace game
