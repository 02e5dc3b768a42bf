#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <vector>

namespace orvane {

class CharacterBase;

// The scene's battle context; it registers itself in the global hub when it starts.
class BattleContext : public engine::MonoBehaviour {
public:
    // True while a battle runs.
    rx::ReactiveProperty<bool> IsBattleActive{false};

    // Replaces the first row id of the next phase table that loads; 0 for none.
    int32_t PendingPhaseRowId = 0;
    // A value event scripts set for the battle code.
    int32_t ScriptFlag = 0;
    // While set during a battle, the area's event points switch themselves off for good.
    bool ConsumesEventPoints = false;

    // The character the player controls in this battle; null until one is bound.
    const engine::Ref<CharacterBase>& GetPlayerUnit() const { return playerUnit_; }
    void SetPlayerCharacter(engine::Ref<CharacterBase> character) { playerUnit_ = std::move(character); }

    // While true, the get-up states play no get-up sound.
    rx::ReactiveProperty<bool> InteractionLocked{false};

    // Stored before a battle begins.
    int32_t BattleParameter = 0;
    // The mode of the battle last begun.
    int32_t Mode = 0;
    // How many units joined.
    int32_t UnitCount = 0;

    // The battle's units, in registration order.
    const std::vector<engine::Ref<CharacterBase>>& GetUnits() const { return units_; }
    // Starts a battle of the mode: the context's object is activated and the battle is active.
    void Begin(int32_t mode);
    // Adds the character to the battle's units (once) and counts it.
    void EnlistUnit(const engine::Ref<CharacterBase>& character);

    void Start() override;

    static void DescribeFields(engine::Fields<BattleContext>& f) {
        f("PendingPhaseRowId", &BattleContext::PendingPhaseRowId);
    }

private:
    engine::Ref<CharacterBase> playerUnit_;
    std::vector<engine::Ref<CharacterBase>> units_;
};

}  // namespace orvane
