// Script end (read counts, automatic save, chains) and the scene hand-over of the event script player.
#include "event/player/EventScriptPlayer.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/settings/SystemSettingsModel.h"
#include "character/player/PlayerController.h"
#include "event/EventScriptContext.h"
#include "event/player/EventPlayerSettings.h"
#include "event/player/OptionValues.h"
#include "event/player/ShopScreenSource.h"
#include "event/steps/EndingStepService.h"
#include "foundation/scripting/IEventMessageService.h"
#include "event/steps/MinigameStepService.h"
#include "field/objects/DiceBoard.h"
#include "field/objects/DiceGambleGame.h"
#include "field/objects/DiceGameControl.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/stage/SoulSkillFlags.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/objects/TransformUtil.h"
#include "foundation/core/text/ParseUtil.h"
#include "presentation/scene/IGameObjectList.h"
#include "character/presentation/variants/SceneObjectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "presentation/events/EventValueService.h"
#include "presentation/events/LocalizedText.h"
#include "presentation/localization/StringTableCache.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "presentation/widgets/ModePanel.h"

#include "cine/CinemachineBrain.h"
#include "cine/CinemachineVirtualCamera.h"
#include "engine/core/Debug.h"

#include <fmt/format.h>
#include "engine/core/SceneManager.h"
#include "render/Volume.h"

namespace orvane {

namespace {

// The scene the player is in: the director's active scene, else the engine's.
std::string CurrentSceneName() {
    if (SceneDirector::HasInstance()) return SceneDirector::Instance()->ActiveSceneName();
    return engine::SceneManager::GetActiveScene().name();
}

engine::Ref<PlayerController> FindPlayerController() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    return directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>();
}

// The first component of type T on a scene root or below it.
template <class T>
engine::Ref<T> FindUnderRoots(const engine::Scene& scene) {
    for (const auto& root : scene.GetRootGameObjects())
        if (const auto found = root->GetComponentInChildren<T>(true)) return found;
    return {};
}

// The virtual camera of the first active object named `name` under a scene root.
engine::Ref<cine::CinemachineVirtualCamera> FindEventCamera(const engine::Scene& scene, const std::string& name) {
    if (name.empty()) return {};
    for (const auto& root : scene.GetRootGameObjects()) {
        const auto child = TransformUtil::FindChildRecursive(root->transform(), name);
        if (child && child->gameObject()->activeInHierarchy())
            if (const auto camera = child->gameObject()->GetComponent<cine::CinemachineVirtualCamera>()) return camera;
    }
    return {};
}

engine::Ref<engine::GameObject> FindActiveChild(const engine::Scene& scene, const std::string& name) {
    if (name.empty()) return {};
    for (const auto& root : scene.GetRootGameObjects()) {
        const auto child = TransformUtil::FindChildRecursive(root->transform(), name);
        if (child && child->gameObject()->activeInHierarchy()) return child->gameObject();
    }
    return {};
}

}  // namespace

void EventScriptPlayer::OnScriptFinished(const std::string& name, bool aborted) {
    UnsubscribeSceneSwitches();
    UnsubscribeInput();
    engine::Debug::Log(std::string(EndLog) + name);

    if (context_ && context_->TextResolver && context_->TextResolver == textResolver_) {
        textResolver_->ClearTable();
        StringTableCache::ReleaseTable(name);
    }
    GameState::ClearTextTableC();
    SetMixerChannelsMuted(false);
    const bool chainGoesOn = HasPlayableQueued();
    if ((aborted || !chainGoesOn) && ModeIndicator) ModeIndicator->Reset();
    lastAborted_ = aborted;
    if (aborted) {
        saveNote_ = "aborted";
        textFlagAdvanced_ = false;
        return;
    }

    if (!textFlagAdvanced_) textFlagAdvanced_ = GameState::AdvanceTextFlag(name);
    bool saveAllowed = !textFlagAdvanced_;
    if (const auto held = GameState::TextTableA.find(NoSaveKey); held != GameState::TextTableA.end()) {
        std::int32_t value = 0;
        if (!ParseUtil::TryParseInt(held->second, value, 0) || value != 0) saveAllowed = false;
    }
    GameState::Flags.AddSeenMark(name);

    const bool flowPending = pendingFlow_ && pendingFlow_->IsPending;
    if (flowPending || chainGoesOn) {
        GameState::Flags.MarkPending(name, textFlagAdvanced_);
    } else {
        GameState::Flags.CommitPending();
        if (textFlagAdvanced_)
            GameState::Flags.IncrementTotal(name);
        else
            GameState::Flags.Increment(name);
        if (const engine::Ref<IHudManager> manager = IHudRoot::CurrentManager()) manager->RefreshChartState();
    }

    if (chainGoesOn)
        saveNote_ = "the chain goes on";
    else if (flowPending)
        saveNote_ = "a flow request is pending";
    else if (textFlagAdvanced_)
        saveNote_ = "the text flag advanced";
    else if (!saveAllowed)
        saveNote_ = std::string("held by ") + NoSaveKey;
    else
        SaveAfterEvent();
    if (chainGoesOn) return;
    if (textFlagAdvanced_) GameState::CaptureRollback();
    if (Cover) Cover->SetActive(false);
    textFlagAdvanced_ = false;
}

void EventScriptPlayer::SaveAfterEvent() {
    if (GameState::SpecialModeId == ClearedMode) {
        FadeInHud();
        const auto settings = SystemSettingsModel::Instance();
        if (settings) {
            settings->MarkGameCleared();
            settings->Commit(false);
        }
        GameState::RefreshMilestoneLevel();
        GameState::SaveAsync(-1, engine::Vector3(0.0f, 0.0f, 0.0f)).Forget();
        saveNote_ = "map -1 at (0, 0, 0), the game cleared";
        return;
    }
    if (CharacterStatusRegistry::HasInstance()) {
        const auto registry = CharacterStatusRegistry::Instance();
        const auto active = registry->ActiveBodyComponent;
        if (active && active->Status && active->Status->Value() <= 0) {
            saveNote_ = "the active character is down";
            return;
        }
    }
    const std::string scene = CurrentSceneName();
    const auto maps = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->GetAll<MapData>() : nullptr;
    const MapData map = maps ? MapData::ByScene(*maps, scene) : MapData();
    if (!map) {
        saveNote_ = "no map row for scene " + scene;
        return;
    }
    const engine::Ref<PlayerController> controller = FindPlayerController();
    if (!controller) {
        saveNote_ = "no player in scene " + scene;
        return;
    }
    FadeInHud();
    std::int32_t mapId = map->Id();
    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    if (GameState::IsQuestActive && quest && quest->CurrentRow()) mapId = quest->CurrentRow()->MapId();
    const engine::Ref<CharacterBase> character =
        controller->ControlledCharacter ? controller->ControlledCharacter : controller->Partner;
    const engine::Vector3 position =
        character ? character->transform()->position() : controller->transform()->position();
    GameState::SaveAsync(mapId, position).Forget();
    saveNote_ = fmt::format("map {} at ({}, {}, {})", mapId, position.x, position.y, position.z);
}

void EventScriptPlayer::FadeInHud() {
    if (const engine::Ref<IHudManager> manager = IHudRoot::CurrentManager()) manager->FadeInScreen();
}

// ---- Scene switches ----

void EventScriptPlayer::SubscribeSceneSwitches() {
    UnsubscribeSceneSwitches();
    if (!SceneDirector::HasInstance()) return;
    const engine::Ref<SceneDirector> director = SceneDirector::Instance();
    const engine::Ref<EventScriptPlayer> self(this);
    director->SwitchStarted.Add(
        [self](const std::string&, const std::string& to) {
            if (!self) return;
            engine::Debug::LogFormat("{}started {}", SwitchLog, to);
            if (self->Cover) self->Cover->SetActive(true);
        },
        this);
    director->LoadingViewShown.Add(
        [self] {
            if (!self) return;
            engine::Debug::LogFormat("{}loading view shown", SwitchLog);
            if (self->Cover && self->playMode_ != PlayMode::Skip) self->Cover->SetActive(false);
        },
        this);
    director->LoadingViewHidden.Add(
        [self] {
            if (!self) return;
            engine::Debug::LogFormat("{}loading view hidden", SwitchLog);
            if (self->Cover) self->Cover->SetActive(true);
        },
        this);
    director->SwitchCompleted.Add(
        [self](const std::string&, const std::string& to) {
            if (!self) return;
            engine::Debug::LogFormat("{}completed {}", SwitchLog, to);
            if (self->Cover && self->playMode_ != PlayMode::Skip) self->Cover->SetActive(false);
            self->SetUpSceneServices();
        },
        this);
    switchHandlersSubscribed_ = true;
}

void EventScriptPlayer::UnsubscribeSceneSwitches() {
    if (!switchHandlersSubscribed_ || !SceneDirector::HasInstance()) return;
    const engine::Ref<SceneDirector> director = SceneDirector::Instance();
    director->SwitchStarted.RemoveOwner(this);
    director->LoadingViewShown.RemoveOwner(this);
    director->LoadingViewHidden.RemoveOwner(this);
    director->SwitchCompleted.RemoveOwner(this);
    switchHandlersSubscribed_ = false;
}

void EventScriptPlayer::SetUpSceneServices() {
    if (!context_) return;
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    const std::shared_ptr<SceneNamedObjectRegistry> registry =
        directory ? directory->Registry : std::shared_ptr<SceneNamedObjectRegistry>();
    const std::string cameraChild = Settings ? Settings->CameraChildName : std::string();
    const std::string effectRoot = Settings ? Settings->EffectRootName : std::string();

    if (context_->Service575) {
        const engine::Ref<PrefabRegistry> prefabs = GlobalGameState::Prefabs();
        context_->Service575->Setup(FindUnderRoots<cine::CinemachineBrain>(scene), FindEventCamera(scene, cameraChild),
                                    prefabs ? prefabs->GetExtra() : engine::Ref<engine::Object>(), registry);
    }
    // A message or value service a scene bound (its EventServiceBinder) goes with that scene: the
    // player's own take over again.
    if (!context_->MessageService) {
        if (const auto own = MessageWindow.As<IEventMessageService>()) {
            context_->MessageService = own;
            if (handlers_) handlers_->WithMessageService(own);
        }
    }
    if (!context_->ValueService && valueService_) {
        const engine::Ref<IEventValueService> own(valueServiceLive_, valueService_.get());
        context_->ValueService = own;
        if (handlers_) handlers_->WithValueService(own);
    }
    if (context_->ActorService) context_->ActorService->AttachRegistry(directory);
    if (context_->EffectService)
        context_->EffectService->Bind(FindUnderRoots<IGameObjectList>(scene), FindActiveChild(scene, effectRoot),
                                      registry ? registry->SpawnerC : std::shared_ptr<TablePrefabSpawner>(),
                                      engine::Object::FindObjectOfType<SceneObjectRegistry>());
    // Without a settings model the default message speed (level 2).
    autoAdvanceDelay_ = OptionValues::SpeedLevelToSeconds(
        SystemSettingsModel::HasInstance()
            ? static_cast<std::int32_t>(SystemSettingsModel::Instance()->MessageSpeed->Value())
            : static_cast<std::int32_t>(MessageSpeedLevel::Level2));
    if (context_->MessageService)
        context_->MessageService->Configure(ShopScreenSource::Find(), autoAdvanceDelay_);
    if (context_->FlowService) context_->FlowService->Bind(engine::Object::FindObjectOfType<SoulSkillFlags>());
    if (context_->ScreenService) context_->ScreenService->Bind(engine::Object::FindObjectsOfType<render::Volume>(true));
    // The scene's minigame and ending services, else the do-nothing ones (the last scene's are gone).
    if (const auto minigame = engine::Object::FindObjectOfType<MinigameStepService>())
        context_->Service577 = engine::Ref<IEventService577>(minigame);
    else if (!context_->Service577)
        context_->Service577 = EventHandlerSet::DefaultService<IEventService577>();
    context_->Service577->SetDiceGame(engine::Object::FindObjectOfType<DiceGameControl>());
    if (const auto ending = engine::Object::FindObjectOfType<EndingStepService>())
        context_->Service576 = engine::Ref<IEventService576>(ending);
    else if (!context_->Service576)
        context_->Service576 = EventHandlerSet::DefaultService<IEventService576>();
}

}  // namespace orvane
