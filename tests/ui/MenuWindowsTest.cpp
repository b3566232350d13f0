// The settings, player-name, rate-us, social and shop windows in their own layouts: name editing
// (to blanks, with markup and control characters, the length limit), the player-name window
// opening its editor by itself while the game is paused, toggles that only report, the version
// line, the star rating reported on submit or close, the social cards, and the shop's layout and
// use-ticket label.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/ui/InputField.h"
#include "src/foundation/GameCommon.h"
#include "src/ui/PlayerNameEditing.h"
#include "src/ui/ScreenPlayerName.h"
#include "src/ui/ScreenRateUs.h"
#include "src/ui/ScreenSettings.h"
#include "src/ui/ScreenShop.h"
#include "src/ui/ScreenSocialsJoin.h"
#include "tests/ui/MenuScreenFixture.h"

namespace game {
namespace {

using testing::Shown;

// Plays a user's steps on each loaded window, by taps, typed text and direct handler calls, and
// compares what the window shows with what it reports through the callbacks given to SetActions.
// Open is the usual way in; tests that must prepare a window before it is shown call Load and then
// Hide and Show themselves. Callbacks write into locals of the test, so they are valid only while
// that test runs.
class MenuWindowsTest : public testing::MenuScreenTest {
 protected:
  template <class T>
  T* Open(const std::string& name) {
    T* window = Load<T>(name);
    if (!window) return nullptr;
    // Hiding first makes the Show that follows a real opening, with whatever the window sets up at
    // that moment.
    window->Hide(true);
    window->Show(true);
    return window;
  }
  // Types into the open name field and ends the edit as the keyboard's return does.
  void Type(engine::InputField& field, const std::string& text) {
    field.SetText(text);
    field.DeactivateInputField();
  }
};

TEST_F(MenuWindowsTest, EditingTheNameToBlanksGivesTheDefaultNameShownAndReported) {
  auto* settings = Open<ScreenSettings>("ScreenSettings");
  ASSERT_NE(settings, nullptr);
  std::string reported;
  settings->SetActions([&reported](const std::string& name) { reported = name; }, {}, {}, {}, {},
                       {}, {}, {}, {});
  settings->SetPlayerName("Skyroller");
  EXPECT_EQ(settings->playerNameLabel->GetText(), "Skyroller");
  EXPECT_FALSE(Shown(settings->playerNameInput.Get()));

  // The tap swaps the label for the input field, filled with the current name, and the button
  // stays disabled until the edit ends.
  ui.TapOn(settings->playerNameButton->rectTransform());
  ASSERT_TRUE(Shown(settings->playerNameInput.Get()));
  EXPECT_TRUE(settings->playerNameInput->IsFocused());
  EXPECT_EQ(settings->playerNameInput->GetText(), "Skyroller");
  EXPECT_FALSE(settings->playerNameButton->interactable());
  EXPECT_FALSE(Shown(settings->playerNameLabel.Get()));

  Type(*settings->playerNameInput, "   ");
  // rfind with position 0 is a prefix test: the name must begin with the default one, and whatever
  // follows it is left open. The label and the stored name must then equal the reported string
  // exactly.
  EXPECT_EQ(reported.rfind(GameCommon::playerNameDefault, 0), 0u) << reported;
  EXPECT_EQ(settings->playerNameLabel->GetText(), reported);
  EXPECT_EQ(settings->playerName, reported);
  EXPECT_TRUE(Shown(settings->playerNameLabel.Get()));
  EXPECT_FALSE(Shown(settings->playerNameInput.Get()));
  EXPECT_TRUE(settings->playerNameButton->interactable());
}

TEST_F(MenuWindowsTest, ANameWithMarkupAndControlCharactersIsKeptAsPlainText) {
  auto* window = Open<ScreenPlayerName>("ScreenPlayerName");
  ASSERT_NE(window, nullptr);
  std::string reported;
  window->SetActions([&reported](const std::string& name) { reported = name; }, {});
  struct Case {
    std::string typed, kept;
  };
  // Tab, bell, escape and delete vanish from the second name, leaving "Boby". The accented letters
  // are two bytes each and must survive whole, so the filter has to work on decoded characters;
  // dropping every byte above 0x7f would lose them.
  const Case cases[] = {
      {"<size=900%>Bo", "<size=900%>Bo"},
      {"Bo\tb\x07y\x1b\x7f", "Boby"},
      {"A\xc2\x85Z", "AZ"},                        // a C1 control (NEXT LINE)
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // letters beyond ASCII stay
      {"ab\xffz", "abz"},                          // a byte that is no UTF-8
  };
  for (const Case& c : cases) {
    // Ending an edit closes the field, so each case opens it again.
    window->OnButtonPlayerName();
    // What reaches the editor unfiltered, as a paste from outside would.
    window->playerNameInput->SetTextWithoutNotify(c.typed);
    window->playerNameInput->DeactivateInputField();
    EXPECT_EQ(reported, c.kept) << c.typed;
    EXPECT_EQ(window->playerNameLabel->GetText(), c.kept) << c.typed;
  }
  // With rich text off, a kept "<size=900%>" is drawn as those characters and cannot resize the
  // label.
  EXPECT_FALSE(window->playerNameLabel->GetSupportRichText());
  EXPECT_EQ(PlayerNameEditing::StripControlCharacters("\t"), "");
}

TEST_F(MenuWindowsTest, TheNameFieldTakesFifteenCharactersNotBytes) {
  auto* window = Open<ScreenPlayerName>("ScreenPlayerName");
  ASSERT_NE(window, nullptr);
  // A layout that forgot the limit still gets it.
  window->playerNameInput->characterLimit = 0;
  window->Init();
  window->OnButtonPlayerName();
  std::string twenty;
  // One letter of two bytes, so the text is 40 bytes long and the expected result 30. A limit
  // counted in bytes would stop within the eighth letter.
  for (int i = 0; i < 20; ++i) twenty += "\xc3\xa9";
  window->playerNameInput->SetText(twenty);
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += "\xc3\xa9";
  EXPECT_EQ(window->playerNameInput->GetText(), fifteen);
}

TEST_F(MenuWindowsTest, ThePlayerNameWindowOpensItsEditorByItselfWhilePaused) {
  // Load is used here because the name and the zero time scale must be in place before the window
  // is shown.
  auto* window = Load<ScreenPlayerName>("ScreenPlayerName");
  ASSERT_NE(window, nullptr);
  window->Hide(true);
  window->SetPlayerName("Skyroller");
  ui.SetTimeScale(0);
  window->Show(true);
  ui.Seconds(0.1);
  EXPECT_FALSE(Shown(window->playerNameInput.Get()));
  // The editor is still closed at 0.1 s and open at 0.25 s, so its delay lies between the two and
  // runs on time that the pause does not stop.
  ui.Seconds(0.15);
  EXPECT_TRUE(Shown(window->playerNameInput.Get()));
  EXPECT_TRUE(window->playerNameInput->IsFocused());
  EXPECT_EQ(window->lastChangedValue, "Skyroller");

  // Hidden before the delay: no editor for a closed window.
  window->Hide(true);
  window->Show(true);
  window->Hide(true);
  // The first half of the test left the field open. Switching it off by hand means that only a
  // delayed opening still pending could bring it back, and 0.3 s is longer than the delay measured
  // above.
  window->playerNameInput->GetGameObject()->SetActive(false);
  ui.Seconds(0.3);
  EXPECT_FALSE(Shown(window->playerNameInput.Get()));
}

TEST_F(MenuWindowsTest, SettingsTogglesOnlyReportAndTheVersionIsWritten) {
  auto* settings = Open<ScreenSettings>("ScreenSettings");
  ASSERT_NE(settings, nullptr);
  int music = 0;
  settings->SetActions([](const std::string&) {}, [&music] { ++music; }, {}, {}, {}, {}, {}, {},
                       {});
  settings->buttonMusic->SetToggle(true);
  // The tap must call back once and leave this sprite alone: changing the toggle's picture is up
  // to whoever receives the callback, through SetToggle.
  const auto* picture = settings->buttonMusic->image->GetSprite().get();
  ui.TapOn(settings->buttonMusic->rectTransform());
  EXPECT_EQ(music, 1);
  EXPECT_EQ(settings->buttonMusic->image->GetSprite().get(), picture);
  EXPECT_EQ(settings->labelAppVersion->GetText(), "v " + engine::Application::Version());
}

TEST_F(MenuWindowsTest, RateUsReportsTheStarsLitOnSubmitOrCloseAndNoneAtOnce) {
  auto* window = Open<ScreenRateUs>("ScreenRateUs");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->buttonStars.size(), 5u);
  int reported = -1;
  window->SetActions([&reported](int stars) { reported = stars; });
  EXPECT_FALSE(window->buttonSubmit->interactable());
  EXPECT_FALSE(Shown(window->labelThankYou.Get()));

  // Index 3 is the fourth star, so the rating is 4 and the stars 0 to 3 are lit.
  ui.TapOn(window->buttonStars[3]->rectTransform());
  EXPECT_EQ(window->ratedStars, 4);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(window->buttonStars[i]->image->GetSprite(),
              i < 4 ? window->buttonStars[i]->spriteOn : window->buttonStars[i]->spriteOff)
        << i;
  }
  EXPECT_TRUE(window->buttonSubmit->interactable());
  EXPECT_TRUE(Shown(window->labelThankYou.Get()));
  ui.TapOn(window->buttonClose->rectTransform());
  EXPECT_EQ(reported, 4);
  EXPECT_FALSE(window->isVisible);

  // Showing the window again must forget the earlier 4. The local goes back to -1, a value no
  // rating has, so the 0 below can only come from this second close.
  window->Show(true);
  reported = -1;
  ui.TapOn(window->buttonClose->rectTransform());
  EXPECT_EQ(reported, 0);
}

TEST_F(MenuWindowsTest, TheSocialCardsReportAndContinueHidesFirst) {
  auto* window = Open<ScreenSocialsJoin>("ScreenSocialsJoin");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->initPosInstagram, window->parentInstagram->GetAnchoredPosition());
  std::string seen;
  // Each callback appends a word, so the string proves both which card fired and in what order.
  // The last one also records whether the window was still visible when it ran; hiding after the
  // callback would give "continue-shown".
  window->SetActions([&seen] { seen += "video "; }, [&seen] { seen += "photo "; },
                     [&seen] { seen += "chat "; },
                     [&] { seen += window->isVisible ? "continue-shown " : "continue "; });
  ui.TapOn(window->buttonSocialTikTok->rectTransform());
  ui.TapOn(window->buttonSocialInstagram->rectTransform());
  ui.TapOn(window->buttonSocialDiscord->rectTransform());
  ui.TapOn(window->buttonContinue->rectTransform());
  EXPECT_EQ(seen, "video photo chat continue ");
  // Continuing without an owner's callback only hides the window.
  window->SetActions({}, {}, {}, {});
  window->Show(true);
  window->OnButtonContinue();
  EXPECT_FALSE(window->isVisible);
}

TEST_F(MenuWindowsTest, TheShopStacksActiveEntriesFromTheTopAndScrollsThere) {
  auto* shop = Load<ScreenShop>("ScreenShop");
  ASSERT_NE(shop, nullptr);
  engine::RectTransform* content = shop->scrollRectContent.Get();
  // The layout's own entries step aside: switched off, they take no room.
  for (int i = 0; i < content->GetTransform()->GetChildCount(); ++i) {
    content->GetTransform()->GetChild(i)->GetGameObject()->SetActive(false);
  }
  // Added after the loop above, which would otherwise switch these entries off too.
  auto* first = ui.Rect("First", content, {800, 100});
  // The height of 500 would push the second entry far down if it were counted, and the y of 77
  // shows whether the layout moved it.
  auto* hidden = ui.Rect("Hidden", content, {800, 500}, {0, 77});
  hidden->GetGameObject()->SetActive(false);
  auto* second = ui.Rect("Second", content, {800, 200});
  // Anchored to the top edge of the content, the entries have y values that grow more negative
  // further down.
  for (auto* entry : {first, hidden, second}) {
    entry->SetAnchorMin({0.5f, 1});
    entry->SetAnchorMax({0.5f, 1});
  }
  shop->scrollContentSpacing = 20;
  shop->Hide(true);
  shop->Show(true);
  EXPECT_FLOAT_EQ(first->GetAnchoredPosition().y, -60);
  // From -60 to -230 is 170: half the first entry (50), the spacing (20) and half the second
  // (100). The hidden entry adds nothing.
  EXPECT_FLOAT_EQ(second->GetAnchoredPosition().y, -230);
  EXPECT_FLOAT_EQ(hidden->GetAnchoredPosition().y, 77);
  EXPECT_FLOAT_EQ(content->GetRect().height, 410);

  // A list taller than its view is shown from its top whatever was scrolled before.
  auto* tall = ui.Rect("Tall", content, {800, 3000});
  tall->SetAnchorMin({0.5f, 1});
  tall->SetAnchorMax({0.5f, 1});
  // Entries are placed when the shop is shown, so this first pass makes the content tall; the list
  // is then scrolled to its bottom, and the next Show must return it to the top, where y is 1.
  shop->Hide(true);
  shop->Show(true);
  shop->scrollRect->SetNormalizedPosition({0, 0});
  shop->Hide(true);
  shop->Show(true);
  EXPECT_FLOAT_EQ(shop->scrollRect->GetNormalizedPosition().y, 1);

  shop->SetUseTicketCoinsDetails(12500);
  // The escape takes exactly four hex digits, so this is a thin space followed by the text 500.
  // Below a thousand no separator appears.
  EXPECT_EQ(shop->buttonUseTicketLabel->GetText(), "Use a SKIP'IT for 12\u2009500");
  shop->SetUseTicketCoinsDetails(900);
  EXPECT_EQ(shop->buttonUseTicketLabel->GetText(), "Use a SKIP'IT for 900");
}

}  // namespace
}  // namespace game
