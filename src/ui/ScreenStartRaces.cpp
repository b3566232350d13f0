/*
 * Runs the race start window: a loading view for a random wait, then the opponents' rows sliding
 * in from both sides and the buttons appearing. Init collects the rows into parallel vectors that
 * share one index, and SetDetails and SetRowProgress rely on that. Show starts the sequence and
 * Hide stops it. SetRaceTickets is a free function that takes its widgets as arguments, and
 * SetTickets calls it with this window's own.
 */
#include "src/ui/ScreenStartRaces.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Localization.h"
#include "src/ui/ScreenParts.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/UILeaderboardWindow.h"

namespace game {
namespace {

constexpr std::string_view TAG = "[ScreenStartRaces]";
// The race caption's place beside the price.
constexpr float CAPTION_X_WITH_PRICE = -55;

void SetActive(const engine::Component* part, bool state) {
  if (part) part->GetGameObject()->SetActive(state);
}

// Changes x alone; y is read back so that a row keeps its height in the list.
void SetX(engine::RectTransform* rect, float x) {
  if (!rect) return;
  rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
}

// Gives null for a missing parent or too few children, so callers can pass on a row that lacks
// parts. The index must not be negative.
template <class T>
T* ChildComponent(engine::Transform* parent, int index) {
  if (!parent || index >= parent->GetChildCount()) return nullptr;
  return parent->GetChild(index)->GetGameObject()->GetComponent<T>();
}

}  // namespace

// Any widget may be null. When inactive, the displays are hidden with their old values untouched,
// and the caption returns to x 0, as there is no price beside it.
void SetRaceTickets(TicketsDisplay* title, TicketsDisplay* price, engine::Label* raceCaption,
                    bool active, int current, int max, int cost) {
  SetActive(title, active);
  SetActive(price, active);
  if (active) {
    if (title) title->SetValue(current, max);
    if (price) price->SetValue(cost, 0);
  }
  if (raceCaption) {
    SetX(raceCaption->GetComponent<engine::RectTransform>(), active ? CAPTION_X_WITH_PRICE : 0);
  }
}

void ScreenStartRaces::Init() {
  if (buttonRace) buttonRace->AddListener(this, &ScreenStartRaces::OnButtonRace);
  if (buttonBack) buttonBack->AddListener(this, &ScreenStartRaces::OnButtonBack);
  InitOpponentsList();
  UIWindow::Init();
}

// Expects the plate as child 0 of each row, the ball as child 1, and the name label as child 0 of
// the plate.
void ScreenStartRaces::InitOpponentsList() {
  oppsNames.clear();
  oppsBalls.clear();
  oppsNamesLabels.clear();
  if (!opponentsList) {
    engine::Log::Error(std::string(TAG) + " no opponents list; the window shows no opponents");
    return;
  }
  engine::Transform* list = opponentsList->GetTransform();
  for (int i = 0; i < list->GetChildCount(); ++i) {
    engine::Transform* row = list->GetChild(i);
    auto* plate = ChildComponent<engine::RectTransform>(row, 0);
    // Nulls are pushed as well: skipping one would shift later rows and pair names with the wrong
    // balls.
    oppsNames.push_back(plate);
    oppsBalls.push_back(ChildComponent<engine::Image>(row, 1));
    oppsNamesLabels.push_back(plate ? ChildComponent<engine::Label>(plate->GetTransform(), 0)
                                    : nullptr);
    // Opponents' names are players' names: never read as markup.
    if (oppsNamesLabels.back()) oppsNamesLabels.back()->SetSupportRichText(false);
  }
  // Row 0's positions serve as the resting x for all rows, so this must run before any slide has
  // moved them.
  if (!oppsNames.empty() && oppsNames[0]) oppsNamesX = oppsNames[0]->GetAnchoredPosition().x;
  if (!oppsBalls.empty() && oppsBalls[0]) {
    oppsBallsX = oppsBalls[0]->GetComponent<engine::RectTransform>()->GetAnchoredPosition().x;
  }
  // A progress of 1 means the row is at its resting place, which is where it stands before the
  // first show.
  rowsProgress.assign(oppsNames.size(), 1);
}

void ScreenStartRaces::Show(bool instant) {
  UIWindow::Show(instant);
  if (const Localization* texts = Localization::instance(); texts && buttonBackLabel) {
    buttonBackLabel->SetText(texts->txtBack);
  }
  StartShowSequence();
}

void ScreenStartRaces::Hide(bool instant) {
  // Stopped first, otherwise a pending callback could still show the buttons on a window that is
  // being hidden.
  StopShowSequence();
  UIWindow::Hide(instant);
}

void ScreenStartRaces::SetActions(std::function<void()> onRace, std::function<void()> onBack) {
  OnRace = std::move(onRace);
  OnBack = std::move(onBack);
}

void ScreenStartRaces::SetDetails(const std::vector<std::string>& opponentsNames,
                                  const std::vector<VantuSphereModels>& opponentsSpheres) {
  bool namesLogged = false;
  bool ballsLogged = false;
  // The loop follows the rows, not the input: surplus names are ignored, and with three rows and
  // two names the third row gets EntryOrEmpty's substitute.
  for (size_t i = 0; i < oppsNames.size(); ++i) {
    const std::string name = EntryOrEmpty(opponentsNames, i, TAG, "opponent name", namesLogged);
    if (oppsNamesLabels[i]) oppsNamesLabels[i]->SetText(name);
    const VantuSphereModels ball =
        EntryOrEmpty(opponentsSpheres, i, TAG, "opponent ball", ballsLogged);
    if (oppsBalls[i]) {
      // A row without an entry gets no sprite, so the substitute value is not drawn as though it
      // were a real ball.
      oppsBalls[i]->SetSprite(i < opponentsSpheres.size() ? SphereSprites::GetSprite(ball)
                                                          : nullptr);
    }
  }
}

void ScreenStartRaces::SetTickets(bool active, int current, int max, int cost) {
  SetRaceTickets(ticketsDisplayTitle.Get(), buttonRaceTickets.Get(), buttonRaceLabel.Get(), active,
                 current, max, cost);
}

// Stops any running sequence first, so two never drive the same rows. All parts are reset
// instantly before the new timeline is built.
void ScreenStartRaces::StartShowSequence() {
  StopShowSequence();
  SetActive(containerLoading.Get(), true);
  SetActive(containerContent.Get(), false);
  if (buttonRace) buttonRace->Hide(true);
  if (buttonBack) buttonBack->Hide(true);
  for (size_t i = 0; i < oppsNames.size(); ++i) SetRowProgress(i, 0);

  // Kept in a member because the row slides below are placed relative to the same wait.
  waitDuration = engine::Random::Range(WAIT_MIN, WAIT_MAX);
  showSequence = engine::Tweens::CreateSequence();
  showSequence.AppendInterval(waitDuration);
  showSequence.AppendCallback([this] {
    SetActive(containerLoading.Get(), false);
    SetActive(containerContent.Get(), true);
  });
  showSequence.AppendInterval(BUTTONS_DELAY);
  showSequence.AppendCallback([this] {
    if (buttonRace) buttonRace->Show(false);
    if (buttonBack) buttonBack->Show(false);
  });
  // Insert uses absolute times, so slides overlap each other and the buttons' delay. Row 0 starts
  // as the content appears, and row 2 starts two ROW_DELAYs later.
  for (size_t i = 0; i < oppsNames.size(); ++i) {
    engine::Tween slide =
        engine::Tweens::To([this, i] { return rowsProgress[i]; },
                           [this, i](const float& v) { SetRowProgress(i, v); }, 1.0f, ROW_DURATION)
            .SetEase(engine::EaseType::OutSine);
    showSequence.Insert(waitDuration + ROW_DELAY * static_cast<float>(i), slide);
  }
  // The callbacks capture this, so the sequence is linked to the window's object.
  showSequence.SetLink(GetGameObject());
}

// Swapping in an empty sequence drops the killed one.
void ScreenStartRaces::StopShowSequence() {
  showSequence.Kill();
  showSequence = engine::Sequence();
}

// Clamping keeps a row between its parked and resting places even if a value overshoots.
void ScreenStartRaces::SetRowProgress(size_t row, float v) {
  if (row >= oppsNames.size()) return;
  v = std::clamp(v, 0.0f, 1.0f);
  rowsProgress[row] = v;
  // Plates come from -PARKED_X and balls from +PARKED_X. If PARKED_X were 1000 and the plate's
  // resting x 100, v of 0, 0.5 and 1 would give -1000, -450 and 100.
  SetX(oppsNames[row], v * (oppsNamesX + PARKED_X) - PARKED_X);
  if (oppsBalls[row]) {
    SetX(oppsBalls[row]->GetComponent<engine::RectTransform>(),
         v * (oppsBallsX - PARKED_X) + PARKED_X);
  }
}

void ScreenStartRaces::OnButtonRace() { screen_parts::Invoke(OnRace); }

void ScreenStartRaces::OnButtonBack() { screen_parts::Invoke(OnBack); }

}  // namespace game
