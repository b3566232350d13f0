// The interface's public events: each raiser reaches its own event only, with its argument, and
// listeners hear it in the order they were added.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/foundation/UIPublicEvents.h"

namespace game {
namespace {

using U = UIPublicEvents;

// One row per event, pairing the way to listen with the way to raise. The name is what the
// listener writes to the journal and also the key by which Expected finds the right text.
struct Case {
  std::string name;
  // Subscribes a listener that appends what it hears to the journal; returns its removal.
  std::function<std::function<void()>(std::vector<std::string>&)> listen;
  // Raises the event with an argument fixed in the table, so the expected text can be fixed too.
  std::function<void()> fire;
};

// The type is shown by its number, so the expected texts depend on the order or values of the
// enumeration.
std::string Describe(WindowType type) { return "type" + std::to_string(static_cast<int>(type)); }
// Only tells null from not null and never looks behind the pointer; the test relies on this, as
// its source is no real object.
std::string Describe(engine::AudioSource* source) { return source ? "source" : "none"; }

// Builds the listen part of a row for an event with whatever arguments it has; they are deduced
// from the event. Nothing is subscribed until the returned function is called with a journal. The
// event is captured by reference and must outlive the row.
template <class... Args>
std::function<std::function<void()>(std::vector<std::string>&)> Listener(
    std::string name, engine::OwnedEvent<UIPublicEvents, Args...>& event) {
  return [name, &event](std::vector<std::string>& journal) {
    // The listener keeps a reference to the caller's journal, so it has to be removed before that
    // journal goes out of scope.
    engine::EventToken token = event.Add([name, &journal](Args... args) {
      // Each argument adds a space and its description, so an event without arguments leaves just
      // the name, and WindowOpen becomes "WindowOpen type3".
      std::string heard = name;
      ((heard += " " + Describe(args)), ...);
      journal.push_back(heard);
    });
    // The token is copied into the removal, so the removal still works after this function has
    // returned.
    return std::function<void()>([&event, token] { event.Remove(token); });
  };
}

// The source is passed on by three of the Slots raisers; SlotsSpinFinish is raised with null
// instead, so a null argument is covered as well.
std::vector<Case> AllEvents(engine::AudioSource* source) {
  return {
      {"ButtonClicked", Listener("ButtonClicked", U::OnUIButtonClicked()),
       [] { U::FireOnUIButtonClicked(); }},
      {"WindowOpen", Listener("WindowOpen", U::OnUIWindowOpen()),
       [] { U::FireOnUIWindowOpen(WindowType::Bubble); }},
      {"WindowClose", Listener("WindowClose", U::OnUIWindowClose()),
       [] { U::FireOnUIWindowClose(WindowType::Screen); }},
      {"WOFSpinClick", Listener("WOFSpinClick", U::OnUIWOFSpinClick()),
       [] { U::FireOnUIWOFSpinClick(); }},
      {"StarAppeared", Listener("StarAppeared", U::OnUIStarAppeared()),
       [] { U::FireUIStarAppeared(); }},
      {"UpgradeSphere", Listener("UpgradeSphere", U::OnUIUpgradeSphere()),
       [] { U::FireUIUpgradeSphere(); }},
      {"CoinsAdded", Listener("CoinsAdded", U::OnUICoinsAdded()), [] { U::FireUICoinsAdded(); }},
      {"TicketsAdded", Listener("TicketsAdded", U::OnUITicketsAdded()),
       [] { U::FireUITicketsAdded(); }},
      {"SphereUnlocked", Listener("SphereUnlocked", U::OnUISphereUnlocked()),
       [] { U::FireUISphereUnlocked(); }},
      {"StarCountNo", Listener("StarCountNo", U::OnUIStarCountNo()),
       [] { U::FireUIStarCountNo(); }},
      {"StarCountGo", Listener("StarCountGo", U::OnUIStarCountGo()),
       [] { U::FireUIStarCountGo(); }},
      {"ButtonHighlight", Listener("ButtonHighlight", U::OnUIButtonHighlight()),
       [] { U::FireUIButtonHighlight(); }},
      {"GiftOpenNormal", Listener("GiftOpenNormal", U::OnUIGiftOpenNormal()),
       [] { U::FireUIGiftOpenNormal(); }},
      {"GiftOpenSpecial", Listener("GiftOpenSpecial", U::OnUIGiftOpenSpecial()),
       [] { U::FireUIGiftOpenSpecial(); }},
      {"CardsShuffle", Listener("CardsShuffle", U::OnUICardsShuffle()),
       [] { U::FireOnUICardsShuffle(); }},
      {"CardDeal", Listener("CardDeal", U::OnUICardDeal()), [] { U::FireOnUICardDeal(); }},
      {"MiniGameFinish", Listener("MiniGameFinish", U::OnMiniGameFinish()),
       [] { U::FireOnMiniGameFinish(); }},
      {"SlotsEnter", Listener("SlotsEnter", U::OnSlotsEnter()),
       [source] { U::FireOnSlotsEnter(source); }},
      {"SlotsExit", Listener("SlotsExit", U::OnSlotsExit()),
       [source] { U::FireOnSlotsExit(source); }},
      {"SlotsSpinStart", Listener("SlotsSpinStart", U::OnSlotsSpinStart()),
       [source] { U::FireOnSlotsSpinStart(source); }},
      {"SlotsSpinFinish", Listener("SlotsSpinFinish", U::OnSlotsSpinFinish()),
       [] { U::FireOnSlotsSpinFinish(nullptr); }},
  };
}

std::string Expected(const std::string& name) {
  // Bubble has the number 3 and Screen the number 4.
  if (name == "WindowOpen") return name + " type3";
  if (name == "WindowClose") return name + " type4";
  // This test must stand before the one for the "Slots" prefix, which also matches this name and
  // would expect a source.
  if (name == "SlotsSpinFinish") return name + " none";
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test.
  if (name.rfind("Slots", 0) == 0) return name + " source";
  return name;
}

TEST(UIPublicEvents, EachRaiserReachesItsOwnEventOnly) {
  int stand = 0;
  // Only the address matters: it gives a pointer that is not null without needing an audio source.
  // It must never be dereferenced.
  auto* source = reinterpret_cast<engine::AudioSource*>(&stand);
  const std::vector<Case> cases = AllEvents(source);
  // Guards the table against a lost row; a new event needs both a row and a higher count here.
  ASSERT_EQ(cases.size(), 21u);
  for (const Case& raised : cases) {
    std::vector<std::string> journal;
    std::vector<std::function<void()>> removals;
    // All events are listened to at once and share one journal, so a raiser wired to a wrong or an
    // additional event changes what is recorded.
    for (const Case& listened : cases) removals.push_back(listened.listen(journal));
    raised.fire();
    EXPECT_EQ(journal, std::vector<std::string>{Expected(raised.name)}) << raised.name;
    // The listeners refer to this round's journal, so they are removed before the round ends; they
    // would otherwise also be heard in the next one.
    for (const auto& remove : removals) remove();
    // Removed: the raise reaches nobody.
    raised.fire();
    // The single entry is the one from before the removal.
    EXPECT_EQ(journal.size(), 1u) << raised.name;
  }
}

TEST(UIPublicEvents, ListenersHearInTheOrderAdded) {
  std::vector<std::string> journal;
  std::vector<engine::EventToken> tokens;
  // The name is captured by value, so each listener keeps its own and not the loop's last one.
  for (const char* name : {"first", "second", "third"}) {
    tokens.push_back(U::OnUICoinsAdded().Add([&journal, name] { journal.push_back(name); }));
  }
  U::FireUICoinsAdded();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third"}));
  // The event outlasts this test while the listeners refer to its local journal, so they must not
  // stay subscribed.
  for (engine::EventToken token : tokens) U::OnUICoinsAdded().Remove(token);
}

}  // namespace
}  // namespace game
