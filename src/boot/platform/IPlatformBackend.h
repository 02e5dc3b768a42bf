#pragma once

#include <string>

namespace orvane {

// The store platform as the game sees it: whether it is usable and who the user is.
class IPlatformBackend {
public:
  virtual ~IPlatformBackend() = default;
  virtual bool IsReady() const = 0;
  virtual std::string UserId() const = 0;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};

}  // namespace orvane
