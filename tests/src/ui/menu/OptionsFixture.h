#pragma once
// A small options screen stepped frame by frame: the settings model of the settings fixture, the
// input hub's UI map driven by a gamepad's d-pad and south button, an event system, and a cursor
// that enables the row under it through its highlight button, as the options screen does.
#include "input/InputHub.h"
#include "input/InputLock.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/focus/CursorTargetHighlight.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "src/boot/SettingsFixture.h"

#include "engine/Engine.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "localization/LocalizationSettings.h"
#include "sound/SoundManager.h"
#include "task/ThreadPool.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <chrono>
#include <string>

namespace optionstest {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using orvane::CursorTargetHighlight;

class OptionsTest : public settingstest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
        orvane::InputHub::Initialize("");
        orvane::InputHub::SetRumble(rumble_);  // the hub made its own
        orvane::InputHub::AddLock(orvane::InputLock::Ui);
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        orvane::InputHub::SetCurrentDevice(pad);
        orvane::SelectableNavigation::Instance()->SetIsActive(true);
        events = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        GameObject::Create("SoundManager")->AddComponent<sound::SoundManager>();
        Model();
        Player::Step();
    }

    // A highlight button with a label and one graphic: normal white, highlighted yellow.
    static Ref<CursorTargetHighlight> MakeButton(const std::string& name) {
        auto object = GameObject::Create(name);
        auto button = object->AddComponent<CursorTargetHighlight>();
        button->Graphics.push_back(object->AddComponent<ui::Image>());
        button->Label = GameObject::Create(name + "Label")->AddComponent<ui::TMP_Text>();
        button->NormalColor = Normal;
        button->HighlightColor = Highlight;
        return button;
    }
    static bool Highlighted(const Ref<CursorTargetHighlight>& button) {
        return button->Graphics[0]->color() == Highlight;
    }

    // A row component on an object of its own, disabled until the cursor comes to its row button.
    template <class T>
    Ref<T> MakeRow(const std::string& name) {
        auto object = GameObject::Create(name);
        object->SetActive(false);
        auto row = object->AddComponent<T>();
        row->set_enabled(false);
        object->SetActive(true);
        auto rowButton = MakeButton(name + "Row");
        rowButton->Behaviours.push_back(row);
        rowButtons_.push_back(rowButton);
        return row;
    }
    // The cursor moves to the row of the component: the row it leaves is disabled, this one enabled.
    template <class T>
    void Focus(const Ref<T>& row) {
        for (const auto& rowButton : rowButtons_) rowButton->SetBehavioursEnabled(false);
        for (const auto& rowButton : rowButtons_)
            if (rowButton->Behaviours[0].get() == row.get()) rowButton->SetBehavioursEnabled(true);
    }
    void Leave() {
        for (const auto& rowButton : rowButtons_) rowButton->SetBehavioursEnabled(false);
    }

    // A press of the d-pad held for the frame (x right, y up), then let go in the next one.
    void Press(float x, float y = 0.0f) {
        Hold(x, y);
        LetGo();
    }
    void Hold(float x, float y = 0.0f) {
        pad->dpad().QueueValue({x, y});
        Player::Step();
    }
    void LetGo() {
        pad->dpad().QueueValue({0.0f, 0.0f});
        Player::Step();
    }
    void Submit() {
        pad->buttonSouth().Press();
        Player::Step();
        pad->buttonSouth().Release();
        Player::Step();
    }

    // Frames until the condition holds, each after the workers' file work (the settings commits) is done.
    template <class F>
    static bool StepWithWorkersUntil(F condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            task::ThreadPool::WaitIdle(std::chrono::seconds(10));
            Player::Step();
        }
        return condition();
    }

    static Ref<orvane::ModalMessageDialog> Dialog() { return orvane::ModalMessageDialog::Instance(); }
    static std::string Message() { return Dialog()->Message->text(); }

    // How often a sound event of the name was played since the recording was cleared.
    static int Plays(const std::string& eventName) {
        int count = 0;
        for (const auto& call : sound::SoundManager::Recorded())
            count += call.operation == "Play2D" && call.eventName == eventName;
        return count;
    }

    static constexpr engine::Color Normal{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color Highlight{1.0f, 0.9f, 0.2f, 1.0f};

    inputsys::Gamepad* pad = nullptr;
    Ref<ui::EventSystem> events;

private:
    std::vector<Ref<CursorTargetHighlight>> rowButtons_;
};

}  // namespace optionstest
