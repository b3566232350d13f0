#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderPass.h"

struct ImFont;
struct ImGuiContext;

namespace engine {

class Engine;

// The developer overlay: an immediate-mode GUI drawn over the finished frame, after every camera
// and interface canvas. Each frame's overlay pass raises OnGui and calls every enabled
// GuiBehaviour in the live scene, in which code draws with the Gui functions. Rectangles are
// screen pixels from the top-left corner.
//
// Input comes from the engine's input state (mouse and touches; keys are not used). While the
// pointer is over a button or toggle drawn in the last pass, or holds one down, the overlay
// captures it, so the game and its interface do not also act on that tap.
//
// One per engine (engine.GetOrAddSystem<GuiOverlay>()); it lives as long as the engine, like the
// render system it draws in. In a frame that is not drawn (no GL context, or not a frame that is
// read) the pass runs all the same, so clicks and pointer capture do not depend on drawing.
class GuiOverlay final : public EngineSystem, public RenderPass {
 public:
  // Late among the passes over the finished screen: the overlay covers the interface.
  static constexpr int PASS_ORDER = 1000;
  // Distinct baked sizes; later sizes draw scaled from the nearest baked one.
  static constexpr int MAX_FONTS = 24;

  explicit GuiOverlay(Engine& engine);
  ~GuiOverlay() override;
  GuiOverlay(const GuiOverlay&) = delete;
  GuiOverlay& operator=(const GuiOverlay&) = delete;
  SystemOrder FrameOrder() const override { return SystemOrder::GuiOverlay; }

  Event<>& OnGui() { return onGui; }

  // Bakes a font size ahead of its first use: a size first asked for during a pass draws scaled
  // from the nearest baked size in that frame and crisp from the next.
  void PrepareFont(int size, FontStyle style);
  // Whether the overlay holds the pointer in this frame.
  bool HasPointer() const { return pointerCaptured; }
  // Overlay passes run so far.
  int PassCount() const { return passCount; }

  void OnPollInput() override;
  void AfterCameras(int width, int height) override;
  void FrameNotDrawn(int width, int height) override;

  // The overlay whose pass is running, else null.
  static GuiOverlay* Drawing() { return drawing; }

  // Widgets for Gui; only valid during a pass.
  bool DrawButton(const Rect& rect, std::string_view text, const GuiStyle& style);
  bool DrawToggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style);
  void DrawLabel(const Rect& rect, std::string_view text, const GuiStyle& style);
  void DrawBox(const Rect& rect, std::string_view text, const GuiStyle& style);

 private:
  struct FontKey {
    int size;
    FontStyle style;
    auto operator<=>(const FontKey&) const = default;
  };

  bool EnsureBackend();
  // The pass: OnGui and the behaviours, then the draw data, submitted only when `draw`.
  void RunPass(int width, int height, bool draw);
  void BakePendingFonts();
  // The baked font for a size, or the nearest one (and the size asked for is queued).
  ImFont* FontFor(int size, FontStyle style);
  void FeedInput(int width, int height);
  void CallBehaviours();
  // Face of a clickable widget; returns whether it was clicked this frame.
  bool Interact(const Rect& rect, bool& hovered, bool& held);
  void DrawFace(const Rect& rect, const Color& fill);
  void DrawText(const Rect& rect, std::string_view text, const GuiStyle& style);

  Engine& engine;
  ImGuiContext* context = nullptr;
  Event<> onGui;
  std::map<FontKey, ImFont*> fonts;
  std::vector<FontKey> pendingFonts;
  float emToPixelHeight = 1;  // em size to the rasteriser's ascent-to-descent size
  bool fontsMissing = false;
  bool backendReady = false;
  bool backendDrewFrame = false;
  uint64_t backendGeneration = 0;
  // Pointer state of the last pass, for the capture decision before the next one.
  std::vector<Rect> hotRects;
  bool widgetHeld = false;
  bool pointerCaptured = false;
  bool releasePending[3] = {false, false, false};
  int widgetIndex = 0;
  // Scratch for DrawText, kept so drawing text each frame does not allocate.
  std::vector<std::pair<const char*, const char*>> textLines;
  int passCount = 0;
  static inline GuiOverlay* drawing = nullptr;
};

}  // namespace engine
