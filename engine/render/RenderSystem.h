#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneOrder.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/DrawMode.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/StencilReferences.h"
#include "engine/resources/Texture2D.h"

namespace engine {

class Camera;
class Engine;
class GpuResources;
class Light;
class RenderTexture;
class Shader;
class ShaderLibrary;
class Window;

// Draws every camera each frame (in the engine's render hook) into the GL context that is current,
// then presents the window, if one was given. Per camera: shadow map of the sun, opaque queue,
// sky, transparent queue back to front; a camera's colour-grading table applies to every
// fragment it writes (and its clear colour).
// Without a GL context it draws nothing. Under DrawMode::Read it draws only the frames that are
// read; the passes get FrameNotDrawn in the others.
// Cameras, lights and renderers join the engine's render system (made on first use) while they
// are enabled on an active object of the live scene, and leave when disabled, deactivated or
// destroyed; templates never join. A frame never searches the scene: it reads these lists, each
// in the scene's order, so what draws first does not depend on when things were enabled.
class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;
  SystemOrder FrameOrder() const override { return SystemOrder::Render; }

  void SetWindow(Window* value) { window = value; }
  // Opens the window (and its GL context) the first time a frame is to be drawn without a
  // context, so a run that draws little pays for a context only once it draws. Asked once: null
  // (no context to be had) leaves the frames undrawn.
  void SetWindowOpener(std::function<Window*()> opener) { windowOpener = std::move(opener); }

  // All unless set.
  void SetDrawMode(DrawMode mode) { drawMode = mode; }
  DrawMode GetDrawMode() const { return drawMode; }
  // Draws the next frame under DrawMode::Read too, for code that reads the screen after it.
  void DrawNextFrame() { frameRequested = true; }
  // Frames drawn so far by the render hook.
  uint64_t FramesDrawn() const { return framesDrawn; }

  // Passes run in ascending order; equal orders keep the order they were added in. A pass must be
  // removed before it is destroyed.
  void AddPass(RenderPass* pass, int order = 0);
  void RemovePass(RenderPass* pass);

  void OnRender() override;
  // Draws one camera now, into its target texture or the screen.
  void Render(Camera& camera);

  // The render system that cameras, lights and renderers of this component's engine join.
  static RenderSystem& Of(const Component& component);
  // The members of the lists, in the scene's order.
  const std::vector<Camera*>& Cameras();
  const std::vector<Light*>& Lights();
  const std::vector<Renderer*>& Renderers();
  // Enabled cameras in drawing order: target textures first, then by depth, then scene order.
  std::vector<Camera*> CamerasInDrawingOrder();

  // The screen as last drawn (before it is presented), bottom row first; null without a context.
  std::shared_ptr<Texture2D> ReadScreen();
  // Saves the screen as a PNG at the end of the next rendered frame; that frame is drawn under
  // DrawMode::Read, and the shot fails at once under DrawMode::None.
  void CaptureScreenshot(std::filesystem::path path);
  // Set once a requested screenshot was written or failed.
  std::optional<bool> LastScreenshotResult() const { return screenshotResult; }

  struct Stats {
    int drawCalls = 0;
    int shadowCasters = 0;
  };
  // Counts of the last frame drawn.
  const Stats& GetStats() const { return stats; }

  // For passes that draw their own geometry, while they run: the shaders and GPU copies the
  // cameras use (null without a context), and the upload of a material's properties into the
  // program in use.
  ShaderLibrary* Shaders() { return shaders.get(); }
  GpuResources* Gpu() { return gpu.get(); }
  void ApplyMaterial(const Shader& shader, const Material& material);
  void CountDrawCall() { ++stats.drawCalls; }

 private:
  friend class Camera;
  friend class Light;
  friend class Renderer;

  template <class T>
  void Join(SceneOrderedList<T>& list, T& member);
  template <class T>
  void Leave(SceneOrderedList<T>& list, T& member);
  void Join(Camera& camera);
  void Leave(Camera& camera);
  void Join(Light& light);
  void Leave(Light& light);
  void Join(Renderer& renderer);
  void Leave(Renderer& renderer);
  // RenderSettings::sun when it is on, else the first enabled light.
  Light* FindSun();

  struct Item {
    DrawItem draw;
    Shader* shader = nullptr;
    int layer = 0;
    float distance = 0;
    Bounds worldBounds;
    bool visible = true;  // inside the view; shadow casters outside it still count
  };
  struct GradingTable {
    std::weak_ptr<Texture2D> source;
    uint64_t version = 0;
    GLuint texture = 0;
    int size = 0;
  };
  struct View {
    Matrix4x4 viewProj{1.0f};
    Matrix4x4 skyViewProj{1.0f};
    Vector3 position{0};
    Vector4 viewport{0};
    Matrix4x4 shadowMatrix{1.0f};
    bool shadows = false;
    float shadowSpread = 0;  // offset of the soft shadow taps in map units; 0 for hard ones
    Light* sun = nullptr;
    GLuint lut = 0;
    int lutSize = 0;
    float grading = 0;  // contribution of the table; 0 is off
  };

  bool EnsureDevice();
  void ReleaseDevice();
  // Whether this frame is drawn: its mode asks for it and a context is (or can be made) current.
  bool DrawsThisFrame();
  void SkipFrame();
  std::vector<Item> Collect(Camera& camera);
  GLuint GradingTexture(const std::shared_ptr<Texture2D>& table, int& size);
  bool RenderShadowMap(const Camera& camera, const std::vector<Item>& items, const Light& sun,
                       View& view);
  void DrawItems(const std::vector<Item>& items, const View& view, bool transparent);
  // The camera's own Skybox material when it has an enabled one, else the scene's.
  static const std::shared_ptr<Material>& SkyOf(const Camera& camera);
  void DrawSky(const View& view, const std::shared_ptr<Material>& material);
  void BindShader(Shader& shader, const View& view);
  void ApplyState(const Shader& shader, const Material& material);
  void DrawMesh(const Mesh& mesh, int subMesh);
  // Leaves GL as the next drawing expects it: no scissor, stencil or blend, all writes on.
  void ResetState();
  bool HasPass(const RenderPass* pass) const;

  struct PassEntry {
    RenderPass* pass = nullptr;
    int order = 0;
  };

  Window* window = nullptr;
  std::function<Window*()> windowOpener;
  DrawMode drawMode = DrawMode::All;
  bool frameRequested = false;
  uint64_t framesDrawn = 0;
  std::vector<PassEntry> passes;
  SceneOrderedList<Camera> cameras;
  SceneOrderedList<Light> lights;
  SceneOrderedList<Renderer> renderers;
  std::unique_ptr<ShaderLibrary> shaders;
  std::unique_ptr<GpuResources> gpu;
  GLuint shadowFramebuffer = 0;
  GLuint shadowTexture = 0;
  // The shadow map last drawn in this frame's camera loop: a camera that would draw the very same
  // one (a portal's cameras share the game camera's pose and lens, and each other's) uses it.
  struct DrawnShadow {
    bool valid = false;
    const Light* sun = nullptr;
    uint32_t cullingMask = 0;
    Matrix4x4 lightViewProj{1.0f};
  };
  DrawnShadow drawnShadow;
  bool drawingCameras = false;
  int shadowSize = 0;
  GradingTable grading;
  bool reportedBadTable = false;
  Mesh skyCube;
  uint64_t contextGeneration = 0;
  Shader* boundShader = nullptr;
  // The stencil values of the masks the camera being drawn sees.
  StencilReferences stencilReferences;
  std::optional<std::filesystem::path> pendingScreenshot;
  std::optional<bool> screenshotResult;
  Stats stats;
};

}  // namespace engine
