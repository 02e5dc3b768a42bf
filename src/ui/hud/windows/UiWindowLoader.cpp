/*
 * Instantiates HUD windows from addressable prefabs and waits on the spot, so a caller gets a
 * finished object, or none with an error logged. Windows made on demand mostly go under the
 * canvas, or under the loader itself while no canvas is set. A notice enters the list through
 * RegisterWindow, and ShowPopupAsync relies on that happening while the prefab is being made. Unit
 * windows need their container first and look it up through the HUD root's loader.
 */
#include "ui/hud/windows/UiWindowLoader.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/windows/BattleNotice.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/windows/UnitWindowHandle.h"
#include "ui/menu/panels/BattleUnitPanelList.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "localization/LocalizationSettings.h"

#include <algorithm>

namespace orvane {

namespace {

// WaitForCompletion blocks the caller until the load ends; an exception from it passes on to the
// catch in InstantiateNow, so both kinds of failure are logged with the address.
engine::Ref<engine::GameObject> Finish(const std::string& address,
                                       const addressables::AsyncOperationHandle<engine::GameObject>& handle) {
    const engine::Ref<engine::GameObject> made = handle.WaitForCompletion();
    if (!made) engine::Debug::LogError(std::string(UiWindowLoader::WindowFailedLog) + address);
    return made;
}

}  // namespace

engine::Ref<engine::GameObject> UiWindowLoader::InstantiateNow(const std::string& address, engine::Transform* parent) {
    try {
        // The false places the instance relative to its parent instead of in world space. The true
        // lets Addressables track the instance itself, which matters because the handle is dropped
        // after Finish.
        return Finish(address, addressables::Addressables::InstantiateAsync(address, parent, false, true));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(WindowFailedLog) + address + ": " + e.what());
        return {};
    }
}

engine::Ref<engine::GameObject> UiWindowLoader::InstantiateNow(const std::string& address,
                                                               const engine::Vector3& position,
                                                               engine::Transform* parent) {
    try {
        return Finish(address, addressables::Addressables::InstantiateAsync(address, position,
                                                                            engine::Quaternion::identity(), parent, true));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(WindowFailedLog) + address + ": " + e.what());
        return {};
    }
}

engine::Ref<UiWindowLoader> UiWindowLoader::OfHud() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud ? hud->windowLoader : engine::Ref<UiWindowLoader>();
}

// The overlay goes under the loader's own transform, not the canvas. A string table that fails to
// load is logged and left unset, so waking still reaches the plane distance, and later lookups end
// in FallbackText.
void UiWindowLoader::Awake() {
    overlayWindow = InstantiateNow(OverlayWindowAddress, transformPtr());
    if (!stringTableReference.IsEmpty()) {
        try {
            stringTable = localization::LocalizationSettings::StringDatabase().GetTable(stringTableReference);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
    if (canvas) canvas->set_planeDistance(PlaneDistance);
}

engine::Transform* UiWindowLoader::CanvasTransform() const { return canvas ? canvas->transformPtr() : transformPtr(); }

void UiWindowLoader::SetupCanvas(ui::Canvas& target) const {
    target.set_renderMode(ui::RenderMode::ScreenSpaceCamera);
    target.set_planeDistance(PlaneDistance);
    // The camera is handed over as it is now, so the HUD root must have written uiCamera before
    // this call.
    target.set_worldCamera(uiCamera);
    target.set_sortingOrder(SortingOrder);
}

void UiWindowLoader::ResetPlaneDistance() {
    if (canvas) canvas->set_planeDistance(PlaneDistance);
}

engine::Ref<engine::GameObject> UiWindowLoader::OpenWindow() {
    return InstantiateNow(GenericWindowAddress, CanvasTransform());
}

void UiWindowLoader::InstantiateBattleBanner() { InstantiateNow(BattleBannerAddress, CanvasTransform()); }

void UiWindowLoader::OpenFlowWindow() { flowWindow = InstantiateNow(FlowWindowAddress, CanvasTransform()); }

void UiWindowLoader::CloseFlowWindow() {
    if (flowWindow) engine::Object::Destroy(flowWindow);
}

void UiWindowLoader::CloseExtraWindow() {
    if (extraWindow) engine::Object::Destroy(extraWindow);
}

// Windows that do not exist are skipped. Notices and unit windows are not touched.
void UiWindowLoader::SetWindowsVisible(bool visible) {
    if (overlayWindow) overlayWindow->SetActive(visible);
    if (flowWindow) flowWindow->SetActive(visible);
    if (extraWindow) extraWindow->SetActive(visible);
}

task::Task<void> UiWindowLoader::ShowPopupAsync(std::string kind, std::int32_t value) {
    // The size taken before the prefab is made tells whether a notice registered itself meanwhile:
    // going from 2 to 3 means back() is the new one, while a size still at 2 means back() is an
    // older notice that must not be shown again.
    const std::size_t before = notices.size();
    InstantiateNow(NoticeAddress, CanvasTransform());
    // Only a notice that joined the list now is shown.
    if (notices.size() > before && notices.back()) notices.back()->ShowAsync(std::move(kind), value).Forget();
    // The show runs detached, so awaiting this task does not wait for the notice to finish.
    return task::CompletedTask();
}

void UiWindowLoader::RegisterWindow(const engine::Ref<BattleNotice>& notice) { notices.push_back(notice); }

// Checked stops on a missing notice before the list is touched. Erasing keeps the order of the
// others, which FirstNotice needs to return the oldest.
void UiWindowLoader::CloseWindow(const engine::Ref<BattleNotice>& notice) {
    engine::Object::Destroy(notice.Checked().gameObject());
    const auto it = std::find(notices.begin(), notices.end(), notice);
    if (it != notices.end()) notices.erase(it);
}

// The container has to be in place before the handle's Instantiate, which makes no window when the
// HUD's loader holds none. A new record replaces the last one here, but that does not destroy the
// earlier window's object.
void UiWindowLoader::OpenUnitWindow(const engine::Ref<CharacterBase>& unit) {
    if (!unitWindowContainer) {
        const engine::Ref<UiWindowLoader> loader = OfHud();
        engine::Transform* parent = loader ? loader->transformPtr() : transformPtr();
        unitWindowContainer = InstantiateNow(UnitWindowContainerAddress, engine::Vector3::zero(), parent);
    }
    currentUnitWindow = std::make_shared<UnitWindowHandle>(unit);
    currentUnitWindow->Instantiate();
}

void UiWindowLoader::DestroyUnitWindowContainer() {
    if (unitWindowContainer) engine::Object::Destroy(unitWindowContainer);
}

void UiWindowLoader::CloseUnitWindows() {
    DestroyUnitWindowContainer();
    if (const auto panels = GlobalGameState::UnitPanels()) {
        panels->DestroyAllPanels();
        panels->DestroyHeader();
    }
}

engine::Ref<BattleNotice> UiWindowLoader::FirstNotice() const {
    return notices.empty() ? engine::Ref<BattleNotice>() : notices.front();
}

std::string UiWindowLoader::GetLocalizedString(const std::string& key) const {
    try {
        const localization::StringTableEntry* entry = stringTable.Checked().GetEntry(key);
        // Throwing sends a missing key down the same path as a missing table, so one catch logs
        // the key and returns the fallback.
        if (!entry) throw std::out_of_range(key);
        return entry->Value();
    } catch (const std::exception&) {
        engine::Debug::LogError(std::string(MissingStringLog) + key);
        return FallbackText;
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::UiWindowLoader, UiWindowLoader)
