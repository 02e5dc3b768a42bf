#pragma once

namespace orvane {

// A scene object that lists other objects of the scene (the scene's exit hub); the player's field
// interaction presses it.
class IGameObjectList {
public:
    virtual ~IGameObjectList() = default;

    // The interaction button was pressed (the player's action relay passes true).
    virtual void SetPressed(bool pressed) = 0;
};

}  // namespace orvane
