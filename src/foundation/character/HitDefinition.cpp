/*
 * Fills a hit window's fields either from a full argument list or from another record.
 */
#include "foundation/character/HitDefinition.h"

namespace orvane {

// The argument order is A, C, B, while the fields are declared A, B and, much later, C. All three
// have the same type, so swapped arguments still compile; the same goes for the neighbouring
// integers and flags.
HitDefinition::HitDefinition(const engine::Vector3& vectorA, const engine::Vector3& vectorC,
                             const engine::Vector3& vectorB, float amount, float value4, int32_t int5, int32_t int6,
                             int32_t int7, bool flag8, std::string reference9, float value10,
                             float duration, bool windowFlag, int32_t int14, int32_t int15, int32_t int16,
                             int32_t int17, bool flag18, bool flag19, float value20, float value21, bool flag22,
                             bool kindOverride, bool flag24, bool flag25, bool flag26)
    : VectorA(vectorA), VectorB(vectorB), Amount(amount), Value4(value4), Int5(int5), Int6(int6), Int7(int7),
      Flag8(flag8), Reference9(std::move(reference9)), Value10(value10), VectorC(vectorC), Duration(duration),
      WindowFlag(windowFlag), Int14(int14), Int15(int15), Int16(int16), Int17(int17), Flag18(flag18),
      Flag19(flag19), Value20(value20), Value21(value21), Flag22(flag22), KindOverride(kindOverride),
      Flag24(flag24), Flag25(flag25), Flag26(flag26) {}

// The copy constructor and the assignment operator both rely on this list. A new field has to be
// added here as well as in the constructor: if it is left out, a copy-constructed record holds the
// field's default and an assigned one keeps its previous value.
void HitDefinition::CopyFrom(const HitDefinition& other) {
    VectorA = other.VectorA;
    VectorB = other.VectorB;
    Amount = other.Amount;
    Value4 = other.Value4;
    Int5 = other.Int5;
    Int6 = other.Int6;
    Int7 = other.Int7;
    Flag8 = other.Flag8;
    Reference9 = other.Reference9;
    Value10 = other.Value10;
    VectorC = other.VectorC;
    Duration = other.Duration;
    WindowFlag = other.WindowFlag;
    Int14 = other.Int14;
    Int15 = other.Int15;
    Int16 = other.Int16;
    Int17 = other.Int17;
    Flag18 = other.Flag18;
    Flag19 = other.Flag19;
    Value20 = other.Value20;
    Value21 = other.Value21;
    Flag22 = other.Flag22;
    KindOverride = other.KindOverride;
    Flag24 = other.Flag24;
    Flag25 = other.Flag25;
    Flag26 = other.Flag26;
}

}  // namespace orvane
