/*
 * Builds a sample scene that shows the engine's UI widgets side by side and returns it as one
 * picture. Render sets up the systems, then a world with a ball and a floating name tag, then a
 * screen canvas with counters, buttons, bars, fields and a scrolling list, and last an
 * immediate-mode developer panel. Small helpers create, place and decorate the objects, placing
 * them relative to a parent that must already exist. Render then runs three frames, moving the
 * list after the first, and finds that list by its object names, so those names matter.
 */
#include "app/tools/ui_gallery/UiGallery.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ToyLook.h"
#include "engine/primitives/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color INK(0.10f, 0.12f, 0.22f, 1);
const Color PANEL(0.97f, 0.96f, 0.93f, 1);
const Color GREEN(0.30f, 0.78f, 0.40f, 1);
const Color BLUE(0.25f, 0.55f, 0.95f, 1);
const Color GOLD(1.0f, 0.78f, 0.20f, 1);
const Color RED(0.93f, 0.32f, 0.36f, 1);
const Color TRACK(0.84f, 0.84f, 0.86f, 1);

// A rectangle with its pivot at its centre, placed by its centre within the parent's anchors.
RectTransform* Place(GameObject* go, GameObject* parent, Vector2 anchor, Vector2 centre,
                     Vector2 size) {
  // Passing false keeps the object's local values instead of preserving its world position, so the
  // rectangle takes the parent's scale.
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  // A component added earlier may already have brought a RectTransform, so an existing one is
  // reused.
  auto* rect = go->GetComponent<RectTransform>();
  if (!rect) rect = go->AddComponent<RectTransform>();
  // With both anchors on one point the size delta is the real size and the position is the
  // distance from that point to the centre. A counter at {190, -90} from the top left, sized 300 x
  // 100, covers x 40 to 340 and 40 to 140 below the top.
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(centre);
  rect->SetSizeDelta(size);
  return rect;
}

// Stretched over the parent, inset by `inset` on every side.
RectTransform* Fill(GameObject* go, GameObject* parent, float inset = 0) {
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* rect = go->GetComponent<RectTransform>();
  if (!rect) rect = go->AddComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  // With stretched anchors the size delta is the difference from the parent's size, so an inset on
  // both sides counts twice: inset 6 in an 860 x 56 track leaves 848 x 44.
  rect->SetSizeDelta({-2 * inset, -2 * inset});
  return rect;
}

// The sprite is looked up by name in the default atlas and tinted, so one shape serves many
// colours. Panels and pills use the Sliced type, which keeps their corners in shape when they are
// stretched.
Image* Sprite(GameObject* go, const char* sprite, const Color& color,
              Image::Type type = Image::Type::Simple) {
  auto* image = go->AddComponent<Image>();
  image->SetSprite(engine::SpriteAtlas::Default().Get(sprite));
  image->SetType(type);
  image->SetColor(color);
  return image;
}

Label* Text(GameObject* go, const std::string& text, int size, const Color& color,
            TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false) {
  auto* label = go->AddComponent<Label>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  return label;
}

GameObject* Object(const std::string& name) { return GameObject::Create(name); }

// A pill with an icon and an amount, for the currencies across the top.
void Counter(GameObject* parent, float x, const char* icon, const Color& tint,
             const std::string& amount) {
  GameObject* pill = Object(std::string("Counter ") + icon);
  Place(pill, parent, {0, 1}, {x, -90}, {300, 100});
  Sprite(pill, "pill", Color(0, 0, 0, 0.35f), Image::Type::Sliced);
  GameObject* picture = Object("Icon");
  // The icon covers 8 to 92 units from the pill's left edge and the amount's box starts at 90, so
  // a larger icon needs the amount moved as well.
  Place(picture, pill, {0, 0.5f}, {50, 0}, {84, 84});
  Sprite(picture, icon, tint);
  GameObject* value = Object("Amount");
  Place(value, pill, {0.5f, 0.5f}, {40, 0}, {200, 90});
  Text(value, amount, 54, Color::WHITE, TextAnchor::MiddleLeft, true);
}

// The centre is measured from the middle of the parent's top edge. The button is returned so that
// a caller can go on to change it, as BuildScreen does to disable one.
engine::Button* MakeButton(GameObject* parent, Vector2 centre, const std::string& caption,
                           const Color& color, const char* icon = nullptr) {
  GameObject* go = Object("Button " + caption);
  Place(go, parent, {0.5f, 1}, centre, {280, 120});
  Sprite(go, "panel", color, Image::Type::Sliced);
  auto* button = go->AddComponent<engine::Button>();
  GameObject* text = Object("Caption");
  // Room on the left for the icon.
  Fill(text, go)->SetOffsetMin({icon ? 80.0f : 0.0f, 0});
  Label* label = Text(text, caption, 48, Color::WHITE, TextAnchor::MiddleCenter, true);
  // The caption covers the button, so it is taken out of pointer hits and they reach the button's
  // own image.
  label->raycastTarget = false;
  label->GetGameObject()->AddComponent<engine::Outline>()->SetEffectColor(Color(0, 0, 0, 0.35f));
  if (icon) {
    GameObject* mark = Object("Icon");
    Place(mark, go, {0, 0.5f}, {62, 0}, {64, 64});
    Sprite(mark, icon, Color::WHITE);
  }
  return button;
}

// A horizontal bar filled to `amount` with its caption above it.
void FillBar(GameObject* parent, float y, const std::string& caption, float amount,
             const Color& color) {
  // y is the bar's centre. The caption's centre is 62 higher, which leaves 9 units between the 56
  // high bar and the 50 high caption. Bars 120 apart, like the two in BuildScreen, leave 5 units
  // between one bar and the next caption.
  GameObject* title = Object("Caption " + caption);
  Place(title, parent, {0.5f, 1}, {0, y + 62}, {860, 50});
  Text(title, caption, 40, INK, TextAnchor::MiddleLeft);
  GameObject* track = Object("Bar " + caption);
  Place(track, parent, {0.5f, 1}, {0, y}, {860, 56});
  Sprite(track, "pill", TRACK, Image::Type::Sliced);
  GameObject* fill = Object("Fill");
  Fill(fill, track, 6);
  // The rectangle keeps its full width and only the drawn share changes: an amount of 0.65 shows
  // about 551 of the 848 units.
  Image* bar = Sprite(fill, "white", color, Image::Type::Filled);
  bar->SetFillMethod(Image::FillMethod::Horizontal);
  bar->SetFillAmount(amount);
}

void BuildWorld() {
  GameObject* eye = Object("Main Camera");
  eye->SetTag(engine::Camera::MAIN_CAMERA_TAG.data());
  eye->GetTransform()->SetPosition(Vector3(0, 0, -10));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Color(0.16f, 0.20f, 0.36f, 1);

  GameObject* sun = Object("Sun");
  sun->GetTransform()->SetEulerAngles(Vector3(40, -30, 0));
  sun->AddComponent<engine::Light>()->shadows = engine::LightShadows::None;

  GameObject* ball = Object("Ball");
  ball->GetTransform()->SetPosition(Vector3(0, 3.1f, 0));
  ball->GetTransform()->SetLocalScale(Vector3(1.8f));
  engine::ToyLookOptions look;
  look.color = Color(0.98f, 0.55f, 0.20f, 1);
  // The look is applied to the shared sphere and the result is stored as a new mesh for this ball,
  // carrying the colour with it.
  auto mesh = std::make_shared<engine::Mesh>(engine::ToyLook::Apply(
      *engine::Primitives::GetSharedMesh(engine::PrimitiveType::Sphere), look));
  ball->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  ball->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
      {std::make_shared<engine::Material>("Standard")});

  // The name floats above the ball in the world, facing the camera.
  GameObject* tag = Object("Name Canvas");
  auto* world = tag->AddComponent<engine::Canvas>();
  world->renderMode = engine::RenderMode::WorldSpace;
  world->worldCamera = camera;
  // The RectTransform is fetched without a check, which relies on the Canvas added above having
  // brought one; keep this after that line.
  tag->GetComponent<RectTransform>()->SetSizeDelta({320, 80});
  tag->GetTransform()->SetPosition(Vector3(0, 4.45f, 0));
  // Canvas units are far too large for the world, so they are scaled down: 320 x 80 becomes 1.92 x
  // 0.48 world units, and the plate spans heights 4.21 to 4.69.
  tag->GetTransform()->SetLocalScale(Vector3(0.006f));
  GameObject* plate = Object("Plate");
  Fill(plate, tag);
  Sprite(plate, "pill", Color(0, 0, 0, 0.55f), Image::Type::Sliced);
  GameObject* name = Object("Name");
  Fill(name, plate);
  Text(name, "PLAYER ONE", 40, Color::WHITE, TextAnchor::MiddleCenter, true);
}

void BuildScreen() {
  GameObject* events = Object("EventSystem");
  events->AddComponent<engine::EventSystem>();

  // The names "Canvas", "Panel" and "World List" form the path by which Render finds the list;
  // renaming one of them leaves the list unscrolled.
  GameObject* root = Object("Canvas");
  root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  // All positions and sizes below are in units of this 1080 x 1920 layout, not in screen pixels.
  scaler->referenceResolution = Vector2(1080, 1920);
  scaler->matchWidthOrHeight = 0.5f;
  root->AddComponent<engine::GraphicRaycaster>();

  // The pills are 300 wide and 340 apart, so there are 40 units between them and at the left edge.
  Counter(root, 190, "coin", GOLD, "1,250");
  Counter(root, 530, "ticket", Color(0.55f, 0.85f, 1, 1), "3");
  Counter(root, 870, "heart", RED, "5");

  GameObject* panel = Object("Panel");
  // Anchored to the bottom edge, the panel covers heights 80 to 1320 and leaves the upper 600
  // units to the counters and the ball behind the canvas.
  Place(panel, root, {0.5f, 0}, {0, 700}, {980, 1240});
  Sprite(panel, "panel", PANEL, Image::Type::Sliced);

  GameObject* title = Object("Title");
  // From here on the panel's children are anchored to its top centre, so a more negative y is
  // further down.
  Place(title, panel, {0.5f, 1}, {0, -80}, {900, 100});
  // The markup changes the style within one label: 60% of size 72 makes "of 40" about 43 units
  // high.
  Text(title, "Level <color=#E8533B>12</color> <size=60%>of 40</size>", 72, INK,
       TextAnchor::MiddleCenter, true);

  MakeButton(panel, {-310, -220}, "PLAY", GREEN, "play");
  MakeButton(panel, {0, -220}, "SHOP", BLUE);
  MakeButton(panel, {310, -220}, "VIP", GREEN, "lock")->SetInteractable(false);

  FillBar(panel, -390, "Level progress  65%", 0.65f, GREEN);
  FillBar(panel, -510, "Season pass  30%", 0.30f, GOLD);

  // The chest timer: a ring filling clockwise from the top.
  GameObject* ring = Object("Timer Ring");
  Place(ring, panel, {0.5f, 1}, {-330, -700}, {200, 200});
  Sprite(ring, "ring", TRACK);
  GameObject* arc = Object("Timer Fill");
  // No inset, so the coloured arc lies exactly over the grey ring, which is the same sprite.
  Fill(arc, ring);
  Image* fill = Sprite(arc, "ring", BLUE, Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Radial360);
  // The origin is passed as a plain number whose meaning depends on the fill method, hence the
  // cast from the Radial360 origins.
  fill->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
  // 0.4 of the circle is an arc of 144 degrees.
  fill->SetFillAmount(0.4f);
  GameObject* time = Object("Timer Text");
  Fill(time, ring);
  Text(time, "2:45", 48, INK, TextAnchor::MiddleCenter, true);

  // The player name field: masked from markup, limited to 15 characters.
  GameObject* fieldObject = Object("Name Field");
  Place(fieldObject, panel, {0.5f, 1}, {130, -640}, {580, 100});
  Sprite(fieldObject, "panel_outline", INK, Image::Type::Sliced);
  auto* field = fieldObject->AddComponent<engine::InputField>();
  GameObject* entered = Object("Text");
  Fill(entered, fieldObject, 24);
  field->textComponent = Text(entered, "", 44, INK, TextAnchor::MiddleLeft);
  // The limit and the text component are set before the text, which has 26 characters and so
  // exceeds the limit.
  field->characterLimit = 15;
  field->SetText("Ball Master of the Spheres");

  GameObject* sliderObject = Object("Volume");
  Place(sliderObject, panel, {0.5f, 1}, {130, -760}, {580, 40});
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  GameObject* back = Object("Track");
  Fill(back, sliderObject, 8);
  Sprite(back, "pill", TRACK, Image::Type::Sliced);
  GameObject* area = Object("Fill Area");
  // The same inset as the track, so the fill and the handle move within the visible bar.
  Fill(area, sliderObject, 8);
  GameObject* bar = Object("Fill");
  Fill(bar, area);
  Sprite(bar, "pill", BLUE, Image::Type::Sliced);
  GameObject* knob = Object("Handle");
  Place(knob, area, {0, 0.5f}, {0, 0}, {60, 0});
  Sprite(knob, "circle", Color::WHITE);
  knob->AddComponent<engine::Outline>()->SetEffectColor(Color(0, 0, 0, 0.3f));
  // The slider moves the fill and the handle through these two references, so they are assigned
  // before the value is set.
  slider->fillRect = bar->GetComponent<RectTransform>();
  slider->handleRect = knob->GetComponent<RectTransform>();
  slider->SetValue(0.7f);

  GameObject* toggleObject = Object("Sound Toggle");
  Place(toggleObject, panel, {0.5f, 1}, {-330, -880}, {90, 90});
  Sprite(toggleObject, "panel_small", TRACK, Image::Type::Sliced);
  auto* toggle = toggleObject->AddComponent<engine::Toggle>();
  GameObject* check = Object("Check");
  Fill(check, toggleObject, 12);
  // The tick is the graphic that the toggle shows for its on state, so it is linked before the
  // state is set.
  toggle->graphic = Sprite(check, "check", GREEN);
  // Sets the starting state without raising a change event.
  toggle->SetIsOnWithoutNotify(true);
  GameObject* toggleText = Object("Sound Label");
  Place(toggleText, panel, {0.5f, 1}, {-150, -880}, {260, 90});
  Text(toggleText, "Sound", 44, INK, TextAnchor::MiddleLeft);

  // The list of worlds in a masked view, scrolled part of the way down.
  GameObject* view = Object("World List");
  Place(view, panel, {0.5f, 1}, {200, -1020}, {520, 330});
  Sprite(view, "panel_small", Color(0.90f, 0.90f, 0.93f, 1), Image::Type::Sliced);
  // Clips the rows to the view: the content is 920 units high and the view only 330.
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = Object("Content");
  content->GetTransform()->SetParent(view->GetTransform(), false);
  auto* contentRect = content->AddComponent<RectTransform>();
  // Stretched across the view's width and fixed to its top edge; with the pivot at the top as
  // well, extra height goes downwards.
  contentRect->SetAnchorMin({0, 1});
  contentRect->SetAnchorMax({1, 1});
  contentRect->SetPivot({0.5f, 1});
  // Ten rows of 80 with 10 between them and 10 above end at 900, which leaves 20 units free below
  // the last one.
  contentRect->SetSizeDelta({0, 10 * 90 + 20});
  auto* rows = content->AddComponent<engine::VerticalLayoutGroup>();
  rows->padding.left = rows->padding.right = rows->padding.top = 10;
  rows->spacing = 10;
  // Without this the spare height would be shared out among the rows instead of leaving them at
  // their preferred 80.
  rows->childForceExpandHeight = false;
  rows->childControlHeight = true;
  rows->childControlWidth = true;
  scroll->content = contentRect;
  // The row loop and the content height above both use a literal 10, so a name added or removed
  // here means changing those too.
  const char* worlds[] = {"Meadow", "Desert",  "Glacier", "Volcano",   "Jungle",
                          "Canyon", "Harbour", "Orbit",   "Neon City", "Cloud Top"};
  for (int i = 0; i < 10; ++i) {
    GameObject* row = Object(std::string("Row ") + worlds[i]);
    row->GetTransform()->SetParent(content->GetTransform(), false);
    row->AddComponent<RectTransform>()->SetSizeDelta({0, 80});
    Sprite(row, "panel_small", i % 2 ? Color::WHITE : Color(0.96f, 0.97f, 1, 1),
           Image::Type::Sliced);
    // The layout group controls the row heights, so it is this preferred height, not the size
    // delta, that it goes by.
    row->AddComponent<engine::LayoutElement>()->preferredHeight = 80;
    GameObject* star = Object("Star");
    Place(star, row, {0, 0.5f}, {50, 0}, {56, 56});
    // The first six worlds get a filled star and the other four an outline.
    Sprite(star, i < 6 ? "star" : "star_outline", GOLD);
    GameObject* caption = Object("Name");
    Place(caption, row, {0, 0.5f}, {260, 0}, {320, 70});
    Text(caption, std::to_string(i + 1) + ". " + worlds[i], 40, INK, TextAnchor::MiddleLeft);
  }
  GameObject* note = Object("Ring Caption");
  Place(note, panel, {0.5f, 1}, {-330, -1060}, {300, 140});
  Text(note, "Chest opens\nsoon", 38, INK, TextAnchor::MiddleCenter);
}

// The developer overlay's panel, in screen pixels from the top-left corner.
class DeveloperPanel : public engine::GuiBehaviour {
 public:
  // The panel is described afresh on each call and keeps no widgets between calls, so anything
  // that must last, such as the toggle's state, has to be a member.
  void OnGUI() override {
    using engine::Gui;
    using engine::Rect;
    engine::GuiStyle title;
    title.fontSize = 18;
    title.fontStyle = engine::FontStyle::Bold;
    title.alignment = TextAnchor::UpperCenter;
    title.textColor = Color::WHITE;
    title.normalBackground = Color(0.05f, 0.05f, 0.08f, 0.85f);
    title.padding = 8;
    // The rectangles are x, y, width and height. The box covers x 480 to 705, and the controls
    // start 12 pixels in and are 200 wide; nothing ties them to the box, so move them together.
    Gui::Box(Rect(480, 150, 225, 190), "Developer", title);
    Gui::Button(Rect(492, 185, 200, 34), "Skip level");
    // The toggle takes the current state and returns the new one; without storing it back a click
    // would be lost.
    godMode = Gui::Toggle(Rect(492, 228, 200, 30), godMode, "God mode");
    engine::GuiStyle small;
    small.fontSize = 14;
    small.textColor = Color(0.7f, 0.95f, 0.7f, 1);
    // Fixed text, not a measurement, so the picture does not depend on how fast the machine is.
    Gui::Label(Rect(492, 266, 200, 24), "Frame 16.7 ms (60 fps)", small);
    Gui::Label(Rect(492, 290, 200, 24), "Level 12  seed 7", small);
  }

 private:
  bool godMode = true;
};

}  // namespace

// The objects stay in the scene after the picture is taken, so a second call on the same engine
// would add a second set of them.
std::shared_ptr<engine::Texture2D> UiGallery::Render(engine::Engine& engine) {
  auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
  // The overlay system is set up before any frame runs, so that the developer panel is drawn from
  // the first one.
  engine.GetOrAddSystem<engine::GuiOverlay>();
  BuildWorld();
  BuildScreen();
  Object("Developer Panel")->AddComponent<DeveloperPanel>();
  // The first frame lays out and bakes the overlay's fonts; the list scrolls once its content
  // has its size; the last frame is the picture.
  engine.RunFrame();
  // If the path does not match, the scroll is skipped without an error and the picture is still
  // taken.
  if (auto* list = GameObject::Find("Canvas/Panel/World List")) {
    // The value is a share of the 590 units that do not fit the view, which is why the content
    // must already have its height.
    list->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.6f);
  }
  engine.RunFrame();
  engine.RunFrame();
  return render.ReadScreen();
}
