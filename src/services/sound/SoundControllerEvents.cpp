/*
 * Turns events of play, the interface, the slot machine and the level into sounds. Short cues go
 * out as one-shots on sources shared by several cues, while the key, finish and checkpoint cues
 * play the clip their source already holds. The slot handlers instead drive a source handed in by
 * the caller, with tweens for volume and pitch. Emitters are given their sound set and mixer group
 * once and are not driven further from here. Handlers read soundConfigurationHolder without a
 * check, so set-up must have filled it before an event arrives.
 */
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/level/SoundEmitter.h"
#include "src/level/SoundEmitterSoundsHolder.h"
#include "src/services/sound/SoundController.h"
#include "src/services/sound/SphereSoundController.h"

namespace game {

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// Used both ways, for the ambience coming in and going out.
constexpr float SLOTS_FADE_SECONDS = 0.3f;
// A reel winds up: it starts low and silent and reaches its pitch and volume in these times.
constexpr float SLOTS_SPIN_START_PITCH = 0.85f;
// Shorter than the volume fade, so the reel is at full pitch 0.1 s before it is at full volume.
constexpr float SLOTS_SPIN_PITCH_SECONDS = 0.4f;
constexpr float SLOTS_SPIN_FADE_SECONDS = 0.5f;

// The volume is a scale on top of the source's own: a scale of 0.8 on a source at 0.5 is heard at
// 0.4. A missing source or clip means silence, so callers need no check of their own.
void OneShot(engine::AudioSource* source, const Clip& clip, float volume) {
  if (source && clip) source->PlayOneShot(clip, volume);
}

// Development builds read the tuned volume on every play, so edits are heard at once.
void TakeTunedVolume(engine::AudioSource* source, float volume) {
  if (source && engine::Application::IsDevelopmentBuild()) source->volume = volume;
}

// Takes no volume, because the clip is heard at the source's own; a cue played this way is tuned
// by changing the source.
void PlayFromStart(engine::AudioSource* source) {
  if (source && source->clip) source->Play();
}

// Lets the slot handlers log before they test the pointer; no source gives an empty text.
std::string TextForm(const engine::AudioSource* source) {
  return source ? source->ToString() : std::string();
}

}  // namespace

// Gameplay cues.

void SoundController::OnSpawnPoint() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(spawnpointSource.Get(), config.Spawnpoint, config.SpawnpointVolume);
}

void SoundController::OnSphereDeath() {
  // The ball's running sounds end first, then death uses the same cue as a respawn.
  if (currentSphereSoundController) currentSphereSoundController->StopRunning();
  OnRespawn();
}

void SoundController::OnRespawn() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(spawnpointSource.Get(), config.ReSpawn, config.ReSpawnVolume);
}

void SoundController::OnKey() {
  // This source also carries the window sounds, whose one-shot scales are multiplied by the volume
  // set here.
  TakeTunedVolume(keyWindowOpenSource.Get(), soundConfigurationHolder->PickupKeyVolume);
  PlayFromStart(keyWindowOpenSource.Get());
}

void SoundController::OnCollectable(CollectableTypes type) {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  engine::AudioSource* source = pickupsWindowCloseSource.Get();
  // Coin, banana and portal share this source, so each writes its own volume before playing and
  // passes a scale of 1. With a coin volume of 0.6 the result is 0.6 x 1; passing 0.6 as the scale
  // too would give 0.36.
  if (!source) return;
  switch (type) {
    case CollectableTypes::coin:
      source->volume = config.PickupCoinVolume;
      OneShot(source, config.PickupCoin, 1);
      break;
    case CollectableTypes::banana:
      source->volume = config.PickupBananaVolume;
      OneShot(source, config.PickupBanana, 1);
      break;
    // Other collectables are silent here and leave the source's volume as it was.
    default:
      break;
  }
}

void SoundController::OnEnvironmentPortal() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  engine::AudioSource* source = pickupsWindowCloseSource.Get();
  if (!source) return;
  source->volume = config.EnvironmentPortalVolume;
  OneShot(source, config.EnvironmentPortal, 1);
}

void SoundController::OnFinishReached() {
  TakeTunedVolume(finishSource.Get(), soundConfigurationHolder->FinishVolume);
  PlayFromStart(finishSource.Get());
  if (currentSphereSoundController) currentSphereSoundController->StopRunning();
}

void SoundController::OnCheckpoint() {
  TakeTunedVolume(checkpointSource.Get(), soundConfigurationHolder->CheckpointVolume);
  PlayFromStart(checkpointSource.Get());
}

// Interface sounds. The click source keeps its set-up volume of 0.5 outside development builds,
// so everything played on it sounds at half its configured volume.

void SoundController::PlayUIButtonClickedSound() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  TakeTunedVolume(clickSource.Get(), config.ClickVolume);
  OneShot(clickSource.Get(), config.Click, config.ClickVolume);
}

void SoundController::PlayUIWindowOpenSound(WindowType) {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(keyWindowOpenSource.Get(), config.WindowOpen, config.WindowOpenVolume);
}

void SoundController::PlayUIWindowCloseSound(WindowType) {
  // Closing plays on the same source as opening, not on pickupsWindowCloseSource, whose volume
  // changes with the last pickup. The window type plays no part in either sound.
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(keyWindowOpenSource.Get(), config.WindowClose, config.WindowCloseVolume);
}

void SoundController::PlayUIWOFSpinClickSound() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.WOFSpinClick, config.WOFSpinClickVolume);
}

void SoundController::PlayUIStarAppearedSound() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.StarReward, config.StarRewardVolume);
}

void SoundController::PlayUIUpgradeSphereSound() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.UpgradeSphere, config.UpgradeSphereVolume);
}

void SoundController::PlayUICoinsAddedSound() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.CoinReward, config.CoinRewardVolume);
}

void SoundController::PlayUITicketsAddedSound() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.TicketReward, config.TicketRewardVolume);
}

void SoundController::PlayUISphereUnlocked() {
  // Borrows the key's clip and volume but plays on the click source, so the key source is left
  // alone.
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.Key, config.PickupKeyVolume);
}

void SoundController::PlayUIStarCountNo() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.StartCountNo, config.StartCountNoVolume);
}

void SoundController::PlayUIStarCountGo() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.StartCountGo, config.StartCountGoVolume);
}

void SoundController::PlayUIButtonHighlight() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.ButtonHighlight, config.ButtonHighlightVolume);
}

void SoundController::PlayUIGiftOpenNormal() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.GiftOpenNormal, config.GiftOpenNormalVolume);
}

void SoundController::PlayUIGiftOpenSpecial() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.GiftOpenSpecial, config.GiftOpenSpecialVolume);
}

void SoundController::PlayUICardsShuffle() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.CardsShuffle, config.CardsShuffleVolume);
}

void SoundController::PlayUICardDeal() {
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.CardDeal, config.CardDealVolume);
}

void SoundController::PlayMiniGameFinish() {
  // Reuses the finish clip as a one-shot on the click source. Unlike OnFinishReached it leaves
  // finishSource and the ball's running sounds untouched.
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  OneShot(clickSource.Get(), config.Finish, config.FinishVolume);
}

// The slot machine's sources belong to the machine; these only drive them.

void SoundController::UIPublicEvents_OnSlotsEnter(engine::AudioSource* source) {
  engine::Log::Info("UIPublicEvents_OnSlotsEnter " + TextForm(source));
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  if (!source || !config.SlotsAmbiance) return;
  if (!source->clip) source->clip = config.SlotsAmbiance;
  // Only a silent source starts from 0. One still fading out keeps its present volume and rises
  // from there: leaving at 0.6 and returning after 0.1 s of the 0.3 s fade resumes from about 0.4,
  // without a jump.
  if (!source->IsPlaying()) {
    source->volume = 0;
    source->Play();
  }
  // Ends a fade-out still under way; left running, it would pull the volume down against the new
  // fade and stop the source when it completed.
  StopFades(*source);
  FadeVolume(*source, config.SlotsAmbianceVolume, SLOTS_FADE_SECONDS);
}

void SoundController::UIPublicEvents_OnSlotsExit(engine::AudioSource* source) {
  engine::Log::Info("UIPublicEvents_OnSlotsExit " + TextForm(source));
  if (!source || !soundConfigurationHolder->SlotsAmbiance) return;
  StopFades(*source);
  // The fade outlives this call and the machine owns the source, so the callback holds a Ref and
  // tests it instead of keeping the raw pointer.
  const engine::Ref<engine::AudioSource> faded = source;
  FadeVolume(*source, 0, SLOTS_FADE_SECONDS).OnComplete([faded] {
    if (faded) faded->Stop();
  });
}

void SoundController::UIPublicEvents_OnSlotsSpinStart(engine::AudioSource* source) {
  engine::Log::Info("UIPublicEvents_OnSlotsSpinStart " + TextForm(source));
  if (!source) return;
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  source->clip = config.SlotsSpin;
  // Volume and pitch are set before Play, so the reel is not heard at the levels left by an
  // earlier sound.
  source->volume = 0;
  source->pitch = SLOTS_SPIN_START_PITCH;
  if (source->clip) source->Play();
  const engine::Ref<engine::AudioSource> reel = source;
  // If the source is gone, the getter answers 1, the tween's end value, and the setter does
  // nothing. The source is also the tween's target, so StopFades on it ends this pitch change
  // along with the volume fades.
  engine::Tweens::To([reel] { return reel ? reel->pitch : 1.0f; },
                     [reel](float pitch) {
                       if (reel) reel->pitch = pitch;
                     },
                     1.0f, SLOTS_SPIN_PITCH_SECONDS)
      .SetEase(engine::EaseType::InSine)
      .SetUpdate(true)
      .SetTarget(source)
      .SetLink(source->GetGameObject());
  FadeVolume(*source, config.SlotsSpinVolume, SLOTS_SPIN_FADE_SECONDS);
}

void SoundController::UIPublicEvents_OnSlotsSpinFinish(engine::AudioSource* source) {
  engine::Log::Info("UIPublicEvents_OnSlotsSpinFinish " + TextForm(source));
  if (!source) return;
  const SoundConfigurationHolder& config = *soundConfigurationHolder;
  // The reel is stopped before the closing sound is played on the same source. The volume is
  // written anew because the spin's fade starts from 0, and a one-shot on a source at 0 would not
  // be heard.
  source->Stop();
  source->volume = config.SlotsSpinFinishVolume;
  OneShot(source, config.SlotsSpinFinish, 1);
}

// Level emitters: each asks the resources for its type's set; the emitter reports a missing one.

void SoundController::OnSoundEmitterCreated(SoundEmitter* emitter) {
  if (!emitter) return;
  std::shared_ptr<const SoundEmitterSoundsHolder> set =
      engine::Resources::LoadAsset<SoundEmitterSoundsHolder>(
          SoundEmitterSoundsHolder::ResourcePath(emitter->type));
  // Holds the real group only after set-up has resolved the mixer groups; until then it is 0.
  const int group = mixerGroups.actorsGroup;
  // The type decides which sounds are enabled. Boxes differ from balls by the angular collision
  // sound, while small boxes and projectiles have impacts only. There is no default, so a new type
  // stays silent until it is given a case. Nothing here remembers emitters already served: a
  // repeated call runs the same Enable calls again.
  switch (emitter->type) {
    case SoundEmitterType::PushBox:
    case SoundEmitterType::SpawnerBox:
      emitter->EnableCollisionSound(set, group);
      emitter->EnableAngularCollisionSound(set, group);
      emitter->EnableRollSound(set, group);
      break;
    case SoundEmitterType::MovingPlatform:
      emitter->EnableHoverSound(set, group);
      break;
    case SoundEmitterType::PushBall:
    case SoundEmitterType::SpawnerBall:
      emitter->EnableCollisionSound(set, group);
      emitter->EnableRollSound(set, group);
      break;
    case SoundEmitterType::Trampoline:
      emitter->EnableOnTriggerCollisionSound(set, group);
      break;
    case SoundEmitterType::SpawnerProjectile:
    case SoundEmitterType::PushSmallBox:
      emitter->EnableCollisionSound(set, group);
      break;
  }
}

}  // namespace game
