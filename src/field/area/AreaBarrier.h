#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

#include <cstdint>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// A zone box of the current area (it blocks a way out of a battle area): it registers with the
// area when it starts, which sizes its box; the battle switches its collider.
class AreaBarrier : public engine::MonoBehaviour {
public:
    static constexpr const char* NoAreaLog = "AreaBarrier: no current area to register with";

    engine::Ref<engine::BoxCollider> Collider;
    int32_t Value = 0;

    void Start() override { Register(); }
    // Adds this barrier to GlobalGameState::CurrentArea (logged and skipped without one).
    void Register();
    // Switches the collider (nothing without one).
    void SetColliderEnabled(bool enabled);

    static void DescribeFields(engine::Fields<AreaBarrier>& f);
};

}  // namespace orvane
