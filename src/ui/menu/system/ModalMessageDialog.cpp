/*
 * Runs the single message dialog that the rest of the program reaches through static calls. The
 * Open variants look up texts where needed and end in Open, which makes the prefab on first use
 * and calls Show. Show fills texts, buttons, actions and focus, then activates the object;
 * OnEnable starts listening for selection changes, which move the indicator. While active, Update
 * refreshes the message from the provider, and the button handlers run the stored actions. Hide
 * drops the actions and provider and deactivates the object. The boot code gets the same entry
 * points through SystemDialog.
 */
#include "ui/menu/system/ModalMessageDialog.h"

#include "boot/AssetAddress.h"
#include "boot/SystemDialog.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/localization/StringTableCache.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "localization/StringTable.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/tmp/TMP_Text.h"

#include <memory>
#include <string>

namespace orvane {

namespace {

// Takes the getter rather than its result, so the asset manager is touched only after it is known
// to exist.
void PlaySlotSound(AssetManager::SoundRef (AssetManager::*slot)() const) {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound((AssetManager::Instance().get()->*slot)());
}

void SetText(const engine::Ref<ui::TMP_Text>& text, const std::string& value) {
    if (text) text->set_text(value);
}

// The search goes on behind the inserted value, so a value that contains the placeholder is not
// expanded again. For "{seconds} s" and "10" the match at 0 gives "10 s" and the next search
// starts at 2. The placeholder must not be empty: an empty one matches at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

// Returned by reference because Open stores the new dialog through it.
engine::Ref<ModalMessageDialog>& ModalMessageDialog::Instance() {
    static engine::Ref<ModalMessageDialog> instance;
    return instance;
}

void ModalMessageDialog::Open(const std::string& message, const std::string& firstLabel, Action firstAction,
                              const std::string& secondLabel, Action secondAction, TextProvider provider) {
    if (!Instance()) {
        const std::string address = AssetAddress::UiPrefab(PrefabName);
        engine::Ref<engine::GameObject> made;
        try {
            // Waiting here makes the call synchronous, so the dialog exists by the time Show is
            // called below.
            made = addressables::Addressables::InstantiateAsync(address).WaitForCompletion();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(MissingPrefabLog) + address + ": " + e.what());
            return;
        }
        engine::Ref<ModalMessageDialog> dialog = made ? made->GetComponent<ModalMessageDialog>() : nullptr;
        // Catches both an empty result and a prefab without this component. Instance stays empty
        // in either case, so the next Open tries again, and the useless object is destroyed
        // instead of staying in the scene.
        if (!dialog) {
            engine::Debug::LogError(std::string(MissingPrefabLog) + address);
            if (made) engine::Object::Destroy(made);
            return;
        }
        // The dialog has to outlive scene changes, because Instance keeps pointing at it.
        engine::Object::DontDestroyOnLoad(made);
        Instance() = dialog;
    }
    // Show takes both labels first and then both actions, unlike Open, which pairs each label with
    // its action.
    Instance()->Show(message, firstLabel, secondLabel, std::move(firstAction), std::move(secondAction),
                     std::move(provider));
}

void ModalMessageDialog::Open(const std::string& message, const std::string& firstLabel, Action firstAction,
                              const std::string& secondLabel, Action secondAction, TextProvider provider,
                              int32_t /*unused*/) {
    Open(message, firstLabel, std::move(firstAction), secondLabel, std::move(secondAction), std::move(provider));
}

void ModalMessageDialog::OpenLocalized(const std::string& messageKey, const std::string& messageTable,
                                       const std::string& firstLabelKey, const std::string& firstLabelTable,
                                       Action firstAction, const std::string& secondLabelKey,
                                       const std::string& secondLabelTable, Action secondAction,
                                       TextProvider provider) {
    OpenWithText(Localized(messageKey, messageTable), firstLabelKey, firstLabelTable, std::move(firstAction),
                 secondLabelKey, secondLabelTable, std::move(secondAction), std::move(provider));
}

void ModalMessageDialog::OpenWithText(const std::string& message, const std::string& firstLabelKey,
                                      const std::string& firstLabelTable, Action firstAction,
                                      const std::string& secondLabelKey, const std::string& secondLabelTable,
                                      Action secondAction, TextProvider provider) {
    Open(message, Localized(firstLabelKey, firstLabelTable), std::move(firstAction),
         Localized(secondLabelKey, secondLabelTable), std::move(secondAction), std::move(provider));
}

void ModalMessageDialog::OpenCountdown(std::function<void(bool)> onResult, std::function<int32_t()> secondsLeft) {
    const std::string table(TextTable);
    const std::string key(CountdownKey);
    // The two button actions share one callable; each lambda keeps it alive until Hide or the next
    // Show drops the actions.
    auto result = std::make_shared<std::function<void(bool)>>(std::move(onResult));
    // The text is looked up once, when the dialog opens; each frame only fills in the number.
    TextProvider provider = [format = Localized(key, table), secondsLeft = std::move(secondsLeft)] {
        // A missing counter counts as -1 and so leaves the placeholder in the text, while 0 is
        // still shown as a number.
        const int32_t seconds = secondsLeft ? secondsLeft() : -1;
        if (seconds < 0) return format;
        return ReplaceAll(format, SecondsPlaceholder, std::to_string(seconds));
    };
    // Show first sets the text with its placeholder; the provider's text replaces it at the next
    // Update.
    OpenLocalized(
        key, table, std::string(KeepKey), table,
        [result] {
            if (*result) (*result)(true);
        },
        std::string(RevertKey), table,
        [result] {
            if (*result) (*result)(false);
        },
        std::move(provider));
}

void ModalMessageDialog::OpenNotice(Action onClose) {
    const std::string table(TextTable);
    // The empty second key and table give an empty label, which makes Show hide the second button.
    OpenLocalized(std::string(NoticeKey), table, std::string(NoticeButtonKey), table, std::move(onClose), {}, {},
                  nullptr);
}

bool ModalMessageDialog::Close() {
    if (!Instance()) return false;
    Instance()->Hide();
    return true;
}

bool ModalMessageDialog::IsOpen() { return Instance() && Instance()->gameObject()->activeSelf(); }

// An empty result matters for labels: Show hides a button whose label is empty, so a missing entry
// removes the button as well as its text.
std::string ModalMessageDialog::Localized(const std::string& key, const std::string& table) {
    if (key.empty() || table.empty()) return {};
    const engine::Ref<localization::StringTable> strings = StringTableCache::GetTable(table);
    const localization::StringTableEntry* entry = strings ? strings->GetEntry(key) : nullptr;
    return entry ? entry->GetLocalizedString() : std::string();
}

// Reads the button's own flag, so the answer also holds in Show while the dialog around it is
// still inactive.
bool ModalMessageDialog::IsShown(const engine::Ref<ui::Button>& button) {
    return button && button->gameObject()->activeSelf();
}

// Replaces everything an earlier message left behind. If the dialog is already open, its old
// actions are dropped without being called.
void ModalMessageDialog::Show(const std::string& message, const std::string& firstLabel,
                              const std::string& secondLabel, Action firstAction, Action secondAction,
                              TextProvider provider) {
    InputGuard = true;
    SetText(Message, message);
    if (FirstButton) FirstButton->gameObject()->SetActive(!firstLabel.empty());
    SetText(FirstLabel, firstLabel);
    if (SecondButton) SecondButton->gameObject()->SetActive(!secondLabel.empty());
    SetText(SecondLabel, secondLabel);
    FirstAction = std::move(firstAction);
    SecondAction = std::move(secondAction);
    Provider = std::move(provider);

    engine::Ref<ui::Selectable> target;
    // The buttons' active flags were set from the labels above, so this picks the first button
    // with a label: with labels "" and "Revert" it is SecondButton, and with two empty labels it
    // is none.
    const engine::Ref<ui::Button> visible = IsShown(FirstButton) ? FirstButton : IsShown(SecondButton) ? SecondButton
                                                                                                      : nullptr;
    if (FocusAnchor) {
        ui::Navigation navigation = FocusAnchor->navigation();
        if (visible) {
            // Whichever direction is pressed on the anchor, the focus goes to the same button.
            navigation.selectOnUp = navigation.selectOnDown = navigation.selectOnLeft = navigation.selectOnRight =
                visible;
        } else {
            // With no button to go to, a fresh navigation drops the targets that an earlier
            // message may have set.
            navigation = ui::Navigation();
            navigation.mode = ui::Navigation::Mode::Explicit;
        }
        FocusAnchor->set_navigation(navigation);
        target = FocusAnchor;
    } else {
        target = visible;
    }
    if (target) {
        SelectableNavigation::Instance()->SelectSelectable(target);
        // Called directly because a closed dialog is not yet subscribed to selection changes. If
        // the target is the anchor, no button matches and the indicator is hidden until the focus
        // moves on.
        OnSelectionChanged(target->gameObject());
    }
    // Activation comes last, since OnEnable reads the button flags and the current selection
    // prepared above.
    gameObject()->SetActive(true);
}

void ModalMessageDialog::Hide() {
    FirstAction = nullptr;
    SecondAction = nullptr;
    Provider = nullptr;
    gameObject()->SetActive(false);
}

// Only the two buttons' own objects count; any other selection, or none, hides the indicator
// without a sound.
void ModalMessageDialog::OnSelectionChanged(const engine::Ref<engine::GameObject>& object) {
    engine::Ref<ui::Button> target;
    if (object && FirstButton && object == FirstButton->gameObject()) target = FirstButton;
    else if (object && SecondButton && object == SecondButton->gameObject())
        target = SecondButton;
    if (!target) {
        if (Indicator) Indicator->gameObject()->SetActive(false);
        return;
    }
    PlaySlotSound(&AssetManager::GetAssetSlot06);
    if (!Indicator) return;
    Indicator->gameObject()->SetActive(true);
    // Local positions are copied as they are, so the indicator lands on the button only if both
    // are placed in the same parent space.
    Indicator->set_localPosition(target->transform()->localPosition());
}

void ModalMessageDialog::OnFirstButton() {
    // Show sets the guard and LateUpdate clears it, so presses are ignored until the first
    // LateUpdate after Show.
    if (InputGuard) return;
    PlaySlotSound(&AssetManager::GetAssetSlot04);
    // A button without an action still makes its sound, but the dialog stays open.
    if (FirstAction) {
        const Action action = FirstAction;  // the action may close the dialog, which clears it
        action();
    }
}

void ModalMessageDialog::OnSecondButton() {
    if (InputGuard) return;
    PlaySlotSound(&AssetManager::GetAssetSlot04);
    if (SecondAction) {
        // Copied for the same reason as the first action: Hide clears the member while the call is
        // running.
        const Action action = SecondAction;
        action();
    }
}

void ModalMessageDialog::OnEnable() {
    const auto navigation = SelectableNavigation::Instance();
    // The flag keeps the dialog subscribed at most once; OnDisable clears it together with the
    // subscription.
    if (!listening_) {
        engine::Ref<ModalMessageDialog> self(this);
        navigation->SelectionChanged.Add(
            [self](const engine::Ref<engine::GameObject>& object) {
                // The reference is tested on each call, so a change reported after the dialog is
                // gone does nothing. The owner passed below is what OnDisable uses to remove the
                // handler.
                if (self) self->OnSelectionChanged(object);
            },
            this);
        listening_ = true;
    }
    SelectFirstVisible();
}

// Moves the focus from the anchor to the first visible button. It acts only while the anchor is
// the selected object, so a selection made elsewhere is left alone.
void ModalMessageDialog::SelectFirstVisible() {
    if (!FocusAnchor) return;
    ui::EventSystem* events = ui::EventSystem::current();
    if (!events || !(events->currentSelectedGameObject() == FocusAnchor->gameObject())) return;
    const engine::Ref<ui::Button> visible = IsShown(FirstButton) ? FirstButton : IsShown(SecondButton) ? SecondButton
                                                                                                      : nullptr;
    if (!visible) return;
    SelectableNavigation::Instance()->SelectSelectable(visible);
    if (Indicator) {
        Indicator->gameObject()->SetActive(true);
        Indicator->set_localPosition(visible->transform()->localPosition());
    }
}

void ModalMessageDialog::OnDisable() {
    if (Indicator) Indicator->gameObject()->SetActive(false);
    // The navigation may already be gone when the dialog is disabled, so it is asked for only if
    // it exists.
    if (listening_ && SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectionChanged.RemoveOwner(this);
    listening_ = false;
}

void ModalMessageDialog::Update() {
    if (!Provider) return;
    // The provider may close the dialog, which clears it while it runs.
    const TextProvider provider = Provider;
    // If the provider closes the dialog, its text is still written to the hidden message; the next
    // Show overwrites it.
    SetText(Message, provider());
}

void ModalMessageDialog::DescribeFields(engine::Fields<ModalMessageDialog>& f) {
    using M = ModalMessageDialog;
    f("Message", &M::Message)("FirstButton", &M::FirstButton)("FirstLabel", &M::FirstLabel)(
        "SecondButton", &M::SecondButton)("SecondLabel", &M::SecondLabel)("Indicator", &M::Indicator)(
        "FocusAnchor", &M::FocusAnchor);
}

void ModalMessageDialog::RegisterMessages(engine::MessageTable<ModalMessageDialog>& m) {
    m.Add("OnFirstButton", &ModalMessageDialog::OnFirstButton).Add("OnSecondButton", &ModalMessageDialog::OnSecondButton);
}

namespace {

// The boot's screens open and close the dialog through these.
[[maybe_unused]] const bool systemDialogSet = [] {
    // Runs during static initialization; the constant exists only to trigger it. OpenLocalized
    // needs a lambda because a function pointer cannot carry the default for its provider
    // argument.
    SystemDialog::Set({
        .openLocalized =
            [](const std::string& messageKey, const std::string& messageTable, const std::string& firstLabelKey,
               const std::string& firstLabelTable, ModalMessageDialog::Action firstAction,
               const std::string& secondLabelKey, const std::string& secondLabelTable,
               ModalMessageDialog::Action secondAction) {
                ModalMessageDialog::OpenLocalized(messageKey, messageTable, firstLabelKey, firstLabelTable,
                                                  std::move(firstAction), secondLabelKey, secondLabelTable,
                                                  std::move(secondAction));
            },
        .close = &ModalMessageDialog::Close,
        .isOpen = &ModalMessageDialog::IsOpen,
    });
    return true;
}();

}  // namespace

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ModalMessageDialog, ModalMessageDialog)
