#pragma once

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "tsl/ordered_map.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvane {

class CharacterSpawner;
class ComponentNamingSpawner;
class TablePrefabSpawner;

// A scene's named things: characters in one set, other engine objects in another, each found by
// the name it was registered under. Registration keeps order; nothing is ever removed but by the
// clears, and destroyed objects stay registered (a lookup may return a reference that reads as
// destroyed). Also owns the scene's three prefab spawners (the field's types: code that makes a
// registry or uses a spawner includes the spawner's header). Main thread only.
template <class TCharacter, class TObject>
class NamedObjectRegistry {
public:
    static constexpr const char* DuplicateObjectParameter = "name";
    static constexpr const char* DuplicateCharacterLog = "NamedObjectRegistry: a character is registered as '{0}' already (next number {1})";

    tsl::ordered_map<std::string, engine::Ref<TObject>> ObjectsByName;
    std::vector<engine::Ref<TObject>> ObjectList;
    // The engine name of each entry of ObjectList when it was registered.
    std::vector<std::string> ObjectNames;
    tsl::ordered_map<std::string, engine::Ref<TCharacter>> CharactersByName;
    std::vector<engine::Ref<TCharacter>> CharacterList;
    std::vector<std::string> CharacterNames;
    std::int32_t NextObjectNumber = 0;
    std::int32_t NextCharacterNumber = 0;
    std::shared_ptr<CharacterSpawner> SpawnerA = std::make_shared<CharacterSpawner>();
    std::shared_ptr<ComponentNamingSpawner> SpawnerB = std::make_shared<ComponentNamingSpawner>();
    std::shared_ptr<TablePrefabSpawner> SpawnerC = std::make_shared<TablePrefabSpawner>();

    // Registers the object under the name; an empty name takes the next free number. The name used
    // is returned. A name taken already throws std::out_of_range and nothing changes.
    std::string RegisterObject(const engine::Ref<TObject>& object, const std::string& name) {
        const std::string engineName = object->name();
        std::string key = name;
        if (key.empty()) {
            while (ObjectsByName.contains(std::to_string(NextObjectNumber))) ++NextObjectNumber;
            key = std::to_string(NextObjectNumber++);
        } else if (ObjectsByName.contains(key)) {
            throw std::out_of_range(DuplicateObjectParameter);
        }
        ObjectsByName.emplace(key, object);
        ObjectList.push_back(object);
        ObjectNames.push_back(engineName);
        return key;
    }

    // Registers the character under the name; an empty name takes the next free number. A name
    // taken already is logged as an error and nothing is registered.
    void RegisterCharacter(const engine::Ref<TCharacter>& character, const std::string& name) {
        const std::string engineName = character->name();
        if (name.empty()) {
            while (CharactersByName.contains(std::to_string(NextCharacterNumber))) ++NextCharacterNumber;
            CharactersByName.emplace(std::to_string(NextCharacterNumber), character);
            CharacterList.push_back(character);
            CharacterNames.push_back(engineName);
            ++NextCharacterNumber;
            return;
        }
        if (CharactersByName.contains(name)) {
            engine::Debug::LogErrorFormat(DuplicateCharacterLog, name, NextCharacterNumber);
            return;
        }
        CharactersByName.emplace(name, character);
        CharacterList.push_back(character);
        CharacterNames.push_back(engineName);
    }

    // By registration name, or none. No liveness test.
    engine::Ref<TObject> TryGetObject(const std::string& name) const {
        auto it = ObjectsByName.find(name);
        return it == ObjectsByName.end() ? engine::Ref<TObject>() : it->second;
    }
    engine::Ref<TCharacter> TryGetCharacter(const std::string& name) const {
        auto it = CharactersByName.find(name);
        return it == CharactersByName.end() ? engine::Ref<TCharacter>() : it->second;
    }

    // The name of the first character entry equal to the character (engine equality), empty when
    // none; true when that name is not empty.
    bool TryGetCharacterName(const engine::Ref<TCharacter>& character, std::string& name) const {
        name.clear();
        for (const auto& [key, value] : CharactersByName)
            if (value == character) {
                name = key;
                break;
            }
        return !name.empty();
    }

    // Appends every live object whose engine name at registration equals the name.
    void FindAllByName(const std::string& name, std::vector<engine::Ref<TObject>>* result) const {
        if (!result) return;
        for (size_t i = 0; i < ObjectList.size(); ++i)
            if (ObjectList[i] && ObjectNames[i] == name) result->push_back(ObjectList[i]);
    }

    // The first character (object) of the list, in order, for which the predicate holds, or none.
    engine::Ref<TCharacter> WhereCharacters(const std::function<bool(const engine::Ref<TCharacter>&)>& predicate) const {
        for (const auto& c : CharacterList)
            if (predicate(c)) return c;
        return {};
    }
    engine::Ref<TObject> WhereObjects(const std::function<bool(const engine::Ref<TObject>&)>& predicate) const {
        for (const auto& o : ObjectList)
            if (predicate(o)) return o;
        return {};
    }

    // Each character entry's game object's own active state; false when it or its object is missing.
    std::unordered_map<std::string, bool> GetActiveStates() const {
        std::unordered_map<std::string, bool> states;
        for (const auto& [key, value] : CharactersByName) {
            engine::GameObject* object = GameObjectOf(value);
            states[key] = object && object->activeSelf();
        }
        return states;
    }

    void SetCharacterActive(const std::string& name, bool active) {
        auto it = CharactersByName.find(name);
        if (it != CharactersByName.end()) SetActive(it->second, active);
    }
    void SetObjectActive(const std::string& name, bool active) {
        auto it = ObjectsByName.find(name);
        if (it != ObjectsByName.end()) SetActive(it->second, active);
    }
    // Values that are missing, or neither game objects nor components, are passed over.
    void SetAllCharactersActive(bool active) {
        for (const auto& [key, value] : CharactersByName) SetActive(value, active);
    }

    void ClearCharacters() {
        CharactersByName.clear();
        CharacterList.clear();
        CharacterNames.clear();
        NextCharacterNumber = 0;
    }
    void ClearObjects() {
        ObjectsByName.clear();
        ObjectList.clear();
        ObjectNames.clear();
        NextObjectNumber = 0;
    }
    void Clear() {
        ClearCharacters();
        ClearObjects();
    }

    // Binds the three spawners to the current scene's prefab registry and scene registry, in order:
    // the field sets the hook when the library loads; unset, nothing is bound.
    using BindSpawnersFn = void(NamedObjectRegistry& registry);
    inline static constinit BindSpawnersFn* BindSpawnersHook = nullptr;
    void ResetSpawners() {
        if (BindSpawnersHook) BindSpawnersHook(*this);
    }

    // The live list, not a copy.
    const std::vector<engine::Ref<TCharacter>>& Characters() const { return CharacterList; }

private:
    template <class T>
    static engine::GameObject* GameObjectOf(const engine::Ref<T>& value) {
        engine::Object* object = value.get();
        if (auto* go = dynamic_cast<engine::GameObject*>(object)) return go;
        if (auto* component = dynamic_cast<engine::Component*>(object)) return component->gameObject().get();
        return nullptr;
    }
    template <class T>
    static void SetActive(const engine::Ref<T>& value, bool active) {
        if (engine::GameObject* object = GameObjectOf(value)) object->SetActive(active);
    }
};

}  // namespace orvane
