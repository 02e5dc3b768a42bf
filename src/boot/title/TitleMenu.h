#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace ui {
class Graphic;
class Selectable;
}  // namespace ui

namespace orvane {

class EventScriptAsset;
class InputInfoPanel;
class SoundButton;
class TitleOpeningPanel;

// The title menu: continue the latest save (shown and selected only when a save exists), start a
// new game after a confirmation (the opening animation, then slot 0 and the opening event script),
// an extra panel that blocks the buttons while open, the store page and quit. Disabled (taking no
// input) until its start routine has run, and again once a game starts.
class TitleMenu : public engine::MonoBehaviour {
public:
    static constexpr std::string_view OpeningScriptName = "Opening";
    static constexpr std::string_view TextTable = "Title";
    static constexpr std::string_view ConfirmYesKey = "ConfirmYes";
    static constexpr std::string_view ConfirmNoKey = "ConfirmNo";
    static constexpr std::string_view StoreUrlPrefix = "https://store.steampowered.com/app/";
    static constexpr std::string_view StoreNumber = "3141590";
    static constexpr std::string_view OpeningScriptFailedLog = "TitleMenu: the opening script cannot be loaded: ";

    engine::Ref<ui::Graphic> MenuGraphic;
    engine::Ref<engine::GameObject> MenuRoot;
    engine::Ref<ui::Selectable> ContinueButton;
    engine::Ref<ui::Selectable> NewGameButton;
    engine::Ref<engine::GameObject> Decoration;
    engine::Ref<TitleOpeningPanel> OpeningPanel;
    engine::Ref<engine::GameObject> ExtraPanel;
    engine::Ref<ui::Selectable> ExtraPanelFirst;
    engine::Ref<engine::Component> ExtraObject;
    std::vector<engine::Ref<SoundButton>> Buttons;
    engine::Ref<InputInfoPanel> InfoPanel;
    // True while the extra panel is active.
    rx::ReactiveProperty<bool> Blocked{false};

    void OnContinue();
    // Hides the menu and shows the info panel in its place.
    void OnCancel();
    // Back from the info panel: the menu again, New Game selected.
    void Reopen();
    // The confirmation of a new game: the first choice starts it, the second closes the dialog.
    static void OpenNewGameConfirm(const engine::Ref<TitleMenu>& menu, const std::string& messageKey);
    void OnNewGameConfirmed(bool ok);
    void OpenExtraPanel();
    void ShowExtraObject();
    void OpenStorePage();
    void StartQuit();
    void SetBlocked(bool blocked);
    engine::Ref<ui::Selectable> GetDefaultSelection() const;
    bool CanAcceptInput() const;
    void EnableButtonSounds();

    // The load of the opening script of the latest new game (invalid before the first).
    static const addressables::AsyncOperationHandle<EventScriptAsset>& OpeningScriptHandle();
    // No opening load, as in a fresh process.
    static void ResetForTests();
    // The store page's address.
    static std::string StoreUrl();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Empties the minigames' cache of localized assets as the title hands over to a game; the cache
    // sets it when the library loads (unset, there is nothing to empty).
    using ReleaseFn = void();
    inline static constinit ReleaseFn* ReleaseLocalizedAssets = nullptr;

    static void DescribeFields(engine::Fields<TitleMenu>& f);
    static void RegisterMessages(engine::MessageTable<TitleMenu>& m);

private:
    engine::Coroutine StartRoutine();
    engine::Coroutine ContinueRoutine();
    engine::Coroutine NewGameRoutine();
    engine::Coroutine QuitRoutine();
    void HideMenuForStart();
    void Select(const engine::Ref<ui::Selectable>& selectable) const;
};

}  // namespace orvane
