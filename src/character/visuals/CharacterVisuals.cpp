/*
 * Applies body and weapon values to a character model by switching child objects on and off. The
 * row values are unpacked first, then the variant index is stored, and kinds, parts and groups are
 * applied in turn. That pass leaves behind the current kind, the variant index and the current
 * groups, which the later toggles, attach points and detaching work from, so it has to run before
 * them. Detaching takes the form out of the list for good and hands it to physics and a fade.
 */
#include "character/visuals/CharacterVisuals.h"

#include "character/presentation/effects/RendererFade.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "task/Task.h"

#include <stdexcept>
#include <string>

namespace orvane {

namespace {

// Shows exactly the objects of a keyed set whose key matches, after dropping destroyed entries.
void ApplyKeyedSet(std::vector<CharacterVisuals::KeyedObject>& set, int32_t key) {
    // The entries leave the list for good, and the loop below can then use each object without a
    // check.
    std::erase_if(set, [](const CharacterVisuals::KeyedObject& entry) { return !entry.Object; });
    for (const auto& entry : set) entry.Object->SetActive(entry.Key == key);
}

// Weapon types that parts of type 1, 2 and 6 need; other types go with any weapon.
bool GoesWithWeapon(int32_t partType, int32_t weaponType) {
    // For example, weapon type 5 accepts parts of type 2, refuses types 1 and 6, and still accepts
    // a type 3 part.
    switch (partType) {
    case 1: return weaponType == 1;
    case 2: return weaponType == 5;
    case 6: return weaponType == 4;
    default: return true;
    }
}

// Fades the renderer out; the object goes once the fade has finished (a faulted fade keeps it).
task::Task<void> FadeThenDestroy(engine::Ref<engine::Renderer> renderer, engine::Ref<engine::GameObject> object) {
    // Both references are held by value in the coroutine, so they outlast the loop that started
    // it. An exception from the fade leaves here and skips the destruction.
    co_await RendererFade::FadeRendererAsync(std::move(renderer), 1.0f, 0.0f, CharacterVisuals::DetachFadeSeconds, {});
    // Several fades may share one object; the check skips it if another has already destroyed it.
    if (object) engine::Object::Destroy(object.get());
}

}  // namespace

std::vector<CharacterVisuals::KindObject> CharacterVisuals::DefaultMainKinds() {
    std::vector<KindObject> kinds;
    // Entries are matched by Kind, not by position. Any still without an object are removed by the
    // first ApplyKinds.
    for (const int32_t kind : {1, 3, 8, 4, 9, 5, 6, 2, 7, 10, 11, 12, 13, 14}) kinds.push_back(KindObject{kind, {}});
    return kinds;
}

void CharacterVisuals::ApplyFromRows(bool showMain, const BodyData& body, const WeaponData& weapon) {
    if (!body) throw std::invalid_argument(EmptyBodyRowText);
    if (!weapon) throw std::invalid_argument(EmptyWeaponRowText);
    // The part keys are not passed in numeric order: 3, 5, 2 and 4 feed sets 10, 12, 9 and 11, and
    // key 1 is the main kind. All are plain integers, so the compiler would not catch a swap.
    ApplyFromValues(showMain, weapon->Kind(), body->PartKey3(), body->PartKey5(), body->PartKey2(), body->PartKey4(),
                    body->PartKey1(), weapon->KindVariant());
}

void CharacterVisuals::ApplyFromValues(bool showMain, int32_t weaponType, int32_t key10, int32_t key12, int32_t key9,
                                       int32_t key11, int32_t mainKind, int32_t weaponVariant) {
    // Variants count from 1 and the index from 0, so variant 2 gives index 1. It must be set
    // before the parts and groups are applied, as both compare against it.
    VariantIndex = weaponVariant - 1;
    ApplyKinds(showMain, mainKind, key10, key12, key9, key11);
    ApplyParts(weaponType);
    ApplyGroups(weaponType);
}

void CharacterVisuals::ApplyKinds(bool showMain, int32_t mainKind, int32_t key10, int32_t key12, int32_t key9,
                                  int32_t key11) {
    std::erase_if(MainKinds, [](const KindObject& entry) { return !entry.Object; });
    for (const KindObject& entry : MainKinds) {
        const bool shown = showMain && entry.Kind == mainKind;
        // When no form is shown, CurrentKind keeps its earlier value, so DetachCurrentParts can
        // still pick a form that is hidden.
        if (shown) CurrentKind = mainKind;
        entry.Object->SetActive(shown);
    }
    ApplyKeyedSet(Set9, key9);
    ApplyKeyedSet(Set10, key10);
    ApplyKeyedSet(Set11, key11);
    ApplyKeyedSet(Set12, key12);
}

void CharacterVisuals::ApplyParts(int32_t weaponType) {
    for (const Part& part : Parts) {
        if (!part.Object) continue;
        // Part.Variant is compared with the index, so it counts from 0: a part with Variant 1
        // belongs to weapon variant 2.
        const bool fits = GoesWithWeapon(part.Type, weaponType) && part.Variant == VariantIndex;
        part.Object->SetActive(fits && part.Active);
    }
}

void CharacterVisuals::ApplyGroups(int32_t weaponType) {
    // The current groups are those of this application alone: a group is never listed twice.
    CurrentGroups.clear();
    for (const PartGroup& group : Groups) {
        const bool matches = group.WeaponKey == weaponType;
        for (size_t i = 0; i < group.Objects.size(); ++i) {
            // With index 1 and three objects, a matching group hides the first and third and lets
            // its Active flag decide the second. A negative index matches no slot.
            const bool atVariant = matches && static_cast<int64_t>(i) == VariantIndex;
            // Stores a copy, so later edits to Groups do not show here until the next application.
            // The group becomes current even if its Active flag is off.
            if (atVariant) CurrentGroups.push_back(group);
            if (const auto& object = group.Objects[i]) object->SetActive(atVariant && group.Active);
        }
    }
}

void CharacterVisuals::SetAllPartsActive(bool active) {
    for (const Part& part : Parts)
        if (part.Object) part.Object->SetActive(active);
}

void CharacterVisuals::SetPartsActive(int32_t type, bool active) {
    for (const Part& part : Parts)
        if (part.Type == type && part.Object) part.Object->SetActive(active);
}

void CharacterVisuals::SetPartActive(int32_t type, bool active) {
    for (const Part& part : Parts) {
        if (part.Type != type) continue;
        if (part.Object) part.Object->SetActive(active);
        // Stops at the first part of the type even when that part has no object.
        return;
    }
}

const engine::Ref<engine::GameObject>& CharacterVisuals::VariantObject(const PartGroup& group) const {
    // VariantIndex is a public field and may have changed since the groups were matched, so the
    // range is checked at each use.
    if (VariantIndex < 0 || static_cast<size_t>(VariantIndex) >= group.Objects.size())
        throw std::out_of_range("CharacterVisuals: variant index " + std::to_string(VariantIndex) +
                                " is outside the " + std::to_string(group.Objects.size()) + " objects of a group of type " +
                                std::to_string(group.Type));
    return group.Objects[static_cast<size_t>(VariantIndex)];
}

void CharacterVisuals::SetVariantPartActive(int32_t type, bool active) {
    for (const PartGroup& group : CurrentGroups) {
        if (group.Type != type) continue;
        if (const auto& object = VariantObject(group)) object->SetActive(active);
    }
}

std::vector<engine::Ref<engine::Transform>> CharacterVisuals::GetAttachTransforms() const {
    std::vector<engine::Ref<engine::Transform>> transforms;
    for (const PartGroup& group : CurrentGroups)
        if (group.Type == 1 || group.Type == 3) transforms.push_back(VariantObject(group)->transform());
    return transforms;
}

void CharacterVisuals::DetachCurrentParts() {
    for (auto entry = MainKinds.begin(); entry != MainKinds.end();) {
        if (entry->Kind != CurrentKind || !entry->Object) {
            ++entry;
            continue;
        }
        // Object and kind are copied out first because erasing invalidates the entry; erase
        // returns the next one to visit, so this path does not advance the iterator.
        const engine::Ref<engine::GameObject> object = entry->Object;
        const int32_t kind = entry->Kind;
        entry = MainKinds.erase(entry);
        object->transform()->SetParent(nullptr);
        object->AddComponent<engine::Rigidbody>();
        // Looks for a mesh on the form's own object only; a form whose meshes sit on children
        // takes the box path below.
        if (const auto filter = object->GetComponent<engine::MeshFilter>()) {
            auto collider = object->GetComponent<engine::MeshCollider>();
            if (!collider) collider = object->AddComponent<engine::MeshCollider>();
            collider->set_sharedMesh(engine::Ref<engine::Mesh>(filter->sharedMesh()));
            collider->set_convex(true);
            if (kind != KeptKind) FadeThenDestroy(object->GetComponent<engine::MeshRenderer>(), object).Forget();
            continue;
        }
        auto box = object->GetComponent<engine::BoxCollider>();
        if (!box) box = object->AddComponent<engine::BoxCollider>();
        box->set_center(DetachBoxCenter);
        box->set_size(DetachBoxSize);
        // The list is a member shared with the recursive collector, which only appends. Without
        // clearing, renderers of a form detached earlier would be faded again.
        fadeList_.clear();
        CollectMeshRenderers(object->transform());
        // One fade starts per renderer, so a form with no mesh renderer starts none and is not
        // destroyed here.
        for (const auto& renderer : fadeList_) FadeThenDestroy(renderer, object).Forget();
    }
}

void CharacterVisuals::CollectMeshRenderers(const engine::Ref<engine::Transform>& root) {
    if (const auto renderer = root->GetComponent<engine::MeshRenderer>()) fadeList_.push_back(renderer);
    for (int i = 0; i < root->childCount(); ++i) CollectMeshRenderers(root->GetChild(i));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterVisuals, CharacterVisuals)
