/*
 * Checks small scene components one at a time, on objects built by hand and driven by frames,
 * property writes or direct calls. The overlay toggle and the input binder depend on services
 * shared by the process, so their tests depend on when those services start relative to the
 * components. The toggle follows the store overlay through a listener on the hub, and the binder
 * waits for both a module and the input actions. The remaining tests cover a component switch, an
 * object that shows itself, a static list of area volumes and a behaviour tree condition.
 */
#include "presentation/hud/ActivateSelf.h"
#include "presentation/areas/AreaHasEntriesCondition.h"
#include "presentation/areas/AreaVolumeRegistry.h"
#include "presentation/widgets/ComponentToggle.h"
#include "presentation/focus/OverlayAwareToggle.h"
#include "presentation/focus/UiInputModuleBinder.h"

#include "boot/platform/PlatformServices.h"
#include "boot/platform/SteamListenerHub.h"
#include "boot/settings/SystemSettingsModel.h"
#include "field/area/AreaDefinitionAsset.h"
#include "foundation/core/services/GlobalGameState.h"
#include "input/InputHub.h"
#include "src/boot/StoreFixture.h"

#include "bt/TaskRegistry.h"
#include "engine/Engine.h"
#include "inputsys/InputActionReference.h"
#include "inputsys/InputSystem.h"
#include "inputsys/InputSystemUIInputModule.h"
#include "steam/StoreClient.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using inputsys::InputSystemUIInputModule;
using steam::StoreClient;

class OverlayAwareToggleTest : public boottest::StoreTest {
protected:
    // A menu object with its UI input module and the toggle.
    Ref<OverlayAwareToggle> Menu(bool active = true) {
        auto object = GameObject::Create("Menu");
        // The object stays inactive while its components are added, so the toggle is enabled only
        // when the module is already there.
        object->SetActive(false);
        module = object->AddComponent<InputSystemUIInputModule>();
        auto toggle = object->AddComponent<OverlayAwareToggle>();
        object->SetActive(active);
        return toggle;
    }
    // Raises the change and then runs a frame, so the module can be checked as soon as this
    // returns.
    static void Overlay(bool shown) {
        StoreClient::RaiseOverlayChange(shown);
        Player::Step();
    }
    // Needs the Steam hub to be set up: a cast to a reference throws std::bad_cast if the hub is
    // of another type.
    static int Listeners() { return dynamic_cast<SteamListenerHub&>(*PlatformServices::Hub()).ListenerCount(); }

    Ref<InputSystemUIInputModule> module;
};

TEST_F(OverlayAwareToggleTest, SwitchesTheModuleOffUnderTheOverlayAndTakesTheStateAtEnable) {
    PlatformServices::Initialize();
    auto toggle = Menu();
    // Compares the raw pointers: the toggle has found the module on its own object without being
    // given it.
    ASSERT_EQ(toggle->Target().raw(), module.raw());
    EXPECT_TRUE(module->enabled());
    Overlay(true);
    EXPECT_FALSE(module->enabled());
    Overlay(false);
    EXPECT_TRUE(module->enabled());

    toggle->set_enabled(false);
    Overlay(true);
    EXPECT_TRUE(module->enabled()) << "a disabled toggle does not listen";
    // The overlay is still shown and no new change will be raised, so the toggle must read the
    // current state when it is enabled.
    toggle->set_enabled(true);
    EXPECT_FALSE(module->enabled()) << "enabling reads the overlay state at once";
}

TEST_F(OverlayAwareToggleTest, StopsListeningWhenTheBackendStoppedBeingReadyMeanwhile) {
    PlatformServices::Initialize();
    // Counted relative to the start, because the hub may have listeners of its own.
    const int before = Listeners();
    auto toggle = Menu();
    EXPECT_EQ(Listeners(), before + 1);
    // The backend is disposed before the toggle is destroyed. The toggle has to remove its
    // listener even though the services are no longer ready; otherwise the hub would go on to call
    // a destroyed component, which the last check would bring out.
    PlatformServices::Backend()->Dispose();
    ASSERT_FALSE(PlatformServices::IsReady());
    engine::Object::DestroyImmediate(toggle->gameObject().get());
    EXPECT_EQ(Listeners(), before);
    EXPECT_NO_THROW(dynamic_cast<SteamListenerHub&>(*PlatformServices::Hub()).OnOverlayActivated({1, false, 0}));
}

TEST_F(OverlayAwareToggleTest, WithoutAModuleOrAStoreNothingIsSwitched) {
    auto bare = GameObject::Create("Bare")->AddComponent<OverlayAwareToggle>();
    EXPECT_FALSE(bare->Target());
    EXPECT_NO_THROW(bare->OnOverlayChanged(true));
    // This test does not initialize the platform services, so the toggle is enabled with no hub to
    // ask.
    Menu();
    EXPECT_TRUE(module->enabled()) << "without a hub the overlay counts as hidden";
}

TEST(UiInputModuleBinderTest, BindsTheUiActionsOnceBothExistAndAgainOnNewBindings) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    inputsys::InputSystem::Reset();
    auto object = GameObject::Create("EventSystem");
    auto module = object->AddComponent<InputSystemUIInputModule>();
    auto binder = object->AddComponent<UiInputModuleBinder>();
    // A second binder that is never given a module. It must stay unbound even when the actions
    // exist.
    auto bare = object->AddComponent<UiInputModuleBinder>();
    Player::Step();
    EXPECT_FALSE(binder->Bound()) << "no module yet";
    // The two things the binder waits for are supplied one at a time, with a frame after each, to
    // show that neither is enough alone.
    binder->Module = module;
    Player::Step();
    EXPECT_FALSE(binder->Bound()) << "no input actions yet";

    InputHub::Initialize("");
    Player::Step();
    ASSERT_TRUE(binder->Bound());
    EXPECT_FALSE(bare->Bound());
    IGameInputActions* actions = InputHub::Actions();
    const UIActions ui = actions->UI();
    EXPECT_EQ(module->actionsAsset().raw(), actions->Asset().raw());
    // Pairs each input of the module with the action that must feed it. The action numbers do not
    // follow the order of the inputs: point takes Action04 while move takes Action01.
    const std::vector<std::pair<const InputSystemUIInputModule::ActionRef*, inputsys::InputAction*>> fed = {
        {&module->point(), ui.Action04()},       {&module->leftClick(), ui.Action05()},
        {&module->middleClick(), ui.Action07()}, {&module->rightClick(), ui.Action08()},
        {&module->scrollWheel(), ui.Action06()}, {&module->move(), ui.Action01()},
        {&module->submit(), ui.Action02()},      {&module->cancel(), ui.Action03()}};
    for (const auto& [reference, action] : fed) {
        ASSERT_TRUE(*reference);
        EXPECT_EQ((*reference)->action(), action);
    }

    // Each assignment makes new references: a changed reference tells a rebind.
    auto bindings = SystemSettingsModel::Instance()->KeyBindingOverrides;
    // Kept as a raw address, since it is the identity of the reference that shows whether a rebind
    // took place.
    const auto* first = module->point().raw();
    // A repeated call on a bound binder must do nothing.
    binder->BindOnce();
    EXPECT_EQ(module->point().raw(), first) << "bound once";
    bindings->SetValue("");
    EXPECT_EQ(module->point().raw(), first) << "an equal text notifies nobody";
    bindings->SetValue(R"({"bindings": []})");
    const auto* second = module->point().raw();
    EXPECT_NE(second, first);
    // The same text a second time is no change, so the references from the first write stay.
    bindings->SetValue(R"({"bindings": []})");
    EXPECT_EQ(module->point().raw(), second);
    bindings->SetValue("");
    EXPECT_EQ(module->point().raw(), second) << "an empty text never rebinds";
}

TEST(ComponentToggleTest, SwitchesItsTargetAndAnswersFalseWithoutOne) {
    auto object = GameObject::Create("Row");
    auto toggle = object->AddComponent<ComponentToggle>();
    // Without a target, reading answers false and writing is ignored.
    EXPECT_FALSE(toggle->IsEnabled());
    EXPECT_NO_THROW(toggle->SetEnabled(true));
    auto image = object->AddComponent<ui::Image>();
    toggle->Target = image;
    EXPECT_TRUE(toggle->IsEnabled());
    // Goes through to the component's own enabled flag; the object itself stays active.
    toggle->SetEnabled(false);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(toggle->IsEnabled());
}

TEST(ActivateSelfTest, ShowsItsObject) {
    auto object = GameObject::Create("Hint");
    auto self = object->AddComponent<ActivateSelf>();
    // The object is inactive when Show is called, so the call has to work on a component that gets
    // no frames.
    object->SetActive(false);
    self->Show();
    EXPECT_TRUE(object->activeSelf());
}

TEST(AreaVolumeRegistryTest, KeepsDuplicatesAndRemovesTheFirstOccurrence) {
    auto a = GameObject::Create("A"), b = GameObject::Create("B");
    // The registry is static, so it is emptied before counting and again at the end.
    AreaVolumeRegistry::Clear();
    AreaVolumeRegistry::Add(a);
    AreaVolumeRegistry::Add(b);
    AreaVolumeRegistry::Add(a);
    ASSERT_EQ(AreaVolumeRegistry::Entries().size(), 3u);
    // The list is a, b, a. Removing a takes out the first one only and leaves b, a, with the order
    // of the rest unchanged.
    AreaVolumeRegistry::Remove(a.get());
    ASSERT_EQ(AreaVolumeRegistry::Entries().size(), 2u);
    EXPECT_EQ(AreaVolumeRegistry::Entries()[0].raw(), b.raw());
    EXPECT_EQ(AreaVolumeRegistry::Entries()[1].raw(), a.raw());
    // A null pointer matches no entry and the list keeps its size.
    AreaVolumeRegistry::Remove(nullptr);
    EXPECT_EQ(AreaVolumeRegistry::Entries().size(), 2u);
    AreaVolumeRegistry::Clear();
    EXPECT_TRUE(AreaVolumeRegistry::Entries().empty());
}

TEST(AreaHasEntriesConditionTest, SucceedsOnlyForAnAreaWithEventEntries) {
    // The condition must be registered under this name for a behaviour tree to find it by name.
    EXPECT_TRUE(bt::TaskRegistry::Has("AreaHasEntriesCondition"));
    // One condition object is used throughout, without a tree. Its answers change with the area,
    // so OnUpdate has to read the current area and its entries on every call.
    AreaHasEntriesCondition condition;
    GlobalGameState::SetCurrentArea({});
    EXPECT_EQ(condition.OnUpdate(), bt::TaskStatus::Failure) << "no area";
    auto area = engine::ScriptableObject::CreateInstance<AreaDefinitionAsset>();
    GlobalGameState::SetCurrentArea(area);
    // Three states of the entries: not set, set but empty, and one default entry. The default
    // entry is enough for success, so the number of entries decides and not their content.
    const std::vector<std::pair<std::optional<std::vector<AreaEventEntry>>, bt::TaskStatus>> cases = {
        {std::nullopt, bt::TaskStatus::Failure},
        {std::vector<AreaEventEntry>{}, bt::TaskStatus::Failure},
        {std::vector<AreaEventEntry>(1), bt::TaskStatus::Success}};
    for (const auto& [entries, status] : cases) {
        area->EventEntries = entries;
        EXPECT_EQ(condition.OnUpdate(), status) << (entries ? entries->size() : -1);
    }
}

}  // namespace
}  // namespace orvane
