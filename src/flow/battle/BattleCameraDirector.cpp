/*
 * Plays the intro as a straight chain of seven states, each but the last sending the event that
 * leads to the next. Initialize fills the clip tables and builds the machine; Setup then finds the
 * opponent, camera and volume, which the states read through their owner, and only after that
 * starts the machine. One update is made by hand, the rest come from a per-frame subscription. The
 * regular end and the early exits of the clip state both go through Finish, which restores the
 * screen and input and sets the stop flag that ends the updates.
 */
#include "flow/battle/BattleCameraDirector.h"

#include "boot/AssetAddress.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/animation/CharacterAnimation.h"
#include "character/status/StatusSetup.h"
#include "foundation/scene/ICameraService.h"
#include "field/objects/OverlayCameraSpawner.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/BattleHud.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/hud/IHudWindowLoader.h"
#include "input/IGameInputActions.h"
#include "input/InputHub.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/effects/EffectPool.h"

#include "addressables/Addressables.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "inputsys/InputActionAsset.h"
#include "render/Volume.h"
#include "render/VolumeComponent.h"
#include "render/VolumeProfile.h"
#include "rx/ObservableSources.h"
#include "task/Waits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

using State = BattleCameraDirector::Machine::State;
using Event = BattleCameraEvent;

engine::Ref<BattleContext> Battle() { return GlobalGameState::Battle(); }
engine::Ref<CharacterBase> Player() {
    const auto battle = Battle();
    return battle ? battle->GetPlayerUnit() : engine::Ref<CharacterBase>();
}
IHudWindowLoader* Loader() {
    return IHudRoot::CurrentWindowLoader().get();
}
// Switches the whole action asset, so all its actions go on or off together; without actions or an
// asset it does nothing.
void SetInputEnabled(bool enabled) {
    IGameInputActions* actions = InputHub::Actions();
    if (!actions || !actions->Asset()) return;
    if (enabled) actions->Asset()->Enable();
    else actions->Asset()->Disable();
}
// Divides by the full 3D length and then drops y, so a height difference shortens the result: an
// offset of (3, 4, 0) has length 5 and gives (0.6, 0). Points closer than 1e-5 give zero, which
// keeps the division away from a zero length.
engine::Vector2 FlatDirection(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length <= 1e-5f) return engine::Vector2(0.0f, 0.0f);
    return engine::Vector2(d.x / length, d.z / length);
}
// Gives 0 without a battle, which ApproachState treats like any count other than 1.
std::int32_t PhaseCount() {
    const auto battle = Battle();
    return battle ? battle->GetPhaseCount() : 0;
}
// Empty when the directory, its registry or the object is absent; Setup answers that by spawning a
// replacement.
engine::Ref<engine::Object> Registered(const char* name) {
    const auto directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    return directory->Registry->TryGetObject(name);
}

// The character's animation component: the bundle's model animator is the engine animator it drives,
// so the component is looked up on the character when the bundle does not hold it.
CharacterAnimation* AnimationOf(CharacterBase& unit) {
    if (unit.Components)
        if (auto* held = dynamic_cast<CharacterAnimation*>(unit.Components->ModelAnimator.get())) return held;
    return unit.GetComponentInChildren<CharacterAnimation>(true).get();
}

class IntroSetupState : public State {
public:
    void Enter() override {
        BattleCameraDirector& director = Owner();
        // Input stays off across the states that follow. Finish turns it on again and Stop does
        // not, so a new way out of the intro has to go through Finish.
        SetInputEnabled(false);
        if (IHudWindowLoader* loader = Loader()) loader->ResetPlaneDistance();
        director.SetDesaturated(true);
        player_ = Player();
        // This push towards the opponent is undone by the zero input in Update, so the player does
        // not keep walking.
        const auto& opponent = director.Opponent();
        if (player_ && opponent)
            player_->ReceiveMoveInput(FlatDirection(player_->transform()->position(), opponent->transform()->position()));
        IHudWindowLoader* loader = Loader();
        if (loader) loader->InstantiateBattleBanner();
        // Compares world x: a player at 2 and an opponent at 6 give true. Equal x or a missing
        // fighter counts as left.
        const bool onRight = player_ && opponent && player_->transform()->position().x < opponent->transform()->position().x;
        director.OpponentOnRight = onRight;
        if (loader) BattleHud::LoadCutInSide(loader->GetCutInPanel(), director, onRight);
    }
    void Update() override {
        if (player_) player_->ReceiveMoveInput(engine::Vector2(0.0f, 0.0f));
        Machine().SendEvent(Event::CloseUp);
    }

private:
    engine::Ref<CharacterBase> player_;
};

class CloseUpState : public State {
public:
    void Enter() override {
        BattleCameraDirector& director = Owner();
        const auto player = Player();
        const auto& opponent = director.Opponent();
        // The side is taken again after the setup's move input; ApproachState reads it for the
        // sign of both its offsets.
        director.OpponentOnRight = player && opponent && player->transform()->position().x < opponent->transform()->position().x;
        if (const auto camera = GlobalGameState::CameraService())
            camera->SetView(BattleCameraDirector::CloseUpFieldOfView, engine::Vector3(0.0f, 0.0f, 0.0f));
        // The overlay camera is separate from the camera service, so it needs the same angle set
        // on it for the two views to match.
        director.SetFieldOfView(BattleCameraDirector::CloseUpFieldOfView);
    }
    void Update() override { Machine().SendEvent(Event::Approach); }
};

// Puts the opponent 8 units to its side of the camera and walks it in to 4 units. With the camera
// at x 10 and the opponent on the right, it starts at 18 and heads for 14; on the left it goes
// from 2 to 6. Its y and z are kept.
class ApproachState : public State {
public:
    void Enter() override {
        BattleCameraDirector& director = Owner();
        opponent_ = director.Opponent();
        arrived_ = false;
        const auto camera = GlobalGameState::CameraService();
        // Sampled once on entry, so a camera that moves during the walk does not shift the goal.
        // Without a camera service the world origin is used.
        focus_ = camera ? camera->GetCameraPosition() : engine::Vector3(0.0f, 0.0f, 0.0f);
        // The same test opens Update, so in these cases the opponent stays where it is and the
        // state is left at the first update.
        if (PhaseCount() == 1 || !opponent_) return;
        const engine::Vector3 at = opponent_->transform()->position();
        const float offset = director.OpponentOnRight ? BattleCameraDirector::PlacementOffset : -BattleCameraDirector::PlacementOffset;
        opponent_->transform()->set_position(engine::Vector3(focus_.x + offset, at.y, at.z));
    }
    void Update() override {
        if (PhaseCount() == 1 || !opponent_ || arrived_) {
            Machine().SendEvent(Event::IntroAnimation);
            return;
        }
        const engine::Vector3 at = opponent_->transform()->position();
        const float offset = Owner().OpponentOnRight ? BattleCameraDirector::StandOffset : -BattleCameraDirector::StandOffset;
        // The goal copies the current y and z, so the distance below is purely along x: with the
        // goal at 14, an opponent at 14.08 has arrived.
        const engine::Vector3 target(focus_.x + offset, at.y, at.z);
        const engine::Vector3 d = target - at;
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= BattleCameraDirector::ArrivalDistance) {
            opponent_->ReceiveMoveInput(engine::Vector2(0.0f, 0.0f));
            // Arrival is only noted here and the event goes out on the next update, after the zero
            // input has been given.
            arrived_ = true;
            return;
        }
        // Sent again on each update until arrival; walking from 18 to 14 gives (-1, 0).
        opponent_->ReceiveMoveInput(FlatDirection(at, target));
    }

private:
    engine::Ref<CharacterBase> opponent_;
    engine::Vector3 focus_;
    bool arrived_ = false;
};

// Finds the clip along a chain: the opponent's status component gives a character id, that id a
// body row, and the row's PartKey2 the intro id. A gap in the chain leaves the id at 0, which is
// not in the table Initialize fills, so the intro ends with a warning.
class IntroAnimationState : public State {
public:
    engine::Ref<CharacterBase> Unit;
    std::int32_t IntroId = 0;

    void Enter() override {
        BattleCameraDirector& director = Owner();
        Unit = director.Opponent();
        IntroId = 0;
        if (Unit && Unit->Components && MasterDataHost::HasInstance()) {
            const auto* extended = dynamic_cast<const StatusSetup*>(Unit->Components->Component.get());
            if (extended && extended->Calculator) {
                const BodyData row = MasterDataHost::Instance()->Get<BodyData>(extended->Calculator->CharacterId());
                if (row) IntroId = row->PartKey2();
            }
        }
        const auto name = director.AnimationClipNames.find(IntroId);
        if (!Unit || name == director.AnimationClipNames.end()) {
            engine::Debug::LogWarningFormat(BattleCameraDirector::BadIntroLog, IntroId);
            // Finish sets the stop flag, so Update returns early and the later states are not
            // reached.
            director.Finish();
            return;
        }
        const std::string address = AssetAddress::Animation(name->second);
        engine::Ref<engine::AnimationClip> clip;
        try {
            auto handle = addressables::Addressables::LoadAssetAsync<engine::AnimationClip>(address);
            // Blocks until the load is complete, so the clip can be played within this Enter. A
            // load that throws is treated like an empty clip and ends in the warning below.
            clip = handle.WaitForCompletion();
        } catch (const std::exception&) {
            clip = {};
        }
        CharacterAnimation* animation = AnimationOf(*Unit);
        if (!clip || !animation) {
            engine::Debug::LogWarningFormat(BattleCameraDirector::NoClipLog, address);
            director.Finish();
            return;
        }
        animation->PlayOverrideClip(clip, false, 1.0f);
        Unit->ReceiveCommand(5);
        // An extra for this one kind; without an effect pool the intro simply goes on.
        if (Unit->KindCode == BattleCameraDirector::IntroEffectKind && EffectPool::HasInstance())
            EffectPool::Instance()->Spawn(BattleCameraDirector::IntroEffectName, Unit->transform()->position(),
                                          engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(1.0f, 1.0f, 1.0f), {}, false);
        // Set after the early exits, so an empty reference tells Update that no clip was started.
        animation_ = engine::Ref<CharacterAnimation>(animation);
    }
    void Update() override {
        BattleCameraDirector& director = Owner();
        if (director.IsStopped() || !animation_ || !animation_->TargetAnimator) return;
        const auto info = animation_->TargetAnimator->GetCurrentAnimatorStateInfo(0);
        const auto& names = CharacterAnimation::StateNames();
        // The state has to be checked together with the time: just after the clip is requested the
        // animator may still be in an earlier state whose own time is past the limit.
        const bool overrideState = info.IsName(names[162]) || info.IsName(names[163]);
        // Normalized time counts in clip lengths, so with 0.95 a two-second clip moves on after
        // 1.9 seconds.
        if (overrideState && info.normalizedTime() >= director.AnimationEndTimes[IntroId]) Machine().SendEvent(Event::Banner);
    }

private:
    engine::Ref<CharacterAnimation> animation_;
};

// Waits for the cut-in itself to report its end instead of counting seconds.
class BannerState : public State {
public:
    void Enter() override {
        if (IHudWindowLoader* loader = Loader())
            BattleHud::PlayCutIn(loader->GetCutInPanel(), Owner(), BattleCameraDirector::BannerSeconds);
    }
    void Update() override {
        IHudWindowLoader* loader = Loader();
        // Without a banner there is nothing to wait for.
        if (loader && loader->GetCutInPanel()) {
            if (!BattleHud::CutInFinished(loader->GetCutInPanel())) return;
            // Finish closes the cut-in too, which covers the exits that skip this state.
            BattleHud::CloseCutIn(loader->GetCutInPanel());
        }
        Machine().SendEvent(Event::ZoomOut);
    }
};

// Starts the camera's return, the widening of the view and the return of colour together, each
// over half a second. Only the saturation decides when the state ends.
class ZoomOutState : public State {
public:
    void Enter() override {
        if (const auto camera = GlobalGameState::CameraService()) {
            camera->ReturnFromDetachedAsync(BattleCameraDirector::ZoomOutSeconds, {}).Forget();
            camera->TweenFieldOfView(BattleCameraDirector::WideFieldOfView, BattleCameraDirector::ZoomOutSeconds);
        }
        Owner().TweenSaturation(0.0f, BattleCameraDirector::ZoomOutSeconds);
    }
    void Update() override {
        BattleCameraDirector& director = Owner();
        if (!director.IsSaturationCleared()) {
            // The tween runs on the camera service, so its current angle is copied to the overlay
            // camera on each update to widen both together.
            if (const auto camera = GlobalGameState::CameraService()) director.SetFieldOfView(camera->GetFieldOfView());
            return;
        }
        Machine().SendEvent(Event::Done);
    }
};

class IntroDoneState : public State {
public:
    void Enter() override {
        // Command 5 left the opponent in its clip state, which only command 0 ends; 9 alone would
        // keep it there for the whole battle.
        if (const auto& opponent = Owner().Opponent()) {
            opponent->ReceiveCommand(0);
            opponent->ReceiveCommand(9);
        }
        // No transition leaves this state; the stop flag set by Finish is what ends the updates.
        Owner().Finish();
    }
};

}  // namespace

BattleCameraDirector::BattleCameraDirector() {
    for (std::size_t i = 0; i < IntroCount; ++i) {
        // Padded to two digits, from Intro01 for index 0 to Intro13 for index 12.
        animationNames_[i] = fmt::format("Intro{:02}", i + 1);
        animationEndTimes_[i] = 0.95f;
    }
}

// A running tween and the update subscription both work on this object: the cleared flag stops the
// first at its next resume, and disposing ends the second.
BattleCameraDirector::~BattleCameraDirector() {
    *alive_ = false;
    updateSubscription_.Dispose();
}

void BattleCameraDirector::Initialize() {
    // Names filled in beforehand are kept, but the end times are then not filled either. Whoever
    // supplies names must add an end time for the same ids, since a missing one reads as 0 and the
    // clip would be left at once.
    if (AnimationClipNames.empty()) {
        for (std::size_t i = 0; i < IntroCount; ++i) {
            // Index 0 becomes id 9 with the clip BossIntro_Intro01, index 12 becomes id 21 with
            // BossIntro_Intro13.
            const std::int32_t id = FirstIntroId + static_cast<std::int32_t>(i);
            AnimationClipNames[id] = std::string(ClipPrefix) + animationNames_[i];
            AnimationEndTimes[id] = animationEndTimes_[i];
        }
    }
    BuildMachine();
    Setup();
}

// Each event is accepted from one state only, so a new step needs both its neighbours' transitions
// changed. Nothing leads to IntroSetupState, which Setup names as the start.
void BattleCameraDirector::BuildMachine() {
    machine_ = std::make_unique<Machine>(this);
    machine_->AddTransition<IntroSetupState, CloseUpState>(Event::CloseUp);
    machine_->AddTransition<CloseUpState, ApproachState>(Event::Approach);
    machine_->AddTransition<ApproachState, IntroAnimationState>(Event::IntroAnimation);
    machine_->AddTransition<IntroAnimationState, BannerState>(Event::Banner);
    machine_->AddTransition<BannerState, ZoomOutState>(Event::ZoomOut);
    machine_->AddTransition<ZoomOutState, IntroDoneState>(Event::Done);
}

void BattleCameraDirector::Setup() {
    const auto battle = Battle();
    opponent_ = battle ? battle->GetSecondUnit() : engine::Ref<CharacterBase>();
    camera_ = engine::Ref<engine::Camera>(dynamic_cast<engine::Camera*>(Registered(PrefabRegistry::OverlayCameraName).get()));
    if (!camera_) camera_ = OverlayCameraSpawner::Spawn();
    // Ending the intro deactivates this camera, so a registered one that is used again has to be
    // switched on here.
    if (camera_) camera_->gameObject()->SetActive(true);
    const engine::Ref<engine::Object> volume = Registered(PrefabRegistry::BattleVolumeName);
    // The registered object may be the volume itself or a game object that carries one; both are
    // accepted.
    if (auto* v = dynamic_cast<render::Volume*>(volume.get())) volume_ = engine::Ref<render::Volume>(v);
    else if (auto* object = dynamic_cast<engine::GameObject*>(volume.get())) volume_ = object->GetComponent<render::Volume>();
    if (!volume_) volume_ = PrefabRegistry::SpawnRegisteredVolume();
    // Without colour adjustments the saturation reads 0 throughout, so the zoom-out does not wait.
    if (!Adjustments()) engine::Debug::LogWarning(NoAdjustmentsLog);
    machine_->SetStartState<IntroSetupState>();
    // Updated once by hand so the intro begins within this call and not at the next frame's tick.
    machine_->Update();
    // If the intro has already ended, subscribing now would start updates after Stop had disposed
    // of them.
    if (isStopped_) return;
    updateSubscription_ = rx::EveryUpdate().Subscribe([this](const std::int64_t&) {
        if (!isStopped_ && machine_) machine_->Update();
    });
}

void BattleCameraDirector::SetFieldOfView(float degrees) {
    if (camera_) camera_->set_fieldOfView(degrees);
}

// Looked up afresh on each call; null when the volume, its profile or the component is missing,
// which callers take as nothing to adjust.
render::ColorAdjustments* BattleCameraDirector::Adjustments() const {
    if (!volume_ || !volume_->profile()) return nullptr;
    render::ColorAdjustments* adjustments = nullptr;
    volume_->profile()->TryGet(adjustments);
    return adjustments;
}

void BattleCameraDirector::SetDesaturated(bool on) {
    render::ColorAdjustments* adjustments = Adjustments();
    if (!adjustments) return;
    adjustments->active = on;
    adjustments->saturation.set_value(on ? -100.0f : 0.0f);
    // Not reached without colour adjustments because of the early return, so Finish deactivates
    // the camera itself as well.
    if (!on && camera_) camera_->gameObject()->SetActive(false);
}

float BattleCameraDirector::Saturation() const {
    const render::ColorAdjustments* adjustments = Adjustments();
    return adjustments ? adjustments->saturation.value() : 0.0f;
}

// Without colour adjustments the saturation reads 0, so the zoom-out never waits on it.
bool BattleCameraDirector::IsSaturationCleared() const { return Saturation() == 0.0f; }

// Ends the updates but restores nothing; Finish is the call that also gives back screen and input.
void BattleCameraDirector::Stop() {
    isStopped_ = true;
    updateSubscription_.Dispose();
}

void BattleCameraDirector::Finish() {
    BattleHud::SetPanelHidden(IHudRoot::CurrentHudPanel(), false);
    SetDesaturated(false);
    if (camera_) camera_->gameObject()->SetActive(false);
    if (IHudWindowLoader* loader = Loader()) {
        loader->ResetPlaneDistance();
        BattleHud::CloseCutIn(loader->GetCutInPanel());
    }
    Stop();
    SetInputEnabled(true);
}

task::Task<void> BattleCameraDirector::TweenSaturationAsync(float target, float duration, task::CancellationToken token) {
    // This copy keeps the flag readable after the director is destroyed.
    const std::shared_ptr<bool> alive = alive_;
    const float start = Saturation();
    float elapsed = 0.0f;
    while (duration > elapsed) {
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Linear from the start value: from -100 to 0 over 0.5 seconds, 0.1 seconds in gives t 0.2
        // and a saturation of -80.
        if (render::ColorAdjustments* adjustments = Adjustments()) adjustments->saturation.set_value((target - start) * t + start);
        co_await task::NextFrame(task::PlayerLoopTiming::Update, token);
        // The director may have gone during the wait, so this check must come before any member is
        // touched.
        if (!*alive) co_return;
    }
    // Writes the exact target, because IsSaturationCleared compares with exactly 0 and
    // ZoomOutState waits on it. It also covers a duration of zero or less, where the loop does not
    // run.
    if (render::ColorAdjustments* adjustments = Adjustments()) adjustments->saturation.set_value(target);
}

// Starts the tween without waiting for it; callers follow its progress through the saturation.
void BattleCameraDirector::TweenSaturation(float target, float duration) {
    TweenSaturationAsync(target, duration, {}).Forget();
}

}  // namespace orvane
