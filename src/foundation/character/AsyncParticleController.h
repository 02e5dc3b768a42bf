#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"

#include <cstdint>
#include <vector>

namespace orvane {

class PlayerController;

// A dropped pickup (an item, or an amount of money) lying in the field: it hops aside when dropped,
// waits until the player comes close once it has landed, flies to the player, shrinks away, grants
// its content and destroys itself. Hidden while an event script plays.
class AsyncParticleController : public engine::MonoBehaviour {
public:
    // Ids below this hop to the left, the others to the right.
    static constexpr int32_t RightHopMinId = 1000;
    static constexpr float SideHop = 0.3f;
    static constexpr float ArrivalDistance = 0.325f;

    // The item id, or the money amount when IsMoney is set.
    int32_t ContentId = 0;
    bool IsMoney = false;
    // Extra pickup radius to the sides (x) and to the front and back (y).
    engine::Vector2 PickupRadii{0.3f, 0.175f};
    float PickupRadiusBase = 1.0f;
    engine::Ref<engine::ParticleSystem> Particles;
    // Every renderer of the object and its children, filled when the component wakes.
    std::vector<engine::Ref<engine::Renderer>> Renderers;
    bool Landed = false;
    // Set when the collection starts.
    engine::Ref<engine::Transform> Target;
    engine::Ref<PlayerController> Player;

    bool Flag() const { return flag_; }

    // The drop hop: a jump of 0.5 s aside; sets Landed at its end.
    static task::Task<void> DropAsync(engine::Ref<AsyncParticleController> pickup);
    // Flies to Target, shrinks, grants the content and destroys the pickup. A pickup collects once:
    // a call while a collection runs or after it ran returns at once. When Target goes away before the
    // pickup reaches it, the pickup waits again for the next body in range.
    task::Task<void> CollectAsync();
    bool IsCollecting() const { return collecting_; }

    void Hide();
    void Show();
    // The play routine of a controller used as an effect (the item-use effect): shows it and plays its
    // particles; the caller does not wait for it.
    task::Task<void> RunAsync();
    // Starts a move toward the point above and behind Target; true once the pickup is near it.
    bool ApproachStep();

    void Awake() override;
    void Update() override;

    static void DescribeFields(engine::Fields<AsyncParticleController>& f) {
        using C = AsyncParticleController;
        f("ContentId", &C::ContentId)("IsMoney", &C::IsMoney)("PickupRadii", &C::PickupRadii)(
            "PickupRadiusBase", &C::PickupRadiusBase)("Particles", &C::Particles)("Flag", &C::flag_);
    }

private:
    static task::Task<void> Collect(engine::Ref<AsyncParticleController> self);
    void CheckProximity();
    void Grant();

    bool flag_ = false;
    bool collecting_ = false;
};

}  // namespace orvane
