#pragma once

#include <functional>
#include <string>

namespace engine {

// The platform's game-services account: a sign-in request and the local user's state.
class SignInService {
 public:
  virtual ~SignInService() = default;
  // onDone (may be empty) gets whether the user is signed in afterwards.
  virtual void Authenticate(std::function<void(bool)> onDone) = 0;
  virtual bool IsAuthenticated() const = 0;
  // Both empty while not signed in.
  virtual std::string UserId() const = 0;
  virtual std::string UserName() const = 0;
};

}  // namespace engine
