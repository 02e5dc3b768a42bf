#pragma once
// A small scene for the item, food, buff and passive effects: master-data rows given as JSON, the
// battle tables with the effect-table cache, a player object whose controlled body carries a
// status component (life 50/100, stamina 30/100, strength 100, trunk 200, body gauge 10/40) with a
// timed-effect registry, and the effect notices recorded.
#include "foundation/character/CharacterComponentBundle.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/ItemService.h"
#include "gameplay/effects/EffectTargetHooks.h"
#include "gameplay/effects/ItemEffectTableCache.h"
#include "src/masterdata/tables9/Fixture.h"
#include "support/CharacterStubs.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace effect_scene {

using Notice = std::tuple<orvane::ItemEffectKind, int32_t, int32_t>;

// A body character that counts its status refreshes.
class Body : public testsupport::CharacterStubs<orvane::CharacterBase> {
public:
    int Refreshes = 0;
    void ReceiveCommand(int32_t) override {}
    void ReceiveMoveInput(const engine::Vector2&) override {}
    int32_t CurrentStateId() const override { return -1; }
    bool IsMachineRunning() const override { return false; }
    void RefreshStatus() override { ++Refreshes; }
    void OnHitReceived(const std::shared_ptr<orvane::AttackSpec>&) override {}
};

struct Scene {
    t9::Tables tables;
    engine::Ref<orvane::ItemEffectTableCache> cache;
    engine::Ref<orvane::PlayerController> player;
    engine::Ref<Body> body;
    engine::Ref<orvane::StatusSetup> status;
    std::shared_ptr<orvane::LifeStat> life = std::make_shared<orvane::LifeStat>(0, 100, 50);
    std::shared_ptr<orvane::StaminaStat> stamina = std::make_shared<orvane::StaminaStat>(0.0f, 100.0f, 30.0f);
    std::shared_ptr<orvane::StrengthStat> strength = std::make_shared<orvane::StrengthStat>(1, 999999, 100);
    std::shared_ptr<orvane::TrunkStat> trunk = std::make_shared<orvane::TrunkStat>(1, 999999, 200);
    std::shared_ptr<orvane::BodyGaugeStat> gauge = std::make_shared<orvane::BodyGaugeStat>(0, 40, 10);
    std::vector<Notice> notices;
    std::vector<std::pair<int32_t, engine::Vector3>> moneyNotices;
    rx::Disposable noticeSubscription, moneySubscription;

    Scene() {
        engine::Player::SetFrameRate(60);
        engine::Random::InitState(7);
        auto lookup = engine::GameObject::Create("BattleTables");
        cache = lookup->AddComponent<orvane::ItemEffectTableCache>();
        lookup->AddComponent<orvane::BattleTableLookup>()->EffectTables = cache;

        auto directory = engine::GameObject::Create("Directory")->AddComponent<orvane::SceneObjectDirectory>();
        player = engine::GameObject::Create("Player")->AddComponent<orvane::PlayerController>();
        auto root = engine::GameObject::Create("Body");
        body = root->AddComponent<Body>();
        status = root->AddComponent<orvane::StatusSetup>();
        status->Owner = body;
        status->TimedEffects = root->AddComponent<orvane::TimedEffectRegistry>();
        status->Status = life;
        status->Stamina = stamina;
        status->Strength = strength;
        status->Trunk = trunk;
        status->BodyGauge = gauge;
        auto bundle = std::make_shared<orvane::CharacterComponentBundle>();
        bundle->Component = status;
        body->Components = bundle;
        player->ControlledCharacter = body;
        player->ControlledBody = root->transform();
        directory->Registry->RegisterObject(player, orvane::PlayerController::ObjectName);

        noticeSubscription = orvane::GameState::ItemEffectEvents.Subscribe([this](const Notice& n) { notices.push_back(n); });
        moneySubscription = orvane::GameState::ItemGrantEvents.Subscribe(
            [this](const std::pair<int32_t, engine::Vector3>& n) { moneyNotices.push_back(n); });
        engine::Debug::ClearCaptured();
    }
    ~Scene() {
        noticeSubscription.Dispose();
        moneySubscription.Dispose();
    }

    Scene& Add(std::string_view table, std::string_view rows) {
        tables.Add(table, rows);
        return *this;
    }
    // The host over the rows added so far (read from the tables' own data folder); afterwards the
    // data folder is the test content again, which the item service and the assets need.
    orvane::MasterDataHost& Host() {
        orvane::MasterDataHost& host = tables.Host();
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        return host;
    }

    // Makes the body the registry's active body with a food entry (no meal yet), its calculator's
    // life bonus b1 and individual values iv1..iv4.
    orvane::CharacterFoodDataT& MakeActive(int64_t id = 7) {
        orvane::CharacterStatusRegistry& registry = *orvane::CharacterStatusRegistry::Instance();
        status->Calculator->SetCharacterId(id);
        status->StatusRecord = std::make_shared<orvane::CharacterStatus>();
        status->StatusRecord->CharaId = id;
        registry.ActiveBody = body->gameObject();
        registry.ActiveBodyComponent = status;
        registry.FoodEntries.push_back({id, std::vector<int32_t>{}, orvane::Combination::NoDish});
        return registry.FoodEntries.back();
    }
};

// Leaves the framework's effect-target hooks unset while it lives and puts the registered ones back.
struct UnsetEffectTargetHooks {
    orvane::EffectTargetHooks::ScaleWeaponSpeedFn* scale = std::exchange(orvane::EffectTargetHooks::ScaleWeaponSpeed, nullptr);
    orvane::EffectTargetHooks::ResetWeaponSpeedFn* reset = std::exchange(orvane::EffectTargetHooks::ResetWeaponSpeed, nullptr);
    orvane::EffectTargetHooks::SoulStatusFn* soul = std::exchange(orvane::EffectTargetHooks::SoulStatus, nullptr);

    UnsetEffectTargetHooks() = default;
    UnsetEffectTargetHooks(const UnsetEffectTargetHooks&) = delete;
    UnsetEffectTargetHooks& operator=(const UnsetEffectTargetHooks&) = delete;
    ~UnsetEffectTargetHooks() {
        orvane::EffectTargetHooks::ScaleWeaponSpeed = scale;
        orvane::EffectTargetHooks::ResetWeaponSpeed = reset;
        orvane::EffectTargetHooks::SoulStatus = soul;
    }
};

}  // namespace effect_scene
