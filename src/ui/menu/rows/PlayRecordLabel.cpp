/*
 * Turns a statistic's kind number into text and puts it on a label. Show asks TextOf for the text
 * and writes it only if there is one. TextOf draws on three sources: the play record service for
 * names, the revival counters, and the play record itself for the remaining kinds. Real numbers go
 * through FormatReal, which rearranges the shortest scientific digits into plain or exponent
 * notation.
 */
#include "ui/menu/rows/PlayRecordLabel.h"

#include "foundation/state/GameState.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvane {

std::string PlayRecordLabel::FormatReal(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    // The sign is taken from the sign bit, so negative zero comes out as "-0"; the digits below
    // are made from the absolute value.
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0f) return sign + "0";

    // The shortest digits in exponent form, e.g. "1.2345e+03".
    char buffer[32];
    // Without a precision argument, to_chars writes the fewest digits that read back as the same
    // float, which fits well within the buffer.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string text(buffer, written.ptr);
    const size_t e = text.find('e');
    std::string digits = text.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::atoi(text.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());
    // For 1234.5 the digits are "12345" and the exponent is 3, so point is 4 and the last return
    // gives "1234.5".
    const int point = exponent + 1;  // digits before the decimal point

    // 100000000 has point 9 and stays plain, while 1000000000 has point 10 and becomes "1E+09". At
    // the small end 0.0001 has point -3 and stays plain, and 0.00001 becomes "1E-05".
    if (point > std::max(count, 9) || point < -3) {
        std::string mantissa = digits.substr(0, 1);
        if (count > 1) mantissa += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        return sign + mantissa + "E" + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    }
    // 0.05 has digits "5" and point -1, so one zero goes between "0." and the digits.
    if (point <= 0) return sign + "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    // 1500 has digits "15" and point 4, so two zeros are appended.
    if (point >= count) return sign + digits + std::string(static_cast<size_t>(point - count), '0');
    return sign + digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
}

std::optional<std::string> PlayRecordLabel::TextOf(int32_t kind) {
    const PlayRecordService& records = GameState::PlayRecords;
    if (kind >= 0 && kind <= 3) {
        switch (kind) {
            case 0: return records.GetMostUsedItemName();
            case 1: return records.GetMostEatenFoodName();
            case 2: return records.GetMostDefeatedCharacterName();
            default: return records.GetMostUsedSkillName();
        }
    }
    if (kind == 25) return std::to_string(GameState::RevExp.Count);
    if (kind == 26) return std::to_string(GameState::RevExp.Total);
    // The names and revival counts above don't need the record and are available without it. Every
    // kind from 4 to 24 yields no text until a record exists, and Show then leaves the label
    // alone.
    if (!records.Record()) return std::nullopt;
    const PlayRecordT& r = *records.Record();
    // The record's fields in their save order, from field 2 on (fields 0 and 1 are the reals).
    const int32_t counters[] = {r.DefeatCount,        r.DefeatCountKindGroupA, r.DefeatCountKindGroupB, r.DefeatCountKindGroupC,
                                r.DefeatCountKindGroupD, r.DefeatCountKindGroupE, r.DefeatCountKind7, r.DefeatCountKind8,
                                r.TransitionCount,    r.IntValue11,            r.IntValue12,            r.IntValue13,
                                r.IntValue14,         r.IntValue15,            r.IntValue16,            r.BrokenObjectCount,
                                r.MoneyEarned,        r.CycleAdvanceCount,     r.IntValue20,            r.BodySwitchCount};
    // Takes a save-order field number, not a kind: 2 to 21 index the table with an offset of 2,
    // and 26 is read directly. Fields 12 and 13 have no kind but must stay in the table, or the
    // later fields would shift. Kind 22, for example, asks for field 15, which is counters[13],
    // IntValue15.
    const auto field = [&](int n) {
        return std::to_string(n == 26 ? r.IntValue26 : counters[n - 2]);
    };
    switch (kind) {
        case 4: return field(19);
        case 5: return field(21);
        case 6: return FormatReal(r.HitsTakenWeight) + std::string(WeightSuffix);
        case 15: return field(20);
        case 16: return FormatReal(r.FloatValue0);
        case 17: return field(18);
        case 18: return field(10);
        case 19: return field(11);
        case 20: return field(26);
        default: break;
    }
    if (kind >= 7 && kind <= 14) return field(kind - 5);    // fields 2 to 9
    if (kind >= 21 && kind <= 24) return field(kind - 7);   // fields 14 to 17
    return std::nullopt;
}

void PlayRecordLabel::Show(int32_t kind) {
    if (const std::optional<std::string> text = TextOf(kind)) Text->set_text(*text);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayRecordLabel, PlayRecordLabel)
