#pragma once

#include "character/CharacterProfile.h"
#include "character/EffectKindSet.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/IIntRange.h"
#include "gameplay/SoundEffectPlayer.h"

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

#include <array>
#include <cstdint>
#include <memory>

namespace orvane {

class AiNavigationController;
class CharacterAnimation;
class CharacterVisuals;
class EventScriptPlayer;
class GroundSurfaceEffects;
class HighlightEffect;
class HighlightProfile;

// The status component of a body character: its stats (life, stamina, strength, trunk, from the
// character component), its passive-skill set, its timed effects, and the parts its action states and
// its FsmCharacter reach. The character's record is the parameter calculator of the character
// component (character id, weapon kind as the effect id, the weapon's special skill as field 34).
class StatusSetup : public CharacterComponent {
public:
    // The float resource the action states charge: the stamina.
    const std::shared_ptr<IFloatRange>& Resource() const { return Stamina; }
    std::shared_ptr<EffectKindSet> PassiveEffects = std::make_shared<EffectKindSet>();
    engine::Ref<TimedEffectRegistry> TimedEffects;

    // The animation-event relay on the model object.
    engine::Ref<GroundSurfaceEffects> EventRelay;
    engine::Ref<CharacterAnimation> Animation;
    // The model's visuals (body form, parts and their attach points).
    engine::Ref<CharacterVisuals> Visuals;
    CharacterProfile Profile;
    // What a defeat by this character earns it: RewardAmount into RewardRange.
    std::shared_ptr<IIntRange> RewardRange;
    int32_t RewardAmount = 0;
    std::shared_ptr<SoundEffectPlayer> SoundPlayer = std::make_shared<SoundEffectPlayer>();
    // Highlight modes 1 to 5, in order.
    std::array<engine::Ref<HighlightProfile>, 5> HighlightProfiles;
    engine::Ref<HighlightEffect> Highlight;
    // The collider whose centre the set-up mirrors for a character facing away from +x.
    engine::Ref<engine::BoxCollider> BoxCollider;
    // The script player whose busy flag holds a gated character's per-frame update.
    engine::Ref<EventScriptPlayer> ScriptPlayer;
    // The AI of a computer-controlled character; empty for others.
    engine::Ref<AiNavigationController> AiController;
};

}  // namespace orvane
