/*
 * Describes the sound configuration asset as data: mixer group names, a volume curve, and clips
 * with their volumes. Fields joins the members to their JSON names; SoundController loads the
 * asset in SetUp and builds its groups and sources from it. A default-built holder is usable too,
 * with null clips, volumes of 1 and a straight curve, and SoundController falls back on one when
 * the asset cannot be loaded.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/json/AnimationCurveJson.h"
#include "engine/json/Field.h"
#include "engine/math/AnimationCurve.h"

namespace game {

// Every clip and volume of the game's own sounds, and the mixer groups they play through: a data
// asset at RESOURCE_PATH. Groups are named here and found (or made) on the mixer by the sound
// controller. Volumes are 0..1 and scale the clip on top of its source's volume.
// VolumeMenuCurve shapes a player volume (0..1) before it becomes decibels. revGroup,
// engineGroup, rollingFloorSound and the PickupEnergy pair are kept for the authored data; no
// sound plays through them.
class SoundConfigurationHolder {
 public:
  static constexpr std::string_view RESOURCE_PATH = "Prefabs/_Sound/SoundConfigurationHolder_1";

  // A name left empty is not an error: SoundController::ResolveMixerGroups then uses a fixed one,
  // here "Music". When the mixer lacks the group, it is made directly under the master, while the
  // other six are made under the SoundFX bus, so the two player volumes work apart.
  std::string musicGroup;
  std::string menuGroup;
  std::string ballGroup;
  std::string actorsGroup;
  std::string pickupsGroup;
  // Still resolved to a mixer group by SoundController, like the ones above, with "Rev" as the
  // fallback.
  std::string revGroup;
  std::string engineGroup;

  // The default returns its input, so a player volume of 0.5 stays 0.5. SoundController caps the
  // shaped value at 1 and treats a negative or non-finite one as silence, so a curve may overshoot
  // without making the game louder than full volume.
  engine::AnimationCurve VolumeMenuCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // Has no volume beside it, unlike the clips below.
  std::shared_ptr<const engine::AudioClip> rollingFloorSound;

  // From here on a clip is followed by its volume. A null clip is allowed, and the volume of 1
  // leaves the loudness unchanged until the data says otherwise.
  std::shared_ptr<const engine::AudioClip> StartCountNo;
  float StartCountNoVolume = 1;
  std::shared_ptr<const engine::AudioClip> StartCountGo;
  float StartCountGoVolume = 1;
  // The checkpoint, spawnpoint, key and finish clips each get a source of their own in
  // SoundController::CreateSources, with the volume copied at that moment, so changing a volume
  // here later does not reach the source.
  std::shared_ptr<const engine::AudioClip> Checkpoint;
  float CheckpointVolume = 1;
  std::shared_ptr<const engine::AudioClip> Spawnpoint;
  float SpawnpointVolume = 1;
  std::shared_ptr<const engine::AudioClip> ReSpawn;
  float ReSpawnVolume = 1;
  std::shared_ptr<const engine::AudioClip> Finish;
  float FinishVolume = 1;
  // The volume is called PickupKeyVolume, not KeyVolume, and the JSON names keep that difference.
  std::shared_ptr<const engine::AudioClip> Key;
  float PickupKeyVolume = 1;
  std::shared_ptr<const engine::AudioClip> PickupEnergy;
  float PickupEnergyVolume = 1;
  std::shared_ptr<const engine::AudioClip> PickupCoin;
  // Also the starting volume of pickupsWindowCloseSource, which SoundController::CreateSources
  // makes in the pickups group without a clip.
  float PickupCoinVolume = 1;
  std::shared_ptr<const engine::AudioClip> PickupBanana;
  float PickupBananaVolume = 1;
  std::shared_ptr<const engine::AudioClip> EnvironmentPortal;
  float EnvironmentPortalVolume = 1;
  // Preset on a menu source of its own, whose source volume is 0.5 and does not come from
  // ClickVolume.
  std::shared_ptr<const engine::AudioClip> Click;
  float ClickVolume = 1;
  std::shared_ptr<const engine::AudioClip> WindowOpen;
  float WindowOpenVolume = 1;
  std::shared_ptr<const engine::AudioClip> WindowClose;
  float WindowCloseVolume = 1;
  std::shared_ptr<const engine::AudioClip> ButtonHighlight;
  float ButtonHighlightVolume = 1;
  std::shared_ptr<const engine::AudioClip> StarReward;
  float StarRewardVolume = 1;
  std::shared_ptr<const engine::AudioClip> WOFSpinClick;
  float WOFSpinClickVolume = 1;
  std::shared_ptr<const engine::AudioClip> UpgradeSphere;
  float UpgradeSphereVolume = 1;
  std::shared_ptr<const engine::AudioClip> CoinReward;
  float CoinRewardVolume = 1;
  std::shared_ptr<const engine::AudioClip> TicketReward;
  float TicketRewardVolume = 1;
  std::shared_ptr<const engine::AudioClip> GiftOpenNormal;
  float GiftOpenNormalVolume = 1;
  std::shared_ptr<const engine::AudioClip> GiftOpenSpecial;
  float GiftOpenSpecialVolume = 1;
  std::shared_ptr<const engine::AudioClip> CardsShuffle;
  float CardsShuffleVolume = 1;
  std::shared_ptr<const engine::AudioClip> CardDeal;
  float CardDealVolume = 1;
  std::shared_ptr<const engine::AudioClip> SlotsSpin;
  float SlotsSpinVolume = 1;
  std::shared_ptr<const engine::AudioClip> SlotsSpinFinish;
  float SlotsSpinFinishVolume = 1;
  std::shared_ptr<const engine::AudioClip> SlotsAmbiance;
  float SlotsAmbianceVolume = 1;
  std::shared_ptr<const engine::AudioClip> MapSoundLoop;
  // The level that the map loop fades in to when the Map state begins. Its source starts at 0, so
  // with a value of 0.6 the fade runs from 0 to 0.6.
  float MapSoundLoopVolume = 1;
  std::shared_ptr<const engine::AudioClip> MenuLoopSound;
  // The target of the menu loop's fade-in; the source is created at volume 1, but StartMenuLoop
  // sets it to 0 before playing.
  float MenuLoopSoundVolume = 1;

  // A member that is not listed here has no JSON name, so a new sound needs its two members and
  // two entries, one for the clip and one for the volume.
  static auto Fields() {
    using H = SoundConfigurationHolder;
    // Joins five smaller tuples into one flat tuple, so the grouping is only a matter of layout
    // and a reader sees a single list of fields.
    return std::tuple_cat(
        std::make_tuple(
            engine::Field("musicGroup", &H::musicGroup), engine::Field("menuGroup", &H::menuGroup),
            engine::Field("ballGroup", &H::ballGroup),
            engine::Field("actorsGroup", &H::actorsGroup),
            engine::Field("pickupsGroup", &H::pickupsGroup),
            engine::Field("revGroup", &H::revGroup), engine::Field("engineGroup", &H::engineGroup),
            engine::Field("VolumeMenuCurve", &H::VolumeMenuCurve),
            engine::Field("rollingFloorSound", &H::rollingFloorSound)),
        std::make_tuple(
            engine::Field("StartCountNo", &H::StartCountNo),
            engine::Field("StartCountNoVolume", &H::StartCountNoVolume),
            engine::Field("StartCountGo", &H::StartCountGo),
            engine::Field("StartCountGoVolume", &H::StartCountGoVolume),
            engine::Field("Checkpoint", &H::Checkpoint),
            engine::Field("CheckpointVolume", &H::CheckpointVolume),
            engine::Field("Spawnpoint", &H::Spawnpoint),
            engine::Field("SpawnpointVolume", &H::SpawnpointVolume),
            engine::Field("ReSpawn", &H::ReSpawn),
            engine::Field("ReSpawnVolume", &H::ReSpawnVolume), engine::Field("Finish", &H::Finish),
            engine::Field("FinishVolume", &H::FinishVolume), engine::Field("Key", &H::Key),
            engine::Field("PickupKeyVolume", &H::PickupKeyVolume),
            engine::Field("PickupEnergy", &H::PickupEnergy),
            engine::Field("PickupEnergyVolume", &H::PickupEnergyVolume)),
        std::make_tuple(engine::Field("PickupCoin", &H::PickupCoin),
                        engine::Field("PickupCoinVolume", &H::PickupCoinVolume),
                        engine::Field("PickupBanana", &H::PickupBanana),
                        engine::Field("PickupBananaVolume", &H::PickupBananaVolume),
                        engine::Field("EnvironmentPortal", &H::EnvironmentPortal),
                        engine::Field("EnvironmentPortalVolume", &H::EnvironmentPortalVolume),
                        engine::Field("Click", &H::Click),
                        engine::Field("ClickVolume", &H::ClickVolume),
                        engine::Field("WindowOpen", &H::WindowOpen),
                        engine::Field("WindowOpenVolume", &H::WindowOpenVolume),
                        engine::Field("WindowClose", &H::WindowClose),
                        engine::Field("WindowCloseVolume", &H::WindowCloseVolume),
                        engine::Field("ButtonHighlight", &H::ButtonHighlight),
                        engine::Field("ButtonHighlightVolume", &H::ButtonHighlightVolume),
                        engine::Field("StarReward", &H::StarReward),
                        engine::Field("StarRewardVolume", &H::StarRewardVolume)),
        std::make_tuple(engine::Field("WOFSpinClick", &H::WOFSpinClick),
                        engine::Field("WOFSpinClickVolume", &H::WOFSpinClickVolume),
                        engine::Field("UpgradeSphere", &H::UpgradeSphere),
                        engine::Field("UpgradeSphereVolume", &H::UpgradeSphereVolume),
                        engine::Field("CoinReward", &H::CoinReward),
                        engine::Field("CoinRewardVolume", &H::CoinRewardVolume),
                        engine::Field("TicketReward", &H::TicketReward),
                        engine::Field("TicketRewardVolume", &H::TicketRewardVolume),
                        engine::Field("GiftOpenNormal", &H::GiftOpenNormal),
                        engine::Field("GiftOpenNormalVolume", &H::GiftOpenNormalVolume),
                        engine::Field("GiftOpenSpecial", &H::GiftOpenSpecial),
                        engine::Field("GiftOpenSpecialVolume", &H::GiftOpenSpecialVolume),
                        engine::Field("CardsShuffle", &H::CardsShuffle),
                        engine::Field("CardsShuffleVolume", &H::CardsShuffleVolume),
                        engine::Field("CardDeal", &H::CardDeal),
                        engine::Field("CardDealVolume", &H::CardDealVolume)),
        std::make_tuple(engine::Field("SlotsSpin", &H::SlotsSpin),
                        engine::Field("SlotsSpinVolume", &H::SlotsSpinVolume),
                        engine::Field("SlotsSpinFinish", &H::SlotsSpinFinish),
                        engine::Field("SlotsSpinFinishVolume", &H::SlotsSpinFinishVolume),
                        engine::Field("SlotsAmbiance", &H::SlotsAmbiance),
                        engine::Field("SlotsAmbianceVolume", &H::SlotsAmbianceVolume),
                        engine::Field("MapSoundLoop", &H::MapSoundLoop),
                        engine::Field("MapSoundLoopVolume", &H::MapSoundLoopVolume),
                        engine::Field("MenuLoopSound", &H::MenuLoopSound),
                        engine::Field("MenuLoopSoundVolume", &H::MenuLoopSoundVolume)));
  }
};

}  // namespace game
