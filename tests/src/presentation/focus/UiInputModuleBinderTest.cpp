/*
 * Checks when the binder hands the game's UI actions to the engine's input module. Binding needs
 * both the module and initialised input actions; it happens at the first player step and again
 * when the key binding text changes. The references are rebuilt on each rebind, while the actions
 * behind them stay the same.
 */
#include "presentation/focus/UiInputModuleBinder.h"

#include "boot/settings/SystemSettingsModel.h"
#include "input/InputHub.h"

#include "engine/Engine.h"
#include "inputsys/InputActionReference.h"
#include "inputsys/InputSystemUIInputModule.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using orvane::UiInputModuleBinder;

TEST(UiInputModuleBinderTest, NothingBindsWithoutAModuleOrWithoutTheGameInputActions) {
    auto object = GameObject::Create("EventSystem");
    auto module = object->AddComponent<inputsys::InputSystemUIInputModule>();
    auto binder = object->AddComponent<UiInputModuleBinder>();
    binder->BindOnce();
    EXPECT_FALSE(binder->Bound()) << "no input actions yet";
    orvane::InputHub::Initialize("");
    // The actions exist by now, so the missing module is the only thing that can hold this binder
    // back.
    auto bare = GameObject::Create("Bare")->AddComponent<UiInputModuleBinder>();
    bare->BindOnce();
    EXPECT_FALSE(bare->Bound()) << "no module";
    // Initialising the actions does not bind by itself: the first binder was not asked again, so
    // its module still has no asset.
    EXPECT_FALSE(module->actionsAsset());
}

TEST(UiInputModuleBinderTest, TheModuleGetsTheUiActionsAtStartAndAgainWhenTheKeyBindingsChange) {
    orvane::InputHub::Initialize("");
    auto object = GameObject::Create("EventSystem");
    auto module = object->AddComponent<inputsys::InputSystemUIInputModule>();
    auto binder = object->AddComponent<UiInputModuleBinder>();
    binder->Module = module;
    // The first step starts the component, which binds without an explicit BindOnce call.
    Player::Step();
    ASSERT_TRUE(binder->Bound());
    const orvane::UIActions ui = orvane::InputHub::Actions()->UI();
    EXPECT_EQ(module->actionsAsset().get(), orvane::InputHub::Actions()->Asset().get());
    EXPECT_EQ(module->move()->action(), ui.Action01());
    EXPECT_EQ(module->submit()->action(), ui.Action02());
    EXPECT_EQ(module->cancel()->action(), ui.Action03());
    EXPECT_EQ(module->point()->action(), ui.Action04());
    EXPECT_EQ(module->leftClick()->action(), ui.Action05());
    EXPECT_EQ(module->scrollWheel()->action(), ui.Action06());
    EXPECT_EQ(module->middleClick()->action(), ui.Action07());
    EXPECT_EQ(module->rightClick()->action(), ui.Action08());

    // A new text reassigns; an empty one never does.
    const auto first = module->submit();
    auto model = orvane::SystemSettingsModel::Instance();
    // The changed text alone triggers the rebind. The new reference is a different object but
    // still points at the same submit action.
    model->KeyBindingOverrides->SetValue(R"({"bindings":[]})");
    const auto second = module->submit();
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(second->action(), ui.Action02());
    model->KeyBindingOverrides->SetValue("");
    // The same reference object is still in place, so the empty text caused no rebind.
    EXPECT_EQ(module->submit().get(), second.get());
}

}  // namespace
