#pragma once

#include "foundation/core/services/ISingletonObjectSource.h"
#include "foundation/core/services/SingletonLog.h"
#include "foundation/core/services/SingletonSettingsAttribute.h"

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <stdexcept>

namespace orvane {

// Base of the component services: T derives from Singleton<T>. The first Instance() creates a
// game object named after T carrying T, kept across scene loads; a scene copy that wakes first
// registers itself instead, and a later copy destroys its own object. OnInitialize runs once for
// the registered instance; OnRelease runs when it is released and when a copy is destroyed. With a
// resource path in its settings, the object comes from the ISingletonObjectSource asset there.
template <typename T>
class Singleton : public engine::MonoBehaviour {
public:
    // The registered instance, created on first use (empty when the settings refuse creation).
    static engine::Ref<T> Instance() {
        if (instance_.raw() != nullptr) return instance_;
        instance_ = TryCreate();
        return instance_;
    }

    // A registered instance exists and its object is alive; never creates.
    static bool HasInstance() { return instance_.alive(); }

    static engine::Ref<T> TryCreate() {
        if (auto settings = GetSettings(); settings && settings->ManualCreation) {
            engine::Debug::LogError(SingletonLog::Message<T>(SingletonLog::CreationRefused));
            return {};
        }
        return CreateIfMissing();
    }

    static std::optional<SingletonSettingsAttribute> GetSettings() {
        if constexpr (requires { T::SingletonSettings; }) {
            return SingletonSettingsAttribute(T::SingletonSettings);
        } else {
            return std::nullopt;
        }
    }

    // Creates and registers the service object unless one is alive or a creation is under way.
    static engine::Ref<T> CreateIfMissing() {
        if (instance_.alive() || isCreating_) return instance_;
        CreationScope scope;
        const auto settings = GetSettings();
        engine::Ref<T> component;
        engine::Ref<engine::GameObject> object;
        if (settings && !settings->ResourcePath.empty()) {
            object = CreateFromSource(settings->ResourcePath);
            if (!object) return {};
            component = object->template GetComponent<T>();
            if (!component) {
                // Nothing to register: the built object is dropped again.
                engine::Debug::LogError(SingletonLog::Message<T>(SingletonLog::SourceWithoutComponent));
                engine::Object::DestroyImmediate(object.get());
                return {};
            }
        } else {
            object = engine::GameObject::Create(SingletonLog::TypeName<T>());
            component = object->AddComponent<T>();  // its Awake sees the creation flag
        }
        if (engine::Application::isPlaying()) engine::Object::DontDestroyOnLoad(object.get());
        instance_ = component;
        engine::Debug::Log(SingletonLog::Message<T>(SingletonLog::ComponentCreated));
        static_cast<Singleton&>(*instance_).OnInitialize();
        return instance_;
    }

    // Registers a clone of the prefab as the instance; std::logic_error when the clone has no T.
    static engine::Ref<T> CreateFromPrefab(const engine::Ref<engine::GameObject>& prefab) {
        if (instance_.alive() || isCreating_) return instance_;
        CreationScope scope;
        engine::Ref<engine::GameObject> clone = engine::Object::Instantiate(prefab);
        engine::Ref<T> component = clone ? clone->template GetComponent<T>() : engine::Ref<T>();
        if (!component) throw std::logic_error(SingletonLog::Message<T>(": the prefab carries no such component."));
        instance_ = component;
        engine::Object::DontDestroyOnLoad(clone.get());
        static_cast<Singleton&>(*instance_).OnInitialize();
        return instance_;
    }

    // Releases the registered instance (and destroys its object when asked). False when the
    // release hook throws; the instance then stays registered.
    static bool DestroyInstance(bool destroyObject = true) {
        if (!instance_.alive()) return true;
        engine::Debug::Log(SingletonLog::Message<T>(SingletonLog::ComponentDestroyed));
        engine::Ref<T> released = instance_;
        try {
            static_cast<Singleton&>(*released).Release();
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
            return false;
        }
        instance_.reset();
        if (destroyObject) {
            engine::Ref<engine::GameObject> object = released->gameObject();
            if (engine::Application::isPlaying()) {
                engine::Object::Destroy(object.get());
            } else {
                engine::Object::DestroyImmediate(object.get());
            }
        }
        return true;
    }

    static bool IsCreating() { return isCreating_; }

    bool IsQuitting() const { return isQuitting_; }
    void SetIsQuitting(bool value) { isQuitting_ = value; }

protected:
    Singleton() = default;

    virtual void OnInitialize() = 0;
    virtual void OnRelease() = 0;

    void Awake() final {
        // The quit report reaches every woken service this way, also one that never updates.
        engine::Application::quitting().Add([this] { isQuitting_ = true; }, this);
        if (!instance_.alive()) {
            if (isCreating_) return;
            CreationScope scope;
            instance_ = engine::Ref<T>(static_cast<T*>(this));
            engine::Object::DontDestroyOnLoad(gameObjectPtr());
            OnInitialize();
        } else if (instance_.get() != static_cast<T*>(this)) {
            engine::Object::Destroy(gameObjectPtr());
        }
    }

    void OnDestroy() final {
        engine::Application::quitting().RemoveOwner(this);
        if (instance_.raw() == static_cast<T*>(this) && instance_.alive()) {
            DestroyInstance(false);
        } else {
            Release();
        }
    }

    void OnApplicationQuit() final { isQuitting_ = true; }

private:
    // The object built by the object source at a resources path; none (logged) without one.
    static engine::Ref<engine::GameObject> CreateFromSource(std::string_view path) {
        engine::Ref<engine::Object> asset = engine::Resources::Load(path);
        auto* source = dynamic_cast<ISingletonObjectSource*>(asset.get());
        if (!source) {
            engine::Debug::LogError(SingletonLog::Message<T>(SingletonLog::NoObjectSource) + std::string(path));
            return {};
        }
        return source->CreateObject();
    }

    // Sets the creation flag for its scope; a failed creation clears it again.
    struct CreationScope {
        CreationScope() { isCreating_ = true; }
        ~CreationScope() { isCreating_ = false; }
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;
    };

    // Runs the release hook at most once per component.
    void Release() {
        if (released_) return;
        OnRelease();
        released_ = true;
    }

    static inline engine::Ref<T> instance_;
    static inline bool isCreating_ = false;
    bool isQuitting_ = false;
    bool released_ = false;
};

}  // namespace orvane
