#pragma once

#include "foundation/core/services/ServiceSingletonRegistry.h"
#include "foundation/core/services/ServiceSingletonSettingsAttribute.h"
#include "foundation/core/services/SingletonLog.h"

#include "engine/core/Debug.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace orvane {

// Base of the plain services: T derives from ServiceSingleton<T> and is default-constructible
// (a private constructor needs `friend class ServiceSingleton<T>;`). OnInitialize runs right
// after construction, before the object becomes the instance; asking for the instance from
// inside it is a std::logic_error.
template <typename T>
class ServiceSingleton {
public:
    virtual ~ServiceSingleton() = default;
    ServiceSingleton(const ServiceSingleton&) = delete;
    ServiceSingleton& operator=(const ServiceSingleton&) = delete;

    static std::shared_ptr<T> Instance() {
        if (!instance_) instance_ = TryCreate();
        return instance_;
    }

    static bool HasInstance() { return instance_ != nullptr; }

    static std::optional<ServiceSingletonSettingsAttribute> GetSettings() {
        if constexpr (requires { T::ServiceSingletonSettings; }) {
            return ServiceSingletonSettingsAttribute(T::ServiceSingletonSettings);
        } else {
            return std::nullopt;
        }
    }

    static std::shared_ptr<T> TryCreate() {
        if (auto settings = GetSettings(); settings && settings->ManualCreation()) {
            engine::Debug::LogError(SingletonLog::Message<T>(SingletonLog::CreationRefused));
            return nullptr;
        }
        return CreateInstance();
    }

    // Creates the instance when there is none (without the settings check); logs on every call.
    static std::shared_ptr<T> CreateInstance() {
        if (!instance_) {
            if (initializing_) {
                throw std::logic_error(SingletonLog::Message<T>(": the instance was asked for while it is initialised."));
            }
            initializing_ = true;
            try {
                std::shared_ptr<T> created(new T());
                static_cast<ServiceSingleton&>(*created).OnInitialize();
                instance_ = std::move(created);
                ServiceSingletonRegistry::Track(&ServiceSingleton::Release);
            } catch (...) {
                initializing_ = false;
                throw;
            }
            initializing_ = false;
        }
        engine::Debug::Log(SingletonLog::Message<T>(SingletonLog::ServiceCreated));
        return instance_;
    }

    // Runs the release hook and forgets the instance; true in every case.
    static bool Release() {
        engine::Debug::Log(SingletonLog::Message<T>(SingletonLog::ServiceReleased));
        if (instance_) {
            std::shared_ptr<T> released = instance_;
            static_cast<ServiceSingleton&>(*released).OnRelease();
            instance_.reset();
        }
        return true;
    }

protected:
    ServiceSingleton() = default;

    virtual void OnInitialize() = 0;
    virtual void OnRelease() = 0;

private:
    static inline std::shared_ptr<T> instance_;
    static inline bool initializing_ = false;
};

}  // namespace orvane
