#pragma once

#include "engine/core/TypeRegistry.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace orvane {

// The log texts shared by both singleton bases: prefix, type name, one suffix per event.
class SingletonLog {
public:
    static constexpr std::string_view Prefix = "[Singleton] ";
    static constexpr std::string_view CreationRefused = " is marked for manual creation and is not created automatically.";
    static constexpr std::string_view ComponentCreated = " created.";
    static constexpr std::string_view ServiceCreated = " service created.";
    static constexpr std::string_view ComponentDestroyed = " destroyed.";
    static constexpr std::string_view ServiceReleased = " service released.";
    static constexpr std::string_view NoObjectSource = " cannot be built: no object source at the resource path ";
    static constexpr std::string_view SourceWithoutComponent = " cannot be built: the object source's object does not carry it.";

    // The short name of a type: its registered name, else its C++ name without namespaces.
    template <typename T>
    static std::string TypeName() {
        if (const engine::TypeInfo* info = engine::TypeRegistry::Find(typeid(T))) return info->name;
        std::string name = engine::TypeRegistry::Demangle(typeid(T).name());
        if (name.find('<') == std::string::npos) {
            if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
        }
        return name;
    }

    template <typename T>
    static std::string Message(std::string_view suffix) {
        std::string text(Prefix);
        text += TypeName<T>();
        text += suffix;
        return text;
    }
};

}  // namespace orvane
