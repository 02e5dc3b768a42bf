#pragma once

#include <cstdint>

namespace orvane {

// The field camera as the rest of the game drives it; the scene's camera controller publishes
// itself in GlobalGameState::CameraService.
class ICameraService {
public:
    virtual ~ICameraService() = default;

    // Shakes the camera for frames x 1/60 s with noise gains of at least 1; 0 frames does nothing.
    virtual void Shake(int32_t frames, float amplitude, float frequency) = 0;
    // Moves the x coordinate of a point of the camera's dolly path; an index outside the path does nothing.
    virtual void SetPathPointX(int32_t index, float x) = 0;
};

}  // namespace orvane
