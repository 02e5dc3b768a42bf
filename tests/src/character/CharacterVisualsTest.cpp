/*
 * Exercises how a character model shows and hides its pieces for a body and a weapon, and how the
 * current body form is detached from it. The tests fill the lists of the visuals by hand, apply
 * values or table rows, and compare the names of the active children. An application also records
 * the current kind, the variant index and the matching groups, which detaching and the attach
 * point queries use afterwards, so those calls need an application first. The detach tests then
 * step the player to follow the fade and the physics. A last test covers the bounds of the
 * animation state name table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/animation/AnimationStateNames.h"
#include "character/animation/CharacterAnimation.h"
#include "character/visuals/CharacterVisuals.h"
#include "character/presentation/effects/RendererFade.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/WeaponData.h"
#include "src/masterdata/tables10/Fixture.h"

namespace {

using namespace engine;
using orvane::CharacterVisuals;

// A model root carrying the visuals, with named children made on request.
struct Model {
    // Declared before the visuals, because members are initialised in declaration order and the
    // component is added to this root.
    Ref<GameObject> root = GameObject::Create("Model");
    Ref<CharacterVisuals> visuals = root->AddComponent<CharacterVisuals>();

    Ref<GameObject> Child(const std::string& name) const {
        auto child = GameObject::Create(name);
        child->transform()->SetParent(root->transform().get(), false);
        return child;
    }
    CharacterVisuals::Part& AddPart(const std::string& name, int32_t type, int32_t variant, bool active = true) {
        // The returned reference points into the vector, so adding another part can invalidate it.
        return visuals->Parts.emplace_back(CharacterVisuals::Part{active, type, variant, Child(name)});
    }
    CharacterVisuals::PartGroup& AddGroup(const std::string& name, int32_t type, int32_t weaponKey, int count,
                                          bool active = true) {
        CharacterVisuals::PartGroup group{active, type, weaponKey, {}};
        // The position in the list is what the variant index selects, so the number at the end of
        // a name is the index that shows the object: "blade1" appears at index 1.
        for (int i = 0; i < count; ++i) group.Objects.push_back(Child(name + std::to_string(i)));
        return visuals->Groups.emplace_back(std::move(group));
    }
    // The names of the root's active children.
    std::set<std::string> Shown() const {
        std::set<std::string> names;
        // Only direct children are looked at, so a form that has been detached from the root drops
        // out of the result as well.
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            const auto child = root->transform()->GetChild(i)->gameObject();
            if (child->activeSelf()) names.insert(child->name());
        }
        return names;
    }
};

// A cube of side 1 around the origin.
Ref<Mesh> Cube() {
    auto mesh = Object::New<Mesh>();
    std::vector<Vector3> v;
    // The three low bits of i choose the sign on x, y and z: i = 5 is binary 101 and gives (0.5,
    // -0.5, 0.5).
    for (int i = 0; i < 8; ++i) v.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    mesh->set_vertices(v);
    // Two triangles for each of the six faces, sharing the eight corners. The hull test counts on
    // exactly eight vertices.
    mesh->set_triangles({0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4,
                         1, 5, 7, 1, 7, 3});
    return mesh;
}

Ref<MeshRenderer> AddRenderer(const Ref<GameObject>& object) {
    // One material is created on the first call and shared by the renderers. The colour id has to
    // be ensured before it is used as the key, and the white colour gives the fade an opaque
    // start.
    static const Ref<Material> material = [] {
        auto m = Object::New<Material>();
        orvane::RendererFade::EnsureColorId();
        m->SetColor(orvane::RendererFade::ColorPropertyId(), Color(1, 1, 1, 1));
        return m;
    }();
    auto renderer = object->AddComponent<MeshRenderer>();
    renderer->set_sharedMaterial(material.get());
    return renderer;
}

// Reads the renderer's property block and not the material: the material is shared, so a fade has
// to keep its value per renderer.
float Alpha(const Renderer& renderer) {
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, 0);
    return block.GetColor(orvane::RendererFade::ColorPropertyId()).a;
}

// Asks whether a colour was ever written to the block, which tells a renderer without a fade from
// one whose fade has a certain alpha.
bool Faded(const Renderer& renderer) {
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, 0);
    return block.HasColor(orvane::RendererFade::ColorPropertyId());
}

// Groups are matched by their weapon key and then show the object at the variant index. Parts need
// the matching variant and a type that fits the weapon: weapon type 1 shows part type 1, 5 shows
// type 2 and 4 shows type 6, while part type 3 appears with any weapon in the table.
TEST(CharacterVisuals, PartsAndGroupsFollowTheWeaponTypeAndVariant) {
    Model m;
    m.AddPart("type1", 1, 0);
    m.AddPart("type1-off", 1, 0, false);
    m.AddPart("type2", 2, 0);
    m.AddPart("type6", 6, 0);
    m.AddPart("type3-v0", 3, 0);
    m.AddPart("type3-v1", 3, 1);
    m.AddGroup("blade", 1, 1, 2);
    m.AddGroup("bow", 3, 5, 2);
    // Its key matches weapon type 1, but the group is not active, so its objects stay hidden in
    // every case.
    m.AddGroup("sheath", 4, 1, 2, false);
    const struct {
        int32_t weaponType, weaponVariant;
        std::set<std::string> shown;
    } cases[] = {
        {1, 1, {"type1", "type3-v0", "blade0"}},
        {1, 2, {"type3-v1", "blade1"}},
        {5, 1, {"type2", "type3-v0", "bow0"}},
        {4, 1, {"type6", "type3-v0"}},
        {4, 2, {"type3-v1"}},
        {2, 1, {"type3-v0"}},
        {1, 3, {}},  // no part and no group object at variant index 2
    };
    // The model is not reset between cases, so each application also has to hide what the previous
    // one showed.
    for (const auto& c : cases) {
        SCOPED_TRACE("weapon type " + std::to_string(c.weaponType) + ", variant " + std::to_string(c.weaponVariant));
        m.visuals->ApplyFromValues(false, c.weaponType, 0, 0, 0, 0, 0, c.weaponVariant);
        // The weapon's variant counts from 1 and the index from 0.
        EXPECT_EQ(m.visuals->VariantIndex, c.weaponVariant - 1);
        EXPECT_EQ(m.Shown(), c.shown);
    }
}

TEST(CharacterVisuals, BodyFormsAndKeyedSetsShowTheirMatchesAndDropDestroyedEntries) {
    Model m;
    // A new component already lists its 14 kinds, with no objects assigned to them yet.
    ASSERT_EQ(m.visuals->MainKinds.size(), 14u);
    EXPECT_EQ(m.visuals->MainKinds[2].Kind, 8);
    EXPECT_FALSE(m.visuals->MainKinds[2].Object);
    // Two entries share kind 3, so a match must not end the search after the first one.
    m.visuals->MainKinds = {{1, m.Child("form1")}, {3, m.Child("form3")}, {3, m.Child("form3b")}, {4, m.Child("gone")}};
    m.visuals->Set9 = {{1, m.Child("hair1")}, {2, m.Child("hair2")}};
    m.visuals->Set10 = {{7, m.Child("eyes7")}, {7, m.Child("eyes7b")}};
    m.visuals->Set11 = {{1, m.Child("cape1")}};
    m.visuals->Set12 = {{2, m.Child("mark2")}};
    // The entry outlives its object. The next application has to drop it from the list, which
    // takes the count from 4 to 3.
    Object::DestroyImmediate(m.visuals->MainKinds[3].Object.get());

    // key10, key12, key9, key11 in the order of the operation's arguments
    m.visuals->ApplyKinds(true, 3, 7, 2, 2, 5);
    // Both entries with key 7 show, and the last key, 5, matches nothing in Set11, so its cape is
    // hidden.
    EXPECT_EQ(m.Shown(), (std::set<std::string>{"form3", "form3b", "hair2", "eyes7", "eyes7b", "mark2"}));
    EXPECT_EQ(m.visuals->CurrentKind, 3);
    EXPECT_EQ(m.visuals->MainKinds.size(), 3u);

    m.visuals->ApplyKinds(false, 1, 7, 2, 1, 1);  // no form shown; the current kind stays
    // The false flag affects the body forms alone. The keyed sets still follow their keys, so key
    // 1 now picks hair1 and cape1.
    EXPECT_EQ(m.Shown(), (std::set<std::string>{"hair1", "eyes7", "eyes7b", "cape1", "mark2"}));
    EXPECT_EQ(m.visuals->CurrentKind, 3);
}

TEST(CharacterVisuals, ApplyFromRowsReadsTheBodyKeysAndWeaponValuesAndRefusesAnEmptyRow) {
    orvane::masterdata::BodyDataT body;
    // Every key has its own value, so a key sent to the wrong set would leave that set's object
    // hidden. PartKey1 selects the body form, and PartKey2 to PartKey5 select from Set9 to Set12
    // in that order.
    body.Id = 11, body.PartKey1 = 3, body.PartKey2 = 21, body.PartKey3 = 31, body.PartKey4 = 41, body.PartKey5 = 51;
    orvane::masterdata::WeaponDataT weapon;
    // Kind 5 shows part type 2, and KindVariant 2 becomes index 1, which together select "bow-v1".
    weapon.Id = 5, weapon.Kind = 5, weapon.KindVariant = 2;
    const auto bodyRow = t10::Rows<orvane::BodyData>({body}).at(0);
    const auto weaponRow = t10::Rows<orvane::WeaponData>({weapon}).at(0);

    Model m;
    m.visuals->MainKinds = {{3, m.Child("form3")}, {1, m.Child("form1")}};
    m.visuals->Set9 = {{21, m.Child("set9")}};
    m.visuals->Set10 = {{31, m.Child("set10")}};
    m.visuals->Set11 = {{41, m.Child("set11")}};
    m.visuals->Set12 = {{51, m.Child("set12")}};
    m.AddPart("bow-v1", 2, 1);
    m.visuals->ApplyFromRows(true, bodyRow, weaponRow);
    const std::set<std::string> shown{"form3", "set9", "set10", "set11", "set12", "bow-v1"};
    EXPECT_EQ(m.Shown(), shown);

    // The new child is active and nothing has been applied to it yet. With the false flag an
    // application would hide it, so its presence in the final check proves that the refused calls
    // changed nothing.
    m.visuals->MainKinds.push_back({1, m.Child("extra")});
    const auto before = m.visuals->MainKinds.size();
    // A plain try block is used because the message is compared too. ADD_FAILURE records the
    // missing exception without throwing, so the catch below does not swallow it.
    try {
        m.visuals->ApplyFromRows(false, orvane::BodyData(), weaponRow);
        ADD_FAILURE() << "an empty body row is refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), CharacterVisuals::EmptyBodyRowText);
    }
    try {
        m.visuals->ApplyFromRows(false, bodyRow, orvane::WeaponData());
        ADD_FAILURE() << "an empty weapon row is refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), CharacterVisuals::EmptyWeaponRowText);
    }
    EXPECT_EQ(m.Shown(), (std::set<std::string>{"form3", "set9", "set10", "set11", "set12", "bow-v1", "extra"}));
    EXPECT_EQ(m.visuals->MainKinds.size(), before);
    EXPECT_EQ(m.visuals->VariantIndex, 1);
}

TEST(CharacterVisuals, SetPartActiveTogglesTheFirstPartOfTheTypeAndSetPartsActiveEveryOne) {
    Model m;
    m.AddPart("a1", 0, 0);
    m.AddPart("b", 4, 0);
    m.AddPart("a2", 0, 0);
    m.visuals->Parts.push_back({true, 5, 0, {}});  // no object: left alone
    m.AddPart("c", 5, 0);

    m.visuals->SetPartActive(0, false);
    EXPECT_EQ(m.Shown(), (std::set<std::string>{"b", "a2", "c"}));
    // The search ends at the first entry of the type even when that entry has no object, so "c",
    // the second part of type 5, stays visible.
    m.visuals->SetPartActive(5, false);  // the first part of type 5 has no object
    EXPECT_EQ(m.Shown(), (std::set<std::string>{"b", "a2", "c"}));
    m.visuals->SetPartsActive(0, false);
    EXPECT_EQ(m.Shown(), (std::set<std::string>{"b", "c"}));
    m.visuals->SetPartsActive(0, true);
    EXPECT_EQ(m.Shown(), (std::set<std::string>{"a1", "b", "a2", "c"}));
    // The entry without an object is still in the list here, so the loop over all parts has to
    // pass over it.
    m.visuals->SetAllPartsActive(false);
    EXPECT_TRUE(m.Shown().empty());
}

TEST(CharacterVisuals, AttachPointsAndVariantPartsComeFromTheGroupsOfTheLastApplicationOnly) {
    Model m;
    m.AddGroup("hand", 1, 1, 2);
    m.AddGroup("back", 3, 1, 2);
    m.AddGroup("belt", 2, 1, 2);
    m.AddGroup("quiver", 3, 5, 1);
    // Gives an empty reference for an unknown name, so a misspelt name makes the comparison fail
    // and does not crash.
    const auto transformOf = [&](const std::string& name) {
        for (const auto& group : m.visuals->Groups)
            for (const auto& object : group.Objects)
                if (object->name() == name) return object->transform();
        return Ref<Transform>();
    };

    m.visuals->ApplyFromValues(false, 1, 0, 0, 0, 0, 0, 2);
    m.visuals->ApplyFromValues(false, 1, 0, 0, 0, 0, 0, 2);  // applied twice: still listed once
    // Hand, back and belt all carry weapon key 1. The list is rebuilt on each application;
    // appending to it would give 6 after the second one.
    EXPECT_EQ(m.visuals->CurrentGroups.size(), 3u);
    // Groups of type 1 and 3 supply attach points. The belt has type 2 and is current as well, but
    // it is left out.
    EXPECT_EQ(m.visuals->GetAttachTransforms(),
              (std::vector<Ref<Transform>>{transformOf("hand1"), transformOf("back1")}));

    m.visuals->SetVariantPartActive(2, false);
    EXPECT_EQ(m.Shown(), (std::set<std::string>{"hand1", "back1"}));
    m.visuals->SetVariantPartActive(2, true);
    EXPECT_EQ(m.Shown(), (std::set<std::string>{"hand1", "back1", "belt1"}));

    m.visuals->ApplyFromValues(false, 5, 0, 0, 0, 0, 0, 1);  // another weapon: its group alone
    EXPECT_EQ(m.visuals->GetAttachTransforms(), (std::vector<Ref<Transform>>{transformOf("quiver0")}));
    // The hand group of type 1 is still in Groups but not among the current ones, so the call
    // finds nothing to change.
    m.visuals->SetVariantPartActive(1, false);  // no current group of type 1
    EXPECT_EQ(m.Shown(), (std::set<std::string>{"quiver0"}));

    // Both calls index the group's objects with this value and check it, so an index that no
    // longer fits throws instead of reading past the list.
    m.visuals->VariantIndex = 1;  // past the quiver's only object
    EXPECT_THROW(m.visuals->GetAttachTransforms(), std::out_of_range);
    EXPECT_THROW(m.visuals->SetVariantPartActive(3, true), std::out_of_range);
}

// A detached body form: its entry leaves the list and its object leaves the model as a rigid body.
void ExpectDetached(const Model& m, const Ref<GameObject>& form) {
    EXPECT_FALSE(form->transform()->parent());
    EXPECT_TRUE(form->GetComponent<Rigidbody>());
    for (const auto& entry : m.visuals->MainKinds) EXPECT_NE(entry.Object, form);
}

TEST(CharacterVisuals, ADetachedMeshFormCollidesWithItsHullAndIsDestroyedOnceFadedOut) {
    // The frame counts below are times at this rate: the fade lasts about 3 s, or 180 frames.
    Player::SetFrameRate(60);
    Model m;
    auto form = m.Child("form3");
    auto other = m.Child("form1");
    form->AddComponent<MeshFilter>()->set_sharedMesh(Cube().get());
    auto renderer = AddRenderer(form);
    m.visuals->MainKinds = {{3, form}, {1, other}};
    // This records kind 3 as the current one, and detaching picks its entries by that kind.
    m.visuals->ApplyKinds(true, 3, 0, 0, 0, 0);

    m.visuals->DetachCurrentParts();
    ExpectDetached(m, form);
    EXPECT_EQ(other->transform()->parent(), m.root->transform()) << "another form stays";
    auto collider = form->GetComponent<MeshCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->convex());
    // The hull keeps the eight corners of the cube, so no vertex is lost or doubled.
    EXPECT_EQ(collider->sharedMesh()->vertexCount(), 8);
    EXPECT_FLOAT_EQ(Alpha(*renderer), 1.0f);
    // Half of the 180 frames gives an alpha near 0.5. The later steps bring the total to 179,
    // where the form still exists, and then to 181, where it is gone.
    Player::Step(90);
    EXPECT_NEAR(Alpha(*renderer), 0.5f, 0.02f);
    Player::Step(89);
    EXPECT_TRUE(form) << "still fading";
    Player::Step(2);
    EXPECT_FALSE(form);
}

TEST(CharacterVisuals, ADetachedKindTenFormWithAMeshStaysAsALooseBody) {
    Player::SetFrameRate(60);
    Model m;
    auto form = m.Child("form10");
    form->AddComponent<MeshFilter>()->set_sharedMesh(Cube().get());
    auto renderer = AddRenderer(form);
    form->AddComponent<MeshCollider>();  // an existing collider is taken over
    m.visuals->MainKinds = {{10, form}};
    m.visuals->ApplyKinds(true, 10, 0, 0, 0, 0);
    const float startY = form->transform()->position().y;

    m.visuals->DetachCurrentParts();
    ExpectDetached(m, form);
    EXPECT_EQ(form->GetComponents<MeshCollider>().size(), 1u);
    EXPECT_TRUE(form->GetComponent<MeshCollider>()->convex());
    // 300 frames are 5 s, well past the 3 s after which a fading form would have been destroyed.
    Player::Step(300);
    ASSERT_TRUE(form);
    EXPECT_FALSE(Faded(*renderer));
    EXPECT_LT(form->transform()->position().y, startY) << "falls";
}

TEST(CharacterVisuals, ADetachedFormWithoutAMeshGetsABoxAndGoesWithTheFirstFinishedFade) {
    Player::SetFrameRate(60);
    Model m;
    auto form = m.Child("form5");
    auto body = GameObject::Create("body");
    body->transform()->SetParent(form->transform().get(), false);
    auto limb = GameObject::Create("limb");
    limb->transform()->SetParent(body->transform().get(), false);
    limb->SetActive(false);  // inactive parts fade too
    const auto bodyRenderer = AddRenderer(body);
    const auto limbRenderer = AddRenderer(limb);
    m.visuals->MainKinds = {{5, form}};
    m.visuals->ApplyKinds(true, 5, 0, 0, 0, 0);

    m.visuals->DetachCurrentParts();
    ExpectDetached(m, form);
    auto box = form->GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    // Without a mesh to build a hull from, the box has fixed measures: it spans y from 0.5 to 1.5
    // and z from -1 to 1 in the form's own space.
    EXPECT_EQ(box->center(), Vector3(0, 1, 0));
    EXPECT_EQ(box->size(), Vector3(1, 1, 2));
    EXPECT_FLOAT_EQ(Alpha(*bodyRenderer), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(*limbRenderer), 1.0f);
    Player::Step(170);
    EXPECT_TRUE(form);
    // Up to 20 more frames bring the total to at most 190, which covers the end of the fade near
    // 180 without fixing the exact frame.
    Player::RunUntil([&] { return !form; }, 20);
    EXPECT_FALSE(form);
    // The limb is a descendant of the form, so it is destroyed together with it.
    EXPECT_FALSE(limb);

    m.visuals->DetachCurrentParts();  // nothing of the current kind is left
    EXPECT_TRUE(m.visuals->MainKinds.empty());
}

TEST(CharacterVisuals, TheListsOfAClonedModelNameItsOwnObjects) {
    Model m;
    const auto form = m.Child("form2");
    const auto hand = m.Child("hand0");
    m.visuals->MainKinds = {{2, form}};
    m.visuals->Set11 = {{4, m.Child("cape")}};
    m.visuals->Parts = {{true, 1, 0, m.Child("blade")}};
    m.visuals->Groups = {{true, 1, 1, {hand}}};
    // Instantiating the component copies its whole object with the children. The references in all
    // the lists have to be redirected to the copied children, or changing the clone would show and
    // hide pieces of the original.
    const auto clone = Object::Instantiate(m.visuals);
    ASSERT_TRUE(clone);
    ASSERT_EQ(clone->MainKinds.size(), 1u);
    EXPECT_EQ(clone->MainKinds[0].Kind, 2);
    EXPECT_EQ(clone->MainKinds[0].Object->transform()->parent(), clone->transform());
    EXPECT_EQ(clone->Set11.at(0).Object->name(), "cape");
    // The names are equal, so only comparing the objects tells the copy from the original.
    EXPECT_NE(clone->Set11.at(0).Object, m.visuals->Set11.at(0).Object);
    EXPECT_EQ(clone->Parts.at(0).Object->transform()->parent(), clone->transform());
    ASSERT_EQ(clone->Groups.at(0).Objects.size(), 1u);
    EXPECT_EQ(clone->Groups.at(0).Objects[0]->transform()->parent(), clone->transform());
    EXPECT_TRUE(clone->Groups.at(0).Active);
}

TEST(AnimationStateNames, NamesTheTableEntriesAndRefusesAnIndexPastIt) {
    EXPECT_EQ(orvane::AnimationStateNames::GetName(0), orvane::CharacterAnimation::StateNames()[0]);
    // 163 is the last valid index, so the table has 164 entries.
    EXPECT_EQ(orvane::AnimationStateNames::GetName(163), orvane::CharacterAnimation::StateNames()[163]);
    EXPECT_THROW(orvane::AnimationStateNames::GetName(164), std::out_of_range);
    EXPECT_THROW(orvane::AnimationStateNames::GetName(-1), std::out_of_range);
    // The index is checked even for a default state info, so a bad index throws and is not
    // reported as a state that does not match.
    EXPECT_THROW(orvane::AnimationStateNames::IsState(AnimatorStateInfo(), 164), std::out_of_range);
}

}  // namespace
