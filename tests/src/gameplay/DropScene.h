#pragma once
// A field scene that takes drops: ground on the ground layer with its top at y = 0, the object
// directory with the drop parent registered (a child of the "Drops" root), and the scene's pickup
// prefab table with a prefab for each given item id.
#include "gameplay/GameLayers.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/AsyncParticleController.h"
#include "foundation/character/PickupMarker.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/DropSpawner.h"
#include "gameplay/ItemPrefabTable.h"
#include "gameplay/ItemService.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dropscene {

struct Pickup {
    int32_t item;
    engine::Vector3 position;
};

class DropScene {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<orvane::SceneObjectDirectory> directory;
    engine::Ref<orvane::ItemPrefabTable> table;
    std::vector<std::shared_ptr<engine::GameObject>> prefabs;

    explicit DropScene(const std::vector<int32_t>& itemsWithPrefabs) {
        engine::Player::SetFrameRate(60);
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);  // the hub's scene director comes from content
        orvane::GlobalGameState::Items();
        auto ground = engine::GameObject::Create("Ground");
        ground->set_layer(orvane::GameLayers::Ground());
        ground->transform()->set_position(engine::Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<engine::BoxCollider>()->set_size(engine::Vector3(100.0f, 1.0f, 100.0f));
        engine::Physics::SyncTransforms();

        directory = engine::GameObject::Create("Directory")->AddComponent<orvane::SceneObjectDirectory>();
        root = engine::GameObject::Create("Drops");
        auto anchor = engine::GameObject::Create("DropAnchor");
        anchor->transform()->SetParent(root->transform().get(), false);
        directory->Registry->RegisterObject(engine::Ref<engine::Object>(anchor), orvane::DropSpawner::DropParentName);

        table = engine::GameObject::Create("ItemPrefabs")->AddComponent<orvane::ItemPrefabTable>();
        for (int32_t item : itemsWithPrefabs) {
            auto prefab = engine::GameObject::CreateAsset("Pickup" + std::to_string(item));
            prefab->AddComponent<orvane::AsyncParticleController>()->ContentId = item;
            table->Prefabs[std::to_string(item)] = engine::Ref<engine::GameObject>(prefab.get());
            prefabs.push_back(prefab);
        }
        engine::Player::Step();  // the table starts and registers
    }

    // The pickups under the drops root, in spawn order, with the positions they were placed at.
    std::vector<Pickup> Spawned() const {
        std::vector<Pickup> spawned;
        const auto t = root->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            const auto pickup = t->GetChild(i)->GetComponent<orvane::AsyncParticleController>();
            if (pickup) spawned.push_back({pickup->ContentId, pickup->transform()->position()});
        }
        return spawned;
    }
    std::vector<int32_t> SpawnedItems() const {
        std::vector<int32_t> items;
        for (const auto& p : Spawned()) items.push_back(p.item);
        return items;
    }
    void ClearSpawned() const {
        const auto t = root->transform();
        for (int i = t->childCount() - 1; i >= 0; --i)
            if (t->GetChild(i)->GetComponent<orvane::AsyncParticleController>())
                engine::Object::DestroyImmediate(t->GetChild(i)->gameObjectPtr());
    }
};

}  // namespace dropscene
