#pragma once

#include <memory>

namespace orvane {

// The object as a T when it is one (derived types included), otherwise null; never throws.
class CastExtensions {
public:
    template <typename T, typename U>
    static T* As(U* object) {
        return dynamic_cast<T*>(object);
    }

    template <typename T, typename U>
    static std::shared_ptr<T> As(const std::shared_ptr<U>& object) {
        return std::dynamic_pointer_cast<T>(object);
    }
};

}  // namespace orvane
