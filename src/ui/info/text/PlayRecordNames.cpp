#include "ui/info/text/PlayRecordNames.h"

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
    return key;
}

void PlayRecordNames::Install() { PlayRecordService::SetNameLookup(&PlayRecordNames::Lookup); }

}  // namespace orvane
