/*
 * Hands FieldObjectHooks a table of lambdas during static initialisation, so that callers can find
 * and drive script holders, view targets and breakable objects through the hooks alone. The three
 * lookups return what GetComponent finds on the given object, and the other entries forward to a
 * single member call on the component they receive.
 */
#include "character/hooks/FieldObjectHooks.h"
#include "field/objects/BreakableMapObject.h"
#include "field/objects/EventScriptHolder.h"
#include "field/objects/ViewTarget.h"

namespace orvane {
namespace {

// Nothing reads this value: initialising it is what runs the lambda and so installs the hooks, and
// the attribute stops the compiler from warning about it.
[[maybe_unused]] const bool fieldObjectHooksRegistered = [] {
    FieldObjectHooks::SetHooks({
        .ScriptHolderOn = [](const engine::GameObject& object) { return object.GetComponent<EventScriptHolder>(); },
        .HolderTransform = [](const EventScriptHolder& holder) { return holder.transform(); },
        .PlayHolder = [](EventScriptHolder& holder, int32_t number, std::string_view name,
                         bool faceRight) { holder.Play(number, name, faceRight); },
        .ClearHolderScripts = [](EventScriptHolder& holder) { holder.ClearScripts(); },
        .ViewTargetOn = [](const engine::GameObject& object) { return object.GetComponent<ViewTarget>(); },
        .UseViewTarget = [](ViewTarget& target) { target.Use(); },
        .BreakableOn = [](const engine::GameObject& object) { return object.GetComponent<BreakableMapObject>(); },
        .BreakableObject = [](const BreakableMapObject& breakable) { return breakable.gameObjectPtr(); },
        .ApplyHit = [](BreakableMapObject& breakable, const std::shared_ptr<AttackSpec>& attack) {
            breakable.ApplyHit(attack);
        },
    });
    return true;
}();

}  // namespace
}  // namespace orvane
