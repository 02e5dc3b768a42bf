#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <cstdint>
#include <functional>

namespace orvane {

// A sphere cast ahead of the owner that latches onto the first body facing it: the first hit with
// a rigid body, other than the probe's own target, whose responder answers AnswerKind and whose
// forward vector does not point along the owner's (dot product <= 0). The owner moves to the hit
// point, the responder is told TellKind and FoundEvent is reported; without one, NoneEvent.
class ForwardHitProbe {
public:
    // The part of a probed object that answers and is told.
    class IResponder {
    public:
        virtual ~IResponder() = default;
        virtual bool Answers(int32_t kind) = 0;
        virtual void Tell(int32_t kind) = 0;
    };

    static constexpr int32_t AnswerKind = 2;
    static constexpr int32_t TellKind = 3;
    static constexpr int32_t FoundEvent = 34;
    static constexpr int32_t NoneEvent = 0;
    static constexpr size_t BufferSize = 8;

    engine::Ref<engine::Transform> Owner;
    // The object never latched onto.
    engine::Ref<engine::GameObject> OwnTarget;
    float Radius = 0.5f;
    float Distance = 1.0f;
    std::function<void(int32_t)> Callback;

    // The event reported. A null access without an owner.
    int32_t Run();

private:
    std::array<engine::RaycastHit, BufferSize> hits_;
};

}  // namespace orvane
