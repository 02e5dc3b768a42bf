#pragma once

#include "character/modules/StateModule.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace orvane {

class CharacterBase;
class MoverCore;

// Feeds the latest non-zero move input into the mover every frame while the state runs, keeps the
// character's moving flag, and on entry turns the character to the side the mover was still moving.
class MoveInputModule : public StateModule {
public:
    // Yaws of the two facings.
    static constexpr float FacingPositiveXYaw = 90.0f;
    static constexpr float FacingNegativeXYaw = 270.0f;

    // The character is the mover's own, looked up here.
    explicit MoveInputModule(engine::Ref<MoverCore> mover);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    // A zero input (within the engine's vector equality) is not stored.
    void OnMoveInput(const engine::Vector2& input) override;

    const engine::Vector2& StoredInput() const { return stored_; }

private:
    engine::Ref<MoverCore> mover_;
    engine::Ref<CharacterBase> character_;
    engine::Vector2 stored_ = engine::Vector2::zero();
};

}  // namespace orvane
