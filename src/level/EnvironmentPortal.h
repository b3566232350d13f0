#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/resources/Texture2D.h"
#include "src/foundation/Environment.h"

namespace game {

// A framed surface between two worlds, placed where a level opens a new world group. Its two
// cameras follow the game camera and draw, into one screen-sized texture the faces show, the
// world on the far side of the surface: camera 0 with world 0's sky (behind the portal, against
// its forward axis), camera 1 with world 1's sky (in front). When the game camera passes the
// surface the scene switches world: forwards as it reaches the plane 0.3 m before the surface,
// backwards as it reaches the plane 0.3 m past it, so a camera hovering in the band between
// keeps the world it came with. Pooled by the resource handler; not a level part.
class EnvironmentPortal : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "EnvironmentPortal";
  static constexpr std::string_view PORTAL_SHADER = "Unlit/PortalShader";
  // Half the width of the band around the surface in which the side memory holds.
  static constexpr float PLANE_OFFSET = 0.3f;
  static constexpr float CAMERA_NEAR_CLIP = 0.01f;
  // The portal cameras leave out what the game camera draws on this layer.
  static constexpr int CAMERA_HIDDEN_LAYER = 1;
  static constexpr int TEXTURE_DEPTH_BITS = 24;
  // Around the faces' outline on screen, in viewport units, the portal cameras draw too: the
  // game camera may still move a little after the portal followed it.
  static constexpr float SCREEN_MARGIN = 0.02f;

  // The camera crossed forwards (the scene now shows world 1) or backwards (world 0 again).
  // Raised only when someone listens.
  static engine::OwnedEvent<EnvironmentPortal, EnvironmentPortal*>& OnEnvironmentChanged();
  static engine::OwnedEvent<EnvironmentPortal, EnvironmentPortal*>& OnEnvironmentChangedBack();
  // The switches each way over the run, heard or not.
  static int ChangedCount();
  static int ChangedBackCount();

  engine::Ref<engine::Renderer> portalRendererFront;
  engine::Ref<engine::Renderer> portalRendererBack;
  // Follows the game camera; the two portal cameras are its children.
  engine::Ref<engine::Transform> cameraParent;
  engine::Ref<engine::Camera> camera0;
  engine::Ref<engine::Camera> camera1;
  // The portal cameras' own skies, found (or given to them) on the first activation.
  engine::Ref<engine::Skybox> cameraSkybox0;
  engine::Ref<engine::Skybox> cameraSkybox1;
  std::shared_ptr<engine::Material> portalMaterial;
  std::shared_ptr<engine::RenderTexture> portalTexture;
  std::shared_ptr<engine::Texture2D> portalOverlay;
  int32_t environmentID0 = 0;
  int32_t environmentID1 = 0;
  // Authoring only.
  int32_t debug_PortalNumber = 0;
  // Replace the worlds' skies when set; a new portal starts without.
  std::shared_ptr<engine::Material> debug_Skybox0;
  std::shared_ptr<engine::Material> debug_Skybox1;
  bool initialized = false;
  bool isActive = false;
  bool showOffMode = false;
  std::shared_ptr<Environment> environment0;
  std::shared_ptr<Environment> environment1;
  engine::Plane portalPlane;
  engine::Plane portalPlane0;
  engine::Plane portalPlane1;
  bool isOnSide0 = false;
  bool isOnSide1 = false;
  // 1 while the game camera is in front of the surface, else 0.
  int32_t isOnSide = 0;
  // 0: the camera last stood clearly behind the portal; 1: clearly in front of it.
  int32_t commingFrom = 0;

  // Takes both worlds and the planes from the portal's pose now, and appends " (id0 -> id1)" to
  // the object's name. A world without an asset is logged and its camera keeps the sky it had.
  void Activate(int environmentID0, int environmentID1);
  // Hides both faces and both cameras.
  void Deactivate();
  // On, the portal keeps drawing but switches no world.
  void SetShowOffMode(bool state);
  // Has the environment setter apply that world, with the portal's debug sky where one is set.
  void SetEnvironment(int environmentID);
  // The texture, the material and the cameras; nothing (retried next frame) while there is no
  // gameplay hub.
  void Init();
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("portalRendererFront", &EnvironmentPortal::portalRendererFront),
        engine::Field("portalRendererBack", &EnvironmentPortal::portalRendererBack),
        engine::Field("cameraParent", &EnvironmentPortal::cameraParent),
        engine::Field("camera0", &EnvironmentPortal::camera0),
        engine::Field("camera1", &EnvironmentPortal::camera1),
        engine::Field("cameraSkybox0", &EnvironmentPortal::cameraSkybox0),
        engine::Field("cameraSkybox1", &EnvironmentPortal::cameraSkybox1),
        engine::Field("portalOverlay", &EnvironmentPortal::portalOverlay),
        engine::Field("environmentID0", &EnvironmentPortal::environmentID0),
        engine::Field("environmentID1", &EnvironmentPortal::environmentID1),
        engine::Field("debug_PortalNumber", &EnvironmentPortal::debug_PortalNumber),
        engine::Field("debug_Skybox0", &EnvironmentPortal::debug_Skybox0),
        engine::Field("debug_Skybox1", &EnvironmentPortal::debug_Skybox1));
  }

 private:
  // The faces get the material, the cameras the texture: again after the texture was remade.
  void BindTexture();
  // A window resized since the texture was made gets a texture of the new size.
  void FollowScreenSize();
  // The side memory and which camera draws, from the game camera's position.
  void UpdateSides(const engine::Vector3& cameraPosition);
  void HideAll();
  void ShowFaces();
  // Where the faces fall in the game camera's viewport, with the margin: the portal cameras draw
  // only there, the rest of their texture is never shown. All of it while the camera stands at
  // or between the faces' corners, none when they are out of view.
  engine::Rect ScreenPart(const engine::Camera& game) const;
  // Applies the world and raises the event of that direction.
  void SwitchTo(int environmentID, bool forwards);
  // The world switches of one frame, against the world now applied.
  void Cross(int currentEnvironment);
};

}  // namespace game
