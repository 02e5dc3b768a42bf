#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine
namespace render {
class Volume;
}

namespace orvane {

// The event scripts' service for whole-screen presentation: the vignette tint and black, fades of
// the full-screen fader, the field transitions and a capture of the screen. An operation left out
// by an implementation starts nothing.
class IEventScreenService : public IEventServiceDisposal {
public:
    virtual ~IEventScreenService() = default;

    // The fader to the colour over the seconds.
    virtual std::shared_ptr<IEventStep> FadeTo(engine::Color, float) { return EmptyEventStep::Instance(); }
    virtual std::shared_ptr<IEventStep> FadeFromTo(engine::Color, engine::Color, float) {
        return EmptyEventStep::Instance();
    }
    // Captures the screen once the camera has rendered.
    virtual std::shared_ptr<IEventStep> Capture(const engine::Ref<engine::Camera>&) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> ApplyBlackStep() { return EmptyEventStep::Instance(); }
    virtual std::shared_ptr<IEventStep> RemoveBlackStep() { return EmptyEventStep::Instance(); }
    // Binds the service to the scene's render volumes.
    virtual void Bind(const std::vector<engine::Ref<render::Volume>>&) {}
    virtual engine::Ref<engine::RenderTexture> CapturedTexture() const { return {}; }
    virtual std::shared_ptr<IEventStep> PlayInTransition() { return EmptyEventStep::Instance(); }
    virtual std::shared_ptr<IEventStep> PlayOutTransition() { return EmptyEventStep::Instance(); }
    virtual void ApplyTint() {}
    virtual void RemoveTint() {}
    virtual void SetIntensity(float) {}
    virtual void RemoveIntensity() {}
    virtual bool HasApplied(int32_t) const { return false; }
};

}  // namespace orvane
