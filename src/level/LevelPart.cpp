/*
 * Keeps a part's seven subscriptions in step with the level it belongs to. SetLevel, also reached
 * from Awake for a level set beforehand, drops the old link, stores one token per event and
 * records the level in eventLinkedLevel. Each handler passes the event to its hook only if the
 * raising level is still the part's own. Unlink gives the tokens back by index, on a relink and on
 * destruction.
 */
#include "src/level/LevelPart.h"

#include "src/level/Level.h"

namespace game {

void LevelPart::SetLevel(Level* value) {
  if (value) {
    // Must run before the two assignments below: Unlink needs the old level and the old tokens to
    // remove the old handlers.
    Unlink();
    eventLinkedLevel = value;
    // The position in this list is the index Unlink uses, so a new or moved event has to change in
    // both places.
    tokens = {
        value->OnLevelInit.Add(this,
                               [this](Level* raising) {
                                 if (FromOwnLevel(raising)) OnLevelInit();
                               }),
        value->OnLevelReset.Add(this,
                                [this](Level* raising) {
                                  if (FromOwnLevel(raising)) OnLevelReset();
                                }),
        value->OnLevelEnablePhysics.Add(this,
                                        [this](Level* raising, bool state) {
                                          if (FromOwnLevel(raising)) OnLevelEnablePhysics(state);
                                        }),
        value->OnLevelStart.Add(this,
                                [this](Level* raising) {
                                  if (FromOwnLevel(raising)) OnLevelStart();
                                }),
        value->OnLevelPause.Add(this,
                                [this](Level* raising, bool state) {
                                  if (FromOwnLevel(raising)) OnLevelPause(state);
                                }),
        value->OnLevelDestroy.Add(this,
                                  [this](Level* raising) {
                                    if (FromOwnLevel(raising)) OnLevelDestroy();
                                  }),
        value->OnLevelThemeChanged.Add(this,
                                       [this](Level* raising) {
                                         if (!FromOwnLevel(raising)) return;
                                         // The part's level's theme, whoever raised it.
                                         OnLevelThemeChanged(level->levelTheme);
                                       }),
    };
  }
  // Also reached with none: the handlers then stay subscribed, but FromOwnLevel turns down every
  // event.
  level = value;
}

bool LevelPart::FromOwnLevel(const Level* raising) const {
  return raising && raising == level.Get();
}

void LevelPart::Awake() {
  if (Level* baked = level.Get()) SetLevel(baked);
}

void LevelPart::OnDestroy() { Unlink(); }

void LevelPart::Unlink() {
  // When the linked level can no longer be reached there is nothing to remove from, and just the
  // part's own record is cleared.
  Level* linked = eventLinkedLevel.Get();
  if (linked) {
    linked->OnLevelInit.Remove(tokens[0]);
    linked->OnLevelReset.Remove(tokens[1]);
    linked->OnLevelEnablePhysics.Remove(tokens[2]);
    linked->OnLevelStart.Remove(tokens[3]);
    linked->OnLevelPause.Remove(tokens[4]);
    linked->OnLevelDestroy.Remove(tokens[5]);
    linked->OnLevelThemeChanged.Remove(tokens[6]);
  }
  tokens = {};
  eventLinkedLevel = nullptr;
}

}  // namespace game
