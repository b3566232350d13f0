#include "src/level/SkinableSpike.h"

#include "engine/math/Vec3.h"
#include "src/level/SkinPose.h"
#include "src/level/SkinSpike.h"

namespace game {

engine::Vector4 SkinableSpike::GetClipPlane() const {
  if (path.empty()) return {0, 0, 0, 0};
  const OrientedPoint first = levelLocation.TransformOrientedPoint(path[0]);
  const engine::Vector3 f = first.forward();
  return {f.x, f.y, f.z, -engine::Vec3::Dot(f, first.position)};
}

void SkinableSpike::BeforeLockedSkin() {
  CaptureLevelLocation();
  if (!SkinGameRuns()) return;
  // Stored even while no look is loaded, so the look the level gives later is cut at the path
  // start too.
  clipPlane = GetClipPlane();
  engine::GameObject* loaded = skinable()->loadedSkin.Get();
  if (!loaded) return;
  if (SkinSpike* part = loaded->GetComponent<SkinSpike>()) part->SetClipPlane(clipPlane);
}

void SkinableSpike::SizeSkin(engine::GameObject& loaded) {
  SkinSpike* part = SkinPart<SkinSpike>(loaded);
  if (!part) return;
  part->SetSize(size);
  if (SkinGameRuns()) part->SetClipPlane(clipPlane);
}

}  // namespace game
