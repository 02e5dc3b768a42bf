#pragma once

#include "character/commands/CharacterCommandSource.h"

#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// A command source that other code drives through two fields: while Held is set it publishes
// command 17 every second frame; Move is published every frame unless it rests at zero.
class ScriptedCommandSource : public CharacterCommandSource {
public:
    static constexpr int32_t HeldCommand = 17;

    bool Held = false;
    engine::Vector2 Move = engine::Vector2::zero();

    void Update() override;

    static void DescribeFields(engine::Fields<ScriptedCommandSource>& f) {
        f("Held", &ScriptedCommandSource::Held)("Move", &ScriptedCommandSource::Move);
    }

private:
    bool toggle_ = false;
    engine::Vector2 lastPublished_ = engine::Vector2::zero();
};

}  // namespace orvane
