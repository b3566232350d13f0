/*
 * Runs a Dear ImGui frame as a pass after the cameras and offers the widgets that Gui forwards to.
 * OnPollInput first decides, from the rectangles of the previous pass, whether the pointer belongs
 * to the overlay. RunPass then bakes queued fonts, feeds input, opens one window over the whole
 * screen and lets handlers and behaviours draw into it. Interactive widgets go through Interact,
 * which records their rectangles for the next poll. The GL backend is tied to one graphics context
 * and is started again when that context has been replaced.
 */
#include "engine/gui/GuiOverlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// Latin with its supplement, general punctuation, currency and arrows.
const ImWchar GLYPH_RANGES[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0};

constexpr int MIN_FONT_SIZE = 4;
constexpr int MAX_FONT_SIZE = 200;
constexpr float ROUNDING = 4;

// Clamping matters because tints and the brightened edges of DrawFace can push a channel above 1.
ImU32 ToU32(const Color& c) {
  return ImGui::ColorConvertFloat4ToU32(
      ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
             std::clamp(c.a, 0.0f, 1.0f)));
}

ImVec2 Min(const Rect& r) { return ImVec2(r.x, r.y); }
ImVec2 Max(const Rect& r) { return ImVec2(r.x + r.width, r.y + r.height); }

// Column and Row rely on anchor values running row by row, three to a row: value 5 is column 2
// (right) of row 1 (middle).
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

// Makes the overlay's ImGui context current for the scope, whatever another engine left.
struct ContextScope {
  explicit ContextScope(ImGuiContext* context) { ImGui::SetCurrentContext(context); }
};

}  // namespace

GuiOverlay::GuiOverlay(Engine& owner) : engine(owner) {
  // Input polls before the overlay decides on capture; the render system runs the pass.
  engine.GetOrAddSystem<InputSystem>();
  engine.GetOrAddSystem<RenderSystem>().AddPass(this, PASS_ORDER);

  context = ImGui::CreateContext();
  ContextScope scope(context);
  ImGuiIO& io = ImGui::GetIO();
  // Null names stop ImGui from writing its settings and log files.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGuiStyle& style = ImGui::GetStyle();
  // Without padding, border or rounding the window's area matches the screen, so widgets can reach
  // its edges.
  style.WindowPadding = ImVec2(0, 0);
  style.WindowBorderSize = 0;
  style.WindowRounding = 0;

  auto face = Font::Default();
  if (face) {
    const FontMetrics m = face->Metrics(100, FontStyle::Normal);
    // Style sizes are em sizes, while ImGui sizes a font by its height from ascent to descent.
    // With an ascent of 90 and a descent of 30 measured at 100, the factor is 1.2 and a size of 10
    // bakes at 12 pixels.
    emToPixelHeight = (m.ascent + m.descent) / 100.0f;
  } else {
    Log::Error(
        "GuiOverlay: the DejaVu fonts are missing; the overlay falls back to a built-in font");
    fontsMissing = true;
    // This is the map's sole entry in fallback mode: PrepareFont then adds nothing, and FontFor
    // returns it for any size or style.
    fonts[{13, FontStyle::Normal}] = io.Fonts->AddFontDefault();
  }
  const GuiSkin& skin = Gui::Skin();
  // Baking the skin's fonts up front lets the first pass draw at the right sizes.
  for (const GuiStyle* s : {&skin.box, &skin.button, &skin.toggle, &skin.label}) {
    PrepareFont(s->fontSize, s->fontStyle);
  }
  BakePendingFonts();
}

GuiOverlay::~GuiOverlay() {
  ContextScope scope(context);
  // The backend's GL names belong to the context they were made in; gone with it otherwise.
  if (backendReady && GraphicsContext::Owns(backendGeneration)) ImGui_ImplOpenGL3_Shutdown();
  if (backendReady && !GraphicsContext::Owns(backendGeneration)) {
    // Detaches the backend without a GL call, since its names no longer belong to the current
    // context.
    ImGui::GetIO().BackendRendererUserData = nullptr;
    ImGui::GetIO().BackendRendererName = nullptr;
  }
  ImGui::DestroyContext(context);
  // An overlay destroyed during its own pass must not stay reachable as the one drawing.
  if (drawing == this) drawing = nullptr;
}

// Only queues the font: ImGui locks the atlas during a frame, so baking waits for the start of the
// next pass. The size is clamped before the lookup, so requests for 300 and 200 share one key.
// Baked and queued fonts together count towards MAX_FONTS, beyond which requests are dropped and
// FontFor keeps using its nearest match.
void GuiOverlay::PrepareFont(int size, FontStyle style) {
  if (fontsMissing) return;
  const FontKey key{std::clamp(size, MIN_FONT_SIZE, MAX_FONT_SIZE), style};
  if (fonts.count(key) ||
      std::find(pendingFonts.begin(), pendingFonts.end(), key) != pendingFonts.end()) {
    return;
  }
  if (static_cast<int>(fonts.size() + pendingFonts.size()) >= MAX_FONTS) return;
  pendingFonts.push_back(key);
}

// Needs this overlay's ImGui context to be current and no frame to be open, because it rebuilds
// the whole atlas.
void GuiOverlay::BakePendingFonts() {
  if (pendingFonts.empty()) return;
  ImGuiIO& io = ImGui::GetIO();
  for (const FontKey& key : pendingFonts) {
    ImFontConfig config;
    config.OversampleH = 2;
    const char* path = key.style == FontStyle::Bold ? Font::DEFAULT_BOLD : Font::DEFAULT_REGULAR;
    ImFont* font = io.Fonts->AddFontFromFileTTF(
        path, static_cast<float>(key.size) * emToPixelHeight, &config, GLYPH_RANGES);
    if (font) fonts[key] = font;
  }
  pendingFonts.clear();
  io.Fonts->Build();
  // Once the backend has uploaded the atlas it must upload the new one; before, it does so itself.
  if (backendReady && backendDrewFrame) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
}

// Returns the exact font if it is baked; otherwise queues it and lends the nearest one for now.
// The penalty of 1000 outweighs any size gap, which is at most 196: for a bold 20, a bold 30
// scores 10 and beats a normal 20 at 1000. The result is null if nothing has been baked.
ImFont* GuiOverlay::FontFor(int size, FontStyle style) {
  if (fontsMissing) return fonts.begin()->second;
  const FontKey key{std::clamp(size, MIN_FONT_SIZE, MAX_FONT_SIZE), style};
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  PrepareFont(size, style);
  ImFont* best = nullptr;
  int bestScore = 0;
  for (const auto& [candidate, font] : fonts) {
    // Same weight first, then the closest size.
    const int score = std::abs(candidate.size - key.size) + (candidate.style == style ? 0 : 1000);
    if (!best || score < bestScore) {
      best = font;
      bestScore = score;
    }
  }
  return best;
}

// Call with the GL context and this overlay's ImGui context current. The stored generation tells
// whether the backend still belongs to the present GL context.
bool GuiOverlay::EnsureBackend() {
  if (backendReady && GraphicsContext::Owns(backendGeneration)) return true;
  if (backendReady) {
    // The old context took the backend's GL names with it: start over with a fresh backend.
    ImGui::GetIO().BackendRendererUserData = nullptr;
    ImGui::GetIO().BackendRendererName = nullptr;
    backendReady = false;
  }
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    Log::Error("GuiOverlay: the OpenGL backend could not start");
    return false;
  }
  backendReady = true;
  // The fresh backend has uploaded no atlas yet, so BakePendingFonts must leave the first upload
  // to it.
  backendDrewFrame = false;
  backendGeneration = GraphicsContext::Generation();
  return true;
}

// This frame's widgets are not laid out yet, so the test uses the rectangles from the last pass. A
// held widget keeps the capture even when the pointer is dragged off it.
void GuiOverlay::OnPollInput() {
  const InputState& raw = engine.GetOrAddSystem<InputSystem>().State();
  bool over = false;
  if (raw.MousePresent() || raw.TouchCount() > 0) {
    const Vector3 mouse = raw.MousePosition();
    // Input counts y from the bottom and the rectangles from the top: on a screen 1080 high, a
    // mouse y of 1000 becomes 80.
    const Vector2 point(mouse.x, static_cast<float>(Screen::Height()) - mouse.y);
    over = std::any_of(hotRects.begin(), hotRects.end(),
                       [&](const Rect& r) { return r.Contains(point); });
  }
  pointerCaptured = over || widgetHeld;
  if (pointerCaptured) engine.GetOrAddSystem<InputSystem>().CapturePointer();
}

void GuiOverlay::FeedInput(int width, int height) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  // ImGui requires a positive time step, so a frame with no elapsed time still reports a tiny one.
  io.DeltaTime = std::max(engine.GetTime().unscaledDeltaTime, 1e-4f);
  const InputState& raw = engine.GetOrAddSystem<InputSystem>().State();
  if (raw.MousePresent() || raw.TouchCount() > 0) {
    const Vector3 mouse = raw.MousePosition();
    io.MousePos = ImVec2(mouse.x, static_cast<float>(height) - mouse.y);
  } else {
    // ImGui reads this position as no mouse at all, so nothing stays hovered.
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  }
  for (int button = 0; button < 3; ++button) {
    if (releasePending[button]) {
      // The press this button had together with its release last frame: let it go now.
      io.MouseDown[button] = false;
      releasePending[button] = false;
      continue;
    }
    // ImGui sees just the button's level once per frame, so a press and release inside one frame
    // would go unnoticed. Such a tap is shown as down in this pass and up in the next, and the
    // widget reports its click on that release.
    const bool tapped = raw.GetMouseButtonDown(button) && !raw.GetMouseButton(button);
    io.MouseDown[button] = raw.GetMouseButton(button) || tapped;
    releasePending[button] = tapped;
  }
  io.MouseWheel = raw.MouseScrollDelta().y;
  io.MouseWheelH = raw.MouseScrollDelta().x;
}

void GuiOverlay::AfterCameras(int width, int height) { RunPass(width, height, true); }

void GuiOverlay::FrameNotDrawn(int width, int height) { RunPass(width, height, false); }

// Order matters here: fonts and input must be ready before NewFrame, and the widget state from the
// last pass is cleared only now because OnPollInput needed it until this point.
void GuiOverlay::RunPass(int width, int height, bool draw) {
  if (width <= 0 || height <= 0) return;
  ContextScope scope(context);
  // Without the backend the frame is laid out and its clicks count; only the submit is left out.
  draw = draw && EnsureBackend();
  BakePendingFonts();
  FeedInput(width, height);
  if (draw) ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("##overlay", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
  hotRects.clear();
  widgetHeld = false;
  widgetIndex = 0;
  Gui::color = Gui::backgroundColor = Gui::contentColor = Color::WHITE;
  // Gui calls find their overlay through this pointer, so they work just between here and the
  // reset below.
  drawing = this;
  // Handlers draw before the behaviours, so the behaviours' widgets land on top where they
  // overlap.
  onGui.Raise();
  CallBehaviours();
  drawing = nullptr;
  ImGui::End();
  // Needed even when nothing is submitted, because it closes the frame that NewFrame opened.
  ImGui::Render();
  if (draw) {
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    backendDrewFrame = true;
  }
  ++passCount;
}

void GuiOverlay::CallBehaviours() {
  Scene* live = &engine.GetLiveScene();
  // A handler may create or destroy others: walk a copy, skipping those gone meanwhile.
  const std::vector<GuiBehaviour*> snapshot = GuiBehaviour::All();
  for (GuiBehaviour* behaviour : snapshot) {
    const auto& current = GuiBehaviour::All();
    if (std::find(current.begin(), current.end(), behaviour) == current.end()) continue;
    GameObject* object = behaviour->GetGameObject();
    // Components without an object, in another scene or switched off stay registered, so they are
    // filtered out here.
    if (!object || object->GetScene() != live || !behaviour->IsActiveAndEnabled()) continue;
    behaviour->OnGUI();
  }
}

// Places an invisible ImGui button over the rectangle and reports its state. Its id is the
// widget's position in the pass, so a press stays with its widget only while the same widgets are
// issued in the same order. If the third of four buttons vanishes while the fourth is held, the
// fourth takes id 2 instead of 3 and loses the press.
bool GuiOverlay::Interact(const Rect& rect, bool& hovered, bool& held) {
  ImGui::PushID(widgetIndex++);
  ImGui::SetCursorScreenPos(Min(rect));
  // ImGui does not accept a button of zero size, hence the minimum of one pixel.
  const bool clicked = ImGui::InvisibleButton(
      "##w", ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)));
  hovered = ImGui::IsItemHovered();
  held = ImGui::IsItemActive();
  ImGui::PopID();
  hotRects.push_back(rect);
  widgetHeld = widgetHeld || held;
  return clicked;
}

void GuiOverlay::DrawFace(const Rect& rect, const Color& fill) {
  const Color tinted = fill * Gui::backgroundColor * Gui::color;
  // A fully transparent face is skipped, yet its widget still reacts, since Interact is separate
  // from the drawing.
  if (tinted.a <= 0) return;
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->AddRectFilled(Min(rect), Max(rect), ToU32(tinted), ROUNDING);
  // The outline is a brighter, slightly more transparent version of the fill: a channel of 0.5
  // becomes 0.7, and 0.8 becomes 1.12, which ToU32 cuts to 1.
  Color edge = tinted * 1.4f;
  edge.a = tinted.a * 0.8f;
  list->AddRect(Min(rect), Max(rect), ToU32(edge), ROUNDING);
}

void GuiOverlay::DrawText(const Rect& rect, std::string_view text, const GuiStyle& style) {
  if (text.empty()) return;
  ImFont* font = FontFor(style.fontSize, style.fontStyle);
  if (!font) return;
  const float size =
      fontsMissing ? font->FontSize
                   : static_cast<float>(std::clamp(style.fontSize, MIN_FONT_SIZE, MAX_FONT_SIZE)) *
                         emToPixelHeight;
  // FontFor may lend another size, so glyphs are scaled to fit: wanting 24 pixels from a font
  // baked at 20 gives 1.2.
  const float scale = size / font->FontSize;
  const Rect inner(rect.x + style.padding, rect.y + style.padding,
                   std::max(0.0f, rect.width - 2 * style.padding),
                   std::max(0.0f, rect.height - 2 * style.padding));
  const float wrapWidth = style.wordWrap ? std::max(inner.width, 1.0f) : 0.0f;

  // Visual lines: hard breaks, then wrapping at the inner width.
  std::vector<std::pair<const char*, const char*>>& lines = textLines;
  lines.clear();
  const char* const end = text.data() + text.size();
  const char* cursor = text.data();
  while (true) {
    const char* lineEnd = std::find(cursor, end, '\n');
    const char* start = cursor;
    // The body runs at least once, so an empty line still takes up height: two breaks in a row
    // between words make three lines.
    do {
      const char* cut = lineEnd;
      if (wrapWidth > 0 && start < lineEnd) {
        cut = font->CalcWordWrapPositionA(scale, start, lineEnd, wrapWidth);
        // When not even one character fits, a step is forced; otherwise start would never advance
        // and the loop would not end.
        if (cut == start) cut = start + 1;
      }
      lines.emplace_back(start, cut);
      start = cut;
      while (start < lineEnd && *start == ' ') ++start;
    } while (start < lineEnd);
    if (lineEnd == end) break;
    cursor = lineEnd + 1;
  }

  const float blockHeight = size * static_cast<float>(lines.size());
  float y = inner.y;
  // Two lines of 20 in an inner height of 100 leave 60 spare, so centred text starts 30 down. Text
  // taller than the space starts above it and is cut by the clip rectangle.
  if (Row(style.alignment) == 1) y = inner.y + (inner.height - blockHeight) * 0.5f;
  if (Row(style.alignment) == 2) y = inner.y + inner.height - blockHeight;
  const ImU32 colour = ToU32(style.textColor * Gui::contentColor * Gui::color);
  ImDrawList* list = ImGui::GetWindowDrawList();
  // Clipping uses the outer rectangle, so overflowing text may cover the padding but not
  // neighbouring widgets.
  list->PushClipRect(Min(rect), Max(rect), true);
  for (const auto& [begin, finish] : lines) {
    const float width = font->CalcTextSizeA(size, FLT_MAX, 0, begin, finish).x;
    float x = inner.x;
    if (Column(style.alignment) == 1) x = inner.x + (inner.width - width) * 0.5f;
    if (Column(style.alignment) == 2) x = inner.x + inner.width - width;
    // Whole-pixel positions keep the glyphs sharp.
    list->AddText(font, size, ImVec2(std::round(x), std::round(y)), colour, begin, finish);
    y += size;
  }
  list->PopClipRect();
}

bool GuiOverlay::DrawButton(const Rect& rect, std::string_view text, const GuiStyle& style) {
  bool hovered = false;
  bool held = false;
  // Interaction comes first because the face colour depends on this frame's result; held wins over
  // hovered.
  const bool clicked = Interact(rect, hovered, held);
  DrawFace(rect, held      ? style.activeBackground
                 : hovered ? style.hoverBackground
                           : style.normalBackground);
  DrawText(rect, text, style);
  return clicked;
}

bool GuiOverlay::DrawToggle(const Rect& rect, bool value, std::string_view text,
                            const GuiStyle& style) {
  bool hovered = false;
  bool held = false;
  // The whole rectangle takes the click, label included, and the box below already shows the
  // flipped value.
  if (Interact(rect, hovered, held)) value = !value;
  // A height of 30 with padding 4 leaves 22, but font size 14 caps the side at 16.8.
  const float side =
      std::clamp(rect.height - 2 * style.padding, 6.0f, static_cast<float>(style.fontSize) * 1.2f);
  const Rect box(rect.x + style.padding, rect.y + (rect.height - side) * 0.5f, side, side);
  DrawFace(box, held      ? style.activeBackground
                : hovered ? style.hoverBackground
                          : style.normalBackground);
  if (value) {
    // A check mark in the text colour.
    const float s = side;
    const ImVec2 a(box.x + s * 0.22f, box.y + s * 0.52f);
    const ImVec2 b(box.x + s * 0.42f, box.y + s * 0.72f);
    const ImVec2 c(box.x + s * 0.78f, box.y + s * 0.28f);
    const ImU32 colour = ToU32(style.textColor * Gui::contentColor * Gui::color);
    ImDrawList* list = ImGui::GetWindowDrawList();
    // The stroke scales with the box but never gets thinner than 1.5 pixels, so small marks stay
    // visible.
    list->AddLine(a, b, colour, std::max(1.5f, s * 0.14f));
    list->AddLine(b, c, colour, std::max(1.5f, s * 0.14f));
  }
  // With a side of 16.8 and padding 4 the label's rectangle starts 24.8 in, and DrawText adds its
  // own padding to that.
  const float indent = side + 2 * style.padding;
  DrawText(Rect(rect.x + indent, rect.y, std::max(0.0f, rect.width - indent), rect.height), text,
           style);
  return value;
}

void GuiOverlay::DrawLabel(const Rect& rect, std::string_view text, const GuiStyle& style) {
  DrawText(rect, text, style);
}

// Boxes and labels skip Interact, so they leave no hot rectangle and do not capture the pointer.
void GuiOverlay::DrawBox(const Rect& rect, std::string_view text, const GuiStyle& style) {
  DrawFace(rect, style.normalBackground);
  DrawText(rect, text, style);
}

}  // namespace engine
