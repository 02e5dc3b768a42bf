#include "masterdata/tables/SkillData.h"

namespace orvane {

namespace {

// Generated name lookups give the empty text for a value without a member.
std::string NameOrNumber(const char* name, int32_t value) {
    return name && *name ? std::string(name) : std::to_string(value);
}

}  // namespace

std::string SkillData::CategoryName() const {
    const SkillCategory value = Get()->Category();
    return NameOrNumber(masterdata::EnumNameSkillCategory(value), static_cast<int32_t>(value));
}

std::string SkillData::ClassName() const {
    const SkillClass value = Get()->Class();
    return NameOrNumber(masterdata::EnumNameSkillClass(value), static_cast<int32_t>(value));
}

}  // namespace orvane
