/*
 * Composes one tall sheet of the game's interface elements on a canvas and returns the screen
 * after a few frames. Render fixes the wall clock, builds the canvas, then fills the shared sheet
 * section by section at hard-coded heights measured down from the top. The amount displays and the
 * dialog's window parts are added to inactive objects, which are switched on once their fields are
 * filled. The dialog comes last and puts the window stack to work on a small mock screen. The
 * clock is put back once the picture has been read.
 */
#include "app/tools/gallery/UiElementsPage.h"

#include <string>
#include <type_traits>

#include "app/tools/gallery/SheetParts.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/Overlay.h"
#include "src/ui/RectConnectLine.h"
#include "src/ui/TextTimer.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UIAngledImage.h"
#include "src/ui/UIAngledProgress.h"
#include "src/ui/UIAngledWindow.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIButtonAngled.h"
#include "src/ui/UIButtonShine.h"
#include "src/ui/UIButtonToggle.h"
#include "src/ui/UIShowHideTransition.h"
#include "src/ui/UIStyle.h"
#include "src/ui/UIWindow.h"
#include "src/ui/UIWindowManager.h"

namespace vantu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::Vector2;
using game::UIStyle;

const Color BACKDROP(0.13f, 0.17f, 0.32f, 1);
const Color SHEET(0.20f, 0.25f, 0.45f, 1);
const Color COUNTER(0, 0, 0, 0.35f);
const Color GOLD(1.0f, 0.78f, 0.20f, 1);
const Color TICKET(0.55f, 0.85f, 1, 1);
const Color DIALOG(0.36f, 0.30f, 0.78f, 1);

std::shared_ptr<engine::Sprite> AtlasSprite(const char* name) {
  return engine::SpriteAtlas::Default().Get(name);
}

// Place first makes a zero-sized rectangle at the centre; spreading the anchors to the parent's
// corners while the offset and size delta stay zero makes it cover the parent exactly and follow
// its size.
RectTransform* Fill(const std::string& name, engine::Component* parent) {
  RectTransform* rect = Place(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  return rect;
}

// A section title at the left of the sheet.
void Heading(engine::Component* parent, float y, const std::string& text) {
  // Every heading box is 1000 wide and centred, so left-aligned text starts at the same x in each
  // section.
  Label* label = Caption(Place("Heading " + text, parent, {0.5f, 1}, {0, y}, {1000, 50}), text,
                         UIStyle::SMALL_SIZE);
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
}

// A pill with its icon and a label for an amount display, which `build` adds to the pill.
template <class Display>
Display* AmountPill(engine::Component* parent, float x, const char* icon, const Color& tint,
                    const std::string& name) {
  // Anchored to the sheet's top left corner. The pills are 300 wide and the callers place them 340
  // apart, which leaves gaps of 40.
  RectTransform* pill = Place(name, parent, {0, 1}, {x, -90}, {300, 100});
  UIStyle::Pill(*pill->GetGameObject()->AddComponent<Image>(), COUNTER);
  AtlasPicture(Place("Icon", pill, {0, 0.5f}, {50, 0}, {84, 84}), icon, tint);
  // The ticket counters size their label to its characters, 26 units each.
  Label* amount = Caption(Place("Amount", pill, {0.5f, 0.5f}, {40, 0}, {190, 80}), "",
                          std::is_same_v<Display, game::TicketsDisplay> ? 36 : 44);
  RectTransform* badgeRect = Place("Badge", pill, {1, 1}, {-5, 5}, {100, 60});
  Label* badge = Caption(badgeRect, "", 44);
  // Set up before the display wakes, as a template is.
  pill->GetGameObject()->SetActive(false);
  auto* display = pill->GetGameObject()->AddComponent<Display>();
  // Both references are in place before SetActive(true) wakes the display. HideMultiplier then
  // keeps the badge off until a caller shows it, as only the coins do.
  display->text = amount;
  display->multiplier = badge;
  pill->GetGameObject()->SetActive(true);
  display->HideMultiplier();
  return display;
}

// Render must have fixed the clock before this runs, or the text would depend on when the page is
// drawn.
void Timer(engine::Component* parent, float x, const std::string& prefix, double seconds) {
  RectTransform* pill = Place("Timer " + prefix, parent, {0, 1}, {x, -230}, {240, 80});
  UIStyle::Pill(*pill->GetGameObject()->AddComponent<Image>(), COUNTER);
  RectTransform* text = Fill("Time", pill);
  Caption(text, "", UIStyle::SMALL_SIZE);
  auto* timer = text->GetGameObject()->AddComponent<game::TextTimer>();
  timer->prefix = prefix;
  timer->StartTimer(static_cast<float>(seconds));
}

void ButtonsSection(engine::Component* sheet) {
  using Style = game::UIButtonAngled::Style;
  using Size = game::UIButtonAngled::VerticalSize;
  Heading(sheet, -330, "Angled buttons: three styles, three heights");
  // styles and captions are both indexed by column, sizes and rows both by row; each pair must
  // keep the same length and order.
  const Style styles[] = {Style::Default, Style::Primary, Style::Disabled};
  const char* captions[] = {"PLAY", "CLAIM", "LOCKED"};
  const Size sizes[] = {Size::Small, Size::Medium, Size::Big};
  const float rows[] = {-390, -450, -520};
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      game::UIButtonAngled* button =
          UIStyle::AngledButton(*sheet, std::string("Angled ") + captions[column], captions[column],
                                styles[column], sizes[row], 300);
      RectTransform* rect = button->rectTransform();
      rect->SetAnchorMin({0.5f, 1});
      rect->SetAnchorMax({0.5f, 1});
      // Columns land at x = -340, 0 and 340; with buttons 300 wide that leaves 40 between them.
      rect->SetAnchoredPosition({-340.0f + 340.0f * static_cast<float>(column), rows[row]});
    }
  }
}

// Moves a finished widget to a point measured from its parent's top centre, where y is negative
// downwards. The size delta is not touched, so a widget whose anchors were spread apart would
// change size here.
void AtTop(RectTransform* rect, Vector2 centre) {
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetAnchoredPosition(centre);
}

void ShineAndToggles(engine::Component* sheet) {
  Heading(sheet, -600, "Shine button and toggles");
  AtTop(UIStyle::ShineButton(*sheet, "Shine Button", "COLLECT", {360, 120})->rectTransform(),
        {-250, -705});
  AtTop(UIStyle::Toggle(*sheet, "Sound On", AtlasSprite("check"), AtlasSprite("cross"), {120, 120},
                        true)
            ->rectTransform(),
        {100, -705});
  AtTop(UIStyle::Toggle(*sheet, "Sound Off", AtlasSprite("check"), AtlasSprite("cross"), {120, 120},
                        false)
            ->rectTransform(),
        {260, -705});
}

void BarsSection(engine::Component* sheet) {
  Heading(sheet, -795, "Angled bars");
  const float fills[] = {0.25f, 0.6f, 1.0f};
  const Color colours[] = {UIStyle::WARNING, GOLD, UIStyle::ANGLED_PRIMARY};
  for (int i = 0; i < 3; ++i) {
    game::UIAngledProgress* bar =
        UIStyle::ProgressBar(*sheet, "Bar " + std::to_string(i), {900, 36}, fills[i], colours[i]);
    // Bars sit at y = -845, -895 and -945; at 36 high that leaves 14 between them.
    AtTop(bar->GetRectTransform(), {0, -845.0f - 50.0f * static_cast<float>(i)});
  }
}

// Two markers joined by the connector's elbow, drawn whole.
void ConnectorSection(engine::Component* sheet) {
  Heading(sheet, -1000, "Connector");
  RectTransform* from = Place("Connector From", sheet, {0.5f, 1}, {-380, -1050}, {70, 70});
  AtlasPicture(from, "circle", GOLD);
  RectTransform* to = Place("Connector To", sheet, {0.5f, 1}, {380, -1100}, {70, 70});
  AtlasPicture(to, "star", GOLD);
  // Halfway between the markers: x = (-380 + 380) / 2 = 0 and y = (-1050 - 1100) / 2 = -1075.
  RectTransform* own = Place("Connector", sheet, {0.5f, 1}, {0, -1075}, {10, 10});
  auto* line = own->GetGameObject()->AddComponent<game::RectConnectLine>();
  line->lineHeight = 8;
  engine::Ref<RectTransform>* segments[] = {&line->lineFrom, &line->lineMiddle, &line->lineTo};
  for (engine::Ref<RectTransform>* segment : segments) {
    RectTransform* rect = Place("Segment", own, {0.5f, 0.5f}, {0, 0}, {0, 8});
    // With the pivot at the left end, widening a segment extends it away from its start instead of
    // both ways.
    rect->SetPivot({0, 0.5f});
    AtlasPicture(rect, "white", Color::WHITE);
    *segment = rect;
  }
  line->SetTargetFrom(from, {1, 0});
  line->SetTargetTo(to, {-1, 0});
  line->Refresh();
}

// Diagonal stripes; the white ones leave the window's colour as it is.
std::shared_ptr<engine::Texture2D> StripePattern() {
  constexpr int SIZE = 32;
  auto texture = std::make_shared<engine::Texture2D>(SIZE, SIZE);
  texture->wrapMode = engine::WrapMode::Repeat;
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      // The sum wraps at the texture's own size, so stripes run on across repeats. Pixels (3, 4)
      // and (30, 2) give 7 and 0 and are coloured, (3, 5) gives 8 and stays white; a quarter of
      // the texture is striped.
      const bool stripe = (x + y) % SIZE < SIZE / 4;
      texture->SetPixel(
          x, y, stripe ? engine::Color32(215, 205, 255, 255) : engine::Color32(255, 255, 255, 255));
    }
  }
  texture->Apply();
  return texture;
}

// A screen of the menu in the lower part of the page with a dialog over it: the window stack
// dims the screen with its underlay, placed directly behind the dialog among the screen's
// children.
void DialogSection(engine::Component* sheet) {
  // Spans y = -1175 to -1895 of the sheet, below the connector. Its children are placed from the
  // screen's own edges, not the sheet's.
  RectTransform* screen = Place("Home Screen", sheet, {0.5f, 1}, {0, -1535}, {1000, 720});
  UIStyle::Panel(*screen->GetGameObject()->AddComponent<Image>(), SHEET);
  Caption(Place("Title", screen, {0.5f, 1}, {0, -70}, {900, 90}), "LEVEL 12", UIStyle::TITLE_SIZE);
  AtTop(UIStyle::ProgressBar(*screen, "Level Progress", {800, 36}, 0.65f)->GetRectTransform(),
        {0, -150});
  AtTop(UIStyle::AngledButton(*screen, "Play", "PLAY", game::UIButtonAngled::Style::Default,
                              game::UIButtonAngled::VerticalSize::Big, 420)
            ->rectTransform(),
        {0, -655});

  RectTransform* shade = Fill("Underlay", screen);
  shade->GetGameObject()->AddComponent<Image>();
  shade->GetGameObject()->AddComponent<engine::Button>();
  auto* underlay = shade->GetGameObject()->AddComponent<game::Overlay>();
  GameObject* managerObject = GameObject::Create("Window Manager");
  auto* manager = managerObject->AddComponent<game::UIWindowManager>();
  // The manager gets its underlay before Init, and both exist before the dialog is shown, since
  // showing it joins the stack.
  manager->underlay = underlay;
  manager->Init();

  RectTransform* rect = Place("Reward Dialog", screen, {0.5f, 0.5f}, {0, -35}, {760, 420});
  GameObject* dialog = rect->GetGameObject();
  // Kept inactive while its components are added and their fields filled, so they wake at
  // SetActive(true) with the textures, type and close button set.
  dialog->SetActive(false);
  auto* background = dialog->AddComponent<game::UIAngledWindow>();
  background->backgroundTexture = AtlasSprite("white");
  background->patternTexture = StripePattern();
  background->SetColor(DIALOG);
  dialog->AddComponent<game::UISHTScaleWithAlpha>();
  auto* window = dialog->AddComponent<game::UIWindow>();
  window->type = game::WindowType::Dialog;
  window->registeredWindow = true;
  RectTransform* close = Place("Close", rect, {1, 1}, {-20, -20}, {90, 90});
  // Picture turns raycastTarget off; it is turned on again here because the close button needs a
  // graphic that receives touches. The cross on top stays off and lets them through.
  AtlasPicture(close, "circle", UIStyle::WARNING)->raycastTarget = true;
  AtlasPicture(Place("Cross", close, {0.5f, 0.5f}, {0, 0}, {50, 50}), "cross", Color::WHITE);
  close->GetGameObject()->AddComponent<engine::Button>();
  auto* closeButton = close->GetGameObject()->AddComponent<game::UIButton>();
  UIStyle::FitTouchTarget(*closeButton);
  window->closeButton = closeButton;
  dialog->SetActive(true);
  // The content is built awake, so the parts lay themselves out in the style as they are made.
  Caption(Place("Title", rect, {0.5f, 1}, {0, -65}, {680, 80}), "DAILY REWARD",
          UIStyle::TITLE_SIZE);
  Caption(Place("Message", rect, {0.5f, 0.5f}, {0, 15}, {680, 120}),
          "Come back tomorrow for more coins!", UIStyle::BODY_SIZE);
  AtTop(UIStyle::AngledButton(*rect, "Claim", "CLAIM", game::UIButtonAngled::Style::Primary,
                              game::UIButtonAngled::VerticalSize::Big, 360)
            ->rectTransform(),
        {0, -345});
  // Owners hide their windows first; shown at once it joins the stack at once.
  window->Hide(true);
  window->Show(true);
}

void AmountsSection(engine::Component* sheet) {
  auto* coins = AmountPill<game::CoinsDisplay>(sheet, 190, "coin", GOLD, "Coins");
  auto* tickets = AmountPill<game::TicketsDisplay>(sheet, 530, "ticket", TICKET, "Race Tickets");
  auto* skips = AmountPill<game::TicketsDisplay>(sheet, 870, "ticket", TICKET, "Skip Tickets");
  // The numbers belong together: 12000 coins, a multiplier of 3, then 12000 * 3 = 36000.
  coins->SetValue(12000);
  coins->ShowMultiplier(3, UIStyle::EMPHASIS, {360, 640});
  coins->SetValueAnimated(36000, 0);
  tickets->SetValue(3, 5);
  skips->SetValue(12, 0);
}

}  // namespace

std::shared_ptr<engine::Texture2D> UiElementsPage::Render(engine::Engine& engine) {
  auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
  // Timers read the wall clock: a fixed instant keeps the picture the same.
  const int64_t now =
      engine::DateTime::FromCalendar(2026, 6, 15, 12, 0, 0, 0, engine::DateTimeKind::Utc)->Ticks();
  // now is captured by value, because the clock keeps the function after this statement.
  engine::WallClock::SetSource([now] { return now; });

  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = Vector2(UIStyle::REFERENCE_WIDTH, UIStyle::REFERENCE_HEIGHT);
  // Weighs width and height equally when the canvas is scaled to the page.
  scaler->matchWidthOrHeight = 0.5f;
  root->AddComponent<engine::GraphicRaycaster>();
  RectTransform* canvas = root->GetComponent<RectTransform>();

  RectTransform* sheet = Fill("Sheet", canvas);
  sheet->GetGameObject()->AddComponent<Image>()->SetColor(BACKDROP);

  // Sections sit at fixed heights, so making one taller means moving the ones below it.
  AmountsSection(sheet);
  // Four different lengths: over a day (90000 s), exactly an hour, just under an hour (59 * 60 + 5
  // = 3545 s) and nothing left.
  Timer(sheet, 150, "", 25 * 3600.0);
  Timer(sheet, 410, "", 3600.0);
  Timer(sheet, 670, "", 59 * 60 + 5.0);
  Timer(sheet, 930, "", 0);
  ButtonsSection(sheet);
  ShineAndToggles(sheet);
  BarsSection(sheet);
  ConnectorSection(sheet);
  DialogSection(sheet);

  for (int i = 0; i < FRAMES; ++i) engine.RunFrame();
  std::shared_ptr<engine::Texture2D> picture = render.ReadScreen();
  // Restored only after the read, since the frames above still need the fixed time; later code in
  // the same process gets the usual clock back.
  engine::WallClock::Reset();
  return picture;
}

}  // namespace vantu
