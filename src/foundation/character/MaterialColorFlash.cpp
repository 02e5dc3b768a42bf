/*
 * Moves and fades a glowing orb in two independent ways. Begin stores a target position, and
 * Update then steps towards it each frame, raising the alphas until the orb arrives and is
 * destroyed. FlashAsync instead starts a coroutine that plays two groups of tweens one after the
 * other and then destroys the object. Both change the renderers' materials, the main one through
 * its named colour property and the others through their main colour.
 */
#include "foundation/character/MaterialColorFlash.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/core/objects/TransformUtil.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Material.h"
#include "task/DestroyToken.h"
#include "task/Task.h"
#include "task/WhenAll.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/ShortcutsTransform.h"
#include "tween/TweenTask.h"

namespace orvane {

namespace {

engine::Material& MaterialOf(const engine::Ref<engine::Renderer>& renderer) {
    engine::Material* material = renderer->material();
    if (!material) throw engine::NullReferenceException("MaterialColorFlash: a renderer has no material");
    return *material;
}

// Reads the colour, replaces the alpha and writes it back, so red, green and blue stay as they
// were.
void SetMainAlpha(const engine::Ref<engine::Renderer>& renderer, float alpha) {
    engine::Material& m = MaterialOf(renderer);
    engine::Color c = m.GetColor(MaterialColorFlash::ColorProperty);
    c.a = alpha;
    m.SetColor(MaterialColorFlash::ColorProperty, c);
}

void SetOtherAlpha(const engine::Ref<engine::Renderer>& renderer, float alpha) {
    engine::Material& m = MaterialOf(renderer);
    engine::Color c = m.color();
    c.a = alpha;
    m.set_color(c);
}

// Rounds each axis before comparing, so this is a coarse match: 2.6 and 3.4 both round to 3 and
// count as equal, while 3.4 and 3.6 do not.
bool SameWholePoint(const engine::Vector3& a, const engine::Vector3& b) {
    using engine::Mathf;
    return Mathf::RoundToInt(a.x) == Mathf::RoundToInt(b.x) && Mathf::RoundToInt(a.y) == Mathf::RoundToInt(b.y) &&
           Mathf::RoundToInt(a.z) == Mathf::RoundToInt(b.z);
}

// Both references are taken by value so that they live in the coroutine's frame across the awaits.
task::Task<void> Release(engine::Ref<MaterialColorFlash> flash, engine::Ref<engine::Transform> origin) {
    task::CancellationToken token = task::GetCancellationTokenOnDestroy(flash.get());
    // Taken before any await, because the last step needs the object even when the flash component
    // is already gone.
    engine::Ref<engine::GameObject> object = flash->gameObject();
    try {
        engine::Ref<engine::Transform> t = flash->transform();
        t->set_localScale(engine::Vector3::zero());
        std::vector<engine::Ref<engine::Transform>> scaled;
        // The limit of two matches the two entries of otherScales below; further renderers only
        // fade.
        for (std::size_t i = 0; i < flash->OtherRenderers.size() && i < 2; ++i) {
            scaled.push_back(flash->OtherRenderers[i]->transform());
            scaled.back()->set_localScale(engine::Vector3::zero());
        }
        const engine::Vector3 start = origin->position();
        const engine::Vector3 forward = origin->forward();
        // With the origin at (0, 0, 0) facing (0, 0, 1), the rise ends at (0, 1, 1) and the flight
        // at (0, 5, 5).
        const engine::Vector3 farPoint = start + (forward + engine::Vector3::up()) * 5.0f;
        engine::Material& main = MaterialOf(flash->MainRenderer);
        const engine::Color saved = main.GetColor(MaterialColorFlash::ColorProperty);

        // Destroying the flash kills the tweens and cancels their awaits, which ends in the catch
        // below.
        const auto cancel = tween::TweenCancelBehaviour::KillAndCancelAwait;
        std::vector<task::Task<void>> rise;
        rise.push_back(tween::ToTask(tween::DOMove(t.get(), start + forward + engine::Vector3::up(), 1.0f), cancel, token));
        rise.push_back(tween::ToTask(tween::DOScale(t.get(), 0.3f, 1.0f), cancel, token));
        const float otherScales[2] = {0.8f, 1.0f};
        for (std::size_t i = 0; i < scaled.size(); ++i)
            rise.push_back(tween::ToTask(tween::DOScale(scaled[i].get(), otherScales[i], 1.0f), cancel, token));
        co_await task::WhenAll(std::move(rise));

        if (!token.IsCancellationRequested()) {
            // These fades are not awaited; they last two seconds, as long as the flight that is
            // awaited below.
            for (const auto& r : flash->OtherRenderers) tween::DOFade(&MaterialOf(r), 0.0f, 2.0f);
            // Only the alpha goes to zero, so the main renderer keeps its tint while it vanishes
            // in the first of the two seconds.
            engine::Color faded = saved;
            faded.a = 0.0f;
            std::vector<task::Task<void>> leave;
            leave.push_back(tween::ToTask(tween::DOColor(&main, faded, MaterialColorFlash::ColorProperty, 1.0f), cancel, token));
            leave.push_back(tween::ToTask(tween::DOMove(t.get(), farPoint, 2.0f), cancel, token));
            co_await task::WhenAll(std::move(leave));
        }
    } catch (const task::OperationCanceledException&) {
    }
    // Reached after a normal end and after a cancellation; the test skips an object that is
    // already destroyed.
    if (object) engine::Object::Destroy(object.get());
}

}  // namespace

engine::Vector3 MaterialColorFlash::Begin(engine::Ref<engine::Transform> target) {
    SetMainAlpha(MainRenderer, 0.0f);
    for (const auto& r : OtherRenderers) SetOtherAlpha(r, 0.0f);
    Target = std::move(target);
    // Recorded once: a target that moves later is not followed.
    TargetPosition = Target->position();
    Active = true;
    return TargetPosition;
}

void MaterialColorFlash::FlashAsync(engine::Ref<MaterialColorFlash> flash, engine::Ref<engine::Transform> origin) {
    // No caller awaits the release, so the task is let go here.
    Release(std::move(flash), std::move(origin)).Forget();
}

void MaterialColorFlash::Update() {
    // Only Begin sets the flag, so an orb used just for the release is not moved from here.
    if (!Active) return;
    engine::Ref<engine::Transform> t = transform();
    if (SameWholePoint(t->position(), TargetPosition)) {
        // The command goes to the character on the target's parent, not on the target itself.
        Target->parent()->GetComponent<CharacterBase>()->ReceiveCommand(0);
        engine::Object::Destroy(gameObjectPtr());
    }
    for (const auto& r : OtherRenderers) {
        engine::Material& m = MaterialOf(r);
        // Adds to the alpha read back from the material, whereas the main renderer's alpha is
        // counted in MainAlpha. With the default steps the main one reaches 1 after 100 updates
        // and the others after 200.
        SetOtherAlpha(r, m.color().a + OtherFadeStep);
    }
    MainAlpha += MainFadeStep;
    SetMainAlpha(MainRenderer, MainAlpha);
    // MaxStep is a distance per update, not per second: at 60 updates a second the orb covers 3
    // units. MoveTowards does not overshoot the target.
    TransformUtil::SetPosition(t, engine::Vector3::MoveTowards(t->position(), TargetPosition, MaxStep));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MaterialColorFlash, MaterialColorFlash)
