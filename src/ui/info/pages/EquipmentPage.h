#pragma once
// The equipment page of the character information screen, its view and the two-button entry.
#include "ui/info/pages/EquipmentModel.h"
#include "ui/info/pages/SkillListPanel.h"
#include "ui/info/pages/StatusGaugePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {
class Button;
class Image;
class TMP_Text;
}  // namespace ui

namespace orvane {

class CharacterComponent;
class ModelPreviewSpawner;

class EquipmentView : public engine::MonoBehaviour {
public:
    engine::Ref<StatusGaugePanel> GaugePanel;
    engine::Ref<SkillListPanel> ListPanel;
    // The four value texts, in SetTexts' order.
    std::vector<engine::Ref<ui::TMP_Text>> ValueTexts;
    // The two objects hidden while a quest is active.
    std::vector<engine::Ref<engine::GameObject>> QuestHidden;

    void SetTexts(std::string_view a, std::string_view b, std::string_view c, std::string_view d);
    // Nothing without a status. The body's description, then its lines (never a bonus line).
    void Show(const CharacterComponent* status, const StatusGaugePanel::BuffEntries& buffs,
              const StatusGaugePanel::ItemEffectEntries& items,
              const std::vector<std::pair<std::string, std::string>>& lines);

    static void DescribeFields(engine::Fields<EquipmentView>& f);
};

class EquipmentPage : public engine::MonoBehaviour {
public:
    engine::Ref<EquipmentView> View;
    std::unique_ptr<EquipmentModel> Model;
    engine::Ref<ModelPreviewSpawner> Screen;

    void Refresh();

    static void DescribeFields(engine::Fields<EquipmentPage>& f);
};

// A titled entry with a yes and a no button.
class TwoButtonEntry : public engine::MonoBehaviour {
public:
    static constexpr std::string_view TitleSuffix = ":";

    engine::Ref<ui::Image> Icon;
    engine::Ref<ui::Button> YesButton;
    engine::Ref<ui::Button> NoButton;
    engine::Ref<ui::TMP_Text> Text;
    engine::Ref<ui::TMP_Text> Title;

    // The buttons' listeners are replaced: yes calls back true, no false.
    void Setup(std::string_view title, std::string_view text, const engine::Ref<engine::Sprite>& icon,
               std::function<void(bool)> callback);

    static void DescribeFields(engine::Fields<TwoButtonEntry>& f);
};

}  // namespace orvane
