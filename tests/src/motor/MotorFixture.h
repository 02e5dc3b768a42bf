#pragma once
// Small scenes for the motor tests: one fixed step of 0.02 s per frame, boxes, and a character
// object made of a capsule, a rigid body, the ground probe, the motor and (optionally) the driver.
#include "motor/AnimatorMotionProbe.h"
#include "motor/FootingProbe.h"
#include "motor/MoverCore.h"
#include "motor/RigidMoverBody.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <string>
#include <vector>

namespace motortest {

using namespace engine;
using namespace orvane;

constexpr float kStep = 0.02f;

// One fixed step of 0.02 s in every frame of 0.02 s.
inline void UseFixedSteps() {
    Player::SetFrameRate(50);
    Time::set_fixedDeltaTime(kStep);
}

inline Ref<BoxCollider> MakeBox(const std::string& name, const Vector3& center, const Vector3& size,
                                const Quaternion& rotation = Quaternion::identity()) {
    auto go = GameObject::Create(name);
    go->transform()->SetPositionAndRotation(center, rotation);
    auto box = go->AddComponent<BoxCollider>();
    box->set_size(size);
    return box;
}

// A block between two corners as a triangle mesh: its edges are sharp, where the physics stand-in
// rounds the edges of a box collider by its collision margin.
inline Ref<MeshCollider> MakeBlock(const std::string& name, const Vector3& lo, const Vector3& hi) {
    auto mesh = GameObject::Create(name)->AddComponent<MeshCollider>();
    std::vector<Vector3> v;
    for (int i = 0; i < 8; ++i) v.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    mesh->SetMesh(v, {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                      1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6});
    return mesh;
}

// A flat floor whose top is at height y.
inline Ref<BoxCollider> MakeFloor(float y = 0.0f, const Vector3& at = Vector3::zero()) {
    return MakeBox("Floor", Vector3(at.x, y - 0.5f, at.z), Vector3(40, 1, 40));
}

// A probe that counts its probes and records the layer its object was on meanwhile.
class CountingProbe : public FootingProbe {
public:
    int probes = 0;
    int layerDuringProbe = -1;
    bool ProbeGround(const Vector3& position, const Quaternion& rotation, GroundHit& contact, bool useSphere,
                     float distance) override {
        ++probes;
        layerDuringProbe = gameObjectPtr()->layer();
        return FootingProbe::ProbeGround(position, rotation, contact, useSphere, distance);
    }
};

// The character capsule: radius 0.5, height 2, its bottom at the object's position.
inline Ref<CapsuleCollider> AddCharacterCapsule(GameObject& go) {
    auto capsule = go.AddComponent<CapsuleCollider>();
    capsule->set_center(Vector3(0, 1, 0));
    capsule->set_radius(0.5f);
    capsule->set_height(2.0f);
    return capsule;
}

// A character object standing with its feet at position: capsule of radius 0.5 and height 2.
template <class Probe = FootingProbe>
struct Walker {
    Ref<GameObject> go;
    Ref<CapsuleCollider> capsule;
    Ref<Rigidbody> body;
    Ref<Probe> probe;
    Ref<RigidMoverBody> motor;
    Ref<MoverCore> driver;

    explicit Walker(const Vector3& position, bool withDriver = true, const std::string& name = "Walker") {
        go = GameObject::Create(name);
        go->transform()->set_position(position);
        capsule = AddCharacterCapsule(*go);
        body = go->AddComponent<Rigidbody>();
        probe = go->AddComponent<Probe>();
        motor = go->AddComponent<RigidMoverBody>();
        if (withDriver) driver = go->AddComponent<MoverCore>();
    }

    Vector3 Position() const { return go->transform()->position(); }
    Vector3 Velocity() const { return body->velocity(); }
};

}  // namespace motortest
