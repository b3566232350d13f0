/*
 * Keeps the machine by reference and the context by pointer and owns neither, so the machine must
 * outlive the state.
 */
#include "src/foundation/BaseState.h"

namespace game {

BaseState::BaseState(StateMachine& machine, SharedData* sharedData)
    : stateMachine(machine), shared(sharedData) {}

}  // namespace game
