#pragma once

#include "character/modules/StateModule.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/Ref.h"

#include <utility>

namespace orvane {

// Sets one flag of the character (through its setter) while the state runs: on enter, cleared on exit.
template <void (CharacterBase::*Set)(bool)>
class CharacterFlagModule : public StateModule {
public:
    explicit CharacterFlagModule(engine::Ref<CharacterBase> character) : character_(std::move(character)) {}

    void OnEnter() override { ((*character_).*Set)(true); }
    void OnExit() override { ((*character_).*Set)(false); }

private:
    engine::Ref<CharacterBase> character_;
};

}  // namespace orvane
