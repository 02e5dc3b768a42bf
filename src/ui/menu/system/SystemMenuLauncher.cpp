/*
 * Creates the system menu once, opens it on request and puts the HUD back after it closes. Input,
 * device and overlay callbacks go through OpenOnUse, which builds the menu if needed and then
 * calls TryOpen; other code can preload with LoadAsync and call TryOpen itself. CreateMenu and
 * LoadAsync both end in Adopt, the one place that fills MenuInstance and MenuPanel. Whether the
 * menu is open is read from MenuInstance's active state, and hudHidden_ remembers that an open hid
 * the HUD panel.
 */
#include "ui/menu/system/SystemMenuLauncher.h"

#include "boot/AssetAddress.h"
#include "boot/platform/PlatformServices.h"
#include "boot/scenes/SceneDirector.h"
#include "event/player/EventScriptPlayer.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "input/ActionCallbacks.h"
#include "input/GameplayActions.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudCanvasPanel.h"
#include "ui/menu/system/AnimatedTogglePanel.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "task/Waits.h"

#include <exception>
#include <stdexcept>

namespace orvane {

namespace {

// Takes the accessor as a member pointer so that the test for absent input actions sits in one
// place; without actions the result is null.
inputsys::InputAction* GameplayAction(inputsys::InputAction* (GameplayActions::*accessor)() const) {
    IGameInputActions* actions = InputHub::Actions();
    return actions ? (actions->Gameplay().*accessor)() : nullptr;
}

}  // namespace

// Looks on the parent object only, not further up. Without a parent the panel is empty, and
// opening then leaves the HUD alone.
void SystemMenuLauncher::FindHudPanel() {
    const engine::Ref<engine::Transform> parent = transform()->parent();
    HudPanel = parent ? parent->gameObject()->GetComponent<HudCanvasPanel>() : engine::Ref<HudCanvasPanel>();
}

// Each registration carries this launcher as its owner, which is the key Unsubscribe removes it
// by. A subscription added here needs its removal there, or enabling again would register it
// twice.
void SystemMenuLauncher::Subscribe() {
    AddStarted<SystemMenuLauncher>(GameplayAction(&GameplayActions::Action11), this,
                                   [](SystemMenuLauncher& launcher, const auto&) { launcher.OnOpen(); });
    AddStarted<SystemMenuLauncher>(GameplayAction(&GameplayActions::Action12), this,
                                   [](SystemMenuLauncher& launcher, const auto&) { launcher.OnSecondaryOpen(); });
    // The callbacks below capture this Ref and test it before use, so one that arrives after the
    // launcher is gone does nothing.
    const engine::Ref<SystemMenuLauncher> self(this);
    InputHub::DeviceLost().Add(
        [self](inputsys::InputDevice* device) {
            if (self) self->OnDeviceLost(device);
        },
        this);
    InputHub::DeviceChanged().Add([](inputsys::InputDevice*) {}, this);
    PlatformServices::AddOverlayListener(this, [self](bool shown) {
        if (self) self->OnOverlayChanged(shown);
    });
}

// Update no longer runs once the component is disabled, so a hidden HUD panel has to be shown
// here, even if the menu is still open.
void SystemMenuLauncher::Unsubscribe() {
    hudHidden_ = false;
    if (HudPanel) HudPanel->SetVisible(true);
    RemoveStarted(GameplayAction(&GameplayActions::Action11), this);
    RemoveStarted(GameplayAction(&GameplayActions::Action12), this);
    InputHub::DeviceLost().RemoveOwner(this);
    InputHub::DeviceChanged().RemoveOwner(this);
    PlatformServices::RemoveOverlayListener(this);
}

void SystemMenuLauncher::Update() {
    // Closing is noticed by polling: while the menu is active this returns, and the first frame
    // after it goes inactive shows the panel once and clears the flag. A menu that no longer
    // exists counts as closed.
    if (!hudHidden_ || (MenuInstance && MenuInstance->activeSelf())) return;
    hudHidden_ = false;
    if (HudPanel) HudPanel->SetVisible(true);
}

// Both refs are cleared with the object, so that CreateMenu and LoadAsync see no menu.
void SystemMenuLauncher::ReleaseMenu() {
    if (MenuInstance) engine::Object::Destroy(MenuInstance.get());
    MenuInstance = nullptr;
    MenuPanel = nullptr;
}

engine::Transform* SystemMenuLauncher::CanvasTransform() const { return Canvas ? Canvas->transform().get() : nullptr; }

void SystemMenuLauncher::Adopt(const engine::Ref<engine::GameObject>& instance) {
    MenuInstance = instance;
    // TryOpen takes an active instance for an open menu and refuses, so a new one must start
    // inactive. The panel search at the end passes true to include inactive objects for the same
    // reason.
    instance->SetActive(false);
    if (Canvas) {
        Canvas->set_sortingOrder(CanvasSortingOrder);
        Canvas->set_worldCamera(Camera);
    }
    // These are local to the canvas the menu was instantiated under, so they clear any offset or
    // scale the prefab root had.
    instance->transform()->set_localPosition(engine::Vector3::zero());
    instance->transform()->set_localScale(engine::Vector3::one());
    // The pages may sit on a child of the root, where an open's direct mode reaches them.
    MenuPanel = instance->GetComponentInChildren<AnimatedTogglePanel>(true);
}

// Blocks until the prefab is instantiated and throws on failure; OpenOnUse catches that. It
// doesn't look at loading_, so it can overtake a pending LoadAsync, which then gives up its own
// copy.
void SystemMenuLauncher::CreateMenu() {
    if (MenuInstance) return;
    const std::string address = AssetAddress::UiPrefab(MenuPrefabName);
    const auto handle = addressables::Addressables::InstantiateAsync(address, engine::Vector3::zero(),
                                                                    engine::Quaternion::identity(), CanvasTransform(), true);
    const engine::Ref<engine::GameObject> instance = handle.WaitForCompletion();
    // A success without an object is treated as a failure too. The operation's own exception is
    // preferred, as it tells more than the general message.
    if (handle.Status() != addressables::AsyncOperationStatus::Succeeded || !instance) {
        if (handle.OperationException()) std::rethrow_exception(handle.OperationException());
        throw std::runtime_error("SystemMenuLauncher: the menu '" + address + "' could not be instantiated");
    }
    Adopt(instance);
}

task::Task<void> SystemMenuLauncher::LoadAsync() {
    // Taken before the first suspension and kept in the coroutine frame, because the launcher can
    // be destroyed while the load is awaited.
    const engine::Ref<SystemMenuLauncher> self(this);
    if (MenuInstance) co_return;
    if (loading_) {
        // Another load is under way: it makes the one menu.
        auto loaded = [self] { return !self || !self->loading_; };
        // The wait also ends when the launcher goes away. It ends normally even if the other load
        // failed, so a finished task doesn't prove that there is a menu; TryOpen then returns
        // false.
        task::Task<void> wait = task::WaitUntil(loaded);
        co_await wait;
        co_return;
    }
    loading_ = true;
    const std::string address = AssetAddress::UiPrefab(MenuPrefabName);
    const auto handle = addressables::Addressables::InstantiateAsync(address, engine::Vector3::zero(),
                                                                    engine::Quaternion::identity(), CanvasTransform(), true);
    co_await handle;
    const engine::Ref<engine::GameObject> instance = handle.Result();
    // No member may be touched after the await until this test has passed. With the launcher gone
    // nobody would own the new instance, so it is released here.
    if (!self) {
        if (instance) addressables::Addressables::ReleaseInstance(instance);
        co_return;
    }
    // Cleared before the checks below can throw. Otherwise a failed load would leave the
    // overlapping calls waiting and block later attempts.
    loading_ = false;
    if (handle.Status() != addressables::AsyncOperationStatus::Succeeded || !instance) {
        if (handle.OperationException()) std::rethrow_exception(handle.OperationException());
        throw std::runtime_error("SystemMenuLauncher: the menu '" + address + "' could not be instantiated");
    }
    if (self->MenuInstance) {
        // Made meanwhile by CreateMenu: one menu is kept.
        addressables::Addressables::ReleaseInstance(instance);
        co_return;
    }
    self->Adopt(instance);
}

// Doesn't create the menu: without an instance it returns false. The refusals come first and
// change nothing, so a new condition belongs above the line that disables the UI map.
bool SystemMenuLauncher::TryOpen(bool normalStart) {
    if (!MenuInstance) return false;
    if (const engine::Ref<BattleContext> battle = GlobalGameState::Battle()) {
        const std::shared_ptr<BattlePhaseTable>& table = battle->PhaseTable;
        // Either option of the phase table is enough to refuse; outside battle, or with no table,
        // this check doesn't apply.
        if (table && (table->Option2() || table->Option4())) return false;
    }
    if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsBusy()) return false;
    if (EventScriptPlayer::IsPlaying()) return false;
    if (MenuInstance->activeSelf()) return false;
    // The UI map goes off only for an open that goes ahead: a refused one leaves the input as it was.
    if (IGameInputActions* actions = InputHub::Actions(); actions && actions->UI().enabled()) actions->UI().Disable();
    // Direct mode is set while the menu is still inactive, so it is in place before activation and
    // before Open. The loop visits the root's direct children only, and writes the flag on each
    // open so that the previous open's mode doesn't linger.
    engine::Transform* root = MenuInstance->transform().get();
    for (int i = 0; i < root->childCount(); ++i)
        if (const auto panel = root->GetChild(i)->gameObject()->GetComponent<AnimatedTogglePanel>())
            panel->DirectMode = !normalStart;
    MenuInstance->SetActive(true);
    if (MenuPanel) MenuPanel->Open();
    InputHub::AddLock(InputLock::Ui);
    if (HudPanel) {
        HudPanel->SetVisible(false);
        // Set only when a panel was really hidden; it is what makes Update show the panel again.
        hudHidden_ = true;
    }
    GlobalGameState::GetWorldPause();
    GlobalGameState::WorldPause()->Pause();
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot09());
    if (RumbleService* rumble = InputHub::Rumble()) rumble->Rumble(RumbleSpeed, RumbleSpeed, RumbleSeconds);
    return true;
}

// The first use blocks on CreateMenu. Creation comes before TryOpen's checks, so a refused open
// may still leave a menu instantiated for next time. After a failure MenuInstance stays empty and
// the next input tries again.
bool SystemMenuLauncher::OpenOnUse(bool normalStart) {
    if (!MenuInstance) {
        try {
            CreateMenu();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("SystemMenuLauncher: ") + e.what(), this);
            return false;
        }
    }
    return TryOpen(normalStart);
}

void SystemMenuLauncher::OnOpen() { OpenOnUse(true); }

void SystemMenuLauncher::OnSecondaryOpen() {
    // With Shift held on the keyboard, this action is left to do nothing here.
    if (ShiftHeldOnKeyboard()) return;
    OpenOnUse(false);
}

void SystemMenuLauncher::OnDeviceLost(inputsys::InputDevice*) { OpenOnUse(true); }

void SystemMenuLauncher::OnOverlayChanged(bool shown) {
    // Hiding the overlay doesn't close the menu; the player closes it as usual.
    if (shown) OpenOnUse(true);
}

// Shift counts only while the current device is a keyboard or mouse, so a key held down during
// gamepad play doesn't block the button. A null device fails both casts and gives false. The key
// state is read from the keyboard even when the mouse is the current device.
bool SystemMenuLauncher::ShiftHeldOnKeyboard() {
    inputsys::InputDevice* device = InputHub::GetCurrentDevice();
    const bool keyboardOrMouse =
        dynamic_cast<inputsys::Keyboard*>(device) != nullptr || dynamic_cast<inputsys::Mouse*>(device) != nullptr;
    if (!keyboardOrMouse) return false;
    const inputsys::Keyboard* keyboard = inputsys::Keyboard::current();
    return keyboard && (keyboard->leftShiftKey().isPressed() || keyboard->rightShiftKey().isPressed());
}

void SystemMenuLauncher::DescribeFields(engine::Fields<SystemMenuLauncher>& f) {
    using L = SystemMenuLauncher;
    // Only these two are serialized; the HUD panel and the menu refs are found at run time by
    // FindHudPanel and Adopt.
    f("Canvas", &L::Canvas)("Camera", &L::Camera);
}

namespace {

// The field's scene root opens the menu through this.
[[maybe_unused]] const bool menuFinderSet = [] {
    // Registered during static initialisation, before any launcher need exist: the search itself
    // runs when the finder is called.
    SystemMenuAccess::SetFinder([] {
        return engine::Ref<ISystemMenuLauncher>(engine::Object::FindObjectOfType<SystemMenuLauncher>());
    });
    return true;
}();

}  // namespace

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SystemMenuLauncher, SystemMenuLauncher)
