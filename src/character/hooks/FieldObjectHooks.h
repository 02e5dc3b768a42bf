#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane {

class AttackSpec;
class BreakableMapObject;
class EventScriptHolder;
class ViewTarget;

// The field objects the character code finds on game objects and uses: the script holder the player
// talks to, the view target it looks at and the breakable object a throw carries. The field sets the
// hooks when it loads; while unset none is found, and a use of one does nothing.
class FieldObjectHooks {
public:
    struct Hooks {
        engine::Ref<EventScriptHolder> (*ScriptHolderOn)(const engine::GameObject& object) = nullptr;
        engine::Ref<engine::Transform> (*HolderTransform)(const EventScriptHolder& holder) = nullptr;
        void (*PlayHolder)(EventScriptHolder& holder, int32_t number, std::string_view name, bool faceRight) = nullptr;
        void (*ClearHolderScripts)(EventScriptHolder& holder) = nullptr;
        engine::Ref<ViewTarget> (*ViewTargetOn)(const engine::GameObject& object) = nullptr;
        void (*UseViewTarget)(ViewTarget& target) = nullptr;
        engine::Ref<BreakableMapObject> (*BreakableOn)(const engine::GameObject& object) = nullptr;
        engine::GameObject* (*BreakableObject)(const BreakableMapObject& breakable) = nullptr;
        void (*ApplyHit)(BreakableMapObject& breakable, const std::shared_ptr<AttackSpec>& attack) = nullptr;
    };
    // Returns the hooks set before.
    static Hooks SetHooks(const Hooks& hooks) {
        const Hooks previous = hooks_;
        hooks_ = hooks;
        return previous;
    }

    // The component on the object, or none.
    static engine::Ref<EventScriptHolder> ScriptHolderOn(const engine::GameObject& object) {
        return hooks_.ScriptHolderOn ? hooks_.ScriptHolderOn(object) : engine::Ref<EventScriptHolder>();
    }
    static engine::Ref<ViewTarget> ViewTargetOn(const engine::GameObject& object) {
        return hooks_.ViewTargetOn ? hooks_.ViewTargetOn(object) : engine::Ref<ViewTarget>();
    }
    static engine::Ref<BreakableMapObject> BreakableOn(const engine::GameObject& object) {
        return hooks_.BreakableOn ? hooks_.BreakableOn(object) : engine::Ref<BreakableMapObject>();
    }

    // The holder's own transform; none while unset.
    static engine::Ref<engine::Transform> HolderTransform(const EventScriptHolder& holder) {
        return hooks_.HolderTransform ? hooks_.HolderTransform(holder) : engine::Ref<engine::Transform>();
    }
    // EventScriptHolder::Play.
    static void PlayHolder(EventScriptHolder& holder, int32_t number, std::string_view name, bool faceRight) {
        if (hooks_.PlayHolder) hooks_.PlayHolder(holder, number, name, faceRight);
    }
    // EventScriptHolder::ClearScripts.
    static void ClearHolderScripts(EventScriptHolder& holder) {
        if (hooks_.ClearHolderScripts) hooks_.ClearHolderScripts(holder);
    }
    // ViewTarget::Use.
    static void UseViewTarget(ViewTarget& target) {
        if (hooks_.UseViewTarget) hooks_.UseViewTarget(target);
    }
    // The breakable's game object (its gameObjectPtr); null while unset.
    static engine::GameObject* BreakableObject(const BreakableMapObject& breakable) {
        return hooks_.BreakableObject ? hooks_.BreakableObject(breakable) : nullptr;
    }
    // BreakableMapObject::ApplyHit.
    static void ApplyHit(BreakableMapObject& breakable, const std::shared_ptr<AttackSpec>& attack) {
        if (hooks_.ApplyHit) hooks_.ApplyHit(breakable, attack);
    }

private:
    static Hooks hooks_;
};

// Out of the class: the hooks' default initialisers must be complete first.
inline constinit FieldObjectHooks::Hooks FieldObjectHooks::hooks_{};

}  // namespace orvane
