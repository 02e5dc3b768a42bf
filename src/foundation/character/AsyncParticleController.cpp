/*
 * Runs a dropped pickup from its hop out to its grant. DropAsync sets Landed when the hop ends;
 * from then on Update looks for the driven body, and the first one in range becomes Target and
 * starts the collection. Collect lifts the pickup, makes it follow Target, shrinks it, grants its
 * content and destroys it. Target and collecting_ together keep a second collection from starting,
 * and both are cleared when the body disappears on the way, which reopens the search.
 */
#include "foundation/character/AsyncParticleController.h"

#include "foundation/hooks/EventPlayback.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/PickupHooks.h"
#include "foundation/character/PlayerControllerAccess.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "save/AchievementService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "sound/SoundEvent.h"
#include "task/Waits.h"
#include "tween/ShortcutsTransform.h"
#include "tween/TweenTask.h"

#include <algorithm>
#include <cmath>

namespace orvane {

task::Task<void> AsyncParticleController::DropAsync(engine::Ref<AsyncParticleController> pickup) {
    // Keeps CheckProximity from collecting the pickup while it is still in the air.
    pickup->Landed = false;
    const float r = engine::Random::Range(-1.0f, 1.0f);
    // The content id picks the direction: ids below RightHopMinId hop towards negative x, the
    // others towards positive x, and r shifts the landing point by up to one unit either way.
    const float side = pickup->ContentId < RightHopMinId ? -SideHop : SideHop;
    engine::Ref<engine::Transform> t = pickup->transform();
    const engine::Vector3 p = t->position();
    tween::TweenPtr jump = tween::DOJump(t.get(), engine::Vector3(p.x + side + r, p.y, p.z), 1.0f, 1, 0.5f);
    co_await tween::ToTask(jump);
    // The tween dies with the pickup; a destroyed pickup simply never lands.
    if (pickup) pickup->Landed = true;
}

task::Task<void> AsyncParticleController::CollectAsync() {
    // A call during a running collection gets a finished task, so awaiting it does not wait for
    // that collection to end.
    if (collecting_) return task::CompletedTask();
    collecting_ = true;
    return Collect(engine::Ref<AsyncParticleController>(this));
}

// Target must be set before this runs, because its scale is read at once. The pickup can be
// destroyed during any wait, so self is tested after each one before it is used again.
task::Task<void> AsyncParticleController::Collect(engine::Ref<AsyncParticleController> self) {
    engine::Ref<engine::Transform> t = self->transform();
    // The hop grows with the body: at scale 1 the pickup rises 2.5 units, then drops 0.75 and
    // hovers 1.75 above its start.
    const float lift = 2.5f * self->Target->localScale().x;
    tween::TweenPtr hopUp = tween::DOMove(t.get(), t->position() + engine::Vector3::up() * lift, 0.1f);
    co_await tween::ToTask(hopUp);
    if (!self) co_return;
    tween::TweenPtr drop = tween::DOMove(t.get(), t->position() - engine::Vector3(0.0f, 0.75f, 0.0f), 0.1f);
    co_await tween::ToTask(drop);
    if (!self) co_return;
    // The wait also ends when the pickup or its target is gone, since it could otherwise never
    // finish; the checks below tell the cases apart.
    auto arrived = [self] { return !self || !self->Target || self->ApproachStep(); };
    co_await task::WaitUntil(arrived);
    if (!self) co_return;
    if (!self->Target) {
        // The body went away on the way: wait again, for the next body in range.
        self->Target.reset();
        // Must be cleared together with Target, or CollectAsync would return early for the next
        // body.
        self->collecting_ = false;
        co_return;
    }
    tween::TweenPtr shrink = tween::DOScale(t.get(), engine::Vector3::zero(), 0.1f);
    co_await tween::ToTask(shrink);
    if (!self) co_return;
    // Granted before the destroy, because Grant still reads the pickup's transform for the
    // position and the sound.
    self->Grant();
    engine::Object::Destroy(self->gameObjectPtr());
}

// Money goes to its hook with the position and returns early, so it neither plays the pickup sound
// here nor enters the collection list. Unset hooks are skipped.
void AsyncParticleController::Grant() {
    if (IsMoney) {
        if (PickupHooks::GrantMoney) PickupHooks::GrantMoney(ContentId, transform()->position());
        return;
    }
    if (engine::Ref<sound::SoundEvent> sound = PickupHooks::PickupSound ? PickupHooks::PickupSound() : nullptr)
        sound->Play(transform().get());
    if (PickupHooks::GrantItem) PickupHooks::GrantItem(ContentId);
    const ItemData row = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<ItemData>(ContentId) : ItemData();
    if (!row.Collects(GameState::PurchasedIds)) return;
    GameState::PurchasedIds.push_back(row->CollectionId());
    // The size is read after the push: with 4 ids held before, the new one reports 5.
    AchievementService::Instance()->ReportValue(static_cast<int32_t>(GameState::PurchasedIds.size()));
}

// Update calls Hide or Show on each frame, so the particle system is stopped or started only when
// its playing state has to change.
void AsyncParticleController::Hide() {
    for (const auto& r : Renderers)
        if (r) r->set_enabled(false);
    if (Particles && Particles->isPlaying()) Particles->Stop();
}

void AsyncParticleController::Show() {
    for (const auto& r : Renderers)
        if (r) r->set_enabled(true);
    if (Particles && !Particles->isPlaying()) Particles->Play();
}

// Completes at once; there is nothing to wait for after showing the pickup.
task::Task<void> AsyncParticleController::RunAsync() {
    Show();
    return task::CompletedTask();
}

// Polled until it answers true. Each poll starts a fresh 0.1 s move towards the target's current
// place, which lets the pickup follow a moving body; the goal lies one unit above and one unit
// back along the world axes.
bool AsyncParticleController::ApproachStep() {
    const engine::Vector3 goal = Target->position() + engine::Vector3::up() + engine::Vector3::back();
    engine::Ref<engine::Transform> t = transform();
    tween::DOMove(t.get(), goal, 0.1f);
    return engine::Vector3::Distance(t->position(), goal) <= ArrivalDistance;
}

// The list is taken once, inactive children included; a renderer added later is not hidden or
// shown with the rest.
void AsyncParticleController::Awake() { Renderers = gameObject()->GetComponentsInChildren<engine::Renderer>(true); }

void AsyncParticleController::Update() {
    EventPlayback::Player();
    if (EventPlayback::IsPlaying()) {
        // While an event plays, the pickup is hidden and no new collection starts, but one already
        // running goes on, since its task does not depend on Update.
        Hide();
        return;
    }
    Show();
    CheckProximity();
}

void AsyncParticleController::CheckProximity() {
    // A set Target means that a collection is under way.
    if (Target || !Landed) return;
    if (!Player) {
        // The lookup is repeated on each update until a player is found, then the reference is
        // kept.
        Player = PlayerControllerAccess::InScene();
        if (!Player) return;
    }
    const engine::Ref<CharacterBase> driven = PlayerControllerAccess::DrivenCharacter(*Player);
    engine::Ref<engine::GameObject> body = driven ? driven->gameObject() : engine::Ref<engine::GameObject>();
    if (!body) return;

    const engine::Vector3 here = transform()->position();
    const engine::Vector3 bodyPosition = body->transform()->position();
    engine::Vector3 d = bodyPosition - here;
    // Height is dropped for the angle only; the distance test below still counts it.
    d.y = 0.0f;
    const float a = engine::Vector3::Angle(d, engine::Vector3::forward());
    // Here o is 0 when the body is straight to the side (90 degrees) and 0.5 when it is straight
    // ahead or behind (0 or 180 degrees).
    const float o = std::fabs(a / 180.0f - 0.5f);
    // Blends the two radii by direction: 90 degrees gives PickupRadii.x, 0 or 180 gives
    // PickupRadii.y, and 45 gives o = 0.25 and so half of each, with the base added every time.
    const float radius = (1.0f - 2.0f * o) * PickupRadii.x + 2.0f * o * PickupRadii.y + PickupRadiusBase;
    if (engine::Vector3::Distance(here, bodyPosition) > radius) return;
    // Set before the collection starts, because Collect reads the target's scale first.
    Target = body->transform();
    CollectAsync().Forget();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AsyncParticleController, AsyncParticleController)
