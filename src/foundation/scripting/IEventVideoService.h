#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class VideoClip;
}

namespace orvane {

// The event scripts' service that plays video clips. An operation left out by an implementation
// starts nothing.
class IEventVideoService : public IEventServiceDisposal {
public:
    virtual ~IEventVideoService() = default;

    // The step the video command appends.
    virtual std::shared_ptr<IEventStep> Play(const engine::Ref<engine::VideoClip>&, bool /*loop*/, bool /*waitForEnd*/,
                                             float /*speed*/, engine::Vector3 /*position*/, engine::Vector2 /*size*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> Stop() { return EmptyEventStep::Instance(); }
};

}  // namespace orvane
