/*
 * Converts a status to and from the flat record that is saved. The two functions mirror each other
 * field by field, so a field added to one must be added to the other, or its value is lost over a
 * save and load.
 */
#include "gameplay/status/CharacterStatus.h"

namespace orvane {

// Assigning a whole new object also puts the fields the record lacks, MarkerHidden, MarkerLowered
// and SizeClass, back to their defaults.
void CharacterStatus::CopyFrom(const CharaStatusEntityT& s) {
    *this = CharacterStatus(s.CharaId, s.Param1, s.Param2, s.Param3, s.Param4, s.FlagA, s.FlagB, s.Param7, s.Param8,
                            s.Param9, s.Param10, s.FlagC, s.DailyFlagA, s.DailyFlagB,
                            engine::Vector3(s.PositionX, s.PositionY, s.PositionZ), s.GaugeMax, s.Value18,
                            s.GaugeCurrent);
}

CharaStatusEntityT CharacterStatus::ToSaved() const {
    CharaStatusEntityT s;
    s.CharaId = CharaId;
    s.Param1 = IndividualValue1;
    s.Param2 = IndividualValue2;
    s.Param3 = IndividualValue3;
    s.Param4 = IndividualValue4;
    s.FlagA = HasBeenUsed;
    s.FlagB = ExtraFlag;
    s.Param7 = PassiveSkillId1;
    s.Param8 = PassiveSkillId2;
    s.Param9 = PassiveSkillId3;
    s.Param10 = WeaponCorrectionKey;
    s.FlagC = ScriptFlag;
    s.DailyFlagA = KeepsPosition;
    s.DailyFlagB = CycleFlag;
    s.PositionX = RememberedPosition.x;
    s.PositionY = RememberedPosition.y;
    s.PositionZ = RememberedPosition.z;
    s.GaugeMax = SubParameter1;
    s.Value18 = SubParameter2;
    s.GaugeCurrent = SubParameter3;
    return s;
}

}  // namespace orvane
