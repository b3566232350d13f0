// The game's flow machine: registration by class, the change rules and their two misuse errors.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/foundation/BaseState.h"
#include "src/foundation/StateMachine.h"
#include "src/foundation/StateMachineError.h"

namespace game {
namespace {

using Journal = std::vector<std::string>;

// Records its calls under a label, so two objects of one class can be told apart.
class Recorded : public BaseState {
 public:
  // The journal is kept by reference and written from the three callbacks, so it must exist
  // whenever the machine calls a state. The label is the object's own copy.
  Recorded(StateMachine& machine, Journal& journal, std::string label)
      : BaseState(machine, nullptr), journal(journal), label(std::move(label)) {}
  void Enter() override {
    BaseState::Enter();
    journal.push_back(label + ".Enter");
  }
  void Exit() override {
    BaseState::Exit();
    journal.push_back(label + ".Exit");
  }
  void Update() override {
    BaseState::Update();
    journal.push_back(label + ".Update");
  }

 private:
  Journal& journal;
  std::string label;
};

// The machine looks states up by class, so two otherwise equal classes are needed to have two
// states registered at once.
class StateA : public Recorded {
  using Recorded::Recorded;
};
class StateB : public Recorded {
  using Recorded::Recorded;
};
// No test adds this class to a machine; it serves as the look-up that must fail.
class StateUnregistered : public Recorded {
  using Recorded::Recorded;
};

// The text is compared whole, spacing included. The class name appears in it bare, without its
// namespace.
const std::string SAME_STATE_A =
    "Can't change state, already in the StateAstate!If this was intended, you can force the state "
    "change by calling ChangeState with true for dontCheckForSameState parameter";

// Returns the message of a logic error, or a fixed text when nothing is thrown, so a missing throw
// shows as a readable mismatch. Exceptions of other kinds pass through and fail the test.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "(no error)";
}

class StateMachineTest : public ::testing::Test {
 protected:
  // Both states are registered but neither is entered, so each test begins with no current state.
  // The machine owns the objects; a and b only point at them to compare identities.
  StateMachineTest() {
    a = &Add<StateA>("a");
    b = &Add<StateB>("b");
  }
  // Hands a new state to the machine and returns a reference to the object it now holds. Adding a
  // class that is already registered replaces the earlier object.
  template <class T>
  IState& Add(const std::string& label) {
    return machine.AddState(std::make_unique<T>(machine, journal, label));
  }

  StateMachine machine;
  Journal journal;
  IState* a = nullptr;
  IState* b = nullptr;
};

TEST_F(StateMachineTest, FirstChangeEntersWithoutExitOrPrevious) {
  machine.Update();  // nothing current yet
  EXPECT_TRUE(journal.empty());
  machine.ChangeState<StateA>();
  EXPECT_EQ(journal, (Journal{"a.Enter"}));
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(machine.PreviousState(), nullptr);
  machine.Update();
  EXPECT_EQ(journal.back(), "a.Update");
}

TEST_F(StateMachineTest, ChangesExitThenEnterAndPreviousGoesBackAndForth) {
  machine.ChangeState<StateA>();
  machine.ChangeState<StateB>();
  EXPECT_EQ(journal, (Journal{"a.Enter", "a.Exit", "b.Enter"}));
  EXPECT_EQ(machine.PreviousState(), a);
  // Going back is a normal change, so the state just left becomes the previous one. Two calls in a
  // row therefore go from b to a and return to b.
  machine.GoToPreviousState();
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(machine.PreviousState(), b);
  machine.GoToPreviousState();
  EXPECT_EQ(machine.CurrentState(), b);
  EXPECT_EQ(machine.PreviousState(), a);
  // Only the current state is updated.
  journal.clear();
  machine.Update();
  EXPECT_EQ(journal, (Journal{"b.Update"}));
}

TEST_F(StateMachineTest, SameClassNeedsTheForceFlag) {
  machine.ChangeState<StateA>();
  journal.clear();
  // The refusal comes before any Exit, so after the error the journal is empty and the current and
  // previous states are as they were.
  EXPECT_EQ(ErrorOf([&] { machine.ChangeState<StateA>(false); }), SAME_STATE_A);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(machine.PreviousState(), nullptr);

  // A forced change runs the full exit and enter on the same object, which then is both current
  // and previous.
  machine.ChangeState<StateA>(true);
  EXPECT_EQ(journal, (Journal{"a.Exit", "a.Enter"}));
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(machine.PreviousState(), a);
}

TEST_F(StateMachineTest, UnregisteredClassIsNotFoundWhateverTheFlag) {
  struct Case {
    bool withCurrent;
    bool force;
  };
  // The four combinations show that the force flag lifts only the same-state rule, never the need
  // to be registered. Each one uses its own machine and journal, so nothing carries over.
  for (Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.withCurrent) + "/" + std::to_string(c.force));
    StateMachine fresh;
    Journal log;
    IState& registered = fresh.AddState(std::make_unique<StateA>(fresh, log, "a"));
    if (c.withCurrent) fresh.ChangeState<StateA>();
    // Drops the "a.Enter" of the set-up, so an empty journal below means the failed change called
    // nothing.
    log.clear();
    EXPECT_EQ(ErrorOf([&] { fresh.ChangeState<StateUnregistered>(c.force); }),
              StateMachine::NOT_FOUND_MESSAGE);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fresh.CurrentState(), c.withCurrent ? &registered : nullptr);
  }
  // The wording is spelled out here, while the loop above uses the constant, so a changed constant
  // would be noticed.
  EXPECT_EQ(ErrorOf([&] { machine.SetNextState<StateUnregistered>(); }),
            "State not found on the State Machine!");
  EXPECT_EQ(machine.NextState(), nullptr);
  // The errors are logic errors of their own kind.
  EXPECT_THROW(machine.ChangeState<StateUnregistered>(), StateMachineError);
}

TEST_F(StateMachineTest, AddingASecondObjectOfAClassReplacesTheFirst) {
  machine.ChangeState<StateA>();
  // The first object is still current when its registration is replaced. The machine has to keep
  // it alive until the change to StateB has called its Exit, which is why "a.Exit" appears and
  // "a2.Exit" does not.
  IState& a2 = Add<StateA>("a2");
  machine.ChangeState<StateB>();
  machine.ChangeState<StateA>();
  // The replaced object was still current and is exited safely; the new one is entered.
  EXPECT_EQ(journal, (Journal{"a.Enter", "a.Exit", "b.Enter", "b.Exit", "a2.Enter"}));
  EXPECT_EQ(machine.CurrentState(), &a2);
  // Same class, different object: still the same-state rule.
  EXPECT_THROW(machine.ChangeState<StateA>(), StateMachineError);
}

TEST_F(StateMachineTest, RemoveStateOnlyDropsTheRegisteredObject) {
  Journal other;
  // This object has the class of a registered state but was never added. Removal must compare the
  // object and not only its class, or a would be lost here.
  StateA stranger(machine, other, "stranger");
  machine.RemoveState(stranger);
  machine.ChangeState<StateA>();
  EXPECT_EQ(machine.CurrentState(), a);

  machine.RemoveState(*a);
  // The look-up comes before the same-state test, also for the current state's own class.
  EXPECT_EQ(ErrorOf([&] { machine.ChangeState<StateA>(false); }), StateMachine::NOT_FOUND_MESSAGE);
  EXPECT_EQ(ErrorOf([&] { machine.ChangeState<StateA>(true); }), StateMachine::NOT_FOUND_MESSAGE);
  // A removed state that is current keeps working until it is left.
  machine.ChangeState<StateB>();
  // The state was taken out of the registry while current, yet its Exit still ran, so the current
  // state does not depend on its registration.
  EXPECT_EQ(journal, (Journal{"a.Enter", "a.Exit", "b.Enter"}));
}

TEST_F(StateMachineTest, PreviousAndNextDoNothingWhileUnset) {
  machine.GoToPreviousState();
  machine.GoToNextState();
  EXPECT_EQ(machine.CurrentState(), nullptr);
  machine.ChangeState<StateA>();
  // After the first change there is a current state but still no previous or next one, so both
  // calls leave it alone instead of exiting it.
  machine.GoToPreviousState();
  machine.GoToNextState();
  EXPECT_EQ(journal, (Journal{"a.Enter"}));
}

TEST_F(StateMachineTest, NextStateIsChosenAheadAndKept) {
  machine.ChangeState<StateA>();
  // Setting the next state only records the choice; nothing is exited or entered until
  // GoToNextState.
  machine.SetNextState<StateB>();
  EXPECT_EQ(machine.NextState(), b);
  EXPECT_EQ(machine.CurrentState(), a);
  machine.GoToNextState();
  EXPECT_EQ(machine.CurrentState(), b);
  // The choice is not used up by going there, so a later GoToNextState finds it again.
  EXPECT_EQ(machine.NextState(), b);
  // No same-state test: going "next" again re-enters the same object.
  machine.GoToNextState();
  EXPECT_EQ(journal, (Journal{"a.Enter", "a.Exit", "b.Enter", "b.Exit", "b.Enter"}));
}

TEST_F(StateMachineTest, ChangeToInstanceRegistersAndEntersWithoutTheSameStateTest) {
  machine.ChangeState<StateA>();
  // An object of the current state's class is entered here without the error that ChangeState
  // would raise. It also takes over the class's registration.
  machine.ChangeStateToInstance(std::make_unique<StateA>(machine, journal, "a2"));
  EXPECT_EQ(journal, (Journal{"a.Enter", "a.Exit", "a2.Enter"}));
  // The replaced object stays valid as the previous state, although StateA now leads to a2.
  EXPECT_EQ(machine.PreviousState(), a);
  machine.ChangeState<StateB>();
  // The look-up by class finds the instance handed over above, not the one from the fixture.
  machine.ChangeState<StateA>();
  EXPECT_EQ(journal.back(), "a2.Enter");
}

}  // namespace
}  // namespace game
