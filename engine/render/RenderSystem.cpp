/*
 * Draws the frame: OnRender decides whether to draw, renders the active cameras in order, lets the
 * registered passes draw over the screen, serves a pending screenshot and presents. Cameras,
 * lights and renderers reach its lists through Join and Leave. For one camera, Render collects
 * draw items, prepares the shadow map and grading table, clears, then draws opaque items, sky and
 * transparent items. GL objects are created by EnsureDevice and belong to one context generation.
 * `boundShader` names the program that holds the current view's uniforms, so code that switches
 * program or view must clear it.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/Matrix.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuResources.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Light.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Skybox.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

constexpr GLuint SHADOW_UNIT = Shader::SHADOW_UNIT;
constexpr GLuint LUT_UNIT = Shader::GRADING_UNIT;

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Layers drawn over a base picture show nothing until a texture is set.
bool DefaultsToClear(std::string_view property) {
  return property == "_Overlay" || property == "_OverlayTex" || property == "_TileTex";
}

// The six planes of a view-projection matrix, pointing inwards.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& m) {
  // GLM matrices are indexed by column, so after transposing t[i] is row i. A clip-space point is
  // inside when -w <= x <= w, which gives row 3 plus and minus row 0, and likewise for y and z.
  Matrix4x4 t = glm::transpose(m);
  std::array<Vector4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                   t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Unit normals make the plane equation yield world-space distances, which Outside compares with
  // the box's size.
  for (Vector4& p : planes) p /= glm::length(Vector3(p));
  return planes;
}

bool Outside(const std::array<Vector4, 6>& planes, const Bounds& bounds) {
  for (const Vector4& p : planes) {
    Vector3 n(p);
    // The box's half-size measured along the plane normal. For normal (1, 0, 0) and extents (2, 5,
    // 5) it is 2, so a centre 3 behind the plane is outside and one 1 behind is not. A box near a
    // frustum corner may count as inside without being visible, which costs a draw but loses
    // nothing.
    float reach = glm::dot(glm::abs(n), bounds.extents);
    if (glm::dot(n, bounds.center) + p.w < -reach) return true;
  }
  return false;
}

// The grading of one colour (a clear colour), as the shaders do it: trilinear in the table.
Color GradeOnCpu(const Texture2D& table, const Color& color, float contribution) {
  int n = table.Height();
  // Must accept the same table shapes as GradingTexture: a strip of n slices, each n by n.
  if (n < 2 || table.Width() != n * n) return color;
  auto at = [&](int r, int g, int b) {
    // Blue picks the slice, red the column within it and green the row; GradingTexture reads the
    // strip in the same layout.
    Color32 c = table.GetPixel(b * n + r, g);
    return Vector3(c.r, c.g, c.b) / 255.0f;
  };
  Vector3 c = glm::clamp(Vector3(color.r, color.g, color.b), Vector3(0), Vector3(1)) *
              static_cast<float>(n - 1);
  // Stopping at n - 2 leaves a neighbour for the upper corner. With n = 16 a channel of 1 scales
  // to 15, so lo is 14 and the fraction 1, giving entry 15 the full weight.
  glm::ivec3 lo = glm::min(glm::ivec3(c), glm::ivec3(n - 2));
  Vector3 f = c - Vector3(lo);
  Vector3 result(0);
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` choose the lower or upper entry on each axis, so the loop visits
    // the cell's eight corners and their weights add up to 1.
    glm::ivec3 d(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
    Vector3 w = glm::mix(Vector3(1) - f, f, Vector3(d));
    result += at(lo.x + d.x, lo.y + d.y, lo.z + d.z) * (w.x * w.y * w.z);
  }
  Vector3 mixed =
      glm::mix(glm::clamp(Vector3(color.r, color.g, color.b), 0.0f, 1.0f), result, contribution);
  return Color(mixed.x, mixed.y, mixed.z, color.a);
}

void BuildSkyCube(Mesh& mesh) {
  std::vector<Vector3> corners;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the index give the signs of x, y and z, so corner 5 is (1, -1, 1). The
    // index list below relies on this numbering.
    corners.emplace_back(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
  }
  // Seen from inside with culling off, the winding does not matter.
  const std::vector<uint32_t> triangles = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                           2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  mesh.SetVertices(corners);
  mesh.SetTriangles(triangles, 0);
}

}  // namespace

// Makes no GL objects, as there may be no context yet; EnsureDevice creates them when drawing
// first needs them.
RenderSystem::RenderSystem(Engine& engine) : skyCube("Sky") {
  (void)engine;
  BuildSkyCube(skyCube);
}

RenderSystem::~RenderSystem() {
  // Members that outlive the system must not leave it later.
  for (Camera* camera : cameras.Items()) camera->listed.system = nullptr;
  for (Light* light : lights.Items()) light->listed.system = nullptr;
  for (Renderer* renderer : renderers.Items()) renderer->listed.system = nullptr;
  ReleaseDevice();
}

// The component must sit on an object in a scene that belongs to an engine; each link is followed
// without a null check.
RenderSystem& RenderSystem::Of(const Component& component) {
  return component.GetGameObject()->GetScene()->GetEngine()->GetOrAddSystem<RenderSystem>();
}

template <class T>
void RenderSystem::Join(SceneOrderedList<T>& list, T& member) {
  // A member already listed is left alone, so enabling it twice does not add it twice.
  if (member.listed.system) return;
  member.listed.system = this;
  list.Add(member);
}

template <class T>
void RenderSystem::Leave(SceneOrderedList<T>& list, T& member) {
  // Ignores members that are in no list or in another system's, which makes a repeated Leave
  // harmless.
  if (member.listed.system != this) return;
  member.listed.system = nullptr;
  list.Remove(member);
}

void RenderSystem::Join(Camera& camera) { Join(cameras, camera); }
void RenderSystem::Leave(Camera& camera) { Leave(cameras, camera); }
void RenderSystem::Join(Light& light) { Join(lights, light); }
void RenderSystem::Leave(Light& light) { Leave(lights, light); }
void RenderSystem::Join(Renderer& renderer) { Join(renderers, renderer); }
void RenderSystem::Leave(Renderer& renderer) { Leave(renderers, renderer); }

const std::vector<Camera*>& RenderSystem::Cameras() { return cameras.Items(); }
const std::vector<Light*>& RenderSystem::Lights() { return lights.Items(); }
const std::vector<Renderer*>& RenderSystem::Renderers() { return renderers.Items(); }

// Cameras that draw into textures come first, so the screen cameras can show this frame's result.
// Within each group lower depth draws earlier, and the stable sort keeps list order for equal
// depths.
std::vector<Camera*> RenderSystem::CamerasInDrawingOrder() {
  std::vector<Camera*> ordered;
  for (Camera* camera : cameras.Items()) {
    if (camera->IsActiveAndEnabled()) ordered.push_back(camera);
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const Camera* a, const Camera* b) {
    bool aTexture = a->targetTexture != nullptr;
    bool bTexture = b->targetTexture != nullptr;
    if (aTexture != bTexture) return aTexture;
    return a->depth < b->depth;
  });
  return ordered;
}

// A chosen sun that is inactive is passed over in favour of the first active light. Null means no
// directional light and no shadows.
Light* RenderSystem::FindSun() {
  if (Light* sun = RenderSettings::sun.Get(); sun && sun->IsActiveAndEnabled()) return sun;
  for (Light* light : lights.Items()) {
    if (light->IsActiveAndEnabled()) return light;
  }
  return nullptr;
}

// Returns true when the GL objects exist for the current context. Cheap once they do, so each
// entry point that draws or reads pixels can call it.
bool RenderSystem::EnsureDevice() {
  if (!GraphicsContext::IsCurrent()) return false;
  if (gpu && contextGeneration == GraphicsContext::Generation()) return true;
  // Has to run before the generation is overwritten: the old number is what tells ReleaseDevice
  // whether the old names may still be deleted.
  ReleaseDevice();
  contextGeneration = GraphicsContext::Generation();
  shaders = std::make_unique<ShaderLibrary>();
  gpu = std::make_unique<GpuResources>();
  return true;
}

void RenderSystem::ReleaseDevice() {
  // Names from a context that is gone went with it.
  if (GraphicsContext::Owns(contextGeneration)) {
    // GL ignores the name 0 in delete calls, so objects that were never created need no check.
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteTextures(1, &shadowTexture);
    glDeleteTextures(1, &grading.texture);
  }
  grading = GradingTable{};
  shaders.reset();
  gpu.reset();
  // A size of 0 matches no clamped map size, so the next shadow pass allocates its texture anew.
  shadowFramebuffer = shadowTexture = 0;
  shadowSize = 0;
  boundShader = nullptr;
}

void RenderSystem::AddPass(RenderPass* pass, int order) {
  if (!pass) return;
  // Adding a pass again moves it to the new order instead of listing it twice.
  RemovePass(pass);
  // The new entry goes after those of equal order: adding order 5 to 0, 5, 10 puts it between 5
  // and 10. Passes of one order thus run in the order they were added.
  auto at = std::upper_bound(passes.begin(), passes.end(), order,
                             [](int value, const PassEntry& entry) { return value < entry.order; });
  passes.insert(at, PassEntry{pass, order});
}

void RenderSystem::RemovePass(RenderPass* pass) {
  std::erase_if(passes, [pass](const PassEntry& entry) { return entry.pass == pass; });
}

bool RenderSystem::HasPass(const RenderPass* pass) const {
  return std::any_of(passes.begin(), passes.end(),
                     [pass](const PassEntry& entry) { return entry.pass == pass; });
}

bool RenderSystem::DrawsThisFrame() {
  const bool read = frameRequested || pendingScreenshot;
  // A request lasts for one frame, even one that ends up not drawn. A pending screenshot is kept
  // until a frame is drawn or drawing is turned off.
  frameRequested = false;
  if (drawMode == DrawMode::None || (drawMode == DrawMode::Read && !read)) return false;
  // Reached only for a frame that is to be drawn, so a run that never draws never opens a window.
  if (!GraphicsContext::IsCurrent() && windowOpener) {
    // Asked once: a driver that gave no context will not give one a frame later.
    auto opener = std::exchange(windowOpener, nullptr);
    if (Window* opened = opener()) window = opened;
  }
  return EnsureDevice();
}

void RenderSystem::SkipFrame() {
  // A copy: a pass may add or remove passes.
  std::vector<PassEntry> current = passes;
  for (const PassEntry& entry : current) {
    // A pass removed by an earlier one in this loop is still in the copy and may already be
    // destroyed, so it is looked up before the call. One added meanwhile waits for the next frame.
    if (HasPass(entry.pass)) entry.pass->FrameNotDrawn(Screen::Width(), Screen::Height());
  }
}

void RenderSystem::OnRender() {
  if (!DrawsThisFrame()) {
    SkipFrame();
    return;
  }
  ++framesDrawn;
  stats = Stats{};
  // Objects may have moved since the last frame, so the map can be reused only between cameras of
  // the same frame. The flag below enables that reuse, and both are undone once the cameras are
  // finished.
  drawnShadow = DrawnShadow{};
  drawingCameras = true;
  for (Camera* camera : CamerasInDrawingOrder()) Render(*camera);
  drawingCameras = false;
  drawnShadow = DrawnShadow{};
  int width = Screen::Width();
  int height = Screen::Height();
  if (width > 0 && height > 0) {
    // A copy: a pass may add or remove passes while it draws.
    std::vector<PassEntry> current = passes;
    for (const PassEntry& entry : current) {
      if (!HasPass(entry.pass)) continue;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, width, height);
      entry.pass->AfterCameras(width, height);
      // Gives the next pass, and whatever GL work follows, a known state whatever this pass left
      // behind.
      ResetState();
    }
  }
  if (pendingScreenshot) {
    // Taken after the passes, so the interface is in the picture, and before Present, since a swap
    // leaves the back buffer's contents undefined.
    std::shared_ptr<Texture2D> screen = ReadScreen();
    screenshotResult = screen && PngImage::Write(*screen, *pendingScreenshot);
    // Only success is logged here; PngImage::Write reports its own failures.
    if (*screenshotResult) Log::Info("Screenshot saved to " + pendingScreenshot->string());
    pendingScreenshot.reset();
  }
  gpu->EndFrame();
  if (window) window->Present();
}

void RenderSystem::CaptureScreenshot(std::filesystem::path path) {
  // With drawing off no frame would ever serve the request, so it fails at once and an earlier
  // pending one is dropped as well.
  if (drawMode == DrawMode::None) {
    Log::Error("Screenshot " + path.string() + " not taken: no frame is drawn");
    pendingScreenshot.reset();
    screenshotResult = false;
    return;
  }
  // A second request before the next drawn frame replaces the first. The result stays empty until
  // that frame has tried to write the file.
  pendingScreenshot = std::move(path);
  screenshotResult.reset();
}

// Rows arrive bottom first, as GL stores them; PngImage turns them over when it encodes. Null
// means there is no context or the screen has no area.
std::shared_ptr<Texture2D> RenderSystem::ReadScreen() {
  if (!EnsureDevice()) return nullptr;
  int width = Screen::Width();
  int height = Screen::Height();
  if (width <= 0 || height <= 0) return nullptr;
  auto image = std::make_shared<Texture2D>(width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image->MutableData().data());
  image->Apply();
  return image;
}

// Returns the camera's layer-matched items, including those out of view: they are marked not
// visible rather than dropped, because an object behind the camera may still cast a shadow into
// the picture.
std::vector<RenderSystem::Item> RenderSystem::Collect(Camera& camera) {
  std::vector<Item> items;
  Vector3 eye = camera.GetTransform()->GetPosition();
  // Culled against the part of the view the camera draws.
  Matrix4x4 part(1.0f);
  const Rect& drawnPart = camera.scissorRect;
  const float x0 = std::clamp(drawnPart.XMin(), 0.0f, 1.0f);
  const float x1 = std::clamp(drawnPart.XMax(), 0.0f, 1.0f);
  const float y0 = std::clamp(drawnPart.YMin(), 0.0f, 1.0f);
  const float y1 = std::clamp(drawnPart.YMax(), 0.0f, 1.0f);
  // Stretches the drawn part to fill clip space, so the planes close in around it. For x from 0.5
  // to 1 the scale is 2 and the shift -1, which sends the middle of the view to -1 and leaves the
  // right edge at 1. An empty part leaves the full view.
  if (x1 > x0 && y1 > y0) {
    part[0][0] = 1 / (x1 - x0);
    part[1][1] = 1 / (y1 - y0);
    part[3][0] = -(x0 + x1 - 1) / (x1 - x0);
    part[3][1] = -(y0 + y1 - 1) / (y1 - y0);
  }
  auto planes = FrustumPlanes(part * camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  std::vector<DrawItem> drawn;
  // A copy: collecting may enable or disable renderers.
  const std::vector<Renderer*> members = renderers.Items();
  for (Renderer* renderer : members) {
    if (!renderer->IsActiveAndEnabled()) continue;
    int layer = renderer->GetGameObject()->GetLayer();
    if (!LayerMask::Contains(camera.cullingMask, layer)) continue;
    // The vector is reused to save allocations; CollectDrawItems appends, so the previous
    // renderer's items have to go first.
    drawn.clear();
    renderer->CollectDrawItems(camera, drawn);
    for (const DrawItem& draw : drawn) {
      if (!draw.mesh || !draw.material || draw.subMesh < 0 ||
          draw.subMesh >= draw.mesh->GetSubMeshCount()) {
        continue;
      }
      Item item;
      item.draw = draw;
      item.shader = shaders->Find(draw.material->ShaderName());
      // Items whose shader cannot be found are dropped here, so the later stages can use
      // `item.shader` without checking it.
      if (!item.shader) continue;
      item.layer = layer;
      item.worldBounds = RenderMath::TransformBounds(draw.mesh->GetSubMesh(draw.subMesh).bounds,
                                                     draw.localToWorld);
      item.visible = !Outside(planes, item.worldBounds);
      // Measured to the centre of the bounds, as one sorting key for the whole sub-mesh.
      item.distance = glm::length(item.worldBounds.center - eye);
      items.push_back(item);
    }
  }
  return items;
}

// Draws one camera into its texture or the screen. It checks the device itself, so it does not
// depend on OnRender having done so. Shadow map and grading table come before the target is bound,
// because building them changes the framebuffer, viewport and texture bindings.
void RenderSystem::Render(Camera& camera) {
  if (!EnsureDevice()) return;
  GLuint target = 0;
  if (camera.targetTexture) {
    target = camera.targetTexture->Framebuffer();
    // A texture target without a framebuffer skips the camera; going on with 0 would draw onto the
    // screen.
    if (!target) return;
  }
  Rect pixels = camera.PixelRect();
  int x = static_cast<int>(std::lround(pixels.x));
  int y = static_cast<int>(std::lround(pixels.y));
  int width = static_cast<int>(std::lround(pixels.width));
  int height = static_cast<int>(std::lround(pixels.height));
  if (width <= 0 || height <= 0) return;
  // The drawn part, in whole pixels covering it.
  const Rect& part = camera.scissorRect;
  auto edge = [](float normalised, int offset, int size, auto round) {
    return offset +
           static_cast<int>(round(std::clamp(normalised, 0.0f, 1.0f) * static_cast<float>(size)));
  };
  auto down = [](float v) { return std::floor(v); };
  auto up = [](float v) { return std::ceil(v); };
  // The low edge rounds down and the high edge up, so partly covered pixels are included. A part
  // from 0.25 to 0.75 of 101 pixels runs from 25 to 76, 51 pixels wide.
  const int scissorX = edge(part.XMin(), x, width, down);
  const int scissorY = edge(part.YMin(), y, height, down);
  const int scissorWidth = edge(part.XMax(), x, width, up) - scissorX;
  const int scissorHeight = edge(part.YMax(), y, height, up) - scissorY;
  if (scissorWidth <= 0 || scissorHeight <= 0) return;

  View view;
  Matrix4x4 worldToCamera = camera.WorldToCameraMatrix();
  Matrix4x4 projection = camera.ProjectionMatrix();
  view.viewProj = projection * worldToCamera;
  // The sky is seen through a perspective lens even from an orthographic camera.
  Matrix4x4 skyProjection =
      glm::perspective(glm::radians(camera.fieldOfView), camera.Aspect(), 0.1f, 10.0f);
  // Keeping just the 3x3 part drops the camera's position, so the sky cube stays centred on the
  // viewer. Its corners lie about 1.73 away, well within the 0.1 to 10 depth range.
  view.skyViewProj = skyProjection * Matrix4x4(glm::mat3(worldToCamera));
  view.position = camera.GetTransform()->GetPosition();
  view.sun = FindSun();

  std::vector<Item> items = Collect(camera);
  // The stencil values of this camera's items are gathered before anything is drawn, because
  // ApplyState translates each material's value through the table they fill.
  std::vector<int> stencilReferenceList;
  for (const Item& item : items) {
    if (item.shader->State().stencil == StencilMode::None) continue;
    stencilReferenceList.push_back(item.draw.material->GetInt("_StencilRef"));
  }
  stencilReferences.Assign(std::move(stencilReferenceList));
  if (view.sun && view.sun->shadows != LightShadows::None && view.sun->shadowStrength > 0) {
    view.shadows = RenderShadowMap(camera, items, *view.sun, view);
  }

  if (camera.colorGradingLut && camera.colorGradingContribution > 0) {
    // An unusable table yields 0, which leaves grading off for this view.
    view.lut = GradingTexture(camera.colorGradingLut, view.lutSize);
    if (view.lut) view.grading = std::min(camera.colorGradingContribution, 1.0f);
  }
  view.viewport = Vector4(x, y, width, height);

  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(x, y, width, height);
  // A clear ignores the viewport but obeys the scissor, so this confines it to the camera's part
  // of the target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(scissorX, scissorY, scissorWidth, scissorHeight);
  // Clears also obey the write masks, and the last item drawn may have left depth, colour or
  // stencil writing off.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  GLbitfield clear = 0;
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
      Color c = camera.backgroundColor;
      // A clear runs no shader, so its colour is graded here to match the graded objects around
      // it.
      if (view.grading > 0) c = GradeOnCpu(*camera.colorGradingLut, c, view.grading);
      glClearColor(c.r, c.g, c.b, c.a);
      // Skybox cameras clear colour too, so the background colour shows if there is no usable sky
      // material.
      clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
      break;
    }
    case CameraClearFlags::Depth:
      clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  glClearDepth(1.0);
  glClearStencil(0);
  if (clear) glClear(clear);

  glFrontFace(GL_CW);  // meshes wind front faces clockwise
  // Another camera may have left the same shader bound with its own matrices; clearing this forces
  // the view uniforms to be set again.
  boundShader = nullptr;
  DrawItems(items, view, false);
  // The sky goes in before the transparent items so that they blend over it.
  if (camera.clearFlags == CameraClearFlags::Skybox) DrawSky(view, SkyOf(camera));
  DrawItems(items, view, true);

  std::vector<PassEntry> current = passes;
  for (const PassEntry& entry : current) {
    if (!HasPass(entry.pass)) continue;
    // Turns off the camera's scissor among other things. It also binds framebuffer 0, so the
    // target has to be bound again after it.
    ResetState();
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(x, y, width, height);
    entry.pass->AfterCamera(camera);
  }
  ResetState();
}

// Puts back the state that items and passes change. Program 0 is now current, so `boundShader` is
// cleared too; otherwise the next item with that shader would skip BindShader and draw without a
// program.
void RenderSystem::ResetState() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
  glUseProgram(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  boundShader = nullptr;
}

// Fills the view's shadow matrix and spread and makes sure the map matches them. False means the
// view is drawn without shadows. When it draws the map it leaves its own framebuffer and viewport
// bound, so Render sets up the camera's target afterwards.
bool RenderSystem::RenderShadowMap(const Camera& camera, const std::vector<Item>& items,
                                   const Light& sun, View& view) {
  int size = std::clamp(RenderSettings::shadowMapSize, 256, 8192);
  if (shadowSize != size) {
    if (!shadowTexture) glGenTextures(1, &shadowTexture);
    if (!shadowFramebuffer) glGenFramebuffers(1, &shadowFramebuffer);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // The framebuffer has depth only, so colour drawing and reading are switched off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Error("Shadow map target is not usable; drawing without shadows");
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    }
    // Recorded only after the target proved complete, so a failed size is tried again on the next
    // call.
    shadowSize = size;
  }
  Shader* caster = shaders->Internal("ShadowCaster");
  if (!caster) return false;
  // The sampler blends four comparisons, so even a hard edge steps smoothly between map texels
  // instead of showing them as stairs; soft shadows average nine such taps around the pixel.
  glBindTexture(GL_TEXTURE_2D, shadowTexture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The distance between soft-shadow taps in texture coordinates, one texel of the map; 0 for hard
  // shadows.
  view.shadowSpread = sun.shadows == LightShadows::Soft ? 1.0f / static_cast<float>(size) : 0.0f;

  // A sphere around the nearer part of the view, so the map's texels go where the camera looks.
  float nearDistance = camera.nearClipPlane;
  float farDistance = std::min(camera.farClipPlane, RenderSettings::shadowDistance);
  Vector3 center(0);
  std::vector<Vector3> corners;
  for (float distance : {nearDistance, farDistance}) {
    for (int i = 0; i < 4; ++i) {
      // Bits 0 and 1 of `i` pick the corner of the view rectangle, so both distances together give
      // the eight corners of the view volume.
      Vector3 viewport(i & 1 ? 1.0f : 0.0f, i & 2 ? 1.0f : 0.0f, distance);
      corners.push_back(camera.ViewportToWorldPoint(viewport));
      center += corners.back();
    }
  }
  center /= 8.0f;
  float radius = 0;
  for (const Vector3& corner : corners) radius = std::max(radius, glm::length(corner - center));
  // Keeps the projection and the texel size from collapsing when the corners nearly coincide.
  radius = std::max(radius, 1.0f);

  Vector3 lightDirection = glm::normalize(sun.GetTransform()->Forward());
  // lookAt breaks down when the up vector is parallel to the view direction, so a nearly vertical
  // light uses the z axis.
  Vector3 up = std::abs(lightDirection.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  // Casters up to this far behind the sphere (towards the light) still throw shadows into it.
  const float pullBack = 100.0f;
  Matrix4x4 lightView = glm::lookAt(center - lightDirection * (radius + pullBack), center, up);
  // Move the sphere's centre in whole texels so the shadow edges hold still as the camera moves.
  float texel = 2.0f * radius / static_cast<float>(shadowSize);
  Vector4 origin = lightView * Vector4(center, 1.0f);
  Vector3 snap(std::floor(origin.x / texel) * texel - origin.x,
               std::floor(origin.y / texel) * texel - origin.y, 0);
  lightView = glm::translate(Matrix4x4(1.0f), snap) * lightView;
  // The depth range starts at the pulled-back eye and ends at the far side of the sphere. With
  // radius 20 the eye is 120 from the centre, and the sphere fills depths 100 to 140 of a range of
  // 0 to 140.
  Matrix4x4 lightProjection =
      glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + pullBack);
  Matrix4x4 lightViewProj = lightProjection * lightView;
  // Takes clip coordinates from -1..1 to the 0..1 used for texture lookup and depth comparison.
  // The values are listed column by column, so the last four are the shift.
  const Matrix4x4 bias(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);
  view.shadowMatrix = bias * lightViewProj;
  // Within one frame's cameras nothing moves: the same light view over the same casters is the
  // same map.
  if (drawingCameras && drawnShadow.valid && drawnShadow.sun == &sun &&
      drawnShadow.cullingMask == camera.cullingMask && drawnShadow.lightViewProj == lightViewProj) {
    return true;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
  glViewport(0, 0, shadowSize, shadowSize);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Both faces cast, so single-sided ground and quads throw shadows too.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the light, so that surfaces do not shadow
  // themselves through limited depth precision.
  glPolygonOffset(1.5f, 3.0f);
  glUseProgram(caster->Program());
  glUniformMatrix4fv(caster->Location("u_ViewProj"), 1, GL_FALSE, &lightViewProj[0][0]);
  GLint model = caster->Location("u_Model");
  // Goes through invisible and shadows-only items too; whether a caster counts is decided by its
  // place relative to the light and the sphere.
  for (const Item& item : items) {
    const DrawItem& draw = item.draw;
    if (!draw.castShadows || !item.shader->State().castsShadow) continue;
    if (!LayerMask::Contains(sun.cullingMask, item.layer)) continue;
    // Objects cut at a portal must not throw the hidden part's shadow.
    if (draw.material->GetInt("_Clip") == 1) continue;
    if (draw.mesh->GetTopology(draw.subMesh) != MeshTopology::Triangles) continue;
    // Only casters whose shadow can land in the sphere: near the light's line through it.
    Vector3 offset = item.worldBounds.center - center;
    // What remains after removing the part along the light is the distance from the light's line
    // through the centre. With radius 20 and a caster of reach 3, anything more than 23 off that
    // line is skipped.
    Vector3 across = offset - lightDirection * glm::dot(offset, lightDirection);
    float reach = glm::length(item.worldBounds.extents);
    if (glm::length(across) > radius + reach) continue;
    if (glm::dot(offset, lightDirection) > radius + reach)
      continue;  // beyond it, away from the light
    glUniformMatrix4fv(model, 1, GL_FALSE, &draw.localToWorld[0][0]);
    DrawMesh(*draw.mesh, draw.subMesh);
    ++stats.shadowCasters;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  boundShader = nullptr;
  if (drawingCameras) drawnShadow = DrawnShadow{true, &sun, camera.cullingMask, lightViewProj};
  return true;
}

// Called twice per camera, first for opaque and then for transparent items, with the sky in
// between. Sorting pointers leaves the shared item list untouched.
void RenderSystem::DrawItems(const std::vector<Item>& items, const View& view, bool transparent) {
  std::vector<const Item*> order;
  for (const Item& item : items) {
    if (item.visible && !item.draw.shadowsOnly &&
        item.shader->State().IsTransparent() == transparent) {
      order.push_back(&item);
    }
  }
  std::stable_sort(order.begin(), order.end(), [transparent](const Item* a, const Item* b) {
    int qa = a->shader->State().queue;
    int qb = b->shader->State().queue;
    if (qa != qb) return qa < qb;
    if (a->draw.sortingOrder != b->draw.sortingOrder) {
      return a->draw.sortingOrder < b->draw.sortingOrder;
    }
    // Blending depends on what is already there, so transparent items go from far to near,
    // whatever that costs in shader switches.
    if (transparent) return a->distance > b->distance;
    // Fewer program switches, then near to far for early depth rejection.
    if (a->shader != b->shader) return a->shader->Program() < b->shader->Program();
    return a->distance < b->distance;
  });

  Vector3 lightDirection(0, 1, 0);
  Vector3 lightColor(0);
  if (view.sun) {
    // The shaders get the direction towards the light, the reverse of the way the sun's object
    // faces.
    lightDirection = -glm::normalize(view.sun->GetTransform()->Forward());
    const Color& c = view.sun->color;
    lightColor = Vector3(c.r, c.g, c.b) * view.sun->intensity;
  }
  glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
  // A depth texture is bound here in both cases, since shadow samplers need one even when the
  // strength is 0.
  glBindTexture(GL_TEXTURE_2D, view.shadows ? shadowTexture : gpu->DepthPlaceholder());
  if (view.grading > 0) {
    glActiveTexture(GL_TEXTURE0 + LUT_UNIT);
    glBindTexture(GL_TEXTURE_3D, view.lut);
  }

  for (const Item* item : order) {
    const DrawItem& draw = item->draw;
    Shader& shader = *item->shader;
    if (&shader != boundShader) BindShader(shader, view);
    glUniformMatrix4fv(shader.Location("u_Model"), 1, GL_FALSE, &draw.localToWorld[0][0]);
    if (GLint normal = shader.Location("u_NormalMatrix"); normal >= 0) {
      // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
      // It is computed only for shaders that have the uniform, as it takes a matrix inverse per
      // item.
      glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.localToWorld)));
      glUniformMatrix3fv(normal, 1, GL_FALSE, &normalMatrix[0][0]);
    }
    bool lit = view.sun && LayerMask::Contains(view.sun->cullingMask, item->layer);
    // Lighting is set again for each item, because the sun's layer mask can switch it off for one
    // and on for the next under the same program.
    Vector3 itemLight = lit ? lightColor : Vector3(0);
    glUniform3fv(shader.Location("u_LightDir"), 1, &lightDirection.x);
    glUniform3fv(shader.Location("u_LightColor"), 1, &itemLight.x);
    float shadowStrength =
        lit && view.shadows && draw.receiveShadows ? view.sun->shadowStrength : 0.0f;
    glUniform1f(shader.Location("u_ShadowStrength"), shadowStrength);
    ApplyState(shader, *draw.material);
    ApplyMaterial(shader, *draw.material);
    DrawMesh(*draw.mesh, draw.subMesh);
  }
}

// Sets the uniforms that stay the same for a whole view. DrawItems calls it only when the shader
// changes, so values that vary per object do not belong here.
void RenderSystem::BindShader(Shader& shader, const View& view) {
  boundShader = &shader;
  glUseProgram(shader.Program());
  glUniformMatrix4fv(shader.Location("u_ViewProj"), 1, GL_FALSE, &view.viewProj[0][0]);
  glUniformMatrix4fv(shader.Location("u_SkyViewProj"), 1, GL_FALSE, &view.skyViewProj[0][0]);
  glUniformMatrix4fv(shader.Location("u_ShadowMatrix"), 1, GL_FALSE, &view.shadowMatrix[0][0]);
  glUniform3fv(shader.Location("u_CameraPos"), 1, &view.position.x);
  glUniform4fv(shader.Location("u_Viewport"), 1, &view.viewport.x);
  // Start, end, then 1 or 0 for whether fog is on; the last component is unused padding.
  Vector4 fog(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
              RenderSettings::fog ? 1.0f : 0.0f, 0);
  glUniform4fv(shader.Location("u_Fog"), 1, &fog.x);
  const Color& fc = RenderSettings::fogColor;
  glUniform3f(shader.Location("u_FogColor"), fc.r, fc.g, fc.b);
  const Color& ac = RenderSettings::ambientLight;
  glUniform3f(shader.Location("u_Ambient"), ac.r, ac.g, ac.b);
  glUniform1f(shader.Location("u_Grading"), view.grading);
  glUniform1f(shader.Location("u_ShadowSpread"), view.shadowSpread);
  if (view.grading > 0) glUniform1f(shader.Location("u_LutSize"), static_cast<float>(view.lutSize));
}

void RenderSystem::ApplyState(const Shader& shader, const Material& material) {
  const ShaderState& s = shader.State();
  // Stays on even for shaders that ignore depth, because GL writes no depth while the test is
  // disabled. GL_ALWAYS gives the same picture and still lets zWrite work.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(s.zTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
  if (s.cullBack) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  GLboolean color = s.colorWrite ? GL_TRUE : GL_FALSE;
  glColorMask(color, color, color, color);
  Shader::ApplyBlend(s.blend);
  GLint reference = stencilReferences.Value(material.GetInt("_StencilRef"));
  switch (s.stencil) {
    case StencilMode::None:
      glDisable(GL_STENCIL_TEST);
      break;
    // Marks the pixels where the item passes the depth test with its reference value, for Read
    // shaders to compare with later.
    case StencilMode::Write:
      glEnable(GL_STENCIL_TEST);
      glStencilMask(0xFF);
      glStencilFunc(GL_ALWAYS, reference, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      break;
    case StencilMode::Read:
      glEnable(GL_STENCIL_TEST);
      // Read shaders must leave the marks as they are. This mask outlives the draw, which is why
      // Render restores it before clearing.
      glStencilMask(0x00);
      glStencilFunc(GL_EQUAL, reference, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
  }
}

// Sets each supported uniform the shader declares, from the material or else from the shader's
// default. Uniforms persist in the program, so skipping an absent value would let the previous
// material's show through.
void RenderSystem::ApplyMaterial(const Shader& shader, const Material& material) {
  for (const auto& [name, uniform] : shader.MaterialUniforms()) {
    const Vector4& fallback = uniform.defaultValue;
    switch (uniform.type) {
      case GL_FLOAT: {
        auto it = material.Floats().find(name);
        glUniform1f(uniform.location, it != material.Floats().end() ? it->second : fallback.x);
        break;
      }
      case GL_INT: {
        auto it = material.Ints().find(name);
        glUniform1i(uniform.location,
                    it != material.Ints().end() ? it->second : static_cast<int>(fallback.x));
        break;
      }
      case GL_FLOAT_VEC4: {
        Vector4 value = fallback;
        // A colour wins over a vector of the same name. Failing both, a name such as "_MainTex_ST"
        // takes the scale and offset stored with the texture "_MainTex".
        if (auto color = material.Colors().find(name); color != material.Colors().end()) {
          value = Vector4(color->second.r, color->second.g, color->second.b, color->second.a);
        } else if (auto vector = material.Vectors().find(name);
                   vector != material.Vectors().end()) {
          value = vector->second;
        } else if (EndsWith(name, "_ST")) {
          std::string_view texture = std::string_view(name).substr(0, name.size() - 3);
          if (auto slot = material.Textures().find(texture); slot != material.Textures().end()) {
            value = Vector4(slot->second.scale, slot->second.offset);
          }
        }
        glUniform4fv(uniform.location, 1, &value.x);
        break;
      }
      case GL_SAMPLER_2D: {
        // Uploads bind on the active unit: select this one first.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(uniform.textureUnit));
        GLuint texture = DefaultsToClear(name) ? gpu->Clear() : gpu->White();
        if (auto slot = material.Textures().find(name);
            slot != material.Textures().end() && slot->second.texture) {
          const auto& handle = slot->second.texture;
          // A render texture's pixels already live on the GPU, so its colour texture is used
          // directly without an upload. If it has none yet, the white or clear fallback stays.
          if (RenderTexture* target = RenderTexture::FromTexture(handle.get())) {
            if (GLuint color = target->ColorTexture()) texture = color;
          } else {
            texture = gpu->TextureOf(handle);
          }
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        break;
      }
      default:
        break;
    }
  }
}

void RenderSystem::DrawMesh(const Mesh& mesh, int subMesh) {
  SubMeshDescriptor descriptor = mesh.GetSubMesh(subMesh);
  // Nothing is uploaded or counted for an empty sub-mesh.
  if (descriptor.indexCount == 0) return;
  gpu->BindMesh(mesh);
  GLenum mode = GL_TRIANGLES;
  if (descriptor.topology == MeshTopology::Lines) mode = GL_LINES;
  if (descriptor.topology == MeshTopology::Points) mode = GL_POINTS;
  glDrawElementsBaseVertex(
      mode, static_cast<GLsizei>(descriptor.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<uintptr_t>(descriptor.indexStart) * 4),
      descriptor.baseVertex);
  ++stats.drawCalls;
}

// The camera's own sky needs an enabled Skybox with a material; otherwise the scene-wide one
// applies, which may be null. Returns a reference to the stored pointer, not a copy.
const std::shared_ptr<Material>& RenderSystem::SkyOf(const Camera& camera) {
  const Skybox* own = camera.GetGameObject()->GetComponent<Skybox>();
  if (own && own->IsEnabled() && own->material) return own->material;
  return RenderSettings::skybox;
}

// Without a material or a known shader nothing is drawn and the cleared background stays visible.
void RenderSystem::DrawSky(const View& view, const std::shared_ptr<Material>& material) {
  if (!material) return;
  Shader* shader = shaders->Find(material->ShaderName());
  if (!shader) return;
  if (view.grading > 0) {
    glActiveTexture(GL_TEXTURE0 + LUT_UNIT);
    glBindTexture(GL_TEXTURE_3D, view.lut);
  }
  BindShader(*shader, view);
  ApplyState(*shader, *material);
  ApplyMaterial(*shader, *material);
  DrawMesh(skyCube, 0);
  boundShader = nullptr;
}

// Returns a 3D texture made from the strip, rebuilding it when another table or a new version
// comes in. On failure it returns 0 and leaves `size` alone.
GLuint RenderSystem::GradingTexture(const std::shared_ptr<Texture2D>& table, int& size) {
  // The weak pointer does not keep the table alive, and once the table is gone it locks to null,
  // so a new table at the same address is not mistaken for the old one.
  if (grading.texture && grading.source.lock() == table && grading.version == table->Version()) {
    size = grading.size;
    return grading.texture;
  }
  int n = table->Height();
  if (n < 2 || table->Width() != n * n) {
    // Reported once, as a camera with a bad table would otherwise log it every frame.
    if (!reportedBadTable) {
      Log::Error("Colour grading table '" + table->name + "' is " + std::to_string(table->Width()) +
                 "x" + std::to_string(table->Height()) + ", not N*N x N; grading is off");
      reportedBadTable = true;
    }
    return 0;
  }
  // Slice b of the strip is depth layer b.
  std::vector<uint8_t> volume(static_cast<size_t>(n) * n * n * 4);
  const auto& strip = table->Data();
  for (int b = 0; b < n; ++b) {
    for (int g = 0; g < n; ++g) {
      // A strip row holds row g of all n slices side by side. With n = 16, slice 2 and row 3 start
      // at pixel 3 * 256 + 2 * 16 = 800 and go to (2 * 16 + 3) * 16 = 560 in the volume.
      const uint8_t* row =
          &strip[(static_cast<size_t>(g) * n * n + static_cast<size_t>(b) * n) * 4];
      std::copy(row, row + n * 4, &volume[((static_cast<size_t>(b) * n + g) * n) * 4]);
    }
  }
  if (!grading.texture) glGenTextures(1, &grading.texture);
  glActiveTexture(GL_TEXTURE0 + LUT_UNIT);
  glBindTexture(GL_TEXTURE_3D, grading.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, n, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, volume.data());
  // Linear filtering in three dimensions blends the eight nearest entries, the same blend
  // GradeOnCpu works out by hand.
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
    // Without clamping, the lookup for a full channel would blend with the entry at the opposite
    // end of the table.
    glTexParameteri(GL_TEXTURE_3D, wrap, GL_CLAMP_TO_EDGE);
  }
  grading.source = table;
  grading.version = table->Version();
  grading.size = n;
  size = n;
  return grading.texture;
}

}  // namespace engine
