#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <unordered_map>

namespace orvane {

// A scene's named things, looked up by a text name. Destroyed objects stay registered: a lookup may
// return a reference that reads as destroyed.
template <class TCharacter, class TObject>
class NamedObjectRegistry {
public:
    // Registers the object under the name, replacing an earlier one.
    void RegisterObject(const std::string& name, engine::Ref<TObject> object) { objects_[name] = std::move(object); }

    // The object registered under the name, or none.
    engine::Ref<TObject> TryGetObject(const std::string& name) const {
        auto it = objects_.find(name);
        return it == objects_.end() ? engine::Ref<TObject>() : it->second;
    }

private:
    std::unordered_map<std::string, engine::Ref<TObject>> objects_;
};

}  // namespace orvane
