/*
 * Loads the material table, waits for it and makes all copies up front, so that TakeNext only
 * returns a ready copy and advances a counter. copies_ and counters_ use the material's name as
 * their key, and OnRelease destroys the copies and empties both maps.
 */
#include "presentation/effects/MaterialCache.h"

#include "addressables/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void MaterialCache::OnInitialize() {
    tableHandle_ = addressables::Addressables::LoadAssetAsync<MaterialTable>(std::string(TableAddress));
    // Blocks until the load ends, so the copies exist once OnInitialize returns. Without a table
    // nothing is built, and TakeNext then warns and gives none.
    const engine::Ref<MaterialTable> table = tableHandle_.WaitForCompletion();
    if (!table) {
        engine::Debug::LogError(std::string("MaterialCache: no material table at ") + std::string(TableAddress));
        return;
    }
    BuildCopies(*table);
}

void MaterialCache::BuildCopies(const MaterialTable& table) {
    for (const auto& [name, source] : table.Materials) {
        // A skipped name gets no entry at all, so CopiesOf returns null for it, not an empty list.
        if (!source) {
            engine::Debug::LogWarning("MaterialCache: the material table names no material for " + name);
            continue;
        }
        Copies copies;
        copies.reserve(CopyCount);
        for (int32_t i = 0; i < CopyCount; ++i) {
            engine::Ref<engine::Material> copy = engine::Object::New<engine::Material>(*source);
            copy->set_name(source->name() + std::string(CopySeparator) + std::to_string(i));
            copies.push_back(copy);
        }
        copies_.insert_or_assign(name, std::move(copies));
        counters_[name] = 0;
    }
}

engine::Ref<engine::Material> MaterialCache::TakeNext() {
    const std::string name(HandOutMaterial);
    const auto list = copies_.find(name);
    if (list == copies_.end()) {
        engine::Debug::LogWarning("MaterialCache: the material table has no " + name);
        return {};
    }
    int32_t& counter = counters_[name];
    // The counter is the index of the next copy: with 32 copies it hands out 0 to 31 and stops at
    // 32.
    if (counter >= static_cast<int32_t>(list->second.size())) {
        engine::Debug::LogWarning("MaterialCache: every copy of " + name + " is taken until the next reset");
        return {};
    }
    return list->second[counter++];
}

// Only the index goes back. The copies are not remade, so one handed out again still carries the
// settings of its last user.
void MaterialCache::ResetCounter() { counters_[std::string(HandOutMaterial)] = 0; }

const MaterialCache::Copies* MaterialCache::CopiesOf(const std::string& name) const {
    const auto it = copies_.find(name);
    return it == copies_.end() ? nullptr : &it->second;
}

void MaterialCache::OnRelease() {
    for (const auto& [name, copies] : copies_)
        for (const auto& copy : copies) {
            if (!copy) continue;
            // Destroy is for play mode; outside it the copies have to go through DestroyImmediate.
            if (engine::Application::isPlaying()) engine::Object::Destroy(copy.get());
            else engine::Object::DestroyImmediate(copy.get());
        }
    copies_.clear();
    counters_.clear();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MaterialCache, MaterialCache)
ENGINE_REGISTER_TYPE_NAMED(orvane::MaterialTable, MaterialTable)
