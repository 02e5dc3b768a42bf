#pragma once

#include "ui/info/text/MenuTextKeys.h"

#include "presentation/hud/TargetNameLabel.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// The character pages' display texts, one getter per kind of text. A missing table or key, and an
// entry with an empty text, give MissingTextFallback; GetMenuText alone keeps an empty text.
class CharacterTextKeys {
public:
    static constexpr std::string_view MissingTextFallback = MenuTextKeys::MissingTextFallback;

    static constexpr std::string_view CharacterNameTable = TargetNameLabel::kNameTable;
    static constexpr std::string_view SkillNameTable = "SkillName";
    static constexpr std::string_view SkillDetailTable = "SkillDetail";
    static constexpr std::string_view BodyTextTable = "BodyText";
    static constexpr std::string_view BodyDetailTable = "BodyDetail";
    static constexpr std::string_view MenuTextTable = "MenuText";
    static constexpr std::string_view SkillPageTableA = "SkillPageA";
    static constexpr std::string_view SkillPageTableB = "SkillPageB";
    static constexpr std::string_view UiLabelTable = "UiLabel";

    static constexpr std::string_view PageLabelKeyA = "PageLabelA";
    static constexpr std::string_view PageLabelKeyB = "PageLabelB";
    static constexpr std::string_view PageLabelKeyC = "PageLabelC";
    static constexpr std::string_view PageLabelKeyD = "PageLabelD";
    // {0} is the value in decimal.
    static constexpr std::string_view PageLabelKeyFormatE = "PageLabelE{0}";
    static constexpr std::string_view PageLabelKeyF = "PageLabelF";
    static constexpr std::string_view PageLabelKeyG = "PageLabelG";

    static std::string GetCharacterName(std::string_view key);
    static std::string GetSkillName(std::string_view key);
    static std::string GetSkillDetail(std::string_view key);
    static std::string GetBodyText(std::string_view key);
    static std::string GetBodyDetail(std::string_view key);
    static std::string GetMenuText(std::string_view key);
    static std::string GetSkillPageTextA(std::string_view key);
    static std::string GetSkillPageTextB(std::string_view key);
    static std::string GetPageLabelA();
    static std::string GetPageLabelB();
    static std::string GetPageLabelC();
    static std::string GetPageLabelD();
    static std::string FormatPageLabelE(int32_t value);
    static std::string GetPageLabelF();
    static std::string GetPageLabelG();

    // The entry's text; the fallback when the table or the entry is missing or the text is empty.
    static std::string TextOrFallback(std::string_view table, std::string_view key);
};

}  // namespace orvane
