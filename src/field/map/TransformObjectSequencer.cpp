/*
 * Carries master data rows into the scene as timed switches between an object's two children.
 * ApplyForTrigger obtains the picked state rows, and PlayForRow starts one PlayAsync for each,
 * which finds the named scene object, shows one child, runs its animator and finally shows the
 * other child. Scene objects can vanish while a sequence waits, so references are tested again
 * after each wait.
 */
#include "field/map/TransformObjectSequencer.h"

#include "foundation/scene/ICameraService.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/SceneBootstrap.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/TransformObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "task/Waits.h"

#include <string>

namespace orvane {

namespace {

// A child's game object, or none when the object has no child at the index.
engine::Ref<engine::GameObject> ChildAt(const engine::Ref<engine::GameObject>& object, int32_t index) {
    // An empty object is accepted and gives none, which lets PlayAsync chain two lookups without a
    // test in between.
    if (!object || index < 0) return {};
    const auto transform = object->transform();
    if (index >= transform->childCount()) return {};
    return transform->GetChild(index)->gameObject();
}

}  // namespace

void TransformObjectSequencer::ApplyForTrigger(int32_t triggerId) {
    engine::Debug::LogFormat("TransformObjectSequencer: applying the transform objects of trigger {}", triggerId);
    const auto host = MasterDataHost::Instance();
    if (!host) return;
    const auto objects = host->GetAll<TransformObject>();
    const auto states = host->GetAll<TransformObjectData>();
    // Both tables are needed: the objects and the state rows they are matched with.
    if (!objects || !states) return;
    // A required flag holds when the flag store's yes/no query answers true.
    const TransformObjectData::FlagTest hasFlag = [](std::string_view name) { return GameState::Flags.IsSet(name); };
    for (const auto& change :
         TransformObject::Changes(*objects, *states, triggerId, GameState::PhaseCount, GameState::DayPhase, hasFlag)) {
        const auto& best = change.State;
        engine::Debug::LogFormat("TransformObjectSequencer: row {} of object {} picked, state {}", best->Id(),
                                 best->TransformObjectId(), static_cast<int32_t>(best->State()));
        PlayForRow(best);
        // Set right after the sequence is started, without waiting for its transition to end.
        if (best->HasCameraValues()) {
            SetCameraValue(0, best->CameraValue0());
            SetCameraValue(1, best->CameraValue1());
        }
    }
}

void TransformObjectSequencer::PlayForRow(const TransformObjectData& row) {
    engine::Debug::LogFormat("TransformObjectSequencer: playing object {} in state {}", row->TransformObjectId(),
                             static_cast<int32_t>(row->State()));
    // Nothing awaits the task and its token cannot be cancelled, so the sequences of several rows
    // can overlap and each runs to its own end.
    PlayAsync(row->TransformObjectId(), row.FromFirstChild(), task::CancellationToken::None()).Forget();
}

task::Task<void> TransformObjectSequencer::PlayAsync(int32_t transformObjectId, bool showFirst,
                                                     task::CancellationToken cancellation) {
    const auto host = MasterDataHost::Instance();
    const TransformObject row = host ? host->Get<TransformObject>(transformObjectId) : TransformObject();
    // One test covers both a missing host and a missing row, since the lookup above yields an
    // empty row without a host.
    if (!row.HasBuffer()) {
        engine::Debug::LogErrorFormat("TransformObjectSequencer: no transform object {}", transformObjectId);
        co_return;
    }
    const std::string name(TransformObject::Text(row->ObjectName()));
    engine::Ref<engine::GameObject> object;
    const auto bootstrap = GlobalGameState::SceneBootstrap();
    // A destroyed object counts as missing.
    if (!bootstrap || !bootstrap->TryGetNamedObject(name, object) || !object) {
        engine::Debug::LogErrorFormat("TransformObjectSequencer: no scene object named '{}'", name);
        co_return;
    }
    // The two calls use opposite values, so only one of the two appearances is active during the
    // transition.
    SetChildActive(object, 0, showFirst);
    SetChildActive(object, 1, !showFirst);

    // Gives the newly activated child a frame before its animator is restarted.
    co_await task::NextFrame();
    // The scene may have gone meanwhile.
    if (!object) co_return;

    // The animator is expected two levels down: on the first child of the shown appearance, not on
    // the appearance itself. If either level is missing, target is empty and the restart and the
    // delay are both skipped.
    const auto shown = ChildAt(object, showFirst ? 0 : 1);
    const auto target = ChildAt(shown, 0);
    if (target) RestartAnimator(target);

    // A cancellation requested by now skips only the delay and release; the final swap below still
    // takes place.
    if (!cancellation.IsCancellationRequested())
        co_await ReleaseParameterAsync(target, kReleaseDelayMilliseconds, cancellation);
    if (!object) co_return;

    // Reverses the opening state: with showFirst true the first child was shown for the
    // transition, and the second stays visible afterwards.
    SetChildActive(object, 0, !showFirst);
    SetChildActive(object, 1, showFirst);
}

void TransformObjectSequencer::SetChildActive(const engine::Ref<engine::GameObject>& object, int32_t childIndex,
                                              bool active) {
    if (const auto child = ChildAt(object, childIndex)) child->SetActive(active);
}

bool TransformObjectSequencer::RestartAnimator(const engine::Ref<engine::GameObject>& object) {
    if (!object) return false;
    const auto animator = object->GetComponent<engine::Animator>();
    if (!animator) return false;
    // Cleared first and set last, so that the animator sees a new change to true even if an
    // earlier run left the parameter set.
    animator->SetBool(kAnimatorParameter, false);
    animator->Play(0, -1, engine::Animator::kUnset);
    // Evaluates the cleared parameter before it is set again.
    animator->Update(0.0f);
    animator->SetBool(kAnimatorParameter, true);
    return true;
}

// Takes the reference by value, so the coroutine holds its own copy across the delay and does not
// depend on the caller's variable.
task::Task<void> TransformObjectSequencer::ReleaseParameterAsync(engine::Ref<engine::GameObject> object,
                                                                 int32_t delayMilliseconds,
                                                                 task::CancellationToken cancellation) {
    if (!object || !object->GetComponent<engine::Animator>()) co_return;
    co_await task::Delay(delayMilliseconds, task::DelayType::DeltaTime, task::PlayerLoopTiming::Update, cancellation);
    if (!object) co_return;
    // Looked up again because the animator may have been removed during the delay.
    if (const auto animator = object->GetComponent<engine::Animator>()) animator->SetBool(kAnimatorParameter, false);
}

void TransformObjectSequencer::SetCameraValue(int32_t pointIndex, float x) {
    if (const auto camera = GlobalGameState::CameraService()) camera->SetPathPointX(pointIndex, x);
}

}  // namespace orvane
