#pragma once

#include "engine/platform/ServiceContext.h"
#include "engine/platform/SignInService.h"

namespace engine {

// A local account whose id and name come from the settings; sign-in succeeds or fails as they
// say, after their delay. Requests and answers go to "sign_in.jsonl".
class LocalSignInService : public SignInService {
 public:
  explicit LocalSignInService(ServiceContext& context);
  ~LocalSignInService() override;
  LocalSignInService(const LocalSignInService&) = delete;
  LocalSignInService& operator=(const LocalSignInService&) = delete;

  void Authenticate(std::function<void(bool)> onDone) override;
  bool IsAuthenticated() const override { return authenticated; }
  std::string UserId() const override;
  std::string UserName() const override;

 private:
  ServiceContext& context;
  ServiceEventLog log;
  bool authenticated = false;
};

}  // namespace engine
