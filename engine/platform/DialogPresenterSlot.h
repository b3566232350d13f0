#pragma once

#include <functional>
#include <memory>

#include "engine/platform/DialogPresenter.h"

namespace engine {

// A service's dialog presenter, replaceable while the game runs. Dialogs already open stay with
// the presenter showing them, so each is answered exactly once, and later ones queue behind them
// there; the replacement takes over once none is open.
class DialogPresenterSlot {
 public:
  explicit DialogPresenterSlot(std::unique_ptr<DialogPresenter> presenter);

  void Present(const ServiceDialog& dialog, std::function<void(bool)> closed);
  void Replace(std::unique_ptr<DialogPresenter> presenter);

 private:
  std::unique_ptr<DialogPresenter> current;
  std::unique_ptr<DialogPresenter> waiting;
  int open = 0;
};

}  // namespace engine
