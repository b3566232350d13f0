/*
 * Builds a single canvas page of small interface pieces in mid-motion, steps the engine through a
 * fixed run of frames and reads back the screen. Render sets up shared state first: the random
 * seed, component registration, lighting, the interface camera and the canvas. The section
 * functions then hang their pieces on the canvas by distance from its top left corner, while the
 * 3D pieces stand outside it. Pieces wired by hand are mostly built on an inactive object, given
 * their fields, then activated and told what to show. Nothing moves until Render's loop runs the
 * frames, so how far each motion has got depends on the frame count.
 */
#include "app/tools/gallery/UiWidgetsPage.h"

#include <string>
#include <vector>

#include "app/tools/gallery/SheetParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectComponents.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/foundation/Layers.h"
#include "src/ui/CheckmarkMask.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/EnvironmentSprites.h"
#include "src/ui/LUTGlassesFX.h"
#include "src/ui/RewardedAdTicket.h"
#include "src/ui/RewardedAdTicketAni.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/StarsDisplay.h"
#include "src/ui/UIStyle.h"
#include "src/ui/UiComponents.h"
#include "src/ui/widgets/LoadingDots.h"
#include "src/ui/widgets/PageDotsDisplay.h"
#include "src/ui/widgets/SideButtonProgress.h"
#include "src/ui/widgets/TabbedWindow.h"

namespace vantu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using game::UIStyle;

const Color BACKDROP(0.13f, 0.17f, 0.32f, 1);
const Color PANEL(0.20f, 0.25f, 0.45f, 1);
const Color GOLD(1.0f, 0.78f, 0.20f, 1);
const Color RING(0.35f, 0.9f, 0.45f, 1);
// The band of the 3D pieces, as a share of the page's height from its bottom.
constexpr float GLASSES_HEIGHT = 0.385f;

// On the layer the page's interface camera draws.
RectTransform* UiPlace(const std::string& name, engine::Component* parent, Vector2 anchor,
                       Vector2 centre, Vector2 size) {
  return vantu::Place(name, parent, anchor, centre, size, game::Layers::UI);
}

// From the top of the page: x from the left edge, y down from the top.
RectTransform* AtTop(const std::string& name, engine::Component* parent, Vector2 at, Vector2 size) {
  return UiPlace(name, parent, {0, 1}, {at.x, -at.y}, size);
}

// The box is centred on x 540 and 1000 wide, so it runs from 40 to 1040 of the 1080 reference
// width. With the text aligned left, every heading starts at x 40.
void Heading(engine::Component* page, float y, const std::string& text) {
  engine::Label* label =
      Caption(AtTop("Heading " + text, page, {540, y}, {1000, 44}), text, UIStyle::SMALL_SIZE);
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
}

// Gives null when the template does not load, and every caller tests for that, so a missing prefab
// leaves a gap on the page and the rest is still drawn. A null parent puts the copy at the scene's
// root, outside the canvas.
GameObject* Instance(const char* path, engine::Component* parent) {
  GameObject* prototype = engine::Resources::LoadTemplate(path);
  if (!prototype) return nullptr;
  return engine::Instantiate(prototype, parent ? parent->GetTransform() : nullptr, false);
}

// Both rows come from the same prefab and differ only in position and in the call that fills them.
// The anchors are moved to the top left corner first, so the position that follows is measured as
// AtTop measures it: {250, -130} is 250 from the left edge and 130 below the top.
void StarsSection(engine::Component* page) {
  Heading(page, 40, "Key stars: one popping in, and a row at 1.5");
  if (GameObject* keys = Instance("Prefabs/UI/DisplayKeys", page)) {
    auto* rect = keys->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetAnchoredPosition({250, -130});
    keys->SetActive(true);
    keys->GetComponent<game::StarsDisplay>()->ShowAnimated(0, 3, 0.3f, 0.25f);
  }
  if (GameObject* keys = Instance("Prefabs/UI/DisplayKeys", page)) {
    auto* rect = keys->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetAnchoredPosition({620, -130});
    keys->SetActive(true);
    keys->GetComponent<game::StarsDisplay>()->ShowStars(1.5f);
  }
}

// Wires two hand-built widgets, each on an object that is switched off until its component has its
// images. Anything the component does on activation then finds its fields filled. The calls that
// start the motion come after activation.
void RingAndBadge(engine::Component* page) {
  Heading(page, 210, "Side ring growing, skip-ticket badge");
  RectTransform* button = AtTop("Worlds Button", page, {150, 320}, {150, 150});
  AtlasPicture(button, "circle", PANEL);
  AtlasPicture(UiPlace("Globe", button, {0.5f, 0.5f}, {0, 0}, {90, 90}), "globe", Color::WHITE);
  GameObject* object = button->GetGameObject();
  object->SetActive(false);
  auto* ring = object->AddComponent<game::SideButtonProgress>();
  // Makes one ring picture, 180 across around the 150 button, so it stands out 15 units on each
  // side. Both rings share the size, the radial fill and the bottom origin, so their arcs start
  // from the same point and can be read as one ring in two colours.
  auto ringImage = [&](const char* name, const Color& color) {
    Image* image =
        AtlasPicture(UiPlace(name, button, {0.5f, 0.5f}, {0, 0}, {180, 180}), "ring", color);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(static_cast<int>(Image::Origin360::Bottom));
    return image;
  };
  ring->imageProgress1 = ringImage("Ring", RING);
  ring->imageProgress2 = ringImage("Ring Added", GOLD);
  object->SetActive(true);
  ring->SetFill(0.8f, 0.3f, 0.9f, 0);

  // A rewarded button with its badge popping in.
  RectTransform* pill = AtTop("Rewarded Button", page, {560, 320}, {380, 120});
  UIStyle::Pill(*pill->GetGameObject()->AddComponent<Image>(), UIStyle::ANGLED_PRIMARY);
  Caption(UiPlace("Caption", pill, {0.5f, 0.5f}, {-20, 0}, {300, 80}), "SKIP LEVEL",
          UIStyle::BUTTON_SIZE);
  // Anchored to the pill's top right corner, with its centre 10 left of and 5 below it. At 90 by
  // 60 the badge therefore sticks out 35 units to the right and 25 above.
  RectTransform* badge = UiPlace("Badge", pill, {1, 1}, {-10, -5}, {90, 60});
  badge->GetGameObject()->SetActive(false);
  Image* ticket = AtlasPicture(badge, "ticket", Color(1, 0.45f, 0.75f, 1));
  auto* ticketBadge = badge->GetGameObject()->AddComponent<game::RewardedAdTicket>();
  ticketBadge->ticketImage = ticket;
  badge->GetGameObject()->SetActive(true);
  ticketBadge->StartShowAnimation(0.2f);
}

// Builds three widgets whose parts must be in place before they wake. The tab window and the page
// dots are handed their parts as lists, while the loading dots are only made as children of their
// object.
void TabsAndDots(engine::Component* page) {
  Heading(page, 430, "Tabs, loading dots, page dots");
  RectTransform* window = AtTop("Tabs", page, {540, 560}, {900, 140});
  AtlasPicture(window, "white", Color(0, 0, 0, 0.2f));
  GameObject* object = window->GetGameObject();
  object->SetActive(false);
  auto* tabs = object->AddComponent<game::TabbedWindow>();
  const char* names[] = {"COMMON", "RARE", "EPIC"};
  for (int i = 0; i < 3; ++i) {
    // Each tab is 300 wide, so three fill the 900 of the window exactly. All of them are placed on
    // the window's top left corner here; this loop gives them no horizontal spread.
    RectTransform* rect = UiPlace(names[i], window, {0, 1}, {0, 0}, {300, 90});
    // With the pivot on the same corner as the anchor, position {0, 0} puts the tab's own top left
    // corner on the window's, instead of its centre.
    rect->SetPivot({0, 1});
    auto* tab = rect->GetGameObject()->AddComponent<game::TabButton>();
    // The index has to equal the tab's place in tabButtons, which holds because the tabs are
    // appended in loop order. The link runs both ways: the tab points to its window and the window
    // lists the tab.
    tab->index = i;
    tab->tabbedWindow = tabs;
    tab->button = rect->GetGameObject()->AddComponent<engine::Button>();
    tab->imageBg = AtlasPicture(rect, "panel_small", Color::WHITE);
    tab->imageBg->SetType(Image::Type::Sliced);
    tab->colorSelectedImageBg = UIStyle::ANGLED_DEFAULT;
    tab->colorNotSelectedImageBg = PANEL;
    tab->label = Caption(UiPlace("Label", rect, {0.5f, 0.5f}, {0, 0}, {280, 70}), names[i], 32);
    tab->colorNotSelectedLabel = Color(0.75f, 0.78f, 0.88f, 1);
    tabs->tabButtons.emplace_back(tab);
  }
  // Counting from 0, this is the middle tab, RARE. It is set while the window is still inactive,
  // so the selection is known when the window wakes.
  tabs->currentSelection = 1;
  object->SetActive(true);

  RectTransform* dots = AtTop("Loading Dots", page, {270, 690}, {200, 50});
  dots->GetGameObject()->SetActive(false);
  // The dots sit at -60, 0 and 60 around the centre. They are made before LoadingDots is added and
  // before the object is activated, because the component is given no list of them.
  for (int i = 0; i < 3; ++i) {
    AtlasPicture(UiPlace("Dot", dots, {0.5f, 0.5f}, {-60.0f + 60 * i, 0}, {30, 30}), "circle",
                 Color::WHITE);
  }
  auto* loading = dots->GetGameObject()->AddComponent<game::LoadingDots>();
  loading->interval = 0.25f;
  dots->GetGameObject()->SetActive(true);

  RectTransform* pages = AtTop("Page Dots", page, {760, 690}, {300, 50});
  pages->GetGameObject()->SetActive(false);
  auto* pageDots = pages->GetGameObject()->AddComponent<game::PageDotsDisplay>();
  // Five dots, 50 apart, run from -100 to 100, so the row is centred on its parent. The order of
  // the list is the order from left to right.
  for (int i = 0; i < 5; ++i) {
    pageDots->pageDots.emplace_back(
        AtlasPicture(UiPlace("Page", pages, {0.5f, 0.5f}, {-100.0f + 50 * i, 0}, {28, 28}),
                     "circle", Color::WHITE));
  }
  pages->GetGameObject()->SetActive(true);
  pageDots->SetPageIndex(2);
}

// Sets a coin stream going between two pictures on the page and builds a check mark from eight
// corner points. The counter and the chest are made first, since the stream needs both as its
// ends.
void StreamAndCheck(engine::Component* page) {
  Heading(page, 770, "Coins flying to their counter, a check mark half drawn");
  RectTransform* counter = AtTop("Coins Counter", page, {820, 860}, {300, 100});
  UIStyle::Pill(*counter->GetGameObject()->AddComponent<Image>(), Color(0, 0, 0, 0.35f));
  // Made before the amount so that it is the counter's first child. The stream's target below is
  // fetched with GetChild(0), so anything inserted ahead of the icon would become the place the
  // coins fly to.
  AtlasPicture(UiPlace("Icon", counter, {0, 0.5f}, {50, 0}, {84, 84}), "coin", GOLD);
  Caption(UiPlace("Amount", counter, {0.5f, 0.5f}, {40, 0}, {190, 80}), "1 250", 44);
  RectTransform* chest = AtTop("Reward", page, {150, 1010}, {130, 130});
  AtlasPicture(chest, "chest", GOLD);
  if (GameObject* stream = Instance("Prefabs/UI/CoinParticlesBig", page)) {
    auto* coins = stream->GetComponent<game::CoinParticles>();
    coins->source = chest;
    coins->target = counter->GetGameObject()
                        ->GetTransform()
                        ->GetChild(0)
                        ->GetGameObject()
                        ->GetComponent<RectTransform>();
    // From where the layout puts the chest.
    engine::Canvas::ForceUpdateCanvases();
    coins->Show(20);
  }

  RectTransform* tick = AtTop("Check Mark", page, {960, 1010}, {160, 160});
  AtlasPicture(tick, "circle", PANEL);
  auto* mask = UiPlace("Mask", tick, {0.5f, 0.5f}, {0, 0}, {160, 160})
                   ->GetGameObject()
                   ->AddComponent<game::CheckmarkMask>();
  // The short stroke down to the corner, then the long one up to the right, each 24 units
  // thick and growing from its start edge; the first reaches past the corner to fill the joint.
  const Vector2 start(-48, 8), corner(-14, -26), end(52, 40);
  // The strokes meet at a right angle: the first runs along (34, -34), the second along (66, 66).
  // The points must stay distinct, as a zero-length stroke cannot be normalised.
  const Vector2 along1 = glm::normalize(corner - start);
  // The direction turned a quarter anticlockwise and scaled to half the thickness, here about
  // (8.5, 8.5). Adding it gives one long edge of the stroke and subtracting it the other, 24
  // apart.
  const Vector2 across1 = Vector2(-along1.y, along1.x) * 12.0f;
  // Goes past the corner by half the thickness, to about (-5.5, -34.5). That is exactly the outer
  // corner of the second stroke, corner - across2, so the joint closes without a notch. This match
  // depends on the right angle.
  const Vector2 reach = corner + along1 * 12.0f;
  // At the start the right-hand points equal the left-hand ones, so the shape has no length, only
  // its starting edge. Only the right-hand points differ at the end, so the stroke grows away from
  // that edge without shifting it.
  mask->StartTL = mask->EndTL = mask->StartTR = start + across1;
  mask->StartBL = mask->EndBL = mask->StartBR = start - across1;
  mask->EndTR = reach + across1;
  mask->EndBR = reach - across1;
  const Vector2 along2 = glm::normalize(end - corner);
  const Vector2 across2 = Vector2(-along2.y, along2.x) * 12.0f;
  // The same scheme for the long stroke, with its points numbered around the outline: P1 and P4
  // are the fixed edge at the corner, P2 and P3 the edge that travels to the tip.
  mask->StartP1 = mask->EndP1 = mask->StartP2 = corner + across2;
  mask->StartP4 = mask->EndP4 = mask->StartP3 = corner - across2;
  mask->EndP2 = end + across2;
  mask->EndP3 = end - across2;
  mask->animationPercent = 0.75f;
}

void PicturesSection(engine::Component* page) {
  // The gap between these two headings is kept for the 3D pieces. Their height of 0.385 of the
  // page is about 739 of 1920 units from the bottom, or 1181 from the top, which falls between
  // 1100 and 1290. Moving either heading means checking GLASSES_HEIGHT too.
  Heading(page, 1100, "The 3D skip ticket flying off, the filter glasses");
  Heading(page, 1290, "The generated icons");
  const char* icons[] = {"gear",         "bag",          "trophy", "crown", "medal",
                         "hand",         "glasses",      "globe",  "wheel", "gift",
                         "chest",        "speaker",      "note",   "clock", "social_chat",
                         "social_share", "social_camera"};
  // Nine icons to a row, 118 apart, with rows 110 apart. Icon 8 sits at x 1014, its right edge at
  // 1059, and icon 9 starts the second row at x 70, y 1480. The bound must match the length of the
  // list.
  for (int i = 0; i < 17; ++i) {
    const float x = 70.0f + static_cast<float>(i % 9) * 118;
    const float y = 1370.0f + static_cast<float>(i / 9) * 110;
    AtlasPicture(AtTop(icons[i], page, {x, y}, {90, 90}), icons[i], Color::WHITE);
  }
  Heading(page, 1560, "Ball icons in the table's order, world previews");
  // Placed at the scene's root and activated ahead of the static sprite lookups below.
  GameObject* tables = Instance("Prefabs/UI/InterfaceSprites", nullptr);
  if (tables) tables->SetActive(true);
  const auto& order = game::SphereSprites::spheresSpritesProgression();
  // Shows the first ten entries, so the order table must hold at least that many. The last ball is
  // centred at x 1010 and ends at 1060, inside the page.
  for (int i = 0; i < 10; ++i) {
    Picture(AtTop("Ball Icon", page, {65.0f + 105 * i, 1640}, {100, 100}),
            game::SphereSprites::GetSprite(order[static_cast<size_t>(i)]), Color::WHITE);
  }
  // World numbers start at 1, hence the id - 1 in the position. Pictures 200 wide at steps of 211
  // leave 11 units between neighbours.
  for (int id = 1; id <= 5; ++id) {
    Picture(AtTop("World " + std::to_string(id), page, {118.0f + 211 * (id - 1), 1800}, {200, 125}),
            game::EnvironmentSprites::GetSprite(id), Color::WHITE);
  }
}

// The 3D pieces have their own cameras, drawn over the canvas.
void ThreeDimensionalPieces(engine::Engine& engine) {
  // Lights the 3D pieces without shadows and becomes the scene's sun. This must run after Render
  // has reset the render settings, or the reset would undo it.
  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles(Vector3(40, 160, 0));
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.9f;
  light->shadows = engine::LightShadows::None;
  engine::RenderSettings::sun = light;

  if (GameObject* glasses = Instance("Prefabs/UI/LUTGlassesFX", nullptr)) {
    auto* fx = glasses->GetComponent<game::LUTGlassesFX>();
    fx->Show(true);
    // Screen pixels of the drawn page, from its lower left.
    fx->SetDetails(Vector3(0.27f * UiWidgetsPage::WIDTH, GLASSES_HEIGHT * UiWidgetsPage::HEIGHT, 0),
                   Vector3(12, 205, 0), Vector3(2.3f), 2);
  }
  (void)engine;
}

}  // namespace

// Every preparation here has to precede the frame loop, which is the only place where time passes.
// The result is whatever ReadScreen gives after the last frame, null included.
std::shared_ptr<engine::Texture2D> UiWidgetsPage::Render(engine::Engine& engine) {
  auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
  // Seeded before any piece is built, so that whatever draws from the global generator repeats
  // from run to run.
  engine::Random::InitState(0);
  // Layer names and component types are registered before StarsSection loads the first prefab, so
  // that the loader knows the components the prefabs carry.
  game::Layers::RegisterNames();
  engine::UiCoreComponents::Register();
  engine::UiEventComponents::Register();
  engine::UiTextComponents::Register();
  engine::EffectComponents::Register();
  engine::Resources::RegisterComponent<engine::Camera>();
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  game::UiComponents::Register();
  // The reset comes first, then the page's own fog and ambient light, and later the sun, so that
  // none of them is wiped.
  engine::RenderSettings::Reset();
  engine::RenderSettings::fog = false;
  engine::RenderSettings::ambientLight = Color(0.6f, 0.62f, 0.68f, 1);

  // The interface camera: the canvas lies on its view, and the coin stream's particles fly in
  // the world in front of it.
  GameObject* eye = GameObject::Create("Interface Camera");
  eye->SetLayer(game::Layers::UI);
  eye->GetTransform()->SetPosition(Vector3(0, 1000, 0));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = BACKDROP;
  // This camera sees only the UI layer, which is why the canvas root and everything made by
  // UiPlace are put on it. A piece left on another layer would be missing from the picture.
  camera->cullingMask = game::Layers::UI_ONLY;
  // Cameras draw in rising depth, so a 3D piece shows over the canvas only if its own camera lies
  // above this value.
  camera->depth = 10;

  GameObject* root = GameObject::Create("Canvas");
  root->SetLayer(game::Layers::UI);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = Vector2(UIStyle::REFERENCE_WIDTH, UIStyle::REFERENCE_HEIGHT);
  // A match of 1 scales by height alone: 1280 over 1920 is 2/3, and 720 pixels then hold 1080
  // units. The sections' positions are written for that width.
  scaler->matchWidthOrHeight = 1;
  // The rect is fetched, not added, so the Canvas component has to be on the object already.
  RectTransform* page = root->GetComponent<RectTransform>();

  StarsSection(page);
  RingAndBadge(page);
  TabsAndDots(page);
  StreamAndCheck(page);
  PicturesSection(page);
  ThreeDimensionalPieces(engine);

  GameObject* ticketAni = nullptr;
  // The flying ticket is a child inside a larger template, so only that child is copied. If the
  // template or the child is absent, ticketAni stays null and the page is drawn without the
  // flight.
  if (GameObject* full = engine::Resources::LoadTemplate("Prefabs/UI")) {
    if (engine::Transform* found = full->GetTransform()->Find("RVTicketAni")) {
      ticketAni = engine::Instantiate(found->GetGameObject(), nullptr, false);
    }
  }
  for (int i = 0; i < FRAMES; ++i) {
    // The ticket is placed and shown just before frame 25 runs, so frames 25 to 39, fifteen in
    // all, carry its flight. A change to FRAMES alone alters how far it gets. Its screen point is
    // about (446, 493) in pixels, level with the glasses and to their right.
    if (i == TICKET_FRAME && ticketAni) {
      auto* ticket = ticketAni->GetComponent<game::RewardedAdTicketAni>();
      ticket->SetFromScreenPosition(Vector3(0.62f * WIDTH, GLASSES_HEIGHT * HEIGHT, 0));
      ticket->Show();
    }
    engine.RunFrame();
  }
  return render.ReadScreen();
}

}  // namespace vantu
