#pragma once

#include "foundation/core/services/SingletonLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace orvane {

// A scene component of which one instance serves everyone (T derives from ComponentSingleton<T>).
// Instance() is the registered one, else one found in the scene, else a new object named after T
// carrying it. On waking, the first instance registers itself; a later one destroys its own object.
template <class T>
class ComponentSingleton : public engine::MonoBehaviour {
public:
    static engine::Ref<T> Instance() {
        if (instance_) return instance_;
        instance_ = engine::Object::FindObjectOfType<T>();
        if (!instance_) instance_ = engine::GameObject::Create(SingletonLog::TypeName<T>())->template AddComponent<T>();
        return instance_;
    }

    // True when this instance is (now) the registered one; a later instance destroys its own object.
    bool Register() {
        if (!instance_) instance_ = engine::Ref<T>(static_cast<T*>(this));
        if (instance_.get() == static_cast<T*>(this)) return true;
        engine::Object::Destroy(gameObjectPtr());
        return false;
    }

protected:
    ComponentSingleton() = default;

    void Awake() override { Register(); }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace orvane
