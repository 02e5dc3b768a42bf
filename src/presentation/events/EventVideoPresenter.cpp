/*
 * Turns a script's video request into calls on the video panel and, for a waited clip, into a step
 * that watches the panel's play state. Play enables the panel and starts the clip; the step's
 * clean-up disables the panel again. Stop and the script's end act on the same panel directly,
 * without touching a step already handed out.
 */
#include "presentation/events/EventVideoPresenter.h"

#include "foundation/scripting/StepHandle.h"

#include "engine/core/TypeRegistry.h"


namespace orvane {

namespace {
// Drops the fraction: 639.9 becomes 639.
int32_t ToInt(float value) { return static_cast<int32_t>(value); }
}  // namespace

std::shared_ptr<IEventStep> EventVideoPresenter::Play(const engine::Ref<engine::VideoClip>& clip, bool loop,
                                                      bool waitForEnd, float speed, engine::Vector3 position,
                                                      engine::Vector2 size) {
    if (!Panel || !clip) return EmptyEventStep::Instance();
    Panel->SetEnabled(true);
    Panel->Play(clip, loop, speed, position, std::make_pair(ToInt(size.x), ToInt(size.y)));
    // A looping clip has no end to wait for, so loop overrides waitForEnd.
    if (loop || !waitForEnd) return EmptyEventStep::Instance();

    // Started once the panel's play state has left 0: a clip that takes frames to start does not
    // end the step early.
    struct Record {
        bool Started = false;
        engine::Ref<IVideoPanel> Panel;
    };
    // The step's callbacks share this record. It holds the panel the clip was started on, so a
    // later change of the Panel field does not redirect them.
    auto record = std::make_shared<Record>(Record{false, Panel});
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [record] {
        const int32_t state = record->Panel->PlayState();
        // Polled states 0, 1, 2, 0 give false, false, false, true: the first 0 is before the
        // start, the last is the end.
        if (record->Started) return state == IVideoPanel::Idle;
        if (state != IVideoPanel::Idle) record->Started = true;
        return false;
    };
    step->SkipCondition = [record] {
        record->Panel->Stop();
        return true;
    };
    step->OnCleanup = [record] { record->Panel->SetEnabled(false); };
    return step;
}

std::shared_ptr<IEventStep> EventVideoPresenter::Stop() {
    if (Panel) {
        Panel->Stop();
        Panel->SetEnabled(false);
    }
    return EmptyEventStep::Instance();
}

void EventVideoPresenter::OnScriptEnd(bool keepState) {
    if (!keepState && Panel) Panel->SetEnabled(false);
    EventServiceComponent::OnScriptEnd(keepState);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EventVideoPresenter, EventVideoPresenter)
