#pragma once

namespace orvane {

// A step that a script command waits on. The command polls its unfinished steps every frame outside
// skip play (Tick), passes the auto play mode on to them (OnAutoAdvance) and asks them to end early
// on an advance request or in skip play (Advance); it stays running while one of them is busy.
class IEventStep {
public:
    virtual ~IEventStep() = default;

    virtual bool IsFinished() const = 0;
    // Whether the step ended through an advance (a skip).
    virtual bool IsSkipped() const = 0;
    virtual bool IsBusy() const { return !IsFinished(); }
    // The per-frame poll.
    virtual void Tick() = 0;
    virtual void OnAutoAdvance() = 0;
    virtual void Advance() = 0;
    // Runs the step's completion actions.
    virtual void Complete() = 0;
    // Called when the command drops the step.
    virtual void Dispose() {}
};

}  // namespace orvane
