/*
 * Exercises TransformUtil in two halves: searches by name, path or predicate over a small tree,
 * and placement of objects that carry a rigid body. The placement tests set a pose and read it
 * back from the body, the transform or both, mostly before a physics step has run, so the new pose
 * has to be visible at once. Steps are run only where the physics world itself is questioned, by a
 * ray or by gravity.
 */
#include "foundation/core/objects/TransformUtil.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Rigidbody;
using engine::Transform;
using engine::Vector3;

// An empty parent leaves the new node a root.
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
    // Members are initialised in the order they are declared, and each one uses a parent above it,
    // so the lines cannot be reordered freely. B is also attached before D, which fixes the order
    // the descendant searches return.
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
    // The walk by name starts at the transform itself and stops short of the root, so from C it
    // can match C or B but not A.
    EXPECT_EQ(TransformUtil::FindAncestorByName(t.c, "B"), t.b);
    EXPECT_EQ(TransformUtil::FindAncestorByName(t.c, "C"), t.c) << "the transform itself is a candidate";
    EXPECT_FALSE(TransformUtil::FindAncestorByName(t.c, "A")) << "the root never is";
    // An empty name finds nothing and is not an error.
    EXPECT_FALSE(TransformUtil::FindAncestorByName(t.c, ""));
    auto named = [](const std::string& n) { return [n](const Ref<Transform>& x) { return x->gameObject()->name() == n; }; };
    // The predicate walk has different bounds: it starts at the parent and includes the root, so A
    // matches and C does not.
    EXPECT_TRUE(TransformUtil::AnyAncestor(t.c, named("A")));
    EXPECT_FALSE(TransformUtil::AnyAncestor(t.c, named("C")));
    // A missing predicate just gives false, while an empty transform throws.
    EXPECT_FALSE(TransformUtil::AnyAncestor(t.c, nullptr));
    EXPECT_THROW(TransformUtil::AnyAncestor({}, named("A")), engine::NullReferenceException);
}

TEST(TransformUtilTest, DescendantSearchesArePreOrder) {
    Tree t;
    auto all = [](const Ref<Transform>&) { return true; };
    // B's subtree is finished before D is visited. A is absent although the predicate accepts
    // everything, because the start is not its own descendant.
    EXPECT_EQ(Names(TransformUtil::FindAllDescendants(t.a, all)), (std::vector<std::string>{"B", "C", "D", "E"}));
    EXPECT_TRUE(TransformUtil::FindAllDescendants(t.a, nullptr).empty());
    EXPECT_TRUE(TransformUtil::AnyDescendant(t.a, [](const Ref<Transform>& x) { return x->gameObject()->name() == "E"; }));
    EXPECT_FALSE(TransformUtil::AnyDescendant(t.c, all));
    // Unlike the predicate searches, this one counts the starting transform as a candidate.
    EXPECT_EQ(TransformUtil::FindChildRecursive(t.a, "A"), t.a);
    EXPECT_EQ(TransformUtil::FindChildRecursive(t.a, "E"), t.e);
}

TEST(TransformUtilTest, FindDescendantTriesSubpathsThenChildren) {
    Tree t;
    EXPECT_EQ(TransformUtil::FindDescendant(t.a, "D/E", true), t.e);
    // Not a path under A: the part after the first slash is looked up under A.
    EXPECT_EQ(TransformUtil::FindDescendant(t.a, "X/B", true), t.b);
    // The last argument allows the shortened path. Without it X/B has to match as written, and
    // nothing in the tree is called X.
    EXPECT_FALSE(TransformUtil::FindDescendant(t.a, "X/B", false));
    // Three parts: the last two as a path under A, before the children are searched.
    EXPECT_EQ(TransformUtil::FindDescendant(t.a, "X/D/E", true), t.e);
    // The whole path is searched under each child in turn: B/C lies under A directly, E under D.
    auto root = Node("R");
    // Putting R above A means neither B/C nor E is found directly under the start, so both calls
    // have to go down into the children. The second does so with the last argument false, which
    // shows that the flag does not limit the descent.
    t.a->SetParent(root);
    EXPECT_EQ(TransformUtil::FindDescendant(root, "B/C", true), t.c);
    EXPECT_EQ(TransformUtil::FindDescendant(root, "E", false), t.e);
}

TEST(TransformUtilTest, SetLayerRecursiveReachesEveryDescendant) {
    Tree t;
    // The starting object gets the layer as well, not just those below it.
    TransformUtil::SetLayerRecursive(t.a, 9);
    for (const auto& x : {t.a, t.b, t.c, t.d, t.e}) EXPECT_EQ(x->gameObject()->layer(), 9);
}

// Positions that pass through a parent's rotation and scale pick up float rounding, so the
// distance is compared with a small limit instead of testing equality.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

// Rotations are compared by the angle between them, not by their four components, again with room
// for rounding.
void ExpectNear(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.05f);
}

// A parent at (10, 0, 0) turned 90 degrees about y and scaled 2, with a child cube (size 1) that
// carries a rigid body without gravity: the child's local x axis points along world -z.
struct Rig {
    Ref<Transform> parent = Node("Parent");
    Ref<Transform> child = Node("Child", parent);
    Ref<Rigidbody> body;
    Rig() {
        // The child is attached before the parent moves, so its local position stays zero and it
        // ends up at world (10, 0, 0). The body is added last, when that pose is already in place.
        parent->set_position(Vector3(10, 0, 0));
        parent->set_rotation(Quaternion::Euler(0, 90, 0));
        parent->set_localScale(Vector3(2, 2, 2));
        child->gameObject()->AddComponent<engine::BoxCollider>();
        body = child->gameObject()->AddComponent<Rigidbody>();
        body->set_useGravity(false);
    }
};

TEST(TransformUtilTest, LocalPlacementThroughTheBodyGoesThroughTheParent) {
    Rig rig;
    TransformUtil::SetLocalPosition(rig.child, Vector3(1, 0, 0));
    // Local (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 0, -2) and added to the parent's (10,
    // 0, 0).
    ExpectNear(rig.body->position(), Vector3(10, 0, -2));
    ExpectNear(rig.child->localPosition(), Vector3(1, 0, 0));

    TransformUtil::SetLocalRotation(rig.child, Quaternion::Euler(0, 45, 0));
    // The parent's 90 degrees and the local 45 share the y axis, so they simply add up to 135.
    ExpectNear(rig.body->rotation(), Quaternion::Euler(0, 135, 0));

    TransformUtil::SetLocalPositionAndRotation(rig.child, Vector3(0, 0, 2), Quaternion::Euler(30, 0, 0));
    // Local (0, 0, 2) is doubled to 4 along z, which the parent's turn maps to world x, giving 10
    // + 4 = 14.
    ExpectNear(rig.body->position(), Vector3(14, 0, 0));
    // The axes differ here, so the order counts: the parent's rotation comes first in the product,
    // then the local one.
    ExpectNear(rig.body->rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(30, 0, 0));

    // After the next step the world sees the body where it was put: a ray down meets the top of
    // the scaled cube there and nothing is left at the old place.
    engine::RaycastHit hit;
    // The tilt of 30 degrees is taken out again so that the cube has a level top face for the ray
    // to hit.
    TransformUtil::SetLocalPositionAndRotation(rig.child, Vector3(0, 0, 2), Quaternion::identity());
    engine::Player::Step(3);  // a fixed step has run
    ExpectNear(rig.child->position(), Vector3(14, 0, 0));
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(14, 10, 0), Vector3::down(), hit));
    // A unit cube scaled by 2 reaches 1 above its centre at y = 0.
    EXPECT_NEAR(hit.point().y, 1.0f, 1e-3f);
    EXPECT_FALSE(engine::Physics::Raycast(Vector3(10, 10, 0), Vector3::down()));
}

TEST(TransformUtilTest, PlacementOfARootBodyUsesTheValuesUnchanged) {
    auto cube = Node("Cube");
    cube->set_position(Vector3(0, 5, 0));
    cube->gameObject()->AddComponent<engine::BoxCollider>();
    auto body = cube->gameObject()->AddComponent<Rigidbody>();
    // Without a parent, local and world values are the same. No step runs until the fall further
    // down, so gravity cannot disturb these checks.
    TransformUtil::SetLocalPosition(cube, Vector3(3, 4, 5));
    ExpectNear(body->position(), Vector3(3, 4, 5));
    TransformUtil::SetLocalRotation(cube, Quaternion::Euler(0, 0, 90));
    ExpectNear(body->rotation(), Quaternion::Euler(0, 0, 90));

    // A body moved by placement falls from its new place under gravity.
    TransformUtil::SetPositionAndRotation(cube, Vector3(-2, 8, 1), Quaternion::Euler(0, 30, 0));
    ExpectNear(body->position(), Vector3(-2, 8, 1));
    ExpectNear(cube->rotation(), Quaternion::Euler(0, 30, 0));
    engine::Player::Step(30);
    EXPECT_LT(cube->position().y, 8.0f);
    EXPECT_NEAR(cube->position().x, -2.0f, 1e-3f);
    // The fall has changed the pose by now, and the placement must still set body and transform
    // together without another step.
    TransformUtil::SetPosition(cube, Vector3(0, 2, 0));
    ExpectNear(body->position(), Vector3(0, 2, 0));
    ExpectNear(cube->position(), Vector3(0, 2, 0));
}

TEST(TransformUtilTest, SetRotationPutsTheBodyToSleepOnlyWhenAsked) {
    Rig rig;
    rig.body->set_velocity(Vector3(3, 0, 0));
    TransformUtil::SetRotation(rig.child, Quaternion::Euler(0, 10, 0), false);
    // SetRotation takes a world rotation: the body reads 10 degrees, with nothing added for the
    // parent's 90.
    ExpectNear(rig.body->rotation(), Quaternion::Euler(0, 10, 0));
    ExpectNear(rig.body->velocity(), Vector3(3, 0, 0));

    // Sleeping clears the velocity, and the turn that follows wakes the body, so the test sees
    // zero velocity on a body that is awake.
    TransformUtil::SetRotation(rig.child, Quaternion::Euler(0, 20, 0), true);
    ExpectNear(rig.body->rotation(), Quaternion::Euler(0, 20, 0));
    ExpectNear(rig.body->velocity(), Vector3::zero());  // sleeping stopped the body
    EXPECT_FALSE(rig.body->IsSleeping()) << "and it wakes after the turn";
}

TEST(TransformUtilTest, PlacementOfAnInactiveObjectGoesThroughItsTransform) {
    Rig rig;
    // While the object is inactive the results are read from the transform and not from the body.
    // Asking for sleep in the next call must not keep the rotation from being applied.
    rig.child->gameObject()->SetActive(false);
    TransformUtil::SetRotation(rig.child, Quaternion::Euler(0, 45, 0), true);
    ExpectNear(rig.child->rotation(), Quaternion::Euler(0, 45, 0));
    TransformUtil::SetLocalPositionAndRotation(rig.child, Vector3(1, 0, 0), Quaternion::Euler(0, 45, 0));
    ExpectNear(rig.child->localPosition(), Vector3(1, 0, 0));
    // The same numbers as on the body route: (10, 0, -2) for the position, and 90 + 45 = 135
    // degrees for the rotation.
    ExpectNear(rig.child->position(), Vector3(10, 0, -2));
    ExpectNear(rig.child->rotation(), Quaternion::Euler(0, 135, 0));
    TransformUtil::SetPosition(rig.child, Vector3(1, 2, 3));
    ExpectNear(rig.child->position(), Vector3(1, 2, 3));
    EXPECT_THROW(TransformUtil::SetPosition({}, Vector3::zero()), engine::NullReferenceException);
}

}  // namespace
}  // namespace orvane
