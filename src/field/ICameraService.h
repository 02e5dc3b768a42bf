#pragma once

#include <cstdint>

namespace orvane {

// The field camera as the rest of the game drives it; the scene's camera controller publishes
// itself in GlobalGameState::CameraService.
class ICameraService {
public:
    virtual ~ICameraService() = default;

    // Moves the x coordinate of a point of the camera's dolly path; an index outside the path does nothing.
    virtual void SetPathPointX(int32_t index, float x) = 0;
};

}  // namespace orvane
