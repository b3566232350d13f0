#include "engine/platform/DialogPresenterSlot.h"

namespace engine {

DialogPresenterSlot::DialogPresenterSlot(std::unique_ptr<DialogPresenter> presenter)
    : current(std::move(presenter)) {}

void DialogPresenterSlot::Present(const ServiceDialog& dialog, std::function<void(bool)> closed) {
  ++open;
  current->Present(dialog, [this, done = std::move(closed)](bool accepted) {
    // Swapped before the answer goes out, so a dialog the answer opens meets the new presenter.
    if (--open == 0 && waiting) current = std::move(waiting);
    done(accepted);
  });
}

void DialogPresenterSlot::Replace(std::unique_ptr<DialogPresenter> presenter) {
  if (open > 0) {
    waiting = std::move(presenter);
  } else {
    current = std::move(presenter);
  }
}

}  // namespace engine
