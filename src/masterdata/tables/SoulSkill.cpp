/*
 * Resolves soul skills against a bit mask of learned kinds. A type code maps to a family index,
 * the index becomes a kind bit in one of two families, and ValueOf reads that kind's row and gates
 * it by the mask. Learned works the other way, from the mask to the matching rows.
 */
#include "masterdata/tables/SoulSkill.h"

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

namespace {

// Needs every bit of the kind, so kind 3 fails against mask 1. Kind 0 passes for any mask, which
// is why callers in this file filter it out.
bool IsLearned(int32_t kind, int32_t mask) { return (kind & mask) == kind; }

// Index of the kind in the families for a type code; -1 when it has none.
int FamilyIndex(int32_t typeCode) {
    switch (typeCode) {
        case 1: case 18: case 19: return 4;
        case 2: case 10: case 14: case 21: return 3;
        case 3: case 11: case 17: return 1;
        case 4: case 9: case 12: case 15: return 0;
        case 5: case 13: case 16: case 20: return 2;
        default: return -1;
    }
}

}  // namespace

SoulSkill SoulSkill::OfKind(const MasterDataHost& host, int32_t kind) {
    return host.Find<SoulSkill>([kind](const SoulSkill& r) { return static_cast<int32_t>(r->Kind()) == kind; });
}

int32_t SoulSkill::ValueOf(const MasterDataHost& host, int32_t kind, int32_t learnedMask) {
    const SoulSkill row = OfKind(host, kind);
    return IsLearned(kind, learnedMask) ? row->Value() : 0;
}

int32_t SoulSkill::FirstFamilyKind(int32_t typeCode) {
    const int i = FamilyIndex(typeCode);
    // Uses bits 0 to 4: type code 18 has index 4 and gives 16.
    return i < 0 ? 0 : 1 << i;
}

int32_t SoulSkill::SecondFamilyKind(int32_t typeCode) {
    const int i = FamilyIndex(typeCode);
    // The same index shifted from bit 6, so the families never overlap: type code 18 gives 1024.
    return i < 0 ? 0 : 64 << i;
}

int32_t SoulSkill::FirstFamilyValue(const MasterDataHost& host, int32_t typeCode, int32_t learnedMask) {
    const int32_t kind = FirstFamilyKind(typeCode);
    return kind == 0 ? 0 : ValueOf(host, kind, learnedMask);
}

int32_t SoulSkill::SecondFamilyValue(const MasterDataHost& host, int32_t typeCode, int32_t learnedMask) {
    const int32_t kind = SecondFamilyKind(typeCode);
    return kind == 0 ? 0 : ValueOf(host, kind, learnedMask);
}

std::vector<SoulSkill> SoulSkill::Learned(const MasterDataHost& host, int32_t learnedMask) {
    std::vector<int32_t> learned;
    for (SoulSkillKind k : masterdata::EnumValuesSoulSkillKind()) {
        const auto kind = static_cast<int32_t>(k);
        if (kind != 0 && IsLearned(kind, learnedMask)) learned.push_back(kind);
    }
    std::vector<SoulSkill> rows;
    // Rows form the outer loop so that the result keeps table order rather than enum order.
    if (auto all = host.GetAll<SoulSkill>())
        for (const SoulSkill& row : *all)
            for (int32_t kind : learned)
                if (static_cast<int32_t>(row->Kind()) == kind) rows.push_back(row);
    return rows;
}

}  // namespace orvane
