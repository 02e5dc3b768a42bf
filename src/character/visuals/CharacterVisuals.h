#pragma once

#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/WeaponData.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// Decides which alternative child objects of a character model are shown: one body form (main
// kind), four object sets keyed by body values, weapon-dependent parts and weapon-dependent part
// groups with one object per weapon variant. Also toggles parts, hands attach points to action
// states and detaches the current body form as a loose physics object that fades away.
class CharacterVisuals : public engine::MonoBehaviour {
public:
    // A body form.
    struct KindObject {
        int32_t Kind = 0;
        engine::Ref<engine::GameObject> Object;
        static void DescribeFields(engine::Fields<KindObject>& f) {
            f("Kind", &KindObject::Kind)("Object", &KindObject::Object);
        }
    };
    // An object of a keyed set.
    struct KeyedObject {
        int32_t Key = 0;
        engine::Ref<engine::GameObject> Object;
        static void DescribeFields(engine::Fields<KeyedObject>& f) {
            f("Key", &KeyedObject::Key)("Object", &KeyedObject::Object);
        }
    };
    // A weapon-dependent object: type 1 goes with weapon type 1, type 2 with 5, type 6 with 4, any
    // other type with every weapon; each only with its own variant.
    struct Part {
        bool Active = false;
        int32_t Type = 0;
        int32_t Variant = 0;
        engine::Ref<engine::GameObject> Object;
        static void DescribeFields(engine::Fields<Part>& f) {
            f("Active", &Part::Active)("Type", &Part::Type)("Variant", &Part::Variant)("Object", &Part::Object);
        }
    };
    // Objects of one weapon type, one per weapon variant.
    struct PartGroup {
        bool Active = false;
        int32_t Type = 0;
        int32_t WeaponKey = 0;
        std::vector<engine::Ref<engine::GameObject>> Objects;
        static void DescribeFields(engine::Fields<PartGroup>& f) {
            f("Active", &PartGroup::Active)("Type", &PartGroup::Type)("WeaponKey", &PartGroup::WeaponKey)(
                "Objects", &PartGroup::Objects);
        }
    };

    static constexpr const char* EmptyBodyRowText = "CharacterVisuals: the body row is empty";
    static constexpr const char* EmptyWeaponRowText = "CharacterVisuals: the weapon row is empty";
    // A detached form fades from 1 to 0 over this many seconds and is then destroyed.
    static constexpr float DetachFadeSeconds = 3.0f;
    // A detached form of this kind with a mesh is kept as a loose physics object.
    static constexpr int32_t KeptKind = 10;
    // The box given to a detached form without a mesh.
    static constexpr engine::Vector3 DetachBoxCenter{0.0f, 1.0f, 0.0f};
    static constexpr engine::Vector3 DetachBoxSize{1.0f, 1.0f, 2.0f};

    // The body forms; fourteen kinds without objects until content sets them.
    std::vector<KindObject> MainKinds = DefaultMainKinds();
    // Shown where the key equals the body's part key of the same field.
    std::vector<KeyedObject> Set9, Set10, Set11, Set12;
    std::vector<Part> Parts;
    std::vector<PartGroup> Groups;
    // The groups matched by the last ApplyGroups.
    std::vector<PartGroup> CurrentGroups;
    // The kind of the body form shown.
    int32_t CurrentKind = 0;
    // The weapon's variant, from 0.
    int32_t VariantIndex = 0;

    // ApplyFromValues with the weapon's type and variant and the body's part keys; std::invalid_argument
    // (nothing changed) for an empty row.
    void ApplyFromRows(bool showMain, const BodyData& body, const WeaponData& weapon);
    void ApplyFromValues(bool showMain, int32_t weaponType, int32_t key10, int32_t key12, int32_t key9, int32_t key11,
                         int32_t mainKind, int32_t weaponVariant);
    // Prunes destroyed entries; shows the form of mainKind when showMain (and makes it current), hides
    // every other, and shows exactly the objects of each keyed set whose key matches.
    void ApplyKinds(bool showMain, int32_t mainKind, int32_t key10, int32_t key12, int32_t key9, int32_t key11);
    // Each part with an object: hidden when it does not go with the weapon type or its variant is not
    // VariantIndex, else as its Active flag says.
    void ApplyParts(int32_t weaponType);
    // Each group of the weapon type becomes current when it has an object at VariantIndex, shown as
    // its Active flag says, its other objects hidden; groups of other types are hidden.
    void ApplyGroups(int32_t weaponType);

    void SetAllPartsActive(bool active);
    // Every part of the type.
    void SetPartsActive(int32_t type, bool active);
    // The first part of the type only.
    void SetPartActive(int32_t type, bool active);
    // The object at VariantIndex of every current group of the type; std::out_of_range past a group's objects.
    void SetVariantPartActive(int32_t type, bool active);
    // The transforms at VariantIndex of the current groups of type 1 or 3, in order; std::out_of_range
    // past a group's objects.
    std::vector<engine::Ref<engine::Transform>> GetAttachTransforms() const;

    // Every current body form leaves the model as a loose rigid body: with a mesh it collides with its
    // convex hull and fades and is destroyed (a kind-10 form stays); without one it gets a box, and its
    // mesh renderers fade, the first finished fade destroying it.
    void DetachCurrentParts();
    // Adds root's mesh renderer and those below it, depth first, to the fade list.
    void CollectMeshRenderers(const engine::Ref<engine::Transform>& root);

    static void DescribeFields(engine::Fields<CharacterVisuals>& f) {
        using C = CharacterVisuals;
        f("MainKinds", &C::MainKinds)("Set9", &C::Set9)("Set10", &C::Set10)("Set11", &C::Set11)("Set12", &C::Set12)(
            "Parts", &C::Parts)("Groups", &C::Groups);
    }

private:
    static std::vector<KindObject> DefaultMainKinds();
    const engine::Ref<engine::GameObject>& VariantObject(const PartGroup& group) const;

    std::vector<engine::Ref<engine::MeshRenderer>> fadeList_;
};

}  // namespace orvane
