/*
 * Turns analytics enum values into the exact text used for them, and turns races version text back
 * into its value. Name is one overload set: the argument's type picks the table, and NameOf looks
 * the value up by position, giving the plain number when the table has no entry. A table therefore
 * has to list its names in the order of the enum's values, without gaps. A new value goes at the
 * end of both the enum and its table, so that the existing numbers and names stay put. The last
 * overloads do the same for types defined in other headers.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "src/economy/SeasonID.h"
#include "src/economy/WOFOption.h"
#include "src/foundation/GameMode.h"
#include "src/foundation/GameType.h"
#include "src/foundation/RVButtonAction.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/services/AdPlacement.h"

// The analytics vocabulary: the value names go into event ids and preference keys letter for
// letter, and callers pass the numbers, so neither may change.
namespace game {

namespace analytics_detail {
// N comes from the table's declared size, which has to grow with the enum. An extra name in a
// table of the old size does not compile, but a larger size without the extra name does, and
// leaves an empty name at the end. The result is a new string, so the caller may keep or join it
// freely.
template <class E, size_t N>
std::string NameOf(E value, const std::array<std::string_view, N>& names, int first = 0) {
  // first is the enum's lowest value and maps to position 0. With first at -1, the value -1 gives
  // index 0 and the value 4 gives index 5.
  const int index = static_cast<int>(value) - first;
  // Both ends are checked, since a cast can put any number into an enum. The fallback prints the
  // value itself and not the shifted index: with three names, 5 gives "5" and -2 gives "-2". N is
  // cast to int so that the comparison stays signed.
  if (index < 0 || index >= static_cast<int>(N)) return std::to_string(static_cast<int>(value));
  // The index lies between 0 and N - 1 here, so the cast to an unsigned type cannot wrap.
  return std::string(names[static_cast<size_t>(index)]);
}
}  // namespace analytics_detail

enum class ResCurrency : int32_t {
  Coin = 0,
  Ticket = 1,
  RVTicket = 2,
};
inline std::string Name(ResCurrency value) {
  // Position 0 is Coin and position 2 is RVTicket; a value of 3 would come out as "3".
  static constexpr std::array<std::string_view, 3> NAMES = {"Coin", "Ticket", "RVTicket"};
  return analytics_detail::NameOf(value, NAMES);
}

// Earn and ResCurrency::Coin are both 0, yet they give "Earn" and "Coin", because the type selects
// the table. A bare int has to be cast to the right enum first, as a scoped enum takes no implicit
// conversion.
enum class ResAction : int32_t {
  Earn = 0,
  Spend = 1,
};
inline std::string Name(ResAction value) {
  static constexpr std::array<std::string_view, 2> NAMES = {"Earn", "Spend"};
  return analytics_detail::NameOf(value, NAMES);
}

// RVTicket is 1 here but 2 in ResCurrency, so a number cannot be carried from one enum to the
// other even where the names agree.
enum class IGFeature : int32_t {
  CoinPot = 0,
  RVTicket = 1,
  BonusLevelPortal = 2,
  SlotMachine = 3,
  PickGameCards = 4,
};
inline std::string Name(IGFeature value) {
  static constexpr std::array<std::string_view, 5> NAMES = {
      "CoinPot", "RVTicket", "BonusLevelPortal", "SlotMachine", "PickGameCards"};
  return analytics_detail::NameOf(value, NAMES);
}

// Available and Claim also occur in other enums here, so the text alone does not tell which enum
// it came from.
enum class IGFeatureAction : int32_t {
  Available = 0,
  Claim = 1,
};
inline std::string Name(IGFeatureAction value) {
  static constexpr std::array<std::string_view, 2> NAMES = {"Available", "Claim"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class HardSectionAction : int32_t {
  Show = 0,
  UserTryEnter = 1,
  UserEntered = 2,
  UserFinished = 3,
};
// The value 3 gives "UserFinished", while 4 lies past the table and gives "4".
inline std::string Name(HardSectionAction value) {
  static constexpr std::array<std::string_view, 4> NAMES = {"Show", "UserTryEnter", "UserEntered",
                                                            "UserFinished"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class BonusPortalLevelAction : int32_t {
  Available = 0,
  Entered = 1,
  Finish = 2,
  Fail = 3,
  Revive = 4,
  SkipRevive = 5,
};
inline std::string Name(BonusPortalLevelAction value) {
  // The padded columns are read row by row, left to right: "Fail" opens the second row and is
  // position 3, matching Fail = 3.
  static constexpr std::array<std::string_view, 6> NAMES = {"Available", "Entered", "Finish",
                                                            "Fail",      "Revive",  "SkipRevive"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class PauseScreenSource : int32_t {
  PauseButton = 0,
  AppBackground = 1,
};
inline std::string Name(PauseScreenSource value) {
  static constexpr std::array<std::string_view, 2> NAMES = {"PauseButton", "AppBackground"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class RacesInteraction : int32_t {
  ShowLocked = 0,
  ShowUnlocked = 1,
  OpenWindow = 2,
  RaceStart = 3,
  RaceQuit = 4,
  RaceFinish = 5,
};
inline std::string Name(RacesInteraction value) {
  static constexpr std::array<std::string_view, 6> NAMES = {
      "ShowLocked", "ShowUnlocked", "OpenWindow", "RaceStart", "RaceQuit", "RaceFinish"};
  return analytics_detail::NameOf(value, NAMES);
}

// Unknown is a member with a name of its own, unlike a number outside the enum: 3 gives "Unknown"
// and 4 gives "4".
enum class RVTicketSource : int32_t {
  RV = 0,
  Play = 1,
  Free = 2,
  Unknown = 3,
};
inline std::string Name(RVTicketSource value) {
  static constexpr std::array<std::string_view, 4> NAMES = {"RV", "Play", "Free", "Unknown"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class Difficulty : int32_t {
  Fixed = 0,
  Dynamic = 1,
};
inline std::string Name(Difficulty value) {
  static constexpr std::array<std::string_view, 2> NAMES = {"Fixed", "Dynamic"};
  return analytics_detail::NameOf(value, NAMES);
}

// Zero means enabled, so a zero-initialised value reads as "Enabled". A bool must not be cast
// straight to this type: true becomes 1, which is Disabled.
enum class PVPMode : int32_t {
  Enabled = 0,
  Disabled = 1,
};
inline std::string Name(PVPMode value) {
  static constexpr std::array<std::string_view, 2> NAMES = {"Enabled", "Disabled"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class SpherePrices : int32_t {
  Normal = 0,
  Ascending = 1,
};
inline std::string Name(SpherePrices value) {
  static constexpr std::array<std::string_view, 2> NAMES = {"Normal", "Ascending"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class HomeScreenAction : int32_t {
  Enter = 0,
  Play = 1,
  Settings = 2,
  TabBalls = 3,
  TabWorlds = 4,
  TabWOF = 5,
  TimedChest = 6,
  Tournament = 7,
  Shop = 8,
  RollingOffer = 9,
  Missions = 10,
};
inline std::string Name(HomeScreenAction value) {
  // Six names fill the first row, so "TimedChest" at the start of the second is position 6 and
  // "Missions" is position 10.
  static constexpr std::array<std::string_view, 11> NAMES = {
      "Enter",      "Play",       "Settings", "TabBalls",     "TabWorlds", "TabWOF",
      "TimedChest", "Tournament", "Shop",     "RollingOffer", "Missions"};
  return analytics_detail::NameOf(value, NAMES);
}

// "Unlock" is also the beginning of "UnlockOffer", so a search by prefix finds both; compare the
// whole name.
enum class GarageAction : int32_t {
  Enter = 0,
  Exit = 1,
  Unlock = 2,
  UnlockOffer = 3,
};
inline std::string Name(GarageAction value) {
  static constexpr std::array<std::string_view, 4> NAMES = {"Enter", "Exit", "Unlock",
                                                            "UnlockOffer"};
  return analytics_detail::NameOf(value, NAMES);
}

// Try and TryOffer share a beginning too, and have to be told apart by the full text.
enum class EnvironmentsAction : int32_t {
  OpenWindow = 0,
  CloseWindow = 1,
  Select = 2,
  Buy = 3,
  Try = 4,
  TryOffer = 5,
};
inline std::string Name(EnvironmentsAction value) {
  static constexpr std::array<std::string_view, 6> NAMES = {
      "OpenWindow", "CloseWindow", "Select", "Buy", "Try", "TryOffer"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class LUTAction : int32_t {
  Unlocked = 0,
  Activate = 1,
  Deactivate = 2,
};
inline std::string Name(LUTAction value) {
  static constexpr std::array<std::string_view, 3> NAMES = {"Unlocked", "Activate", "Deactivate"};
  return analytics_detail::NameOf(value, NAMES);
}

// The order of Pro and Daily differs between the pairs: OpenAutoPro is 1 and OpenAutoDaily 2, but
// CompleteDaily is 4 and CompletePro 5. One cannot be computed from the other by a fixed offset.
enum class MissionsAction : int32_t {
  OpenClick = 0,
  OpenAutoPro = 1,
  OpenAutoDaily = 2,
  TabChange = 3,
  CompleteDaily = 4,
  CompletePro = 5,
  ClaimPro = 6,
};
inline std::string Name(MissionsAction value) {
  static constexpr std::array<std::string_view, 7> NAMES = {
      "OpenClick",     "OpenAutoPro", "OpenAutoDaily", "TabChange",
      "CompleteDaily", "CompletePro", "ClaimPro"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class MissionsTabAction : int32_t {
  Show = 0,
  Change = 1,
  Close = 2,
  Collect = 3,
  Play = 4,
  Claim = 5,
};
inline std::string Name(MissionsTabAction value) {
  static constexpr std::array<std::string_view, 6> NAMES = {"Show",    "Change", "Close",
                                                            "Collect", "Play",   "Claim"};
  return analytics_detail::NameOf(value, NAMES);
}

// Collect is 5 and CollectDouble 6, two separate values whose texts begin alike.
enum class TimedChestAction : int32_t {
  OpenClick = 0,
  OpenAuto = 1,
  ShowTimer = 2,
  ShowReward = 3,
  Close = 4,
  Collect = 5,
  CollectDouble = 6,
};
inline std::string Name(TimedChestAction value) {
  static constexpr std::array<std::string_view, 7> NAMES = {
      "OpenClick", "OpenAuto", "ShowTimer", "ShowReward", "Close", "Collect", "CollectDouble"};
  return analytics_detail::NameOf(value, NAMES);
}

// Shares several names with SeasonAction under other numbers. Completed is 1 here, and the same 1
// cast to SeasonAction would be named "Milestone1".
enum class RoadTripAction : int32_t {
  Joined = 0,
  Completed = 1,
  EndedUncompleted = 2,
  RVDoubler_ScreenDetails = 3,
  RVDoubler_ShopBalls = 4,
  RVItemsPack = 5,
};
inline std::string Name(RoadTripAction value) {
  static constexpr std::array<std::string_view, 6> NAMES = {"Joined",
                                                            "Completed",
                                                            "EndedUncompleted",
                                                            "RVDoubler_ScreenDetails",
                                                            "RVDoubler_ShopBalls",
                                                            "RVItemsPack"};
  return analytics_detail::NameOf(value, NAMES);
}

// The two milestones sit between Joined and Completed, which shifts the names shared with
// RoadTripAction: RVDoubler_ScreenDetails is 5 here against 3 there, and RVItemsPack 8 against 5.
enum class SeasonAction : int32_t {
  Joined = 0,
  Milestone1 = 1,
  Milestone2 = 2,
  Completed = 3,
  EndedUncompleted = 4,
  RVDoubler_ScreenDetails = 5,
  RVDoubler_ShopBalls = 6,
  RVDoubler_ShopWorlds = 7,
  RVItemsPack = 8,
};
inline std::string Name(SeasonAction value) {
  static constexpr std::array<std::string_view, 9> NAMES = {"Joined",
                                                            "Milestone1",
                                                            "Milestone2",
                                                            "Completed",
                                                            "EndedUncompleted",
                                                            "RVDoubler_ScreenDetails",
                                                            "RVDoubler_ShopBalls",
                                                            "RVDoubler_ShopWorlds",
                                                            "RVItemsPack"};
  return analytics_detail::NameOf(value, NAMES);
}

// The underscore is part of the three Click names, so code that splits a joined id at underscores
// would cut them in two.
enum class SocialAction : int32_t {
  Open = 0,
  Close = 1,
  Click_Tiktok = 2,
  Click_Instagram = 3,
  Click_Discord = 4,
};
inline std::string Name(SocialAction value) {
  static constexpr std::array<std::string_view, 5> NAMES = {"Open", "Close", "Click_Tiktok",
                                                            "Click_Instagram", "Click_Discord"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class SocialSource : int32_t {
  Settings = 0,
  Popup = 1,
  Balls = 2,
};
inline std::string Name(SocialSource value) {
  static constexpr std::array<std::string_view, 3> NAMES = {"Settings", "Popup", "Balls"};
  return analytics_detail::NameOf(value, NAMES);
}

// The values run in pairs, Open even and Change the odd number after it, for Settings, RacesStart
// and RacesFinish in turn. RacesFinish is the third pair, so its Open is 4 and its Change 5.
enum class PlayerNameAction : int32_t {
  Settings_Open = 0,
  Settings_Change = 1,
  RacesStart_Open = 2,
  RacesStart_Change = 3,
  RacesFinish_Open = 4,
  RacesFinish_Change = 5,
};
inline std::string Name(PlayerNameAction value) {
  static constexpr std::array<std::string_view, 6> NAMES = {
      "Settings_Open",     "Settings_Change",  "RacesStart_Open",
      "RacesStart_Change", "RacesFinish_Open", "RacesFinish_Change"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class PickAGameAction : int32_t {
  OpenWindow = 0,
  Select = 1,
  SelectMore = 2,
  Quit = 3,
  Refresh = 4,
  PlayWithRV = 5,
};
inline std::string Name(PickAGameAction value) {
  // "Quit" opens the second row and is position 3; the spaces only line up the columns.
  static constexpr std::array<std::string_view, 6> NAMES = {"OpenWindow", "Select",  "SelectMore",
                                                            "Quit",       "Refresh", "PlayWithRV"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class GiftAction : int32_t {
  ShowScreen = 0,
  Accelerate = 1,
  ExitAccelerate = 2,
  OpenGift = 3,
  LoseGift = 4,
};
inline std::string Name(GiftAction value) {
  static constexpr std::array<std::string_view, 5> NAMES = {
      "ShowScreen", "Accelerate", "ExitAccelerate", "OpenGift", "LoseGift"};
  return analytics_detail::NameOf(value, NAMES);
}

// The last letter differs in case between Drop3X and ExitDrop3x, in the enum and in the table
// alike. A case-sensitive comparison needs each spelled as it stands.
enum class PachinkoAction : int32_t {
  ShowScreen = 0,
  Drop3X = 1,
  ExitDrop3x = 2,
  BreakPiggy = 3,
  LosePiggy = 4,
  TapToBreak = 5,
};
inline std::string Name(PachinkoAction value) {
  static constexpr std::array<std::string_view, 6> NAMES = {
      "ShowScreen", "Drop3X", "ExitDrop3x", "BreakPiggy", "LosePiggy", "TapToBreak"};
  return analytics_detail::NameOf(value, NAMES);
}

// ShowScreen takes 0, so the MatchedThree values equal their suffixes, 1 to 3. The pattern ends
// there: 4 is ClaimContinue.
enum class MatchThreeAction : int32_t {
  ShowScreen = 0,
  MatchedThree1 = 1,
  MatchedThree2 = 2,
  MatchedThree3 = 3,
  ClaimContinue = 4,
  Exit = 5,
};
inline std::string Name(MatchThreeAction value) {
  static constexpr std::array<std::string_view, 6> NAMES = {
      "ShowScreen", "MatchedThree1", "MatchedThree2", "MatchedThree3", "ClaimContinue", "Exit"};
  return analytics_detail::NameOf(value, NAMES);
}

// The GetKeys values equal their suffixes, while NoThanks is its suffix plus 2, so NoThanks2 is 4.
enum class ChestsScreenAction : int32_t {
  ShowScreen = 0,
  GetKeys1 = 1,
  GetKeys2 = 2,
  NoThanks1 = 3,
  NoThanks2 = 4,
};
inline std::string Name(ChestsScreenAction value) {
  static constexpr std::array<std::string_view, 5> NAMES = {"ShowScreen", "GetKeys1", "GetKeys2",
                                                            "NoThanks1", "NoThanks2"};
  return analytics_detail::NameOf(value, NAMES);
}

enum class MiniGameAction : int32_t {
  Show = 0,
  Claim = 1,
  Collect = 2,
  Decline = 3,
};
inline std::string Name(MiniGameAction value) {
  static constexpr std::array<std::string_view, 4> NAMES = {"Show", "Claim", "Collect", "Decline"};
  return analytics_detail::NameOf(value, NAMES);
}

// From v01 to v33 the value equals the number in the name, with two digits in the text. The
// fb_ABTest_2 names follow on from there, so their value is the final digit plus 34:
// fb_ABTest_2_v1 is 35.
enum class RacesVersions : int32_t {
  none = 0,
  v01 = 1,
  v02 = 2,
  v03 = 3,
  v04 = 4,
  v05 = 5,
  v06 = 6,
  v07 = 7,
  v08 = 8,
  v09 = 9,
  v10 = 10,
  v11 = 11,
  v12 = 12,
  v13 = 13,
  v14 = 14,
  v15 = 15,
  v16 = 16,
  v17 = 17,
  v18 = 18,
  v19 = 19,
  v20 = 20,
  v21 = 21,
  v22 = 22,
  v23 = 23,
  v24 = 24,
  v25 = 25,
  v26 = 26,
  v27 = 27,
  v28 = 28,
  v29 = 29,
  v30 = 30,
  v31 = 31,
  v32 = 32,
  v33 = 33,
  fb_ABTest_2_v0 = 34,
  fb_ABTest_2_v1 = 35,
  fb_ABTest_2_v2 = 36,
};
inline std::string Name(RacesVersions value) {
  // The 37 entries cover 0 to 36: none, the 33 numbered versions and the three fb_ABTest_2 names.
  // TryParseRacesVersions compares against these texts, so a changed spelling would stop text
  // written earlier from reading back.
  static constexpr std::array<std::string_view, 37> NAMES = {"none",
                                                             "v01",
                                                             "v02",
                                                             "v03",
                                                             "v04",
                                                             "v05",
                                                             "v06",
                                                             "v07",
                                                             "v08",
                                                             "v09",
                                                             "v10",
                                                             "v11",
                                                             "v12",
                                                             "v13",
                                                             "v14",
                                                             "v15",
                                                             "v16",
                                                             "v17",
                                                             "v18",
                                                             "v19",
                                                             "v20",
                                                             "v21",
                                                             "v22",
                                                             "v23",
                                                             "v24",
                                                             "v25",
                                                             "v26",
                                                             "v27",
                                                             "v28",
                                                             "v29",
                                                             "v30",
                                                             "v31",
                                                             "v32",
                                                             "v33",
                                                             "fb_ABTest_2_v0",
                                                             "fb_ABTest_2_v1",
                                                             "fb_ABTest_2_v2"};
  return analytics_detail::NameOf(value, NAMES);
}

// The one enum here that starts below zero: none is -1, which leaves Variant_00 at 0 and keeps
// each variant's value equal to its suffix.
enum class CustomDimension01 : int32_t {
  none = -1,
  Variant_00 = 0,
  Variant_01 = 1,
  Variant_02 = 2,
  Variant_03 = 3,
  Variant_04 = 4,
};
inline std::string Name(CustomDimension01 value) {
  static constexpr std::array<std::string_view, 6> NAMES = {
      "none", "Variant_00", "Variant_01", "Variant_02", "Variant_03", "Variant_04"};
  // The -1 shifts the lookup so that "none" is position 0: Variant_02 is 2, 2 - (-1) is 3, and
  // position 3 holds "Variant_02". Without it every name would be one place off.
  return analytics_detail::NameOf(value, NAMES, -1);
}

// A stored races version read back by its name; false for any other text.
inline bool TryParseRacesVersions(std::string_view text, RacesVersions& version) {
  // The bound names the last enumerator, so a version added after it is not found until the bound
  // moves too.
  for (int value = 0; value <= static_cast<int>(RacesVersions::fb_ABTest_2_v2); ++value) {
    // The match is exact and case-sensitive: "v05" gives v05, while "V05", "5" and an empty text
    // match nothing. The text "none" does match and returns true with the value none.
    if (Name(static_cast<RacesVersions>(value)) == text) {
      version = static_cast<RacesVersions>(value);
      return true;
    }
  }
  // The caller's version is left untouched, so a default set beforehand survives. A number
  // produced by the fallback of Name, such as "40", ends here as well.
  return false;
}

// The shared types the ids name.
inline std::string Name(GameType value) {
  // The order has to follow the values in GameType's own header. A type added there without a name
  // here comes out as its number, for example "15".
  static constexpr std::array<std::string_view, 15> NAMES = {
      "none",         "Normal",    "SuperBonus", "Challenge",      "Race",
      "BananaFrenzy", "PortalRun", "GoalBall",   "TournamentRace", "SingleLevel",
      "BonusPortal",  "Airtime",   "OneTry",     "Countdown",      "Bombs"};
  return analytics_detail::NameOf(value, NAMES);
}
inline std::string Name(GameMode value) {
  // Positions differ from the GameType table even for shared names: "Race" is 3 here and 4 there,
  // so the two types need separate tables.
  static constexpr std::array<std::string_view, 7> NAMES = {
      "none", "SuperBonus", "Challenge", "Race", "BananaFrenzy", "PortalRun", "Football"};
  return analytics_detail::NameOf(value, NAMES);
}
inline std::string Name(WOFOption value) {
  // The wording is this type's own: it has "Bonus" and "Banana" where GameMode has "SuperBonus"
  // and "BananaFrenzy", so the texts of the two do not match up.
  static constexpr std::array<std::string_view, 9> NAMES = {"Level",    "Bonus",     "Challenge",
                                                            "Race",     "Coins",     "Banana",
                                                            "GoalBall", "PortalRun", "RVTicket"};
  return analytics_detail::NameOf(value, NAMES);
}
inline std::string Name(SeasonID value) {
  // "None" has a capital here and in the RVButtonAction table, but is "none" for game types, game
  // modes, races versions and custom dimensions. An exact comparison has to use the right form.
  static constexpr std::array<std::string_view, 8> NAMES = {
      "None",           "Easter_2023",       "July4_2023", "SummerTime_2023", "BackToSchool_2023",
      "Halloween_2023", "Thanksgiving_2023", "Xmass_2023"};
  return analytics_detail::NameOf(value, NAMES);
}
inline std::string Name(RVButtonAction value) {
  static constexpr std::array<std::string_view, 4> NAMES = {"None", "Impression", "ClickAd",
                                                            "ClickTicket"};
  return analytics_detail::NameOf(value, NAMES);
}
// The text comes from the type's own helper and not from a table here, so what an unlisted value
// gives is decided there.
inline std::string Name(VantuSphereModels value) { return VantuSphereModelsName(value); }
// The explicit conversion gives the caller a string of its own, as the other overloads do.
inline std::string Name(AdPlacement value) { return std::string(AdPlacementName(value)); }

}  // namespace game
