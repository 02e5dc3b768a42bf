#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class GameObject;
template <class T>
class Fields;
}  // namespace engine

namespace ui {
class TMP_Text;
}

namespace orvane {

class TitleMenu;

// The title screen's page of input hints: four targets, a cursor that sits above the selected one,
// and a title and a description that follow it. While enabled it follows the UI selection and
// hands back to its owner menu on the cancel input (unless the modal dialog is open).
class InputInfoPanel : public engine::MonoBehaviour {
public:
    static constexpr std::string_view TableName = "Controls";
    static constexpr std::string_view TitleKeys[4] = {"Target1Title", "Target2Title", "Target3Title", "Target4Title"};
    // Targets 1 to 3 share one description; target 4 has its own.
    static constexpr std::string_view SharedDescriptionKey = "SharedDescription";
    static constexpr std::string_view Target4DescriptionKey = "Target4Description";
    static constexpr std::string_view MissingTextLog = "InputInfoPanel: the localization data lacks ";
    // How far above its target the cursor stands.
    static constexpr float CursorHeight = 4.0f;

    engine::Ref<engine::GameObject> Cursor;
    engine::Ref<TitleMenu> Owner;
    engine::Ref<engine::GameObject> Target1;
    // The default target.
    engine::Ref<engine::GameObject> Target2;
    engine::Ref<engine::GameObject> Target3;
    engine::Ref<engine::GameObject> Target4;
    engine::Ref<ui::TMP_Text> TitleText;
    engine::Ref<ui::TMP_Text> DescriptionText;

    void PointToDefault() { PointTo(Target2); }
    // Plays the cursor sound, selects the object and puts the cursor above it (for any object);
    // for one of the four targets, shows its title and description.
    void PointTo(const engine::Ref<engine::GameObject>& target);
    void OnCancel();

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<InputInfoPanel>& f);
};

}  // namespace orvane
