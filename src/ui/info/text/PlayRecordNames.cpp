/*
 * Routes a name request by its kind to a menu or character text getter. The hook-up has two
 * stages: a static initializer hands Install to the boot steps, and Install, once run, hands
 * Lookup to the play-record service.
 */
#include "ui/info/text/PlayRecordNames.h"

#include "boot/BootSteps.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/text/MenuTextKeys.h"

namespace orvane {

std::string PlayRecordNames::Lookup(PlayRecordService::NameKind kind, const std::string& key) {
    switch (kind) {
        case PlayRecordService::NameKind::Item: return MenuTextKeys::GetItemName(key);
        case PlayRecordService::NameKind::Food: return MenuTextKeys::GetFoodName(std::string_view(key));
        case PlayRecordService::NameKind::Character: return CharacterTextKeys::GetCharacterName(key);
        case PlayRecordService::NameKind::Skill: return CharacterTextKeys::GetSkillName(key);
    }
    // A kind outside the four cases shows its key unchanged.
    return key;
}

void PlayRecordNames::Install() { PlayRecordService::SetNameLookup(&PlayRecordNames::Lookup); }

namespace {

// The bootstrap installs the lookup through this.
[[maybe_unused]] const bool recordNamesStepSet = [] {
    BootSteps::SetRecordNames(&PlayRecordNames::Install);
    return true;
}();

}  // namespace

}  // namespace orvane
