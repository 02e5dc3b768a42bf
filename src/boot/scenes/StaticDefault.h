#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace orvane {

// The name key of a class: the decimal text of its type's hash code, made once on first use.
// Loading views and screen transitions report it as their name, and switch requests name them by it.
template <typename T>
class StaticDefault {
public:
    static const std::string& Value() {
        static const std::string value = std::to_string(std::type_index(typeid(T)).hash_code());
        return value;
    }
};

}  // namespace orvane
