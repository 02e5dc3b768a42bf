/*
 * Builds a small player that the information pages can read: a controller registered in a scene
 * directory leads to a controlled character, and the character's component bundle leads to its
 * status. The constructor links these and adds an animation with a selected override controller.
 * Afterwards SetWeapon puts a weapon row into the status parameters and SetClip puts clips into
 * the override controller. Both need a rig that was built with a character.
 */
#pragma once
// The player of the character information pages: a registered player controller controlling a
// character with its status component, parameters, weapon row and an animation wrapper whose
// override controller holds named clips.
#include "character/animation/CharacterAnimation.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/CharacterComponent.h"
#include "masterdata/tables/WeaponData.h"

#include "src/foundation/CharacterFixture.h"
#include "src/masterdata/tables10/Fixture.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/Engine.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace pagestest {

using namespace engine;
using namespace orvane;

struct PlayerRig {
    Ref<SceneObjectDirectory> directory;
    Ref<PlayerController> player;
    Ref<chartest::TestCharacter> character;
    Ref<CharacterComponent> status;
    Ref<CharacterAnimation> animation;
    std::shared_ptr<RuntimeAnimatorController> base;
    // Keeps the clips alive. The animation gets a Ref made from the raw pointer, which takes no
    // share in the count of the shared_ptr, so the rig has to outlive the use of its animation.
    // The same goes for base.
    std::vector<std::shared_ptr<AnimationClip>> clips;

    explicit PlayerRig(int64_t characterId = 1, bool withCharacter = true) {
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        player = GameObject::Create("PlayerController")->AddComponent<PlayerController>();
        directory->Registry->RegisterObject(player, PlayerController::ObjectName);
        // The members below stay empty in this case, which gives a player who is registered but
        // controls nothing.
        if (!withCharacter) return;
        auto body = GameObject::Create("Hero");
        character = body->AddComponent<chartest::TestCharacter>();
        status = body->AddComponent<CharacterComponent>();
        status->Calculator->SetCharacterId(characterId);
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Component = status;
        character->Components = bundle;
        player->ControlledCharacter = character;

        base = AnimatorControllerLoader::Load(nlohmann::json::parse(
            R"({"name": "Pages", "clips": [{"name": "Idle"}],
                "layers": [{"name": "Base", "states": [{"name": "Anim000", "clip": "Idle"}]}]})"));
        auto animator = body->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(base.get()));
        animation = body->AddComponent<CharacterAnimation>();
        animation->TargetAnimator = animator;
        // The 5 in this entry is the key selected on the next line, so the entry has to be in
        // place first.
        animation->OverrideEntries = {{Ref<RuntimeAnimatorController>(base.get()), {}, 5}};
        animation->SelectOverrideController(5, false, 0, false);
    }

    // Puts a clip of that name with attack events of these powers into the override controller.
    void SetClip(const std::string& name, const std::vector<float>& powers) {
        auto clip = std::make_shared<AnimationClip>(name);
        std::vector<AnimationEvent> events;
        float time = 0.1f;
        for (float power : powers) {
            AnimationEvent event;
            // Events are a tenth of the clip apart: powers {2, 3} give events at 0.1 and 0.2. Nine
            // fit before the end, and a tenth would fall at about 1.0.
            event.normalizedTime = time, time += 0.1f;
            event.functionName = "OnHitCueEvent";
            event.parameter = AnimationEventParameter::String;
            // std::to_string writes six decimals, so a power of 1.5 becomes {"floatA": 1.500000}
            // and finer fractions are lost.
            event.stringParameter = R"({"floatA": )" + std::to_string(power) + "}";
            events.push_back(event);
        }
        clip->set_events(std::move(events));
        clips.push_back(clip);
        animation->OverrideController()->Set(name, Ref<AnimationClip>(clip.get()));
    }

    // The row has id 1 whatever the arguments, so weapons differ by skill and kind. Note that
    // subKind is stored as KindVariant.
    void SetWeapon(int32_t specialSkillId, int32_t kind = 1, int32_t subKind = 0) {
        masterdata::WeaponDataT weapon;
        weapon.Id = 1, weapon.SpecialSkillId = specialSkillId, weapon.Kind = kind, weapon.KindVariant = subKind;
        status->Calculator->SetWeaponRow(t10::Rows<WeaponData>({weapon}).front());
    }
};

}  // namespace pagestest
