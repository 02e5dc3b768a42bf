#pragma once

#include "foundation/hits/HitTargetLog.h"
#include "character/modules/StateModule.h"

#include "engine/core/Ref.h"

#include <utility>

namespace orvane {

// Carries a character's hit log for the states that share it; it has no hooks of its own.
class HitLogHolder : public StateModule {
public:
    explicit HitLogHolder(engine::Ref<HitTargetLog> log) : log_(std::move(log)) {}

    const engine::Ref<HitTargetLog>& Log() const { return log_; }

private:
    engine::Ref<HitTargetLog> log_;
};

}  // namespace orvane
