#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;

// The record with which the window loader makes one unit window.
class UnitWindowHandle {
public:
    explicit UnitWindowHandle(engine::Ref<CharacterBase> unit) : unit(std::move(unit)) {}

    engine::Ref<CharacterBase> unit;
    engine::Ref<engine::GameObject> window;

    // Makes the unit window under the registered loader's container, waited for.
    void Instantiate();
    void SetActive(bool active) const;
};

}  // namespace orvane
