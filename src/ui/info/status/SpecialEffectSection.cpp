/*
 * Hands itself to the current status screen on Awake, and on refresh copies the active buff's two
 * texts from SkillInfoPanel into whichever labels are assigned.
 */
#include "ui/info/status/SpecialEffectSection.h"

#include "ui/info/status/CharacterStatusScreen.h"
#include "ui/info/widgets/SkillInfoPanel.h"

#include "engine/core/TypeRegistry.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::SpecialEffectSection, SpecialEffectSection)

namespace orvane {

void SpecialEffectSection::Awake() {
    if (const engine::Ref<CharacterStatusScreen> screen = CharacterStatusScreen::Current())
        screen->SetSpecialSection(engine::Ref<SpecialEffectSection>(this));
}

task::Task<void> SpecialEffectSection::RefreshAsync() {
    // Nothing is awaited here, so once the body starts it runs to its end without suspending.
    std::string name;
    std::string detail;
    SkillInfoPanel::ActiveBuffTexts(name, detail);
    if (nameText) nameText->set_text(name);
    if (detailText) detailText->set_text(detail);
    co_return;
}

}  // namespace orvane
