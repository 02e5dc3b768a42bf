/*
 * Tests the transform helpers that build paths, search up and down a hierarchy and set layers.
 * Most cases run on one small five-node tree, built afresh in each test so that reparenting or
 * layer changes do not carry over. The helpers differ in whether the start node and the root count
 * as candidates, and the expectations pin this down for each.
 */
#include "foundation/core/TransformUtil.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Without a parent the new object stays a root.
Ref<Transform> Node(const std::string& name, const Ref<Transform>& parent = {}) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent);
    return go->transform();
}

std::vector<std::string> Names(const std::vector<Ref<Transform>>& list) {
    std::vector<std::string> out;
    for (const auto& t : list) out.push_back(t->gameObject()->name());
    return out;
}

// A ─ B ─ C
//   └ D ─ E
struct Tree {
    // Members are initialised in declaration order, so a parent must stand above its children. B
    // before D also fixes the sibling order that the pre-order test expects.
    Ref<Transform> a = Node("A");
    Ref<Transform> b = Node("B", a);
    Ref<Transform> c = Node("C", b);
    Ref<Transform> d = Node("D", a);
    Ref<Transform> e = Node("E", d);
};

TEST(TransformUtilTest, PathsAndAncestors) {
    Tree t;
    EXPECT_EQ(TransformUtil::GetPath(t.c), "A/B/C");
    EXPECT_EQ(TransformUtil::GetPath(t.a), "A");
    EXPECT_EQ(TransformUtil::GetPath({}), "");
    EXPECT_EQ(TransformUtil::FindAncestorByName(t.c, "B"), t.b);
    EXPECT_EQ(TransformUtil::FindAncestorByName(t.c, "C"), t.c) << "the transform itself is a candidate";
    EXPECT_FALSE(TransformUtil::FindAncestorByName(t.c, "A")) << "the root never is";
    EXPECT_FALSE(TransformUtil::FindAncestorByName(t.c, ""));
    auto named = [](const std::string& n) { return [n](const Ref<Transform>& x) { return x->gameObject()->name() == n; }; };
    // The opposite bounds to FindAncestorByName: the root is tested, but the starting transform is
    // not.
    EXPECT_TRUE(TransformUtil::AnyAncestor(t.c, named("A")));
    EXPECT_FALSE(TransformUtil::AnyAncestor(t.c, named("C")));
    EXPECT_FALSE(TransformUtil::AnyAncestor(t.c, nullptr));
    // A missing predicate gives false, while a missing transform throws.
    EXPECT_THROW(TransformUtil::AnyAncestor({}, named("A")), engine::NullReferenceException);
}

TEST(TransformUtilTest, DescendantSearchesArePreOrder) {
    Tree t;
    auto all = [](const Ref<Transform>&) { return true; };
    EXPECT_EQ(Names(TransformUtil::FindAllDescendants(t.a, all)), (std::vector<std::string>{"B", "C", "D", "E"}));
    EXPECT_TRUE(TransformUtil::FindAllDescendants(t.a, nullptr).empty());
    EXPECT_TRUE(TransformUtil::AnyDescendant(t.a, [](const Ref<Transform>& x) { return x->gameObject()->name() == "E"; }));
    EXPECT_FALSE(TransformUtil::AnyDescendant(t.c, all));
    // Unlike the descendant searches above, this one also matches the starting transform.
    EXPECT_EQ(TransformUtil::FindChildRecursive(t.a, "A"), t.a);
    EXPECT_EQ(TransformUtil::FindChildRecursive(t.a, "E"), t.e);
}

TEST(TransformUtilTest, FindDescendantTriesSubpathsThenChildren) {
    Tree t;
    EXPECT_EQ(TransformUtil::FindDescendant(t.a, "D/E", true), t.e);
    // Not a path under A: the part after the first slash is looked up under A.
    EXPECT_EQ(TransformUtil::FindDescendant(t.a, "X/B", true), t.b);
    // The flag enables the subpath fallback: without it "X/B" is not cut down to "B", and nothing
    // is found.
    EXPECT_FALSE(TransformUtil::FindDescendant(t.a, "X/B", false));
    // Three parts: the last two as a path under A, before the children are searched.
    EXPECT_EQ(TransformUtil::FindDescendant(t.a, "X/D/E", true), t.e);
    // The whole path is searched under each child in turn: B/C lies under A directly, E under D.
    auto root = Node("R");
    // A now hangs below R, so neither search matches directly under R. E is reached through A and
    // then D, even with the flag off.
    t.a->SetParent(root);
    EXPECT_EQ(TransformUtil::FindDescendant(root, "B/C", true), t.c);
    EXPECT_EQ(TransformUtil::FindDescendant(root, "E", false), t.e);
}

TEST(TransformUtilTest, SetLayerRecursiveReachesEveryDescendant) {
    Tree t;
    TransformUtil::SetLayerRecursive(t.a, 9);
    // The starting transform gets the layer too, not just its descendants.
    for (const auto& x : {t.a, t.b, t.c, t.d, t.e}) EXPECT_EQ(x->gameObject()->layer(), 9);
}

}  // namespace
}  // namespace orvane
