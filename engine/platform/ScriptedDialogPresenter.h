#pragma once

#include "engine/platform/DialogPresenter.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// Headless dialogs: each closes after its settings' time with its settings' answer (the privacy
// page and the review dialog are accepted, the tracking request as "trackingAuthorized" says).
class ScriptedDialogPresenter : public DialogPresenter {
 public:
  explicit ScriptedDialogPresenter(ServiceContext& context);
  ~ScriptedDialogPresenter() override;
  ScriptedDialogPresenter(const ScriptedDialogPresenter&) = delete;
  ScriptedDialogPresenter& operator=(const ScriptedDialogPresenter&) = delete;

  void Present(const ServiceDialog& dialog, std::function<void(bool)> closed) override;

 private:
  ServiceContext& context;
};

}  // namespace engine
