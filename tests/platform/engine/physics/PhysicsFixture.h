#pragma once
// Small scene builders shared by the physics tests.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace physicstest {

using namespace engine;

inline Ref<BoxCollider> MakeBox(const std::string& name, const Vector3& pos, const Vector3& size, int layer = 0) {
  auto go = GameObject::Create(name);
  go->set_layer(layer);
  go->transform()->set_position(pos);
  auto box = go->AddComponent<BoxCollider>();
  box->set_size(size);
  return box;
}

inline Ref<SphereCollider> MakeSphere(const std::string& name, const Vector3& pos, float radius, int layer = 0) {
  auto go = GameObject::Create(name);
  go->set_layer(layer);
  go->transform()->set_position(pos);
  auto s = go->AddComponent<SphereCollider>();
  s->set_radius(radius);
  return s;
}

// Records the physics messages its object receives.
class ContactLog : public MonoBehaviour {
 public:
  std::vector<std::string> events;
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider* other) override { Add("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { Add("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Add("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Add("CollisionEnter", c.collider());
    collisions.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c.collider()); }
  void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.collider()); }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : events)
      if (e.rfind(what, 0) == 0) ++n;
    return n;
  }

 private:
  void Add(const std::string& what, Collider* other) {
    events.push_back(what + ":" + (other ? other->gameObjectPtr()->name() : "null") + "@" +
                     std::to_string(Time::frameCount()));
  }
};

// One fixed step per frame.
inline void OneStepPerFrame() { Time::set_fixedDeltaTime(1.0f / 60.0f); }

}  // namespace physicstest
