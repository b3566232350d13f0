/*
 * Owns the game's own sounds: it creates the audio sources, routes them through mixer groups,
 * keeps the player's two volumes and switches the level, menu and map music. Init replaces an
 * earlier controller and runs SetUp, which loads the configuration, resolves the groups, applies
 * the saved volumes, creates the sources and subscribes to the UI events, in that order. Volumes
 * go through a decibel conversion to two mixer parameters, which an ad or MuteMusic can override
 * without changing the saved values. Level music comes from an environment set, and background
 * changes run as tweens on the sources.
 */
#include "src/services/sound/SoundController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/Single.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/services/sound/MusicStartPoints.h"
#include "src/services/upper/AdController.h"

namespace game {
namespace {

constexpr const char* TAG = "[SoundController] ";
// The bus under the six effect groups whose volume "SoundFXVolume" names.
constexpr const char* SOUND_FX_BUS = "SoundFX";

// A shaped volume in decibels: SILENT_DB for a negative (or unusable) curve value, else the
// value capped at 1 across the range above SILENT_DB.
float Decibels(const engine::AnimationCurve& curve, float volume, float rangeDb) {
  const float shaped = curve.Evaluate(volume);
  // NaN would pass through both the comparison and the cap, so it is caught here before it can
  // reach the mixer.
  if (!std::isfinite(shaped) || shaped < 0) return SoundController::SILENT_DB;
  // With, for instance, a range of 80 and a silent level of -80, a shaped 0.5 gives 0.5 * 80 - 80
  // = -40 dB; a shaped 0 gives the silent level itself.
  return std::min(shaped, 1.0f) * rangeDb + SoundController::SILENT_DB;
}

// The group of that name, made under parent when the mixer has none.
int FindOrAddGroup(engine::AudioMixer& mixer, const std::string& name, int parent) {
  const int found = mixer.FindGroup(name);
  if (found >= 0) return found;
  const int added = mixer.AddGroup(name, parent);
  // A group that cannot be added falls back to the master, so its sounds still play, though
  // outside the intended bus.
  return added >= 0 ? added : engine::AudioMixer::MASTER;
}

}  // namespace

// Old controllers go before the new one is made: the search is by name and would find the new
// object too, and their OnDestroy has to release the registrations before SetUp sets them.
SoundController* SoundController::Init() {
  // Each pass destroys one; the loop ends when none is left (or one cannot be destroyed).
  engine::GameObject* previous = nullptr;
  while (engine::GameObject* old = engine::GameObject::Find(OBJECT_NAME)) {
    if (old == previous) break;
    previous = old;
    engine::DestroyImmediate(old);
  }
  engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
  engine::DontDestroyOnLoad(object);
  auto* controller = object->AddComponent<SoundController>();
  controller->SetUp();
  return controller;
}

// The order matters: the groups take their names from the configuration, the volume setters need
// its curve and the exposed mixer parameters, and the sources need both the groups and the clips.
// The controller is published last, so code that finds it through Single gets one that is fully
// set up.
void SoundController::SetUp() {
  persistentSoundData = std::make_unique<SoundStorableData>();
  listener = GetGameObject()->AddComponent<engine::AudioListener>();
  LoadConfiguration();
  ResolveMixerGroups();
  persistentSoundData->Load();
  // Through the setters: the record is marked, so the first background move after every start
  // writes it.
  SoundVolume(persistentSoundData->soundVolume);
  MusicVolume(persistentSoundData->musicVolume);
  clickSource = AddSource(mixerGroups.menuGroup, false, 0.5f, soundConfigurationHolder->Click);
  CreateSphereSoundController();
  CreateSources();
  HandMusicToSphereSoundController();
  Listen();
  Single<SoundController>::Set(this);
  ISoundTestingController::current = this;
}

void SoundController::LoadConfiguration() {
  soundConfigurationHolder = engine::Resources::LoadAsset<SoundConfigurationHolder>(
      SoundConfigurationHolder::RESOURCE_PATH);
  if (soundConfigurationHolder) return;
  engine::Log::Error(std::string(TAG) + "no sound configuration at " +
                     std::string(SoundConfigurationHolder::RESOURCE_PATH) +
                     "; the game's own sounds stay silent");
  // An empty configuration instead of null, because the code below dereferences it without a
  // check. Its clips are null and its group names empty, which gives the fallback names.
  soundConfigurationHolder = std::make_shared<SoundConfigurationHolder>();
}

void SoundController::ResolveMixerGroups() {
  engine::AudioMixer& mixer = engine::Audio::Mixer();
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  // A group the configuration leaves unnamed plays through one named after its field.
  auto name = [](const std::string& configured, const char* fallback) {
    return configured.empty() ? std::string(fallback) : configured;
  };
  mixerGroups.musicGroup =
      FindOrAddGroup(mixer, name(config.musicGroup, "Music"), engine::AudioMixer::MASTER);
  // Made before the six effect groups because they need its index as their parent. One volume on
  // this bus then governs them all, and the music group stays outside it.
  const int effects = FindOrAddGroup(mixer, SOUND_FX_BUS, engine::AudioMixer::MASTER);
  mixerGroups.menuGroup = FindOrAddGroup(mixer, name(config.menuGroup, "Menu"), effects);
  mixerGroups.ballGroup = FindOrAddGroup(mixer, name(config.ballGroup, "Ball"), effects);
  mixerGroups.actorsGroup = FindOrAddGroup(mixer, name(config.actorsGroup, "Actors"), effects);
  mixerGroups.pickupsGroup = FindOrAddGroup(mixer, name(config.pickupsGroup, "Pickups"), effects);
  mixerGroups.revGroup = FindOrAddGroup(mixer, name(config.revGroup, "Rev"), effects);
  mixerGroups.engineGroup = FindOrAddGroup(mixer, name(config.engineGroup, "Engine"), effects);
  // Refused (and harmless) when a previous controller already exposed them.
  if (!mixer.GetFloat(MUSIC_VOLUME)) mixer.ExposeVolume(MUSIC_VOLUME, mixerGroups.musicGroup);
  if (!mixer.GetFloat(SOUND_FX_VOLUME)) mixer.ExposeVolume(SOUND_FX_VOLUME, effects);
}

// The source lives on the controller's own object and plays flat: no spatial blend and centred, so
// the distance to the listener does not matter. A null clip is accepted, as for the level music.
engine::AudioSource* SoundController::AddSource(
    int group, bool loop, float volume, const std::shared_ptr<const engine::AudioClip>& clip) {
  auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
  source->outputGroup = group;
  source->loop = loop;
  source->volume = volume;
  source->clip = clip;
  source->spatialBlend = 0;
  source->panStereo = 0;
  return source;
}

void SoundController::CreateSources() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  // The music's clip comes with the environment's set.
  musicLoopSource = AddSource(mixerGroups.musicGroup, true, 1, nullptr);
  mapBackgroundSource = AddSource(mixerGroups.musicGroup, true, 0, config.MapSoundLoop);
  menuBackgroundLoopSource = AddSource(mixerGroups.musicGroup, true, 1, config.MenuLoopSound);
  checkpointSource =
      AddSource(mixerGroups.pickupsGroup, false, config.CheckpointVolume, config.Checkpoint);
  spawnpointSource =
      AddSource(mixerGroups.pickupsGroup, false, config.SpawnpointVolume, config.Spawnpoint);
  keyWindowOpenSource =
      AddSource(mixerGroups.pickupsGroup, false, config.PickupKeyVolume, config.Key);
  finishSource = AddSource(mixerGroups.pickupsGroup, false, config.FinishVolume, config.Finish);
  pickupsWindowCloseSource =
      AddSource(mixerGroups.pickupsGroup, false, config.PickupCoinVolume, nullptr);
}

// Each handler captures this and is registered under this as its owner. A subscription added here
// needs its counterpart in StopListening, or the event would call into a destroyed controller.
void SoundController::Listen() {
  SessionManager::OnApplicationEnteredBackground().Add(
      this, [this](GameSessionStatus) { OnApplicationEnteredBackground(); });
  UIPublicEvents::OnUIButtonClicked().Add(this, [this] { PlayUIButtonClickedSound(); });
  UIPublicEvents::OnUIWindowOpen().Add(this, [this](WindowType t) { PlayUIWindowOpenSound(t); });
  UIPublicEvents::OnUIWindowClose().Add(this, [this](WindowType t) { PlayUIWindowCloseSound(t); });
  UIPublicEvents::OnUIWOFSpinClick().Add(this, [this] { PlayUIWOFSpinClickSound(); });
  UIPublicEvents::OnUIStarAppeared().Add(this, [this] { PlayUIStarAppearedSound(); });
  UIPublicEvents::OnUIUpgradeSphere().Add(this, [this] { PlayUIUpgradeSphereSound(); });
  UIPublicEvents::OnUICoinsAdded().Add(this, [this] { PlayUICoinsAddedSound(); });
  UIPublicEvents::OnUITicketsAdded().Add(this, [this] { PlayUITicketsAddedSound(); });
  UIPublicEvents::OnUISphereUnlocked().Add(this, [this] { PlayUISphereUnlocked(); });
  UIPublicEvents::OnUIStarCountNo().Add(this, [this] { PlayUIStarCountNo(); });
  UIPublicEvents::OnUIStarCountGo().Add(this, [this] { PlayUIStarCountGo(); });
  UIPublicEvents::OnUIButtonHighlight().Add(this, [this] { PlayUIButtonHighlight(); });
  UIPublicEvents::OnUIGiftOpenNormal().Add(this, [this] { PlayUIGiftOpenNormal(); });
  UIPublicEvents::OnUIGiftOpenSpecial().Add(this, [this] { PlayUIGiftOpenSpecial(); });
  UIPublicEvents::OnUICardsShuffle().Add(this, [this] { PlayUICardsShuffle(); });
  UIPublicEvents::OnUICardDeal().Add(this, [this] { PlayUICardDeal(); });
  UIPublicEvents::OnMiniGameFinish().Add(this, [this] { PlayMiniGameFinish(); });
  UIPublicEvents::OnSlotsEnter().Add(
      this, [this](engine::AudioSource* s) { UIPublicEvents_OnSlotsEnter(s); });
  UIPublicEvents::OnSlotsExit().Add(
      this, [this](engine::AudioSource* s) { UIPublicEvents_OnSlotsExit(s); });
  UIPublicEvents::OnSlotsSpinStart().Add(
      this, [this](engine::AudioSource* s) { UIPublicEvents_OnSlotsSpinStart(s); });
  UIPublicEvents::OnSlotsSpinFinish().Add(
      this, [this](engine::AudioSource* s) { UIPublicEvents_OnSlotsSpinFinish(s); });
}

void SoundController::StopListening() {
  SessionManager::OnApplicationEnteredBackground().RemoveAll(this);
  UIPublicEvents::OnUIButtonClicked().RemoveAll(this);
  UIPublicEvents::OnUIWindowOpen().RemoveAll(this);
  UIPublicEvents::OnUIWindowClose().RemoveAll(this);
  UIPublicEvents::OnUIWOFSpinClick().RemoveAll(this);
  UIPublicEvents::OnUIStarAppeared().RemoveAll(this);
  UIPublicEvents::OnUIUpgradeSphere().RemoveAll(this);
  UIPublicEvents::OnUICoinsAdded().RemoveAll(this);
  UIPublicEvents::OnUITicketsAdded().RemoveAll(this);
  UIPublicEvents::OnUISphereUnlocked().RemoveAll(this);
  UIPublicEvents::OnUIStarCountNo().RemoveAll(this);
  UIPublicEvents::OnUIStarCountGo().RemoveAll(this);
  UIPublicEvents::OnUIButtonHighlight().RemoveAll(this);
  UIPublicEvents::OnUIGiftOpenNormal().RemoveAll(this);
  UIPublicEvents::OnUIGiftOpenSpecial().RemoveAll(this);
  UIPublicEvents::OnUICardsShuffle().RemoveAll(this);
  UIPublicEvents::OnUICardDeal().RemoveAll(this);
  UIPublicEvents::OnMiniGameFinish().RemoveAll(this);
  UIPublicEvents::OnSlotsEnter().RemoveAll(this);
  UIPublicEvents::OnSlotsExit().RemoveAll(this);
  UIPublicEvents::OnSlotsSpinStart().RemoveAll(this);
  UIPublicEvents::OnSlotsSpinFinish().RemoveAll(this);
  // This event belongs to the ad controller and is subscribed in SetupAdAudioHandler, not in
  // Listen, so there is nothing to remove until that has run.
  if (adController) adController->AdAudioEvent.RemoveAll(this);
}

void SoundController::OnDestroy() {
  StopListening();
  Single<SoundController>::Release(this);
  if (ISoundTestingController::current == this) ISoundTestingController::current = nullptr;
}

float SoundController::SoundVolume() const { return persistentSoundData->soundVolume; }

// Stores and applies at once; saving waits until the application goes to the background. The value
// is not clamped here: the cap in Decibels limits what the mixer gets.
void SoundController::SoundVolume(float value) {
  persistentSoundData->soundVolume = value;
  persistentSoundData->MarkChanged();
  ApplySoundFXVolume(value);
}

float SoundController::MusicVolume() const { return persistentSoundData->musicVolume; }

void SoundController::MusicVolume(float value) {
  persistentSoundData->musicVolume = value;
  persistentSoundData->MarkChanged();
  ApplyMusicVolume(value);
}

void SoundController::ApplySoundFXVolume(float volume) {
  engine::Audio::Mixer().SetFloat(
      SOUND_FX_VOLUME,
      Decibels(soundConfigurationHolder->VolumeMenuCurve, volume, SOUND_FX_RANGE_DB));
}

void SoundController::ApplyMusicVolume(float volume) {
  engine::Audio::Mixer().SetFloat(
      MUSIC_VOLUME, Decibels(soundConfigurationHolder->VolumeMenuCurve, volume, MUSIC_RANGE_DB));
}

void SoundController::SetupAdAudioHandler(AdController* ads) {
  // The first ad controller is kept and later calls do nothing, which prevents a double
  // subscription. A null one leaves the flag unset, so a later call can still succeed.
  if (AdAudioHandlerIsSet || !ads) return;
  ads->AdAudioEvent.Add(this, [this](bool playing) { OnAdAudio(playing); });
  adController = ads;
  AdAudioHandlerIsSet = true;
}

void SoundController::OnAdAudio(bool playing) {
  if (playing) {
    engine::AudioMixer& mixer = engine::Audio::Mixer();
    // Goes to the mixer directly and leaves the saved volumes alone, since they are what the end
    // of the ad restores.
    mixer.SetFloat(SOUND_FX_VOLUME, SILENT_DB);
    mixer.SetFloat(MUSIC_VOLUME, SILENT_DB);
    return;
  }
  // From the saved volumes, so a music mute from before the ad is lifted too.
  if (!persistentSoundData || !soundConfigurationHolder) return;
  ApplySoundFXVolume(persistentSoundData->soundVolume);
  ApplyMusicVolume(persistentSoundData->musicVolume);
}

// A toggle by swapping: with -10 dB on the mixer and -80 stored, one call silences the music and
// the next brings -10 back. The saved volume is not involved.
void SoundController::MuteMusic() {
  engine::AudioMixer& mixer = engine::Audio::Mixer();
  const float current = mixer.GetFloat(MUSIC_VOLUME).value_or(SILENT_DB);
  mixer.SetFloat(MUSIC_VOLUME, previousMusicVolume);
  previousMusicVolume = current;
}

void SoundController::OnApplicationEnteredBackground() {
  if (persistentSoundData) persistentSoundData->Save();
}

// The number is ignored; set 0 is applied, whatever the environment.
void SoundController::PrepareForEnvironment(int) { ChangeEnvironment(0); }

void SoundController::ChangeEnvironment(int number) {
  const std::string path = EnvironmentSoundsHolder::ResourcePath(number);
  auto set = engine::Resources::LoadAsset<EnvironmentSoundsHolder>(path);
  if (!set) {
    engine::Log::Error(std::string(TAG) + "no environment sound set at " + path +
                       "; the music stays as it is");
    return;
  }
  ChangeEnvironment(std::shared_ptr<const EnvironmentSoundsHolder>(std::move(set)));
}

// The checks come before any change: an accepted set has at least one start point, which the index
// chosen below depends on.
void SoundController::ChangeEnvironment(std::shared_ptr<const EnvironmentSoundsHolder> set) {
  if (!set) return;
  if (set->MusicStartPoints.empty()) {
    engine::Log::Error(std::string(TAG) +
                       "an environment sound set without music start points cannot be "
                       "applied; the current set and its music stay");
    return;
  }
  currentEnvironmentSoundsHolder = std::move(set);
  if (!musicLoopSource) return;
  musicLoopSource->Stop();
  // The clip comes before the start time, which is computed from the clip's frequency. Playback is
  // left stopped until EnterLevel starts it.
  musicLoopSource->clip = currentEnvironmentSoundsHolder->MusicLoop;
  gameMusicSetPredefinedRandomStartTime(true);
}

void SoundController::gameMusicSetPredefinedRandomStartTime(bool random) {
  if (!currentEnvironmentSoundsHolder || !musicLoopSource) return;
  const std::vector<float>& points = currentEnvironmentSoundsHolder->MusicStartPoints;
  if (points.empty()) return;
  // The index is remembered, so a call with random false moves on to the point after it: of 4
  // points, index 3 is followed by 0.
  offsetIndex = ChooseMusicStartPoint(static_cast<int>(points.size()), offsetIndex, random);
  // Without a clip the frequency is 0 and so is the offset.
  const int frequency = musicLoopSource->clip ? musicLoopSource->clip->Frequency() : 0;
  musicLoopSource->SetTimeSamples(StartPointSamples(points[offsetIndex], frequency));
}

void SoundController::EnterLevel() {
  // Music that is already playing goes on where it is; after a change of environment it starts
  // from the chosen point.
  if (musicLoopSource && !musicLoopSource->IsPlaying()) musicLoopSource->Play();
}

// Undefined to Map starts both loops silent and fades them in. Map to Garage fades only the map
// loop out, and it keeps running unheard under the menu loop, so a return to Map just fades it in
// again. Map to Gameplay fades both out and then stops them.
void SoundController::SetBackgroundMusicState(BackgroundMusicState state) {
  if (state == currentBackgroundMusicState) return;
  const float duration = menuBackgroundSoundfadeInOutDuration;
  if (state == BackgroundMusicState::Map) {
    StartMenuLoop();
    if (mapBackgroundSource) {
      StopFades(*mapBackgroundSource);
      mapBackgroundSource->volume = 0;
      FadeVolume(*mapBackgroundSource, soundConfigurationHolder->MapSoundLoopVolume, duration);
    }
  }
  if (state == BackgroundMusicState::Gameplay) StopMenuLoop();
  // Tests the old state, so the update of the field has to stay at the end.
  if (currentBackgroundMusicState == BackgroundMusicState::Map && mapBackgroundSource) {
    StopFades(*mapBackgroundSource);
    FadeVolume(*mapBackgroundSource, 0, duration);
  }
  currentBackgroundMusicState = state;
}

void SoundController::StartMenuLoop() {
  if (!menuBackgroundLoopSource) {
    engine::Log::Error("menuBackgroundLoopSource is null");
    return;
  }
  if (menuBackgroundLoopSource->IsPlaying()) return;
  StopFades(*menuBackgroundLoopSource);
  menuBackgroundLoopSource->volume = 0;
  menuBackgroundLoopSource->Play();
  if (mapBackgroundSource) {
    mapBackgroundSource->volume = 0;
    mapBackgroundSource->Play();
  }
  FadeVolume(*menuBackgroundLoopSource, soundConfigurationHolder->MenuLoopSoundVolume,
             menuBackgroundSoundfadeInOutDuration);
}

void SoundController::StopMenuLoop() {
  if (!menuBackgroundLoopSource) {
    engine::Log::Error("menuBackgroundLoopSource is null");
    return;
  }
  if (!menuBackgroundLoopSource->IsPlaying()) return;
  StopFades(*menuBackgroundLoopSource);
  menuBackgroundLoopSource->Play();
  // Copies of the handles rather than this: the callback tests them, so it copes with sources
  // destroyed during the fade.
  engine::Ref<engine::AudioSource> menu = menuBackgroundLoopSource;
  engine::Ref<engine::AudioSource> map = mapBackgroundSource;
  FadeVolume(*menuBackgroundLoopSource, 0, menuBackgroundSoundfadeInOutDuration)
      .OnComplete([menu, map] {
        if (menu) menu->Stop();
        if (map) map->Stop();
      });
}

// Returns the tween so that a caller can add to it, as StopMenuLoop does with its completion. A
// destroyed source reads as 0 and ignores writes.
engine::Tween SoundController::FadeVolume(engine::AudioSource& source, float endValue,
                                          float duration, engine::EaseType ease) {
  engine::Ref<engine::AudioSource> target = &source;
  // Real time: a paused game still finishes its fades.
  return engine::Tweens::To([target] { return target ? target->volume : 0.0f; },
                            [target](const float& value) {
                              if (target) target->volume = value;
                            },
                            endValue, duration)
      .SetEase(ease)
      .SetUpdate(true)
      .SetTarget(&source)
      .SetLink(source.GetGameObject());
}

// Finds the fades by the target that FadeVolume set, so both have to use the address of the
// source.
void SoundController::StopFades(engine::AudioSource& source) { engine::Tweens::Kill(&source); }

}  // namespace game
