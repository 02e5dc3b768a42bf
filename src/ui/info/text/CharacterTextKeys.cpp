/*
 * Ties each kind of display text to its string table and looks the text up there. Getters with a
 * key parameter differ in the table they name, while the page labels share one table and have
 * fixed or formatted keys. All but GetMenuText go through TextOrFallback, so their callers need no
 * check of their own for missing text.
 */
#include "ui/info/text/CharacterTextKeys.h"

namespace orvane {

std::string CharacterTextKeys::TextOrFallback(std::string_view table, std::string_view key) {
    std::optional<std::string> text = MenuTextKeys::FindEntry(table, key);
    // The optional is tested before its text is read, because reading an empty one is undefined.
    if (!text || text->empty()) return std::string(MissingTextFallback);
    return *text;
}

std::string CharacterTextKeys::GetCharacterName(std::string_view key) { return TextOrFallback(CharacterNameTable, key); }

std::string CharacterTextKeys::GetSkillName(std::string_view key) { return TextOrFallback(SkillNameTable, key); }

std::string CharacterTextKeys::GetSkillDetail(std::string_view key) { return TextOrFallback(SkillDetailTable, key); }

std::string CharacterTextKeys::GetBodyText(std::string_view key) { return TextOrFallback(BodyTextTable, key); }

std::string CharacterTextKeys::GetBodyDetail(std::string_view key) { return TextOrFallback(BodyDetailTable, key); }

// Bypasses TextOrFallback, which would replace a blank entry with the fallback.
std::string CharacterTextKeys::GetMenuText(std::string_view key) { return MenuTextKeys::EntryOrFallback(MenuTextTable, key); }

std::string CharacterTextKeys::GetSkillPageTextA(std::string_view key) { return TextOrFallback(SkillPageTableA, key); }

std::string CharacterTextKeys::GetSkillPageTextB(std::string_view key) { return TextOrFallback(SkillPageTableB, key); }

std::string CharacterTextKeys::GetPageLabelA() { return TextOrFallback(UiLabelTable, PageLabelKeyA); }

std::string CharacterTextKeys::GetPageLabelB() { return TextOrFallback(UiLabelTable, PageLabelKeyB); }

std::string CharacterTextKeys::GetPageLabelC() { return TextOrFallback(UiLabelTable, PageLabelKeyC); }

std::string CharacterTextKeys::GetPageLabelD() { return TextOrFallback(UiLabelTable, PageLabelKeyD); }

std::string CharacterTextKeys::FormatPageLabelE(int32_t value) {
    // A value of 3 gives the key "PageLabelE3", so each value needs its own table entry to avoid
    // the fallback.
    return TextOrFallback(UiLabelTable, MenuTextKeys::FormatKey(PageLabelKeyFormatE, value));
}

std::string CharacterTextKeys::GetPageLabelF() { return TextOrFallback(UiLabelTable, PageLabelKeyF); }

std::string CharacterTextKeys::GetPageLabelG() { return TextOrFallback(UiLabelTable, PageLabelKeyG); }

}  // namespace orvane
