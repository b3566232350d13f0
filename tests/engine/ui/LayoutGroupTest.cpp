/*
 * Checks where the horizontal, vertical and grid layout groups put their children, and how a
 * content size fitter resizes the group itself. Tests attach a group component to one shared 300 x
 * 200 rectangle, add children, force a layout pass and compare corner coordinates with values
 * worked out by hand. Changed settings are followed by another forced pass before positions are
 * read, because the expected numbers describe the finished layout. Heights count upwards from the
 * group's lower edge, so a first row at the top has the largest y.
 */
#include <vector>

#include "UiCoreTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::testing {
namespace {

// The group starts without a layout component; a test adds the one it needs. GoogleTest builds a
// new fixture for each test, so settings do not carry over.
class LayoutGroupTest : public UiCoreTestScene {
 protected:
  LayoutGroupTest() {
    canvas = MakeCanvas();
    group = MakeRect("Group", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 200});
    // Places the canvas over the screen: world units are then canvas units from its corner.
    Canvas::ForceUpdateCanvases();
  }

  // Lower-left and upper-right corners on the canvas (the group's lower-left corner is 0, 0).
  static Vector4 Bounds(RectTransform* rect) {
    // Corner 0 is the lower left and corner 2 the upper right, so z and w of the result are the
    // right and top edges, not a width and height.
    auto corners = rect->GetWorldCorners();
    return Vector4(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }

  // The centred anchors and zero position are just a starting point that the layout overwrites.
  // The size matters on an axis the group does not control; on a controlled axis it is replaced.
  RectTransform* Child(const char* name, Vector2 size) {
    return MakeRect(name, group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  }

  Canvas* canvas = nullptr;
  RectTransform* group = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalPlacesChildrenInARow) {
  auto* layout = group->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->padding = RectOffset{10, 10, 20, 20};
  layout->spacing = 5;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  RectTransform* a = Child("A", {50, 40});
  RectTransform* b = Child("B", {70, 30});
  // Both extra children are 1000 wide, so counting either one would push the preferred width far
  // beyond the 145 expected below.
  RectTransform* hidden = Child("Hidden", {1000, 10});
  hidden->GetGameObject()->SetActive(false);
  RectTransform* ignored = Child("Ignored", {1000, 10});
  ignored->GetGameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  // Upper left alignment: from the top-left corner inside the padding.
  EXPECT_EQ(Bounds(a), Vector4(10, 140, 60, 180));
  // B starts at 10 + 50 + 5 = 65. Its top is 200 - 20 = 180, level with A, and its lower height
  // leaves its bottom at 150.
  EXPECT_EQ(Bounds(b), Vector4(65, 150, 135, 180));
  EXPECT_FLOAT_EQ(layout->PreferredWidth(), 10 + 50 + 5 + 70 + 10);
  EXPECT_FLOAT_EQ(layout->PreferredHeight(), 20 + 40 + 20);

  layout->childAlignment = TextAnchor::MiddleCenter;
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  // 125 units of content centred in 280: starts at 10 + 77.5.
  EXPECT_EQ(Bounds(a), Vector4(87.5f, 80, 137.5f, 120));
  // Children are centred vertically one by one: the padded area runs from 20 to 180 with its
  // middle at 100, so B, 30 high, spans 85 to 115.
  EXPECT_EQ(Bounds(b), Vector4(142.5f, 85, 212.5f, 115));
}

TEST_F(LayoutGroupTest, ControlledChildrenShareTheSurplusByFlexibleSize) {
  auto* layout = group->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = true;
  RectTransform* fixed = Child("Fixed", {1, 1});
  auto* fixedSize = fixed->GetGameObject()->AddComponent<LayoutElement>();
  fixedSize->preferredWidth = 60;
  RectTransform* stretchy = Child("Stretchy", {1, 1});
  auto* stretchySize = stretchy->GetGameObject()->AddComponent<LayoutElement>();
  stretchySize->minWidth = 20;
  // With no flexible width on the other child, this one takes the whole surplus: 300 - 60 - 20 =
  // 220 on top of its minimum 20 gives 240, from 60 to 300.
  stretchySize->flexibleWidth = 1;
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  EXPECT_EQ(Bounds(fixed), Vector4(0, 0, 60, 200));
  EXPECT_EQ(Bounds(stretchy), Vector4(60, 0, 300, 200));

  // Too narrow for the preferred sizes: between minimum and preferred.
  group->SetSizeDelta({50, 200});
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  // Minimums 0 + 20, preferred 60 + 20: 50 is half way, so 30 + 20.
  EXPECT_NEAR(Bounds(fixed).z, 30, 1e-4f);
  EXPECT_NEAR(Bounds(stretchy).z, 50, 1e-4f);
}

TEST_F(LayoutGroupTest, VerticalWithAFitterGrowsWithItsItems) {
  group->SetPivot({0, 1});
  // With the pivot at the top, the anchored position names the top edge, so it has to be 200 for
  // the group to cover the same area as before.
  group->SetAnchoredPosition({0, 200});
  auto* layout = group->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->childControlHeight = true;
  layout->childControlWidth = true;
  layout->childForceExpandHeight = false;
  auto* fitter = group->GetGameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 4; ++i) {
    RectTransform* row = Child("Row", {10, 10});
    row->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 30;
    rows.push_back(row);
  }
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(group->GetRect().height, 4 * 30 + 3 * 10);
  // The top stays put (pivot at the top); rows run downwards full width.
  EXPECT_EQ(Bounds(rows[0]), Vector4(0, 170, 300, 200));
  // A row and its gap take 40, so the fourth row's top is 200 - 3 * 40 = 80. Its bottom, 50, is
  // also the bottom of the 150-high group.
  EXPECT_EQ(Bounds(rows[3]), Vector4(0, 50, 300, 80));
}

TEST_F(LayoutGroupTest, CounterGrowsWithItsLabelOnAnImmediateRebuild) {
  auto* row = group->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childControlWidth = true;
  row->childForceExpandWidth = false;
  group->GetGameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  RectTransform* icon = Child("Icon", {40, 40});
  icon->GetGameObject()->AddComponent<LayoutElement>()->preferredWidth = 40;
  RectTransform* text = Child("Count", {10, 40});
  auto* label = text->GetGameObject()->AddComponent<Label>();
  label->SetFontSize(30);
  label->SetText("+12");
  Canvas::ForceUpdateCanvases();
  // Kept as a number because the group is resized once the text changes.
  const float narrow = group->GetRect().width;
  EXPECT_NEAR(narrow, 40 + 8 + label->PreferredWidth(), 1e-3f);

  label->SetText("+12345");
  // No canvas update comes between the new text and this call, so the rebuild alone must pick up
  // the label's new preferred width and resize both label and group.
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  EXPECT_NEAR(text->GetRect().width, label->PreferredWidth(), 1e-3f);
  EXPECT_NEAR(group->GetRect().width, 40 + 8 + label->PreferredWidth(), 1e-3f);
  EXPECT_GT(group->GetRect().width, narrow + 40);
  // The label follows the icon, and its glyphs stay inside it when drawn.
  EXPECT_NEAR(Bounds(text).x, 48, 1e-3f);
  Canvas::ForceUpdateCanvases();
  const Rect area = text->GetRect();
  for (const UiVertex& v : label->GetMesh().Vertices()) {
    EXPECT_GE(v.position.x, area.XMin() - 2);
    EXPECT_LE(v.position.x, area.XMax() + 2);
  }
  // Six characters with four vertices apiece. The exact count also keeps the loop above from
  // passing on an empty mesh.
  EXPECT_EQ(label->GetMesh().CurrentVertCount(), 6 * 4);
}

TEST_F(LayoutGroupTest, GridWithFixedColumns) {
  // The fourth child tells the fill orders apart. Columns start at x = 5, 55 and 105, and the two
  // rows span y = 165 to 195 and 125 to 155. Filling along rows puts it first in the second line:
  // at x = 5 from the left, at 105 from the right, and in the upper row when filling starts at the
  // bottom. Filling down columns of two puts it second in the middle column, at x = 55.
  struct Case {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    Vector4 fourth;  // bounds of the fourth child
  };
  // Cells 40 x 30, 10 apart, three columns, five children from the top-left inside padding 5.
  const Case cases[] = {
      {GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::StartAxis::Horizontal,
       {5, 125, 45, 155}},
      {GridLayoutGroup::Corner::UpperRight,
       GridLayoutGroup::StartAxis::Horizontal,
       {105, 125, 145, 155}},
      {GridLayoutGroup::Corner::LowerLeft,
       GridLayoutGroup::StartAxis::Horizontal,
       {5, 165, 45, 195}},
      {GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::StartAxis::Vertical,
       {55, 125, 95, 155}},
  };
  auto* grid = group->GetGameObject()->AddComponent<GridLayoutGroup>();
  grid->padding = RectOffset{5, 5, 5, 5};
  grid->cellSize = {40, 30};
  grid->spacing = {10, 10};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Child("Cell", {1, 1}));
  for (const Case& c : cases) {
    // The trace number holds the corner in the tens and the axis in the units, so a failure names
    // its case.
    SCOPED_TRACE(static_cast<int>(c.corner) * 10 + static_cast<int>(c.axis));
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_EQ(Bounds(cells[3]), c.fourth);
    EXPECT_EQ(cells[0]->GetRect().Size(), Vector2(40, 30));
  }
  EXPECT_FLOAT_EQ(grid->PreferredWidth(), 5 + 3 * 40 + 2 * 10 + 5);
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 5 + 2 * 30 + 10 + 5);

  // Flexible: as many columns as the 290 inner units hold (five), so the fifth child ends the
  // first row and only one row is asked for.
  grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
  grid->startAxis = GridLayoutGroup::StartAxis::Horizontal;
  grid->constraint = GridLayoutGroup::Constraint::Flexible;
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  // The fifth column starts at 5 + 4 * (40 + 10) = 205.
  EXPECT_EQ(Bounds(cells[4]), Vector4(205, 165, 245, 195));
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 5 + 30 + 5);
  // Cells of no size all fit in one row, however many there are.
  grid->cellSize = {0, 0};
  grid->spacing = {0, 0};
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 5 + 5);
  // With neither size nor spacing, the cell collapses to the point at the upper left inside the
  // padding, 5 from the left and 200 - 5 = 195 up.
  EXPECT_EQ(Bounds(cells[4]), Vector4(5, 195, 5, 195));
}

}  // namespace
}  // namespace engine::testing
