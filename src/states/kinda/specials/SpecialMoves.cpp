/*
 * Gives the special states their shared steps: finding the owner's parts, moving, facing,
 * attaching effects, building attacks and filling module lists. Nothing is remembered between
 * calls; what a caller needs later, such as the body's old layer, is returned to it. Several
 * lookups throw a NullReferenceException when a link is missing, so the helpers built on them use
 * the result directly. States call an Add function while creating modules, CrossFade and usually
 * SwitchBodyLayer on entry, the movement and effect helpers during the run, and RestoreBodyLayer
 * on exit.
 */
#include "states/kinda/specials/SpecialMoves.h"

#include "character/hits/AttackHitModule.h"
#include "character/animation/CharacterAnimation.h"
#include "character/visuals/CharacterBody.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/visuals/CharacterVisuals.h"
#include "character/modules/CommandForwardModule.h"
#include "character/status/StatusSetup.h"
#include "gameplay/GameLayers.h"
#include "character/modules/GroundFlagModule.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/StateModule984.h"
#include "character/modules/TagCostModule.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/objects/TransformUtil.h"
#include "gameplay/stats/CharacterParams.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/PooledEffect.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"

namespace orvane {

// The entry is used as an index without a range test, so it must be a valid position in
// StateNames(); a negative value would turn into a huge index.
const std::string& SpecialMoves::EntryName(int entry) {
    return CharacterAnimation::StateNames()[static_cast<size_t>(entry)];
}

// Turns a missing record into an exception, so callers can read fields such as DashSpeed or Level
// without a test of their own.
CharacterParams& SpecialMoves::Params(const KindACharacter& owner) {
    const engine::Ref<CharacterParams> params = CharacterParams::FromComponentA(owner.Link.get());
    if (!params) throw engine::NullReferenceException("The special move's owner has no parameter record.");
    return *params;
}

RootMotionBridge& SpecialMoves::Mover(const KindACharacter& owner) { return owner.Link->Mover(); }

engine::Ref<MoverCore> SpecialMoves::MoverRef(const KindACharacter& owner) {
    return engine::Ref<MoverCore>(&Mover(owner));
}

RigidMoverBody& SpecialMoves::Body(const KindACharacter& owner) { return *Mover(owner).Motor(); }

CharacterAnimation& SpecialMoves::Animation(const KindACharacter& owner) { return *owner.Parameters().Animation; }

CharacterVisuals& SpecialMoves::Visuals(const KindACharacter& owner) {
    const engine::Ref<CharacterVisuals>& visuals = owner.Parameters().Visuals;
    if (!visuals) throw engine::NullReferenceException("The special move's owner has no visuals.");
    return *visuals;
}

// Searches the owner's hierarchy anew on each call, so switching and restoring the layer each need
// the body component to be present at that moment.
engine::GameObject& SpecialMoves::BodyObject(const KindACharacter& owner) {
    const engine::Ref<CharacterBody> body = owner.GetComponentInChildren<CharacterBody>(true);
    if (!body) throw engine::NullReferenceException("The special move's owner has no body component.");
    return *body->gameObject();
}

// The return value is the only record of the old layer. A second switch without a restore between
// them would return the special layer, and the original would be lost.
int32_t SpecialMoves::SwitchBodyLayer(const KindACharacter& owner) {
    engine::GameObject& body = BodyObject(owner);
    const int32_t saved = body.layer();
    body.set_layer(GameLayers::SpecialMove());
    return saved;
}

void SpecialMoves::RestoreBodyLayer(const KindACharacter& owner, int32_t savedLayer) {
    BodyObject(owner).set_layer(savedLayer);
}

void SpecialMoves::CrossFade(const KindACharacter& owner, int entry) {
    Animation(owner).CrossFade(entry, CharacterAnimation::DefaultTransitionRequest, 0.0f);
}

// Both tests are needed: during a cross-fade the info may still describe the previous animation,
// which can already be past its end. A time of 1.3 under another name gives false; 1.0 under this
// entry's name gives true.
bool SpecialMoves::FinishedAs(const engine::AnimatorStateInfo& info, int entry) {
    return info.normalizedTime() >= 1.0f && info.IsName(EntryName(entry));
}

void SpecialMoves::Dash(const KindACharacter& owner) {
    RootMotionBridge& mover = Mover(owner);
    mover.SetMoveInput(engine::Vector3::zero());
    // The x part of the facing gives the direction and also scales the speed: with a DashSpeed of
    // 10, a forward x of -1 gives -10 and one of 0.5 gives 5.
    const float speed = Params(owner).DashSpeed * owner.transform()->forward().x;
    mover.Motor()->SetVerticalVelocity(engine::Vector3(speed, 0.0f, 0.0f));
}

// Unlike Dash, this leaves the move input alone and takes the velocity as given, without scaling
// it by the facing.
void SpecialMoves::Leap(const KindACharacter& owner, const engine::Vector3& velocity, float ungroundSeconds) {
    RigidMoverBody& body = Body(owner);
    body.SetVerticalVelocity(velocity);
    body.ForceUngrounded(ungroundSeconds);
}

// Asks the battle hub again on each call, so a caller that does so every frame follows a change of
// the player unit. Outside a battle this throws, so callers need one to be running.
engine::Transform& SpecialMoves::PlayerUnitTransform() {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    if (!battle) throw engine::NullReferenceException("There is no battle context.");
    const engine::Ref<CharacterBase>& unit = battle->GetPlayerUnit();
    if (!unit) throw engine::NullReferenceException("The battle has no player unit.");
    return *unit->transform();
}

engine::Vector3 SpecialMoves::PlayerUnitPosition() { return PlayerUnitTransform().position(); }

void SpecialMoves::FaceTowards(const KindACharacter& owner, const engine::Vector3& target) {
    const float x = owner.transform()->position().x;
    // With an equal x there is no side to choose, so the current rotation stays. Only x counts:
    // from x = 2, a target at 5 gives yaw 90 and one at -1 gives 270.
    if (target.x == x) return;
    const float yaw = target.x > x ? 90.0f : 270.0f;
    TransformUtil::SetRotation(owner.transform(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), true);
}

void SpecialMoves::Follow(PooledEffect& effect, const engine::Ref<engine::Transform>& parent) {
    const engine::Ref<engine::ParentConstraint> constraint = effect.GetComponent<engine::ParentConstraint>();
    if (!constraint) throw engine::NullReferenceException("The effect has no parent constraint.");
    // Writes slot 0 with full weight, so a further call replaces the followed transform instead of
    // adding a second one.
    constraint->SetSource(0, engine::ConstraintSource(parent, 1.0f));
}

engine::Ref<engine::Transform> SpecialMoves::FirstAttachTransform(const KindACharacter& owner) {
    const std::vector<engine::Ref<engine::Transform>> attach = Visuals(owner).GetAttachTransforms();
    // Calling front() on an empty vector is undefined, so the empty list has to be caught first.
    if (attach.empty()) throw engine::NullReferenceException("The owner's visuals have no attach transform.");
    return attach.front();
}

engine::Ref<PooledEffect> SpecialMoves::SpawnTrail(const KindACharacter& owner, const std::string& name, int levelsUp) {
    const engine::Ref<PooledEffect> effect = EffectPool::Instance()->Spawn(
        name, engine::Vector3::zero(), engine::Vector3(0.0f, 90.0f, 0.0f), engine::Vector3::one(), {}, false);
    // An empty result goes back to the caller before the visuals are looked up, so they are not
    // required when the pool supplies nothing.
    if (!effect) return effect;
    engine::Ref<engine::Transform> anchor = FirstAttachTransform(owner);
    // Zero levels keep the attach transform itself, 1 takes its parent and 2 its grandparent. The
    // hierarchy must be at least that deep, because each step goes through the transform found
    // before.
    for (int level = 0; level < levelsUp; ++level) anchor = anchor->parent();
    Follow(*effect, anchor);
    return effect;
}

std::shared_ptr<AttackSpec> SpecialMoves::MakeAttack(const KindACharacter& owner,
                                                     std::shared_ptr<HitDefinition> definition) {
    if (!owner.Components || !owner.Components->Component)
        throw engine::NullReferenceException("The special move's owner has no character component.");
    CharacterComponent& component = *owner.Components->Component;
    if (!component.Strength) throw engine::NullReferenceException("The special move's owner has no strength stat.");
    // Kind, power and level are copied as they are now, so a later change of the owner's stats
    // does not alter an attack already made.
    const int32_t kind = component.Calculator->WeaponKindValue();
    const int32_t power = component.Strength->Value();
    const auto level = static_cast<float>(Params(owner).Level);
    // The attacker reference needs a non-const character, while this function takes its owner as
    // const like the other helpers; the cast bridges the two.
    engine::Ref<CharacterBase> attacker(const_cast<KindACharacter*>(&owner));
    return std::make_shared<AttackSpec>(std::move(definition), kind, power, level, attacker, nullptr);
}

namespace {

engine::Ref<CharacterBase> OwnerRef(KindACharacter& owner) { return engine::Ref<CharacterBase>(&owner); }

std::unique_ptr<IStateModule> HitModule(KindACharacter& owner, int entry, bool ownEffects) {
    // The level is read once, when the module is built, and the hit module gets a list holding
    // just this entry's name.
    const auto level = static_cast<float>(SpecialMoves::Params(owner).Level);
    return std::make_unique<AttackHitModule>(OwnerRef(owner), level, ownEffects,
                                             std::vector<std::string>{SpecialMoves::EntryName(entry)});
}

}  // namespace

// A null forwardTo leaves command forwarding out; KindASpecialState passes null when its
// Forwarding argument is false. The other modules are added in either case, with the cost taken
// from SpecialGaugeCost.
void SpecialMoves::AddSpecialSet(KindACharacter& owner, int entry, CharacterState<KindACharacter>::MachineType* forwardTo,
                                 Modules& modules) {
    if (forwardTo) modules.push_back(std::make_unique<CommandForwardModule>(OwnerRef(owner), MoverRef(owner), *forwardTo));
    modules.push_back(std::make_unique<TagCostModule>(owner.gameObject(), Params(owner).SpecialGaugeCost));
    modules.push_back(std::make_unique<StateModule984>(MoverRef(owner)));
    modules.push_back(HitModule(owner, entry, false));
    modules.push_back(std::make_unique<MoveInputModule>(MoverRef(owner)));
    modules.push_back(std::make_unique<GroundFlagModule>(MoverRef(owner)));
}

// The four set functions share one signature, which DashMoveState requires of its AddModules
// template argument; changing one breaks its use there. This set has the ground flag but no move
// input.
void SpecialMoves::AddSetA(KindACharacter& owner, int entry, Modules& modules) {
    modules.push_back(std::make_unique<StateModule984>(MoverRef(owner)));
    modules.push_back(HitModule(owner, entry, false));
    modules.push_back(std::make_unique<GroundFlagModule>(MoverRef(owner)));
}

// The only set that passes true for ownEffects to the hit module.
void SpecialMoves::AddSetB(KindACharacter& owner, int entry, Modules& modules) {
    modules.push_back(std::make_unique<StateModule984>(MoverRef(owner)));
    modules.push_back(HitModule(owner, entry, true));
}

// Adds neither move input nor the ground flag, which leaves set B without its own effects.
void SpecialMoves::AddSetC(KindACharacter& owner, int entry, Modules& modules) {
    modules.push_back(std::make_unique<StateModule984>(MoverRef(owner)));
    modules.push_back(HitModule(owner, entry, false));
}

// Set A with the move input module added before the ground flag.
void SpecialMoves::AddSetD(KindACharacter& owner, int entry, Modules& modules) {
    modules.push_back(std::make_unique<StateModule984>(MoverRef(owner)));
    modules.push_back(HitModule(owner, entry, false));
    modules.push_back(std::make_unique<MoveInputModule>(MoverRef(owner)));
    modules.push_back(std::make_unique<GroundFlagModule>(MoverRef(owner)));
}

}  // namespace orvane
