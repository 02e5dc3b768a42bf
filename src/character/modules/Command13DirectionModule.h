#pragma once

#include "character/modules/StateModule.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace orvane {

class CharacterBase;
class MoverCore;

// Turns command 13 into a dodge direction: with no move input, or input against the facing side,
// the character receives command 14 (backwards), otherwise 13; with input the mover takes it first.
// The command it sends goes through the current state again, so a command 13 that reaches the
// module while it is sending one is passed over.
class Command13DirectionModule : public StateModule {
public:
    Command13DirectionModule(engine::Ref<CharacterBase> character, engine::Ref<MoverCore> mover, bool disabled);

    void OnMoveInput(const engine::Vector2& input) override { stored_ = input; }
    void OnCommand(int32_t command) override;

private:
    engine::Ref<CharacterBase> character_;
    engine::Ref<MoverCore> mover_;
    bool disabled_;
    engine::Vector2 stored_ = engine::Vector2::zero();
    bool sending_ = false;
};

}  // namespace orvane
