/*
 * Runs the developer menu in two loops that share the component's switches. Update watches for the
 * opening gesture and applies the hiding and respawn-panel switches; OnGUI asks Entries for the
 * list of things to draw, draws them and hands a pressed one to Press. Entries only reads state
 * and Press only changes it, so a button's effect shows in the next list that is built. Start
 * restores the stored flags, unless a progress reset has just reloaded the scene, in which case it
 * quits the application.
 */
#include "src/devtools/menu/DebugControls.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/views/PlayerNameSphereDisplay.h"
#include "src/devtools/menu/MenuRules.h"
#include "src/economy/Economy.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/TimeUtils.h"
#include "src/services/HalvaneController.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AnalyticsController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/UI.h"

namespace game {
namespace {

using engine::Color;
using engine::Rect;
using Entry = DebugControls::Entry;

const Color WHITE(1, 1, 1, 1);
const Color GREEN(0, 1, 0, 1);
const Color CYAN(0, 1, 1, 1);
const Color BLACK(0, 0, 0, 1);
const Color MAGENTA(1, 0, 1, 1);
// Byte colour values scaled to the 0 to 1 range, about 0.92 green and 0.016 blue.
const Color YELLOW(1, 235.0f / 255, 4.0f / 255, 1);
const Color RED(1, 0, 0, 1);

// There is no default case, so a compiler can warn when a new status has no name; the return after
// the switch covers a value outside the cases.
const char* StatusName(SeasonStatus status) {
  switch (status) {
    case SeasonStatus::None:
      return "None";
    case SeasonStatus::NotStarted:
      return "NotStarted";
    case SeasonStatus::Open:
      return "Open";
    case SeasonStatus::Ended:
      return "Ended";
  }
  return "None";
}

const char* PhysicsModeName(PhysicalSphere::PhysicsMode mode) {
  using Mode = PhysicalSphere::PhysicsMode;
  switch (mode) {
    case Mode::none:
      return "none";
    case Mode::normal:
      return "normal";
    case Mode::jetpack:
      return "jetpack";
    case Mode::jetpackButton:
      return "jetpackButton";
  }
  return "none";
}

// Null when the shared data, the gameplay or the target is missing, so callers need a single test.
VantuTarget* PlayerTarget(const SharedData* shared) {
  return shared && shared->gameplay ? shared->gameplay->GetVantuTarget() : nullptr;
}

// Reads the value with the key and default that StepAB is given for the same entry, so the label
// shows the number the next press steps from. With prefix "AB " and value 2 the text is "AB ", the
// key, then ": 2".
std::string ABLabel(const char* prefix, const char* key, int defaultValue) {
  return std::string(prefix) + key + ": " +
         std::to_string(HalvaneController::GetConfigValue(key, defaultValue));
}

}  // namespace

void DebugControls::Start() {
  // A progress reset reloaded the scene to get here: quit before anything writes the store.
  if (DeveloperFlags::Get().justResetProgress) {
    engine::Application::Quit();
    return;
  }
  AdController::debugYESADS = UserPrefs::GetBool("yesads", false);
  // The same key that OnGestureOpened writes, so a later session starts with the flag set for as
  // long as the key stays in the store.
  DeveloperFlags::Get().isCheater = UserPrefs::GetBool(ppKeyCheater, false);
  gesture.consecutiveValidTapsNeeded = TAPS_NEEDED;
}

void DebugControls::Update() {
  // Runs before the gesture test and whether or not the menu is open, so the interface stays
  // hidden after the menu is closed.
  ApplyInterfaceHiding();
  // Taps are read only while the menu is closed, so presses on its buttons do not count towards
  // the gesture.
  if (useSecretGestureForMenu && !showMenu) {
    if (gesture.Step(SecretGesture::FromInput(), engine::Screen::Width(), engine::Screen::Height()))
      OnGestureOpened();
  }
  // Written again each frame from both switches, so closing the menu also hides the panel, and a
  // change to its active state from elsewhere lasts until the next Update at most.
  if (engine::GameObject* panel = debugRespawner.Get())
    panel->SetActive(showMenu && showDebugRespawner);
}

// The interface, the players' name tags and the interface camera go together, and only when the
// switch and the interface disagree: the menu does not fight other code showing or hiding them.
void DebugControls::ApplyInterfaceHiding() {
  engine::GameObject* ui = shared && shared->UI ? shared->UI->GetGameObject() : nullptr;
  if (!ui) return;
  const bool visible = ui->IsActiveInHierarchy();
  // The two flags are opposites, so equal values mean disagreement: hiding wanted while visible,
  // or showing wanted while hidden. With hide_All_UI true and the interface already hidden, true
  // differs from false and nothing is touched.
  if (hide_All_UI != visible) return;
  const bool show = !hide_All_UI;
  ui->SetActive(show);
  if (engine::Scene* scene = GetGameObject()->GetScene()) {
    for (PlayerNameSphereDisplay* tag : scene->FindObjectsOfType<PlayerNameSphereDisplay>(true))
      tag->GetGameObject()->SetActive(show);
  }
  // No null test on shared is needed here: the interface object above was reached through it.
  if (shared->gameplay) {
    if (engine::Camera* camera = shared->gameplay->cameraVantusphereUIFinal.Get())
      camera->GetGameObject()->SetActive(show);
  }
}

// Besides opening the menu, this reports the opening to both analytics controllers and marks the
// player as a cheater, in memory for this session and in the store for later ones. The OpenClose
// button does none of this; it only flips showMenu.
void DebugControls::OnGestureOpened() {
  showMenu = true;
  // Without an economy the opening is still reported, as level 0.
  const int level = economy ? economy->GetLastUnlockedLevel() : 0;
  AnalyticsController::Instance()->LogDebugMenuShow(level);
  GameAnalyticsController::Instance()->LogDebugMenuShow(level);
  DeveloperFlags::Get().isCheater = true;
  UserPrefs::SetBool(ppKeyCheater, true);
}

// Builds the menu as plain data for a given screen size, without drawing. The list is empty
// without an economy, with hide_GUI set, or while the menu is closed and waits for the gesture. A
// closed menu that does not use the gesture yields just the "Show" button.
std::vector<DebugControls::Drawn> DebugControls::Entries(int screenWidth, int screenHeight) const {
  std::vector<Drawn> entries;
  if (!economy || hide_GUI) return entries;
  if (useSecretGestureForMenu && !showMenu) return entries;
  const float sw = static_cast<float>(screenWidth);
  const float sh = static_cast<float>(screenHeight);
  // Everything but the version text is laid out in these two units. On a 1000 by 2000 screen W is
  // 500 and H is 100, so the level button below starts at x = 1000 - 650 = 350 and y = 2000 - 1800
  // = 200.
  const float W = 0.5f * sw;
  const float H = 0.05f * sh;
  entries.push_back(
      {Entry::OpenClose, showMenu ? "Hide" : "Show", WHITE, {sw - 3.3f * H, 0, 2 * H, H}});
  if (!showMenu) return entries;
  const Economy& eco = *economy;
  entries.push_back({Entry::Reset, "RESET PROGRESS", GREEN, {sw - W + 2, sh - 1.7f * H, W, H}});
  entries.push_back({Entry::Interface, "SHOW/HIDE UI", GREEN, {-2, sh - 1.7f * H, W, H}});
  entries.push_back({Entry::Level,
                     "Current Level " + std::to_string(eco.GetLastUnlockedLevel()),
                     CYAN,
                     {sw - 1.3f * W, sh - 18 * H, W, H}});
  // The trailing false makes this a plain label: OnGUI draws it without a press test, so it never
  // reaches Press.
  entries.push_back({Entry::CoinsLabel,
                     "COINS: " + std::to_string(eco.GetCoins()),
                     BLACK,
                     {sw - 1.3f * W, sh - 16.5f * H, W, H},
                     false});
  entries.push_back({Entry::CoinsDown,
                     "- " + std::to_string(COINS_STEP) + "C",
                     BLACK,
                     {sw - 1.3f * W, sh - 16 * H, 0.5f * W, H}});
  entries.push_back({Entry::CoinsUp,
                     "+ " + std::to_string(COINS_STEP) + "C",
                     BLACK,
                     {sw - 0.8f * W, sh - 16 * H, 0.5f * W, H}});
  entries.push_back({Entry::FakeAds,
                     std::string("YES_ADS: ") + (AdController::debugYESADS ? "True" : "False"),
                     MAGENTA,
                     {sw - 1.3f * W, sh - 14 * H, W, H}});
  entries.push_back(
      {Entry::Interstitial, "SHOW INT AD ", YELLOW, {sw - 1.3f * W, sh - 12 * H, W, H}});
  // With no current season only this one entry is left out; the two entries after it read the
  // player's own season data from the economy and stay.
  if (const std::shared_ptr<SeasonDetails> season = SeasonDetails::currentSeasonDetails()) {
    const engine::DateTime now = TimeUtils::CurrentTime();
    // Both spans are the date minus now, so a date already past gives a negative span: a season
    // that began three days ago passes minus three days to the first PrintTimeSpan.
    entries.push_back(
        {Entry::Season,
         std::string("Season: ") + StatusName(SeasonDetails::currentSeasonStatus()) +
             "\nStarts in: " + menu_rules::PrintTimeSpan(season->dateStart.DateTime() - now) +
             "\nEnds in: " + menu_rules::PrintTimeSpan(season->dateEnd.DateTime() - now),
         WHITE,
         {sw - 1.4f * W, sh - 10.5f * H, W, 1.5f * H}});
  }
  entries.push_back({Entry::SeasonUser,
                     std::string("S User: ") + (eco.Season_UserJoined() ? "Joined" : "Not Joined"),
                     WHITE,
                     {sw - 1.4f * W, sh - 9 * H, W, H}});
  entries.push_back({Entry::SeasonItems,
                     "S Items: " + std::to_string(eco.Season_GetCollectItems()),
                     WHITE,
                     {sw - 1.6f * W, sh - 8.2f * H, 0.6f * W, 0.7f * H}});
  entries.push_back({Entry::SeasonMilestones,
                     "S Milestone: " + std::to_string(eco.Season_GetCompletedMilestones()),
                     WHITE,
                     {sw - 0.95f * W, sh - 8.2f * H, 0.6f * W, 0.7f * H}});
  // Without a player in the scene the button is still drawn and reads "none"; pressing it then
  // does nothing.
  const VantuTarget* target = PlayerTarget(shared);
  entries.push_back(
      {Entry::PhysicsMode,
       std::string("PowerUP\n") +
           PhysicsModeName(target ? target->currentPhysicsMode : PhysicalSphere::PhysicsMode::none),
       WHITE,
       {0.3f * W, sh - 4.5f * H, 0.4f * W, 1.2f * H}});
  entries.push_back(
      {Entry::WeekendEvent,
       ABLabel("", HalvaneController::keyWeekendEvent, HalvaneController::keyDefaultWeekendEvent),
       GREEN,
       {sw - 1.3f * W, sh - 7.25f * H, 1.3f * W, H}});
  entries.push_back(
      {Entry::MissionsAB,
       ABLabel("AB ", HalvaneController::abMissions, HalvaneController::abDefaultMissions),
       CYAN,
       {sw - 1.3f * W, sh - 6 * H, 1.3f * W, H}});
  entries.push_back({Entry::LevelGeneratorAB,
                     ABLabel("AB ", HalvaneController::abLevelGenerator,
                             HalvaneController::abDefaultLevelGenerator),
                     CYAN,
                     {sw - 1.3f * W, sh - 5 * H, 1.3f * W, H}});
  entries.push_back({Entry::Version,
                     "v " + engine::Application::Version(),
                     RED,
                     {0.4f * sw, 0.97f * sh, 0.2f * sw, 0.03f * sh},
                     false});
  return entries;
}

void DebugControls::OnGUI() {
  const int sw = engine::Screen::Width();
  const int sh = engine::Screen::Height();
  // The same fractions as H and W in Entries, which computes its own, so a change to one needs the
  // other changed too.
  standardButtonHeight = 0.05f * static_cast<float>(sh);
  standardButtonWidth = 0.5f * static_cast<float>(sw);
  // A snapshot for this pass: a press that closes the menu or changes a count does not alter the
  // entries still to be drawn.
  const std::vector<Drawn> entries = Entries(sw, sh);
  if (entries.empty()) return;
  engine::GuiSkin& skin = engine::Gui::Skin();
  // Two percent of the screen height, rounded down: 1920 gives 38.4, so 38. It is set before the
  // loop because the version text copies its style from skin.label.
  const int fontSize = static_cast<int>(std::floor(0.02f * static_cast<float>(sh)));
  skin.label.fontSize = fontSize;
  skin.button.fontSize = fontSize;
  const uint64_t frame = engine::Time::FrameCount();
  for (const Drawn& drawn : entries) {
    if (drawn.entry == Entry::Version) {
      // An outline the text reads through over any frame: red rings, then black on top.
      engine::GuiStyle style = skin.label;
      engine::Gui::contentColor = RED;
      // d is 2, then 3, which puts four red copies along one diagonal at offsets -2, 2, -3 and 3.
      // The black copies at 0, -1 and 1 must come afterwards to cover the middle and leave red at
      // the edges.
      for (int i = 0; i < 2; ++i) {
        const float d = 2.0f + static_cast<float>(i);
        for (const float offset : {-d, d}) {
          engine::Gui::Label(
              {drawn.rect.x + offset, drawn.rect.y + offset, drawn.rect.width, drawn.rect.height},
              drawn.label, style);
        }
      }
      engine::Gui::contentColor = BLACK;
      for (const float offset : {0.0f, -1.0f, 1.0f}) {
        engine::Gui::Label(
            {drawn.rect.x + offset, drawn.rect.y + offset, drawn.rect.width, drawn.rect.height},
            drawn.label, style);
      }
      engine::Gui::contentColor = WHITE;
      continue;
    }
    engine::Gui::contentColor = drawn.color;
    if (!drawn.button) {
      // In the branch below, Button is called before the frame test so that the button is drawn on
      // every pass. The test then accepts one press per frame, so a second hit in the same frame
      // cannot toggle a switch back or add coins twice.
      engine::Gui::Label(drawn.rect, drawn.label);
    } else if (engine::Gui::Button(drawn.rect, drawn.label) && frame != lastPressFrame) {
      lastPressFrame = frame;
      Press(drawn.entry);
    }
  }
  // contentColor is shared by everything drawn through Gui, so the last entry's tint must not stay
  // in it.
  engine::Gui::contentColor = WHITE;
}

void DebugControls::Press(Entry entry) {
  switch (entry) {
    case Entry::OpenClose:
      showMenu = !showMenu;
      break;
    case Entry::Reset:
      engine::Log::Info("^^^^^^^^^^^^^^^ RESET PROGRESSION ^^^^^^^^^^^^^^^");
      ResetProgressAndReload();
      break;
    case Entry::Interface:
      hide_All_UI = !hide_All_UI;
      // Only the switches change here; ApplyInterfaceHiding acts on hide_All_UI at the next
      // Update.
      DeveloperFlags::Get().multipass = hide_All_UI;
      break;
    case Entry::Level:
      if (economy) economy->UnlockNextLevel();
      break;
    case Entry::CoinsDown:
      if (economy) economy->Debug_AddCoins(-COINS_STEP);
      break;
    case Entry::CoinsUp:
      if (economy) economy->Debug_AddCoins(COINS_STEP);
      break;
    case Entry::FakeAds:
      AdController::debugYESADS = !AdController::debugYESADS;
      // Stored at once under the key that Start reads, so the choice outlives the session.
      UserPrefs::SetBool("yesads", AdController::debugYESADS);
      break;
    case Entry::Interstitial:
      AdController::Instance()->ShowInterstitial(AdPlacement::DefaultInterstitial, true);
      break;
    case Entry::Season:
      StepSeasonStatus();
      break;
    case Entry::SeasonUser: {
      if (!economy) break;
      // Toggles membership: a joined player is set to None, any other to the current season. With
      // no current season there is nothing to join and the press has no effect.
      if (economy->Season_UserJoined()) {
        economy->Season_DebugSetSeason(SeasonID::None);
      } else if (const auto season = SeasonDetails::currentSeasonDetails()) {
        economy->Season_DebugSetSeason(season->seasonID);
      }
      break;
    }
    case Entry::SeasonItems:
      if (economy)
        economy->Season_DebugSetCollectItems(
            menu_rules::NextSeasonItems(economy->Season_GetCollectItems()));
      break;
    case Entry::SeasonMilestones:
      if (economy)
        economy->Season_DebugSetCompletedMilestones(
            menu_rules::NextSeasonMilestone(economy->Season_GetCompletedMilestones()));
      break;
    case Entry::PhysicsMode:
      SwitchCurrentPowerUp();
      break;
    case Entry::WeekendEvent:
      StepAB(HalvaneController::keyWeekendEvent, HalvaneController::keyDefaultWeekendEvent, 16);
      break;
    case Entry::MissionsAB:
      StepAB(HalvaneController::abMissions, HalvaneController::abDefaultMissions, 2);
      break;
    case Entry::LevelGeneratorAB:
      StepAB(HalvaneController::abLevelGenerator, HalvaneController::abDefaultLevelGenerator, 3);
      break;
    // Drawn as labels, so no press arrives for them; they are listed to keep the switch complete.
    case Entry::CoinsLabel:
    case Entry::Version:
      break;
  }
}

// Moves one setting to its next value, with last as the end of the cycle: 16, 2 or 3, depending on
// the button. If NextInCycle returns no value, the setting is left alone and nothing is logged.
void DebugControls::StepAB(const char* key, int defaultValue, int last) {
  const std::optional<int> next =
      menu_rules::NextInCycle(HalvaneController::GetConfigValue(key, defaultValue), last);
  if (!next) return;
  HalvaneController::DebugSetConfigValue(key, *next);
  engine::Log::Info(std::string("ab test segment changed: AB ") + key + " = " +
                    std::to_string(*next));
}

// The status is read before the override goes off: read after, it would always be the shipped
// record's and the cycle would never advance.
void DebugControls::StepSeasonStatus() {
  const SeasonStatus before = SeasonDetails::currentSeasonStatus();
  // With the override off, the next call returns the loaded record instead of the debug copy from
  // an earlier press. If there is none, the method returns with the override still off.
  SeasonDetails::useDebugDetails = false;
  const std::shared_ptr<SeasonDetails> loaded = SeasonDetails::currentSeasonDetails();
  if (!loaded) return;
  // The record is held through a shared pointer, so writing the dates into it would change it for
  // its other holders. The copy keeps the remaining fields and takes its dates from the step.
  auto copy = std::make_shared<SeasonDetails>(*loaded);
  const menu_rules::SeasonStep step =
      menu_rules::NextSeasonStatus(before, TimeUtils::CurrentTime());
  copy->dateStart = step.start;
  copy->dateEnd = step.end;
  SeasonDetails::debugSeasonDetails = copy;
  SeasonDetails::useDebugDetails = true;
  SeasonDetails::debugSeasonStatus = step.status;
}

void DebugControls::SwitchCurrentPowerUp() {
  VantuTarget* target = PlayerTarget(shared);
  if (!target) return;
  // Using shared->gameplay unchecked is fine here, since PlayerTarget returns a target only when
  // both exist.
  shared->gameplay->SetPhysicsMode(menu_rules::NextPhysicsMode(target->currentPhysicsMode));
}

void DebugControls::ResetProgressAndReload() {
  for (const char* key : menu_rules::PROGRESS_KEYS) UserPrefs::DeleteKey(key);
  UserPrefs::Save();
  // Must be set before the reload: Start of the menu in the new scene reads it and quits. It is
  // kept in DeveloperFlags rather than in this component, because the reloaded scene gets a new
  // one. Save comes earlier still, so the deletions are written before the quit.
  DeveloperFlags::Get().justResetProgress = true;
  engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

}  // namespace game
