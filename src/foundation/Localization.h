/*
 * Holds the interface wording as one string member per text, on a component reached through a
 * single registered instance. Each member starts with its English wording, and Fields pairs it
 * with a key equal to its own name. Awake does the registering, so a table that has not woken is
 * not yet the one instance() gives. A new text takes two edits: the member with its default, and
 * its entry in Fields.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"

namespace game {

// The translatable interface texts. Screens read the fields of the registered table; there is no
// lookup by key. The start-up loads the table from its resource template, whose stored values
// replace the English defaults below, so a translated template changes every text without code.
class Localization : public engine::Component {
 public:
  // A view of a string literal, so it stays valid for the whole run.
  static constexpr std::string_view TYPE_NAME = "Localization";

  // The question form "CONTINUE?" is a text of its own, txtContinueAsk; rewording one leaves the
  // other as it was.
  std::string txtContinue = "CONTINUE";
  std::string txtLevel = "LEVEL";
  // {0} marks the place of a value that the user of the text has to fill in: 12 gives "LEVEL 12".
  // Shown as it stands, the text would read "LEVEL {0}". A translation may move the mark but must
  // keep it, or the number has no place to go.
  std::string txtLevelNo = "LEVEL {0}";
  std::string txtBonusLevel = "BONUS LEVEL";
  // Spelled out in full, not built from txtBonusLevel, so a new wording has to be entered in both.
  std::string txtBonusLevelNo = "BONUS LEVEL {0}";
  // Has no numbered partner, unlike the level and bonus level texts above.
  std::string txtSuperBonusLevel = "SUPER BONUS LEVEL";
  std::string txtBack = "BACK";
  std::string txtClaim = "CLAIM";
  // The "x" is already in the text, so the value is the bare number: 3 gives "CLAIM x3", while
  // "x3" would give "CLAIM xx3".
  std::string txtClaimXNo = "CLAIM x{0}";
  std::string txtNoThanks = "NO THANKS";
  std::string txtGo = "GO!";
  std::string txtPlay = "PLAY";
  std::string txtWin = "WIN!";
  std::string txtExit = "EXIT";
  std::string txtCollect = "COLLECT";
  std::string txtRevive = "REVIVE";
  // The line break belongs to the text, which makes two lines, "TRY" and "AGAIN". A translation
  // brings its own breaks, placed to suit its words.
  std::string txtTryAgain = "TRY\nAGAIN";
  std::string txtBalls = "BALLS";
  std::string txtWorlds = "WORLDS";
  // X3 in the name stands for the word written three times; the text has no number and no
  // placeholder.
  std::string txtSwipeX3 = "SWIPE, SWIPE, SWIPE!";
  std::string txtNewWorld = "NEW WORLD";
  std::string txtSettings = "SETTINGS";
  std::string txtPlayerName = "PLAYER NAME";
  std::string txtMusic = "MUSIC";
  std::string txtSoundFX = "SOUND FX";
  std::string txtHaptics = "HAPTICS";
  std::string txtPrivacyPolicy = "PRIVACY POLICY";
  std::string txtPrivacySettings = "PRIVACY SETTINGS";
  // The question mark is part of the text, so a user of it adds none.
  std::string txtHavingFunAsk = "HAVING FUN?";
  std::string txtTapStarToRateUs = "TAP STAR TO RATE US";
  std::string txtThankYou = "THANK YOU!";
  std::string txtRate = "RATE";
  std::string txtSpinTheWheel = "SPIN THE WHEEL!";
  // This and the next four are complete titles. The shorter txtRace, txtChallenge,
  // txtBananaFrenzy, txtGoalBall and txtPortalRun are separate members, so renaming a kind of
  // level means changing both its texts.
  std::string txtEpicRaceLevel = "EPIC RACE LEVEL";
  std::string txtChallengeLevel = "CHALLENGE LEVEL";
  std::string txtBananaFrenzyLevel = "BANANA FRENZY LEVEL";
  std::string txtGoalBallLevel = "GOAL BALL LEVEL";
  std::string txtPortalRunLevel = "PORTAL RUN LEVEL";
  std::string txtSpin = "SPIN";
  // Not derived from txtSpin: a new word for spinning has to be entered here and in
  // txtSpinTheWheel as well.
  std::string txtSpinAgain = "SPIN\nAGAIN";
  std::string txtPlayLevel = "PLAY\nLEVEL";
  std::string txtShuffle = "SHUFFLE";
  // The four spaces after the break are part of the text and indent its second line. They go with
  // the lengths of the English words, so a translation needs its own count, possibly none.
  std::string txtSuperBonus = "SUPER\n    BONUS";
  std::string txtChallenge = "CHALLENGE";
  std::string txtRace = "RACE";
  // Five spaces of indent here, six in txtPortalRun and five in txtGoalBall. Trimming each line or
  // collapsing blanks would lose them.
  std::string txtBananaFrenzy = "BANANA\n     FRENZY";
  std::string txtPortalRun = "PORTAL\n      RUN";
  std::string txtGoalBall = "GOAL\n     BALL";
  std::string txtRunFinished = "RUN FINISHED!";
  std::string txtRaceFinished = "RACE FINISHED!";
  std::string txtFindingOpponent = "FINDING OPPONENT";
  std::string txtOpponentReady = "OPPONENT READY!";
  // The placeholder comes first here: "RED" gives "RED SCORED!". A language that puts the verb
  // first can move the mark.
  std::string txtScored = "{0} SCORED!";
  // The blank before the exclamation mark is part of this text and the next, so a search for "YOU
  // WIN!" does not match it.
  std::string txtYouWin = "YOU WIN !";
  std::string txtYouLose = "YOU LOSE !";
  std::string txtSuper = "SUPER";
  std::string txtOffer = "OFFER";
  std::string txtUnlock = "UNLOCK";
  std::string txtSelect = "SELECT";
  std::string txtTryIt = "TRY IT";
  // The amount is fixed wording without a placeholder, so this text fits one ball only; any other
  // count needs another text.
  std::string txt1Ball = "1 BALL";
  std::string txtKeyFound = "KEY FOUND!";
  std::string txtSkip = "SKIP";
  std::string txtBackToMenu = "BACK TO MENU";
  std::string txtCheckpoint = "CHECKPOINT";
  // Two breaks make three lines, "YOU", "HAVE" and "NO BALLS!".
  std::string txtYouHaveNoBalls = "YOU\nHAVE\nNO BALLS!";
  std::string txtContinueAsk = "CONTINUE?";
  std::string txtRefillNow = "REFILL NOW!";
  std::string txtRestartLevel = "RESTART LEVEL";
  // A single line, while the bonus, super bonus and challenge versions below break before their
  // last word.
  std::string txtLevelCompleted = "LEVEL COMPLETED!";
  std::string txtBonusLevelCompleted = "BONUS LEVEL\nCOMPLETED!";
  std::string txtSuperBonusLevelCompleted = "SUPER BONUS LEVEL\nCOMPLETED!";
  std::string txtChallengeLevelCompleted = "CHALLENGE LEVEL\nCOMPLETED!";
  // Differs from the text above only in its last word. They are separate keys, so a translation
  // has to supply both even where one word would serve for the two.
  std::string txtChallengeLevelFinished = "CHALLENGE LEVEL\nFINISHED!";
  std::string txtCollected = "COLLECTED";
  std::string txtReward = "REWARD";
  std::string txtAccelerate = "ACCELERATE";
  std::string txtOpenGift = "OPEN GIFT";
  std::string txtLoseGift = "LOSE GIFT";
  std::string txtBestPrize = "BEST PRIZE";
  std::string txtChooseAChest = "CHOOSE A CHEST";
  // The zero is written into the text, so it suits only the case of no keys left; there is no
  // placeholder for another count.
  std::string txt0KeysLeft = "0 KEYS LEFT";
  // Here X3 is wording that the player sees. Nothing ties it to the number of keys given, so a
  // changed amount needs a changed text.
  std::string txtGetKeysX3 = "GET KEYS X3";
  std::string txtLetsSkipForward = "LET'S SKIP FORWARD!";
  std::string txtLetsChangeTheBall = "LET'S CHANGE\nTHE BALL!";
  std::string txtEarnCoinsWhenYoureNotPlaying = "EARN COINS\nWHEN YOU'RE\nNOT PLAYING!";
  std::string txtStartEarning = "START EARNING!";
  // Broken into three lines by hand; a longer translation has to choose its breaks anew.
  std::string txtYouEarnedCoinsWhileYouWereOffline = "YOU EARNED COINS\nWHILE YOU WERE\nOFFLINE";
  std::string txtYouAreAwesome = "YOU ARE AWESOME!";
  std::string txtKeepPlayingToUnlockTheTreasureChest = "KEEP PLAYING TO UNLOCK\nTHE TREASURE CHEST";

  // The registered table: the first one created while none is alive. Null before start-up.
  static Localization* instance();

  // A second table logs "Duplicate Localization" and stays unregistered.
  void Awake() override;

  // Pairs each text above with its key, in the order of declaration. The entries are member
  // pointers, not values, so one static list serves any table. The key string is what stored data
  // is matched by: a member can be renamed while its string stays, but a changed string no longer
  // matches values stored under the old one. Code that walks this list cannot see a text left out
  // of it, and such a text would stay at its English default.
  static auto Fields() {
    // make_tuple works out the type from its arguments, so a new entry needs no count or type
    // changed elsewhere.
    return std::make_tuple(
        engine::Field("txtContinue", &Localization::txtContinue),
        engine::Field("txtLevel", &Localization::txtLevel),
        engine::Field("txtLevelNo", &Localization::txtLevelNo),
        engine::Field("txtBonusLevel", &Localization::txtBonusLevel),
        engine::Field("txtBonusLevelNo", &Localization::txtBonusLevelNo),
        engine::Field("txtSuperBonusLevel", &Localization::txtSuperBonusLevel),
        engine::Field("txtBack", &Localization::txtBack),
        engine::Field("txtClaim", &Localization::txtClaim),
        engine::Field("txtClaimXNo", &Localization::txtClaimXNo),
        engine::Field("txtNoThanks", &Localization::txtNoThanks),
        engine::Field("txtGo", &Localization::txtGo),
        engine::Field("txtPlay", &Localization::txtPlay),
        engine::Field("txtWin", &Localization::txtWin),
        engine::Field("txtExit", &Localization::txtExit),
        engine::Field("txtCollect", &Localization::txtCollect),
        engine::Field("txtRevive", &Localization::txtRevive),
        engine::Field("txtTryAgain", &Localization::txtTryAgain),
        engine::Field("txtBalls", &Localization::txtBalls),
        engine::Field("txtWorlds", &Localization::txtWorlds),
        engine::Field("txtSwipeX3", &Localization::txtSwipeX3),
        engine::Field("txtNewWorld", &Localization::txtNewWorld),
        engine::Field("txtSettings", &Localization::txtSettings),
        engine::Field("txtPlayerName", &Localization::txtPlayerName),
        engine::Field("txtMusic", &Localization::txtMusic),
        engine::Field("txtSoundFX", &Localization::txtSoundFX),
        engine::Field("txtHaptics", &Localization::txtHaptics),
        engine::Field("txtPrivacyPolicy", &Localization::txtPrivacyPolicy),
        engine::Field("txtPrivacySettings", &Localization::txtPrivacySettings),
        engine::Field("txtHavingFunAsk", &Localization::txtHavingFunAsk),
        engine::Field("txtTapStarToRateUs", &Localization::txtTapStarToRateUs),
        engine::Field("txtThankYou", &Localization::txtThankYou),
        engine::Field("txtRate", &Localization::txtRate),
        engine::Field("txtSpinTheWheel", &Localization::txtSpinTheWheel),
        engine::Field("txtEpicRaceLevel", &Localization::txtEpicRaceLevel),
        engine::Field("txtChallengeLevel", &Localization::txtChallengeLevel),
        engine::Field("txtBananaFrenzyLevel", &Localization::txtBananaFrenzyLevel),
        engine::Field("txtGoalBallLevel", &Localization::txtGoalBallLevel),
        engine::Field("txtPortalRunLevel", &Localization::txtPortalRunLevel),
        engine::Field("txtSpin", &Localization::txtSpin),
        engine::Field("txtSpinAgain", &Localization::txtSpinAgain),
        engine::Field("txtPlayLevel", &Localization::txtPlayLevel),
        engine::Field("txtShuffle", &Localization::txtShuffle),
        engine::Field("txtSuperBonus", &Localization::txtSuperBonus),
        engine::Field("txtChallenge", &Localization::txtChallenge),
        engine::Field("txtRace", &Localization::txtRace),
        engine::Field("txtBananaFrenzy", &Localization::txtBananaFrenzy),
        engine::Field("txtPortalRun", &Localization::txtPortalRun),
        engine::Field("txtGoalBall", &Localization::txtGoalBall),
        engine::Field("txtRunFinished", &Localization::txtRunFinished),
        engine::Field("txtRaceFinished", &Localization::txtRaceFinished),
        engine::Field("txtFindingOpponent", &Localization::txtFindingOpponent),
        engine::Field("txtOpponentReady", &Localization::txtOpponentReady),
        engine::Field("txtScored", &Localization::txtScored),
        engine::Field("txtYouWin", &Localization::txtYouWin),
        engine::Field("txtYouLose", &Localization::txtYouLose),
        engine::Field("txtSuper", &Localization::txtSuper),
        engine::Field("txtOffer", &Localization::txtOffer),
        engine::Field("txtUnlock", &Localization::txtUnlock),
        engine::Field("txtSelect", &Localization::txtSelect),
        engine::Field("txtTryIt", &Localization::txtTryIt),
        engine::Field("txt1Ball", &Localization::txt1Ball),
        engine::Field("txtKeyFound", &Localization::txtKeyFound),
        engine::Field("txtSkip", &Localization::txtSkip),
        engine::Field("txtBackToMenu", &Localization::txtBackToMenu),
        engine::Field("txtCheckpoint", &Localization::txtCheckpoint),
        engine::Field("txtYouHaveNoBalls", &Localization::txtYouHaveNoBalls),
        engine::Field("txtContinueAsk", &Localization::txtContinueAsk),
        engine::Field("txtRefillNow", &Localization::txtRefillNow),
        engine::Field("txtRestartLevel", &Localization::txtRestartLevel),
        engine::Field("txtLevelCompleted", &Localization::txtLevelCompleted),
        engine::Field("txtBonusLevelCompleted", &Localization::txtBonusLevelCompleted),
        engine::Field("txtSuperBonusLevelCompleted", &Localization::txtSuperBonusLevelCompleted),
        engine::Field("txtChallengeLevelCompleted", &Localization::txtChallengeLevelCompleted),
        engine::Field("txtChallengeLevelFinished", &Localization::txtChallengeLevelFinished),
        engine::Field("txtCollected", &Localization::txtCollected),
        engine::Field("txtReward", &Localization::txtReward),
        engine::Field("txtAccelerate", &Localization::txtAccelerate),
        engine::Field("txtOpenGift", &Localization::txtOpenGift),
        engine::Field("txtLoseGift", &Localization::txtLoseGift),
        engine::Field("txtBestPrize", &Localization::txtBestPrize),
        engine::Field("txtChooseAChest", &Localization::txtChooseAChest),
        engine::Field("txt0KeysLeft", &Localization::txt0KeysLeft),
        engine::Field("txtGetKeysX3", &Localization::txtGetKeysX3),
        engine::Field("txtLetsSkipForward", &Localization::txtLetsSkipForward),
        engine::Field("txtLetsChangeTheBall", &Localization::txtLetsChangeTheBall),
        engine::Field("txtEarnCoinsWhenYoureNotPlaying",
                      &Localization::txtEarnCoinsWhenYoureNotPlaying),
        engine::Field("txtStartEarning", &Localization::txtStartEarning),
        engine::Field("txtYouEarnedCoinsWhileYouWereOffline",
                      &Localization::txtYouEarnedCoinsWhileYouWereOffline),
        engine::Field("txtYouAreAwesome", &Localization::txtYouAreAwesome),
        engine::Field("txtKeepPlayingToUnlockTheTreasureChest",
                      &Localization::txtKeepPlayingToUnlockTheTreasureChest));
  }
};

}  // namespace game
