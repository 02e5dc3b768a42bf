#pragma once

#include <functional>

namespace orvane {

// Called with the platform overlay's state: true when it opens, false when it closes.
using OverlayListener = std::function<void(bool active)>;

// Tells the game when the platform's overlay opens or closes. A listener is known by its key (the
// object or function it belongs to): the same key is added once, and removing the key removes it.
class IPlatformListenerHub {
public:
  virtual ~IPlatformListenerHub() = default;
  virtual bool IsOverlayActive() const = 0;
  virtual void Initialize() = 0;
  virtual void AddListener(const void* key, OverlayListener listener) = 0;
  virtual void RemoveListener(const void* key) = 0;
  virtual void AddSecondaryListener(const void* key, OverlayListener listener) = 0;
  virtual void RemoveSecondaryListener(const void* key) = 0;
  virtual void Dispose() = 0;
};

}  // namespace orvane
