#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/platform/DialogPresenter.h"
#include "engine/platform/ServiceContext.h"
#include "engine/serviceview/OverlayView.h"

namespace engine {

// The services' dialogs as a modal panel with the title, the text and two buttons (accept on the
// right, decline on the left). While a panel is open every tap is its own. Dialogs asked for
// while one is open wait their turn. The answer goes through the services' queue.
class WindowedDialogPresenter : public DialogPresenter, public OverlayView {
 public:
  WindowedDialogPresenter(ServiceContext& context, std::weak_ptr<OverlayStack> stack);
  ~WindowedDialogPresenter() override;

  void Present(const ServiceDialog& dialog, std::function<void(bool)> closed) override;

  void Update(OverlayFrame& frame) override;
  void Draw(OverlayCanvas& canvas, const OverlayFrame& frame) const override;

  static Rect Panel(const OverlayFrame& frame);
  static Rect AcceptButton(const OverlayFrame& frame);
  static Rect DeclineButton(const OverlayFrame& frame);

 private:
  struct Open {
    ServiceDialog dialog;
    std::function<void(bool)> closed;
  };

  ServiceContext& context;
  std::deque<Open> queue;
};

}  // namespace engine
