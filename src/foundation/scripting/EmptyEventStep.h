#pragma once

#include "foundation/scripting/IEventStep.h"

#include <memory>

namespace orvane {

// The step that is finished (and skipped) from the start and does nothing on any call; services
// return its one shared instance when there is nothing to wait for.
class EmptyEventStep final : public IEventStep {
public:
    static const std::shared_ptr<IEventStep>& Instance();

    bool IsFinished() const override { return true; }
    bool IsSkipped() const override { return true; }
    bool IsBusy() const override { return false; }
    void Tick() override {}
    void OnAutoAdvance() override {}
    void Advance() override {}
    void Complete() override {}
};

}  // namespace orvane
