#pragma once

#include "gameplay/IPassiveSkillEffect.h"
#include "gameplay/PassiveSkillEffectCreator.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvane {

// Creates passive skill effects by kind: the constructor fills the creators of kinds 1 to 32.
class PassiveSkillEffectFactory {
public:
    static constexpr int32_t KindCount = 32;

    PassiveSkillEffectFactory();

    // Whether the kind has a creator.
    bool Knows(int32_t kind) const { return creators_.contains(kind); }
    // A new effect of the kind; std::out_of_range for a kind without a creator.
    std::shared_ptr<IPassiveSkillEffect> Create(int32_t kind) const;
    // One new effect per kind, in order.
    std::vector<std::shared_ptr<IPassiveSkillEffect>> CreateAll(const std::vector<int32_t>& kinds) const;

private:
    std::unordered_map<int32_t, std::unique_ptr<PassiveSkillEffectCreator<>>> creators_;
};

}  // namespace orvane
