// Interface cost of a screen of 1,000 elements at 1280x720: a scroll-list-like column of 100 rows,
// each a horizontal row of 9 sliced or filled images (1,000 rectangles with the rows' own).
// Every frame a tenth of the bars change their fill, so layouts, some meshes and all batches are
// redone. "LayoutAndBatch" is the CPU work alone; "Frame" adds drawing on the off-screen driver
// (llvmpipe when there is no GPU), waiting for the rasteriser.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

std::shared_ptr<Sprite> PanelSprite() {
  auto texture = std::make_shared<Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      bool edge = x < 6 || y < 6 || x >= 26 || y >= 26;
      texture->SetPixel(x, y, edge ? Color32(180, 180, 180, 255) : Color32(255, 255, 255, 255));
    }
  }
  texture->Apply();
  auto sprite = Sprite::Whole(texture, "panel");
  sprite->border = Vector4(6, 6, 6, 6);
  return sprite;
}

RectTransform* Rect(const char* name, Transform* parent, Vector2 size) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetParent(parent, false);
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

struct Screen1000 {
  Canvas* canvas = nullptr;
  std::vector<Image*> bars;
};

Screen1000 BuildScreen() {
  Screen1000 screen;
  screen.canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  screen.canvas->GetGameObject()->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  RectTransform* list = Rect("List", screen.canvas->GetTransform(), {1000, 1900});
  auto* column = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  column->childControlHeight = true;
  column->childControlWidth = true;
  column->spacing = 1;
  auto sprite = PanelSprite();
  for (int row = 0; row < 100; ++row) {
    RectTransform* line = Rect("Row", list->GetTransform(), {1000, 18});
    auto* group = line->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 4;
    group->childControlWidth = true;
    group->childControlHeight = true;
    for (int i = 0; i < 9; ++i) {
      auto* image =
          Rect("Cell", line->GetTransform(), {100, 18})->GetGameObject()->AddComponent<Image>();
      image->SetSprite(sprite);
      if (i % 3 == 0) {
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(Image::FillMethod::Horizontal);
        screen.bars.push_back(image);
      } else {
        image->SetType(Image::Type::Sliced);
      }
      image->SetColor(Color(0.2f + 0.08f * static_cast<float>(i), 0.6f, 0.9f, 1));
    }
  }
  return screen;
}

void ChangeSomeBars(Screen1000& screen, int frame) {
  for (size_t i = static_cast<size_t>(frame % 10); i < screen.bars.size(); i += 10) {
    screen.bars[i]->SetFillAmount(static_cast<float>((frame * 7 + static_cast<int>(i)) % 100) /
                                  100.0f);
  }
}

void BM_UiLayoutAndBatch(benchmark::State& state) {
  Screen::SetSize(1280, 720);
  Engine engine;
  Screen1000 screen = BuildScreen();
  UiBatchList batches;
  Canvas::ForceUpdateCanvases();
  int frame = 0;
  for (auto _ : state) {
    ChangeSomeBars(screen, frame++);
    Canvas::ForceUpdateCanvases();
    CanvasBatcher::Build(*screen.canvas, batches);
    benchmark::DoNotOptimize(batches.vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(batches.vertices.size());
  state.counters["batches"] = static_cast<double>(batches.batches.size());
}
BENCHMARK(BM_UiLayoutAndBatch)->Unit(benchmark::kMillisecond);

Window* SharedWindow() {
  static std::unique_ptr<Window> window = [] {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.hidden = true;
    options.resizable = false;
    options.rememberInPrefs = false;
    options.paced = false;
    return Window::Open(options);
  }();
  return window.get();
}

void BM_UiFrame(benchmark::State& state) {
  Window* window = SharedWindow();
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  Engine engine;
  engine.GetOrAddSystem<RenderSystem>().SetWindow(window);
  Screen1000 screen = BuildScreen();
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  glFinish();
  int frame = 0;
  for (auto _ : state) {
    ChangeSomeBars(screen, frame++);
    engine.RunFrame();
    glFinish();
  }
  state.counters["drawCalls"] =
      static_cast<double>(engine.GetOrAddSystem<RenderSystem>().GetStats().drawCalls);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
