#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/foundation/RunReport.h"

namespace game {

class SharedData;
class TutorialBase;

// The demo strip behind "tutorial:<Name>": a short level with one zone per tutorial, played as
// "level:" plays a level, the ball put just at the mouth of the chosen tutorial's zone and the
// camera looking along it. The report's "tutorial" follows that tutorial (or, without the
// target, the one showing now).
class TutorialStrip : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialStrip";
  static constexpr std::string_view LEVEL_TEMPLATE = "tutorial_001_v01";
  // How far before the zone's centre the ball is put: the strip's zones are 8 m long, so the
  // ball stands on the zone's first metre and enters it on its first physics step.
  static constexpr float BALL_BEFORE_ZONE_CENTRE = 3.5f;

  // The target's names: the tutorials' class names without "Tutorial".
  static const std::vector<std::string>& Names();
  static std::string Check(std::string_view name);
  // Plays the strip with the ball before that tutorial; none (logged) when it cannot.
  static TutorialStrip* Begin(SharedData& shared, std::string_view name);

  // Registered on enable, disabled ones dropped: the report's fallback and the strip's search.
  static void Track(TutorialBase* tutorial, bool enabled);
  static std::vector<TutorialBase*> Tracked();
  // The report's object for a tutorial; null for none.
  static RunReport::Value Report(const TutorialBase* tutorial);
  // The chosen tutorial while a strip runs, else the first showing one, else none.
  static TutorialBase* Reported();

  static void RegisterStartTargetAndReport();

  std::string tutorialName;
  engine::Ref<engine::Component> tutorial;
  bool placed = false;

  void Update() override;
  void OnDestroy() override;
};

}  // namespace game
