/*
 * Drives the title screen from its set-up to the hand-over to a game or to quitting. Button
 * handlers check the state and start coroutines, which fade, wait for loads and then call the
 * game-wide services. The component's enabled flag is the shared gate: it is off during set-up and
 * after a game has been chosen, and the handlers that start a game refuse while it is off. A new
 * game passes from OnCancel through the info panel and the confirmation dialog to NewGameRoutine.
 */
#include "boot/title/TitleMenu.h"

#include "boot/AssetAddress.h"
#include "boot/BootComponent.h"
#include "boot/SystemDialog.h"
#include "boot/platform/PlatformServices.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/settings/SystemSettingsModel.h"
#include "boot/title/TitleOpeningPanel.h"
#include "boot/title/VersionLabel.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/state/GameState.h"
#include "input/InputHub.h"
#include "presentation/assets/AssetKind.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/scene/GameResumeRoutes.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/widgets/SoundButton.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/localization/StringTableCache.h"
#include "presentation/sound/VolumeFade.h"
#include "save/AchievementService.h"
#include "save/SaveManager.h"
#include "save/SystemSaveData.h"
#include "boot/title/InputInfoPanel.h"

#include "addressables/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "task/ThreadPool.h"
#include "tween/ShortcutsGraphic.h"
#include "ui/Graphic.h"
#include "ui/Selectable.h"

namespace orvane {

namespace {

using ScriptHandle = addressables::AsyncOperationHandle<EventScriptAsset>;

// Kept in a function-level static rather than in the menu, so the load can still be released by a
// handler that runs after the menu is gone. Its address also serves as an owner key.
ScriptHandle& OpeningHandle() {
    static ScriptHandle handle;
    return handle;
}

// The owner key of the new game's handlers on the event player's static events.
const void* StartedHandlerKey() { return &OpeningHandle(); }
const void* FinishedHandlerKey() {
    static const int key = 0;
    return &key;
}

// Takes a pointer to the getter instead of a sound, so nothing is called on the asset manager
// until it is known to exist.
void PlaySlot(AssetManager::SoundRef (AssetManager::*slot)() const) {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound((AssetManager::Instance().get()->*slot)());
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void HideVersionLabel() {
    if (const auto label = engine::Object::FindObjectOfType<VersionLabel>()) label->gameObject()->SetActive(false);
}

bool SwitchBusy() { return SceneDirector::HasInstance() && SceneDirector::Instance()->IsBusy(); }

}  // namespace

const addressables::AsyncOperationHandle<EventScriptAsset>& TitleMenu::OpeningScriptHandle() { return OpeningHandle(); }

void TitleMenu::ResetForTests() { OpeningHandle() = {}; }

std::string TitleMenu::StoreUrl() { return std::string(StoreUrlPrefix).append(StoreNumber).append("/"); }

void TitleMenu::Start() { StartCoroutine(StartRoutine()); }

engine::Coroutine TitleMenu::StartRoutine() {
    // Off until the set-up below is done, so that OnContinue, OnCancel and OnNewGameConfirmed all
    // return early in the meantime.
    set_enabled(false);
    if (!BootComponent::IsBooted()) {
        auto booting = [] { return !BootComponent::IsBooted(); };
        co_yield engine::WaitWhile(booting);
    } else if (const auto slots = SaveManager::Slots()) {
        GameState::UpdateAnyMatchFlag(*slots);
    }
    // Must precede the Select below: the same flag makes GetDefaultSelection return this button,
    // and a hidden control cannot take the focus.
    if (ContinueButton) ContinueButton->gameObject()->SetActive(GameState::SaveExists);
    InputHub::RemoveLock(InputLock::Block | InputLock::Gameplay);
    InputHub::AddLock(InputLock::Ui);
    Select(GetDefaultSelection());

    if (AssetManager::HasInstance()) {
        const auto assets = AssetManager::Instance();
        assets->ReleaseKind(AssetKind::Single);
        if (const auto music = assets->GetAssetSlot26()) SoundHelper::PlayMusicDefault(music, 0, true, true);
    }
    if (EventPlayback::HasPlayer()) EventPlayback::Player()->ClearBacklog();
    if (AssetManager::HasInstance() && SceneDirector::HasInstance())
        if (VolumeFade* fade = AssetManager::Instance()->Fade()) fade->AttachToSceneLoader(SceneDirector::Instance());
    if (ReleaseLocalizedAssets) ReleaseLocalizedAssets();
    StringTableCache::ReleaseAll();

    EnableButtonSounds();
    engine::Ref<TitleMenu> self(this);
    // The callback holds a Ref and tests it before use, and AddTo ties the subscription to this
    // component.
    Blocked.Subscribe([self](const bool& blocked) {
               if (self) self->SetBlocked(blocked);
           })
        .AddTo(this);
    set_enabled(true);

    const auto achievements = AchievementService::Instance();
    achievements->SetQueueValue(true);
    achievements->CheckSlot0Save();
}

engine::Ref<ui::Selectable> TitleMenu::GetDefaultSelection() const {
    return GameState::SaveExists ? ContinueButton : NewGameButton;
}

bool TitleMenu::CanAcceptInput() const { return enabled() && !PlatformServices::IsOverlayActive(); }

// An unset selectable becomes an empty object reference here, so gameObject() is never called on
// null.
void TitleMenu::Select(const engine::Ref<ui::Selectable>& selectable) const {
    SelectableNavigation::Instance()->SelectGameObject(selectable ? selectable->gameObject()
                                                                  : engine::Ref<engine::GameObject>());
}

// Polls the panel, so it does not matter who closes it. After OpenExtraPanel the next update sets
// the value to true and SetBlocked turns the buttons off; once the panel is inactive, the next
// update brings them back.
void TitleMenu::Update() { Blocked.SetValue(ExtraPanel && ExtraPanel->activeSelf()); }

void TitleMenu::SetBlocked(bool blocked) {
    for (const auto& button : Buttons)
        if (button) button->set_interactable(!blocked);
    // Comes after the loop, so the default button is interactable again by the time it receives
    // the focus.
    if (!blocked) Select(GetDefaultSelection());
}

void TitleMenu::EnableButtonSounds() {
    for (const auto& button : Buttons)
        if (button) button->SetSoundEnabled(true);
}

void TitleMenu::OnContinue() {
    if (AssetManager::HasInstance() && AssetManager::Instance()->IsLoading) return;
    if (!BootComponent::IsBooted() || !enabled() || PlatformServices::IsOverlayActive() || SwitchBusy()) return;
    // When the cached save cannot be continued, the button is hidden and the component stays
    // enabled, so the rest of the menu remains usable.
    if (!GameState::ContinueFromCachedSave()) {
        if (ContinueButton) ContinueButton->gameObject()->SetActive(false);
        return;
    }
    // Set before the routine starts: a second press during its wait fails the enabled check above
    // and cannot start another resume.
    set_enabled(false);
    StartCoroutine(ContinueRoutine());
}

engine::Coroutine TitleMenu::ContinueRoutine() {
    if (MenuGraphic) tween::DOFade(MenuGraphic.get(), 0.0f, 0.2f);
    SetActive(Decoration, false);
    SetActive(MenuRoot, false);
    HideVersionLabel();
    PlaySlot(&AssetManager::GetAssetSlot04);
    // Slightly longer than the 0.2 second fade started above, so the fade has ended before the
    // caches are emptied and the game resumes.
    co_yield engine::WaitForSeconds(0.3f);
    StringTableCache::ReleaseAll();
    if (ReleaseLocalizedAssets) ReleaseLocalizedAssets();
    GameResumeRoutes::Resume();
}

// Only the visuals are switched off. The component stays enabled, because OnNewGameConfirmed,
// reached later from the info panel, refuses a disabled menu.
void TitleMenu::OnCancel() {
    if (!BootComponent::IsBooted() || !enabled() || PlatformServices::IsOverlayActive()) return;
    SetActive(MenuRoot, false);
    if (MenuGraphic) MenuGraphic->set_enabled(false);
    if (InfoPanel) InfoPanel->gameObject()->SetActive(true);
}

void TitleMenu::Reopen() {
    // The menu is shown before New Game is selected: the focus service selects only a shown control.
    if (InfoPanel) InfoPanel->gameObject()->SetActive(false);
    SetActive(MenuRoot, true);
    Select(NewGameButton);
    if (MenuGraphic) MenuGraphic->set_enabled(true);
    EnableButtonSounds();
}

// Both choices capture a Ref and test it, since the menu may be gone by the time the dialog
// answers. Declining closes the dialog in any case and then returns the pointer to the info
// panel's default.
void TitleMenu::OpenNewGameConfirm(const engine::Ref<TitleMenu>& menu, const std::string& messageKey) {
    const std::string table(TextTable);
    SystemDialog::OpenLocalized(
        messageKey, table, std::string(ConfirmYesKey), table,
        [menu] {
            if (menu) menu->OnNewGameConfirmed(true);
        },
        std::string(ConfirmNoKey), table,
        [menu] {
            SystemDialog::Close();
            if (menu && menu->InfoPanel) menu->InfoPanel->PointToDefault();
        });
}

void TitleMenu::OnNewGameConfirmed(bool ok) {
    SystemDialog::Close();
    // A menu that is already disabled is treated like a refusal, so confirming twice cannot start
    // two new games.
    if (!ok || !enabled()) {
        if (InfoPanel) InfoPanel->PointToDefault();
        return;
    }
    Select(NewGameButton);
    if (InfoPanel) InfoPanel->gameObject()->SetActive(false);
    if (MenuGraphic) MenuGraphic->set_enabled(false);
    set_enabled(false);
    PlaySlot(&AssetManager::GetAssetSlot04);
    StartCoroutine(NewGameRoutine());
}

engine::Coroutine TitleMenu::NewGameRoutine() {
    SetActive(Decoration, false);
    SetActive(MenuRoot, false);
    HideVersionLabel();
    if (MenuGraphic) {
        const tween::TweenPtr fade = tween::DOFade(MenuGraphic.get(), 0.0f, 0.5f);
        // Captures the tween pointer by value, so the tween object lives as long as the wait that
        // polls it.
        auto fading = [fade] { return fade->IsActive(); };
        co_yield engine::WaitWhile(fading);
    }

    if (!EventPlayback::HasPlayer()) {
        auto noPlayer = [] { return !EventPlayback::HasPlayer(); };
        co_yield engine::WaitWhile(noPlayer);
    } else if (EventPlayback::IsPlaying()) {
        co_return;  // an event plays: nothing more happens
    }
    if (!EventPlayback::Player()->IsInitialized()) {
        EventPlayback::Player()->EnsureInitialized();
        // The player is looked up again on each poll, and its presence is tested first, so a
        // player that disappears during the wait prolongs it instead of being dereferenced.
        auto initialising = [] { return !EventPlayback::HasPlayer() || !EventPlayback::Player()->IsInitialized(); };
        co_yield engine::WaitWhile(initialising);
    }

    const std::string address = AssetAddress::EventScript(OpeningScriptName);
    OpeningHandle() = addressables::Addressables::LoadAssetAsync<EventScriptAsset>(address);
    auto loading = [] { return !OpeningHandle().IsDone(); };
    // The wait ends on failure as well as on success; the status is examined further down.
    co_yield engine::WaitWhile(loading);

    if (OpeningPanel) {
        OpeningPanel->Play();
        const engine::Ref<TitleOpeningPanel> panel = OpeningPanel;
        // Play may decline to start, for instance when its gate is inactive; IsPlaying is then
        // false and the wait ends at once. A panel destroyed midway ends it too.
        auto playing = [panel] { return panel && panel->IsPlaying(); };
        co_yield engine::WaitWhile(playing);
    }

    GameState::NewGame(0);
    // Blocks input between the creation of the new game and the start of the script; the started
    // handler below swaps this lock for the UI one.
    InputHub::AddLock(InputLock::Block);
    // The player starts a script within the call, so the handlers are in place before it: the
    // started one once per run, the finished one until the next script ends.
    EventPlayback::Started().RemoveOwner(StartedHandlerKey());
    EventPlayback::Started().Add(
        [] {
            InputHub::RemoveLock(InputLock::Block);
            InputHub::AddLock(InputLock::Ui);
        },
        StartedHandlerKey());
    EventPlayback::Finished().RemoveOwner(FinishedHandlerKey());
    EventPlayback::Finished().Add(
        [] {
            // The handler unregisters itself first, so a later script's end does not release the
            // handle again. The release waits for the end because the script asset is in use while
            // it plays.
            EventPlayback::Finished().RemoveOwner(FinishedHandlerKey());
            if (OpeningHandle().IsValid()) addressables::Addressables::Release(OpeningHandle());
        },
        FinishedHandlerKey());
    // The result is read only from a load that succeeded; otherwise the reference stays empty and
    // the address is logged.
    const engine::Ref<EventScriptAsset> script =
        OpeningHandle().Status() == addressables::AsyncOperationStatus::Succeeded ? OpeningHandle().Result()
                                                                                  : engine::Ref<EventScriptAsset>();
    if (!script) engine::Debug::LogError(std::string(OpeningScriptFailedLog) + address, this);
    EventPlayback::Player()->PlayOrQueue(script, true, false);
}

void TitleMenu::OpenExtraPanel() {
    SetActive(ExtraPanel, true);
    Select(ExtraPanelFirst);
}

void TitleMenu::ShowExtraObject() {
    if (ExtraObject) ExtraObject->gameObject()->SetActive(true);
}

void TitleMenu::OpenStorePage() { engine::Application::OpenURL(StoreUrl()); }

void TitleMenu::StartQuit() { StartCoroutine(QuitRoutine()); }

engine::Coroutine TitleMenu::QuitRoutine() {
    // Taken before anything is awaited and not given back in this routine, so no input gets in
    // while the settings are written.
    InputHub::AddLock(InputLock::Block);
    // The settings are read here, on the main thread, and only the file is written on a worker.
    if (SystemSettingsModel::HasInstance()) {
        const task::Task<bool> commit = SystemSettingsModel::Instance()->CommitOnWorkerAsync(false);
        auto committing = [commit] { return !commit.IsCompleted(); };
        co_yield engine::WaitWhile(committing);
        // GetResult rethrows what the worker threw. Catching it here logs a failed write and lets
        // the quit go on.
        try {
            commit.GetResult();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
    co_yield engine::WaitForSeconds(0.5f);
    engine::Application::Quit();
}

void TitleMenu::OnDestroy() {
    // Gives back the UI lock added by StartRoutine, but only while the application is playing.
    if (engine::Application::isPlaying()) InputHub::RemoveLock(InputLock::Ui);
    if (AssetManager::HasInstance())
        if (const auto music = AssetManager::Instance()->GetAssetSlot26()) music->StopAll(true);
}

void TitleMenu::DescribeFields(engine::Fields<TitleMenu>& f) {
    using T = TitleMenu;
    // These strings are the names the fields are serialized under, so renaming one must go
    // together with the data that uses it.
    f("MenuGraphic", &T::MenuGraphic)("MenuRoot", &T::MenuRoot)("ContinueButton", &T::ContinueButton)(
        "NewGameButton", &T::NewGameButton)("Decoration", &T::Decoration)("OpeningPanel", &T::OpeningPanel)(
        "ExtraPanel", &T::ExtraPanel)("ExtraPanelFirst", &T::ExtraPanelFirst)("ExtraObject", &T::ExtraObject)(
        "Buttons", &T::Buttons)("InfoPanel", &T::InfoPanel);
}

void TitleMenu::RegisterMessages(engine::MessageTable<TitleMenu>& m) {
    m.Add("OnContinue", &TitleMenu::OnContinue)
        .Add("OnCancel", &TitleMenu::OnCancel)
        .Add("OpenExtraPanel", &TitleMenu::OpenExtraPanel)
        .Add("ShowExtraObject", &TitleMenu::ShowExtraObject)
        .Add("OpenStorePage", &TitleMenu::OpenStorePage)
        .Add("StartQuit", &TitleMenu::StartQuit);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TitleMenu, TitleMenu)
