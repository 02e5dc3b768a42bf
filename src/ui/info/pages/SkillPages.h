/*
 * Pairs each page with a view: the page holds the data side, a table and the screen that supplies
 * the status, while the view holds the panels that draw it. Refresh on a page is the entry point
 * and calls Show on its view. A view knows nothing of its page or table and can be filled by
 * anyone who passes the same four values.
 */
#pragma once
// The normal-skill and special-skill pages of the character information screen and their views.
#include "ui/info/pages/NormalSkillTable.h"
#include "ui/info/pages/SkillListPanel.h"
#include "ui/info/pages/SpecialSkillListPanel.h"
#include "ui/info/pages/SpecialSkillTable.h"
#include "ui/info/pages/StatusGaugePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace orvane {

class CharacterComponent;
class ModelPreviewSpawner;

// Shows the objects exactly while no quest is active.
void ShowOutsideQuest(const std::vector<engine::Ref<engine::GameObject>>& objects);

class NormalSkillView : public engine::MonoBehaviour {
public:
    engine::Ref<StatusGaugePanel> GaugePanel;
    engine::Ref<SkillListPanel> ListPanel;
    // The two objects hidden while a quest is active.
    std::vector<engine::Ref<engine::GameObject>> QuestHidden;

    // Nothing without a status.
    void Show(const CharacterComponent* status, const StatusGaugePanel::BuffEntries& buffs,
              const StatusGaugePanel::ItemEffectEntries& items, const std::vector<SkillEntry>& entries);

    static void DescribeFields(engine::Fields<NormalSkillView>& f);
};

class NormalSkillPage : public engine::MonoBehaviour {
public:
    engine::Ref<NormalSkillView> View;
    // Empty until the first Refresh, then reused and set up again by each later one.
    std::unique_ptr<NormalSkillTable> Table;
    engine::Ref<ModelPreviewSpawner> Screen;

    // Has to be called again after the status or the quest state changes; nothing in the page
    // follows them by itself.
    void Refresh();

    static void DescribeFields(engine::Fields<NormalSkillPage>& f);
};

class SpecialSkillView : public engine::MonoBehaviour {
public:
    engine::Ref<StatusGaugePanel> GaugePanel;
    engine::Ref<SpecialSkillListPanel> ListPanel;
    std::vector<engine::Ref<engine::GameObject>> QuestHidden;

    // Returns at once without a status, so the panels keep their last contents.
    void Show(const CharacterComponent* status, const StatusGaugePanel::BuffEntries& buffs,
              const StatusGaugePanel::ItemEffectEntries& items, const std::vector<SkillEntry>& entries);

    static void DescribeFields(engine::Fields<SpecialSkillView>& f);
};

class SpecialSkillPage : public engine::MonoBehaviour {
public:
    engine::Ref<SpecialSkillView> View;
    std::unique_ptr<SpecialSkillTable> Table;
    engine::Ref<ModelPreviewSpawner> Screen;

    void Refresh();

    static void DescribeFields(engine::Fields<SpecialSkillPage>& f);
};

}  // namespace orvane
