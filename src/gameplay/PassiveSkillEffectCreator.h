#pragma once

#include "gameplay/IPassiveSkillEffect.h"

#include <memory>

namespace orvane {

// Creates one kind of passive skill effect: PassiveSkillEffectCreator<> is the abstract creator,
// PassiveSkillEffectCreator<T> creates a new T.
template <class T = void>
class PassiveSkillEffectCreator;

template <>
class PassiveSkillEffectCreator<void> {
public:
    virtual ~PassiveSkillEffectCreator() = default;
    virtual std::shared_ptr<IPassiveSkillEffect> Create() const = 0;
};

template <class T>
class PassiveSkillEffectCreator : public PassiveSkillEffectCreator<void> {
public:
    std::shared_ptr<IPassiveSkillEffect> Create() const override { return std::make_shared<T>(); }
};

}  // namespace orvane
