#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "save/format/CharaStatusEntityT.h"

namespace orvane {

// The persistent status of one character (body), keyed by its id in the status registry.
class CharacterStatus {
public:
    std::int64_t CharaId = 0;
    std::int32_t IndividualValue1 = 0;
    std::int32_t IndividualValue2 = 0;
    std::int32_t IndividualValue3 = 0;
    std::int32_t IndividualValue4 = 0;
    bool HasBeenUsed = false;
    bool ExtraFlag = false;
    std::int32_t PassiveSkillId1 = 0;
    std::int32_t PassiveSkillId2 = 0;
    std::int32_t PassiveSkillId3 = 0;
    std::int32_t WeaponCorrectionKey = 0;
    bool ScriptFlag = false;
    // Cleared at every cycle advance, as are CycleFlag and RememberedPosition.
    bool KeepsPosition = false;
    bool CycleFlag = false;
    engine::Vector3 RememberedPosition;
    float SubParameter1 = 0.0f;
    float SubParameter2 = 0.0f;
    float SubParameter3 = 0.0f;
    // HUD marker flags (not saved): the controlled-character marker hides its icon, and markers over
    // the character sit lower.
    bool MarkerHidden = false;
    bool MarkerLowered = false;
    // The character's size for markers over it (not saved): 1 is a large character.
    std::int32_t SizeClass = 0;

    CharacterStatus() = default;
    CharacterStatus(std::int64_t charaId, std::int32_t iv1, std::int32_t iv2, std::int32_t iv3, std::int32_t iv4,
                    bool hasBeenUsed, bool extraFlag, std::int32_t passive1, std::int32_t passive2,
                    std::int32_t passive3, std::int32_t correctionKey, bool scriptFlag, bool keepsPosition,
                    bool cycleFlag, const engine::Vector3& position, float sub1, float sub2, float sub3)
        : CharaId(charaId), IndividualValue1(iv1), IndividualValue2(iv2), IndividualValue3(iv3),
          IndividualValue4(iv4), HasBeenUsed(hasBeenUsed), ExtraFlag(extraFlag), PassiveSkillId1(passive1),
          PassiveSkillId2(passive2), PassiveSkillId3(passive3), WeaponCorrectionKey(correctionKey),
          ScriptFlag(scriptFlag), KeepsPosition(keepsPosition), CycleFlag(cycleFlag), RememberedPosition(position),
          SubParameter1(sub1), SubParameter2(sub2), SubParameter3(sub3) {}

    void CopyFrom(const CharacterStatus& other) { *this = other; }
    // The saved record's twenty fields, the position from its three floats.
    void CopyFrom(const CharaStatusEntityT& saved);
    CharaStatusEntityT ToSaved() const;
};

}  // namespace orvane
