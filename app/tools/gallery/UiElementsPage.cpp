#include "app/tools/gallery/UiElementsPage.h"

#include <string>
#include <type_traits>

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
#include "src/ui/RectConnectLine.h"
#include "src/ui/TextTimer.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UIAngledImage.h"
#include "src/ui/UIAngledProgress.h"
#include "src/ui/UIAngledWindow.h"
#include "src/ui/UIButtonAngled.h"
#include "src/ui/UIButtonShine.h"
#include "src/ui/UIButtonToggle.h"
#include "src/ui/UIStyle.h"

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
const Color TRACK(0.10f, 0.12f, 0.22f, 1);
const Color GOLD(1.0f, 0.78f, 0.20f, 1);
const Color TICKET(0.55f, 0.85f, 1, 1);
const Color DIALOG(0.36f, 0.30f, 0.78f, 1);

std::shared_ptr<engine::Sprite> AtlasSprite(const char* name) {
  return engine::SpriteAtlas::Default().Get(name);
}

// A rectangle with its pivot at its centre, placed by its centre within the parent's anchor.
RectTransform* Place(const std::string& name, engine::Component* parent, Vector2 anchor,
                     Vector2 centre, Vector2 size) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(centre);
  rect->SetSizeDelta(size);
  return rect;
}

RectTransform* Fill(const std::string& name, engine::Component* parent) {
  RectTransform* rect = Place(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  return rect;
}

Label* Caption(RectTransform* rect, const std::string& text, int size) {
  auto* label = rect->GetGameObject()->AddComponent<Label>();
  UIStyle::Caption(*label, size);
  label->SetText(text);
  return label;
}

// A section title at the left of the sheet.
void Heading(engine::Component* parent, float y, const std::string& text) {
  Label* label = Caption(Place("Heading " + text, parent, {0.5f, 1}, {0, y}, {1000, 50}), text,
                         UIStyle::SMALL_SIZE);
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
}

Image* Picture(RectTransform* rect, const char* sprite, const Color& color) {
  auto* image = rect->GetGameObject()->AddComponent<Image>();
  image->SetSprite(AtlasSprite(sprite));
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

// A pill with its icon and a label for an amount display, which `build` adds to the pill.
template <class Display>
Display* AmountPill(engine::Component* parent, float x, const char* icon, const Color& tint,
                    const std::string& name) {
  RectTransform* pill = Place(name, parent, {0, 1}, {x, -90}, {300, 100});
  UIStyle::Pill(*pill->GetGameObject()->AddComponent<Image>(), COUNTER);
  Picture(Place("Icon", pill, {0, 0.5f}, {50, 0}, {84, 84}), icon, tint);
  // The ticket counters size their label to its characters, 26 units each.
  Label* amount = Caption(Place("Amount", pill, {0.5f, 0.5f}, {40, 0}, {190, 80}), "",
                          std::is_same_v<Display, game::TicketsDisplay> ? 36 : 44);
  RectTransform* badgeRect = Place("Badge", pill, {1, 1}, {-5, 5}, {100, 60});
  Label* badge = Caption(badgeRect, "", 44);
  // Set up before the display wakes, as a template is.
  pill->GetGameObject()->SetActive(false);
  auto* display = pill->GetGameObject()->AddComponent<Display>();
  display->text = amount;
  display->multiplier = badge;
  pill->GetGameObject()->SetActive(true);
  display->HideMultiplier();
  return display;
}

void Timer(engine::Component* parent, float x, const std::string& prefix, double seconds) {
  RectTransform* pill = Place("Timer " + prefix, parent, {0, 1}, {x, -250}, {240, 80});
  UIStyle::Pill(*pill->GetGameObject()->AddComponent<Image>(), COUNTER);
  RectTransform* text = Fill("Time", pill);
  Caption(text, "", UIStyle::SMALL_SIZE);
  auto* timer = text->GetGameObject()->AddComponent<game::TextTimer>();
  timer->prefix = prefix;
  timer->StartTimer(static_cast<float>(seconds));
}

game::UIButtonAngled* AngledButton(engine::Component* parent, Vector2 at,
                                   game::UIButtonAngled::Style style,
                                   game::UIButtonAngled::VerticalSize size,
                                   const std::string& caption) {
  RectTransform* rect = Place("Angled " + caption, parent, {0.5f, 1}, at, {360, 102});
  GameObject* go = rect->GetGameObject();
  auto* face = go->AddComponent<game::UIAngledImage>();
  face->cutSizeLeft = 24;
  face->cutSizeRight = 24;
  go->AddComponent<engine::Button>();
  go->SetActive(false);
  auto* button = go->AddComponent<game::UIButtonAngled>();
  button->angledImage = face;
  button->style = style;
  button->verticalSize = size;
  go->SetActive(true);
  button->Refresh();
  Caption(Fill("Caption", rect), caption, UIStyle::BUTTON_SIZE + 12);
  return button;
}

void ButtonsSection(engine::Component* sheet) {
  using Style = game::UIButtonAngled::Style;
  using Size = game::UIButtonAngled::VerticalSize;
  Heading(sheet, -360, "Angled buttons: three styles, three heights");
  const Style styles[] = {Style::Default, Style::Primary, Style::Disabled};
  const char* captions[] = {"PLAY", "CLAIM", "LOCKED"};
  const Size sizes[] = {Size::Small, Size::Medium, Size::Big};
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      AngledButton(sheet, {-340.0f + 340.0f * static_cast<float>(column), -430.0f - 70.0f * row},
                   styles[column], sizes[row], captions[column]);
    }
  }
}

void ShineAndToggles(engine::Component* sheet) {
  Heading(sheet, -650, "Shine button and toggles");
  RectTransform* rect = Place("Shine Button", sheet, {0.5f, 1}, {-250, -740}, {360, 120});
  GameObject* go = rect->GetGameObject();
  go->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
  go->AddComponent<engine::Button>();
  RectTransform* face = Fill("Face", rect);
  face->GetGameObject()->AddComponent<engine::RectMask2D>();  // the sweep stays on the button
  Image* background = face->GetGameObject()->AddComponent<Image>();
  UIStyle::Pill(*background, UIStyle::ANGLED_PRIMARY);
  RectTransform* stripe = Place("Shine", face, {0.5f, 0.5f}, {0, 0}, {40, 120});
  Picture(stripe, "white", Color(1, 1, 1, 0.45f))->GetTransform()->SetLocalEulerAngles({0, 0, -20});
  Caption(Fill("Caption", face), "COLLECT", UIStyle::BUTTON_SIZE);
  go->SetActive(false);
  auto* shine = go->AddComponent<game::UIButtonShine>();
  shine->moveVertical = true;
  shine->moveTarget = face;
  shine->shine = stripe;
  shine->bg = background;
  go->SetActive(true);

  const char* names[] = {"Sound On", "Sound Off"};
  for (int i = 0; i < 2; ++i) {
    RectTransform* toggleRect = Place(names[i], sheet, {0.5f, 1},
                                      {100.0f + 160.0f * static_cast<float>(i), -740}, {120, 120});
    GameObject* toggleObject = toggleRect->GetGameObject();
    auto* image = toggleObject->AddComponent<Image>();
    image->SetColor(i == 0 ? UIStyle::ANGLED_PRIMARY : UIStyle::ANGLED_DISABLED);
    toggleObject->AddComponent<engine::Button>();
    toggleObject->SetActive(false);
    auto* toggle = toggleObject->AddComponent<game::UIButtonToggle>();
    toggle->image = image;
    toggle->spriteOn = AtlasSprite("check");
    toggle->spriteOff = AtlasSprite("cross");
    toggleObject->SetActive(true);
    toggle->SetToggle(i == 0);
  }
}

void BarsSection(engine::Component* sheet) {
  Heading(sheet, -850, "Angled bars");
  const float fills[] = {0.25f, 0.6f, 1.0f};
  const Color colours[] = {UIStyle::WARNING, GOLD, UIStyle::ANGLED_PRIMARY};
  for (int i = 0; i < 3; ++i) {
    RectTransform* rect = Place("Bar " + std::to_string(i), sheet, {0.5f, 1},
                                {0, -910.0f - 60.0f * static_cast<float>(i)}, {900, 40});
    auto* bar = rect->GetGameObject()->AddComponent<game::UIAngledProgress>();
    bar->backgroundColor = TRACK;
    bar->fillColor = colours[i];
    bar->fillValue = fills[i];
  }
}

// Two markers joined by the connector's elbow, drawn whole.
void ConnectorSection(engine::Component* sheet) {
  Heading(sheet, -1080, "Connector");
  RectTransform* from = Place("Connector From", sheet, {0.5f, 1}, {-380, -1140}, {80, 80});
  Picture(from, "circle", GOLD);
  RectTransform* to = Place("Connector To", sheet, {0.5f, 1}, {380, -1200}, {80, 80});
  Picture(to, "star", GOLD);
  RectTransform* own = Place("Connector", sheet, {0.5f, 1}, {0, -1170}, {10, 10});
  auto* line = own->GetGameObject()->AddComponent<game::RectConnectLine>();
  line->lineHeight = 8;
  engine::Ref<RectTransform>* segments[] = {&line->lineFrom, &line->lineMiddle, &line->lineTo};
  for (engine::Ref<RectTransform>* segment : segments) {
    RectTransform* rect = Place("Segment", own, {0.5f, 0.5f}, {0, 0}, {0, 8});
    rect->SetPivot({0, 0.5f});
    Picture(rect, "white", Color::WHITE);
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
      const bool stripe = (x + y) % SIZE < SIZE / 4;
      texture->SetPixel(
          x, y, stripe ? engine::Color32(215, 205, 255, 255) : engine::Color32(255, 255, 255, 255));
    }
  }
  texture->Apply();
  return texture;
}

void AmountsSection(engine::Component* sheet) {
  auto* coins = AmountPill<game::CoinsDisplay>(sheet, 190, "coin", GOLD, "Coins");
  auto* tickets = AmountPill<game::TicketsDisplay>(sheet, 530, "ticket", TICKET, "Race Tickets");
  auto* skips = AmountPill<game::TicketsDisplay>(sheet, 870, "ticket", TICKET, "Skip Tickets");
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
  engine::WallClock::SetSource([now] { return now; });

  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = Vector2(UIStyle::REFERENCE_WIDTH, UIStyle::REFERENCE_HEIGHT);
  scaler->matchWidthOrHeight = 0.5f;
  root->AddComponent<engine::GraphicRaycaster>();
  RectTransform* canvas = root->GetComponent<RectTransform>();

  RectTransform* sheet = Fill("Sheet", canvas);
  sheet->GetGameObject()->AddComponent<Image>()->SetColor(BACKDROP);

  AmountsSection(sheet);
  Timer(sheet, 150, "", 25 * 3600.0);
  Timer(sheet, 410, "", 3600.0);
  Timer(sheet, 670, "", 59 * 60 + 5.0);
  Timer(sheet, 930, "", 0);
  ButtonsSection(sheet);
  ShineAndToggles(sheet);
  BarsSection(sheet);
  ConnectorSection(sheet);
  (void)StripePattern;
  (void)SHEET;
  (void)DIALOG;

  for (int i = 0; i < FRAMES; ++i) engine.RunFrame();
  std::shared_ptr<engine::Texture2D> picture = render.ReadScreen();
  engine::WallClock::Reset();
  return picture;
}

}  // namespace vantu
