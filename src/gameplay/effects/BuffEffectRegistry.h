#pragma once

#include "gameplay/IBuffService.h"
#include "gameplay/ItemEffect.h"

#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace orvane {

// The scene's buff skills: plays a character's buff skill (its effect at the character, then each
// effect row of the skill through the handler of its kind) and holds the one cost reduction that a
// buff switches on for everybody. Registered in GlobalGameState::Buffs() when it wakes.
class BuffEffectRegistry : public engine::MonoBehaviour, public IBuffService {
public:
    // Buff kind -> its handler (1 to 7), filled on wake.
    std::unordered_map<int32_t, std::shared_ptr<ItemEffect>> Handlers;
    void Awake() override;

    bool ReductionActive() const { return reductionActive_; }
    int32_t ReductionPercent() const override { return reductionPercent_; }
    void SetReductionPercent(int32_t percent) override { reductionPercent_ = percent; }
    // The skill is the first BuffSkill row of the character's buff skill id (its calculator's
    // weapon id); without one nothing happens.
    void ActivateBuffSkill(int32_t unused, CharacterBase& character) override;
    int32_t ApplyReduction(int32_t cost) const override;
    void SetReductionActive(bool active) override { reductionActive_ = active; }

private:
    bool reductionActive_ = false;
    int32_t reductionPercent_ = 0;
};

}  // namespace orvane
