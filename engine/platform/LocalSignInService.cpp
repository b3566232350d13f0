/*
 * Answers sign-in requests after a configured delay and gives out the account's id and name only
 * once one has succeeded.
 */
#include "engine/platform/LocalSignInService.h"

namespace engine {

LocalSignInService::LocalSignInService(ServiceContext& serviceContext)
    : context(serviceContext), log(serviceContext.OpenLog("sign_in")) {}

LocalSignInService::~LocalSignInService() { context.Forget(this); }

void LocalSignInService::Authenticate(std::function<void(bool)> onDone) {
  log.Write("Authenticate");
  context.Post(this, context.Settings().signIn.delaySeconds, [this, done = std::move(onDone)] {
    const SignInSettings& settings = context.Settings().signIn;
    // Success sticks: after one, a later attempt still reports true even if the settings now say
    // failure. Updated before the log line, because UserId and UserName return empty strings until
    // it is set.
    authenticated = authenticated || settings.succeeds;
    log.Write("Authenticated",
              {{"success", authenticated}, {"userId", UserId()}, {"userName", UserName()}});
    if (done) done(authenticated);
  });
}

std::string LocalSignInService::UserId() const {
  return authenticated ? context.Settings().signIn.accountId : std::string();
}

std::string LocalSignInService::UserName() const {
  return authenticated ? context.Settings().signIn.accountName : std::string();
}

}  // namespace engine
