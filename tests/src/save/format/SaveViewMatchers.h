/*
 * Compares a stored table with its object form, one getter and one member at a time. A call to
 * ExpectMatches picks the overload by table type; it checks scalars directly and passes texts,
 * lists and member tables to ExpectText, ExpectList and ExpectMember, which lead back to
 * ExpectMatches for nested tables. The form travels down unchanged and matters only where a list
 * is absent. Scalar getters return the default for an absent field, so these checks cannot tell a
 * stored default from an absent one. A field added to a table is checked only once a line for it
 * is added here.
 */
#pragma once

// Field-by-field checks of a table view against an object form, by the generated getter names.

#include <gtest/gtest.h>

#include "save/format/RavExpT.h"
#include "save/format/SaveBufferReader.h"

namespace orvane::testing {

// Packed: an empty optional must be an absent field. Unpacked: an absent vector must have come
// back as a present empty list (texts and member tables keep their absence either way).
enum class Form { Packed, Unpacked };

// Declared ahead so that the definitions can stand in any order and call each other; RollbackData
// needs IntFlag and StringFlag, for example. View and object types are paired, which keeps a table
// from being compared with the object form of another.
inline void ExpectMatches(const save::IntFlag& view, const IntFlagT& object, Form form);
inline void ExpectMatches(const save::StringFlag& view, const StringFlagT& object, Form form);
inline void ExpectMatches(const save::RollbackData& view, const RollbackDataT& object, Form form);
inline void ExpectMatches(const save::Affection& view, const AffectionT& object, Form form);
inline void ExpectMatches(const save::BodyCountPair& view, const BodyCountPairT& object, Form form);
inline void ExpectMatches(const save::ItemCountPair& view, const ItemCountPairT& object, Form form);
inline void ExpectMatches(const save::FoodCountPair& view, const FoodCountPairT& object, Form form);
inline void ExpectMatches(const save::SkillCountPair& view, const SkillCountPairT& object, Form form);
inline void ExpectMatches(const save::CharaKillCount& view, const CharaKillCountT& object, Form form);
inline void ExpectMatches(const save::RevExp& view, const RevExpT& object, Form form);
inline void ExpectMatches(const save::RavExp& view, const RavExpT& object, Form form);
inline void ExpectMatches(const save::PlayRecord& view, const PlayRecordT& object, Form form);
inline void ExpectMatches(const save::CharaStatusEntity& view, const CharaStatusEntityT& object, Form form);
inline void ExpectMatches(const save::CharacterFoodData& view, const CharacterFoodDataT& object, Form form);
inline void ExpectMatches(const save::FoodEffectEntity& view, const FoodEffectEntityT& object, Form form);
inline void ExpectMatches(const save::LastMapInfo& view, const LastMapInfoT& object, Form form);
inline void ExpectMatches(const save::PersistentEventCharacter& view, const PersistentEventCharacterT& object, Form form);
inline void ExpectMatches(const save::BrokenMapObjects& view, const BrokenMapObjectsT& object, Form form);
inline void ExpectMatches(const save::SaveDataBuffer& view, const SaveDataBufferT& object, Form form);
inline void ExpectMatches(const save::SystemSaveDataBuffer& view, const SystemSaveDataBufferT& object, Form form);

// Takes no form, because a missing text stays missing through unpacking. A null view matches only
// nullopt, and "" matches only a stored text of length 0.
inline void ExpectText(const flatbuffers::String* stored, const std::optional<std::string>& text,
                       const char* field) {
  // Adds the field name to the failure messages inside this scope. Nested scopes add up to a path,
  // such as SkillCounts, 2, Counts.
  SCOPED_TRACE(field);
  // ASSERT leaves only this function, so the caller goes on with its next field. It also guards
  // the dereference of text below, which needs a value.
  ASSERT_EQ(stored != nullptr, text.has_value());
  if (stored != nullptr) {
    EXPECT_EQ(stored->str(), *text);
  }
}

// Checks presence and length of a vector against a list, then hands each element pair on.
template <typename Vector, typename List, typename Each>
void ExpectList(const Vector* stored, const std::optional<List>& list, Form form, const char* field,
                Each each) {
  // The callback receives the stored element and the list element at the same index, so order
  // counts as well as content.
  SCOPED_TRACE(field);
  // After unpacking, an absent vector must have turned into a list that is present and empty. For
  // IntList47 of the full save, stored is null here and the unpacked list holds zero elements.
  if (form == Form::Unpacked && stored == nullptr) {
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->empty());
    return;
  }
  // In the packed form both sides are present or both absent. The unpacked form gets here only
  // with a stored vector, and then the list must exist too.
  ASSERT_EQ(stored != nullptr, list.has_value());
  if (stored == nullptr) return;
  // Has to stop on a mismatch: the loop runs to the stored size and indexes the list without a
  // bounds check.
  ASSERT_EQ(stored->size(), list->size());
  for (flatbuffers::uoffset_t i = 0; i < stored->size(); ++i) {
    SCOPED_TRACE(i);
    // Get returns a value for numbers but a pointer for tables and strings, which is why the
    // callbacks below use s, *s or s->str().
    each(stored->Get(i), (*list)[i]);
  }
}

template <typename Table, typename Object>
void ExpectMember(const Table* stored, const std::shared_ptr<Object>& object, Form form,
                  const char* field) {
  SCOPED_TRACE(field);
  // A null shared pointer stands for an absent table in both forms, since unpacking does not
  // create empty tables. Stopping here keeps a one-sided null from being dereferenced.
  ASSERT_EQ(stored != nullptr, object != nullptr);
  if (stored != nullptr) ExpectMatches(*stored, *object, form);
}

// The form has no effect on texts and scalars, but it stays in the signature because the callbacks
// pass it to whichever overload fits.
inline void ExpectMatches(const save::IntFlag& view, const IntFlagT& object, Form form) {
  ExpectText(view.Name(), object.Name, "Name");
  // An absent Value reads as 0, so the entry {"zero", 0} matches although only its name is stored.
  EXPECT_EQ(view.Value(), object.Value) << "Value";
  (void)form;
}

// Name and Value can be missing independently: the full save has an entry without a name and one
// without a value, and both must stay that way in either form.
inline void ExpectMatches(const save::StringFlag& view, const StringFlagT& object, Form form) {
  ExpectText(view.Name(), object.Name, "Name");
  ExpectText(view.Value(), object.Value, "Value");
  (void)form;
}

inline void ExpectMatches(const save::RollbackData& view, const RollbackDataT& object, Form form) {
  ExpectList(view.IdList(), object.IdList, form, "IdList",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  ExpectList(view.IntFlags(), object.IntFlags, form, "IntFlags",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  // Missing in the full save, so this is where the form changes the outcome: the packed check
  // expects nullopt, the unpacked one an empty list.
  ExpectList(view.StringFlags(), object.StringFlags, form, "StringFlags",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  ExpectList(view.ExtraIdList(), object.ExtraIdList, form, "ExtraIdList",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
}

// Only scalars, so the form makes no difference here; the list that holds the entries has already
// applied it. The same goes for the other tables of plain numbers below.
inline void ExpectMatches(const save::Affection& view, const AffectionT& object, Form form) {
  EXPECT_EQ(view.CharaId(), object.CharaId) << "CharaId";
  EXPECT_EQ(view.Value(), object.Value) << "Value";
  (void)form;
}

inline void ExpectMatches(const save::BodyCountPair& view, const BodyCountPairT& object, Form form) {
  EXPECT_EQ(view.BodyId(), object.BodyId) << "BodyId";
  EXPECT_EQ(view.Count(), object.Count) << "Count";
  (void)form;
}

inline void ExpectMatches(const save::ItemCountPair& view, const ItemCountPairT& object, Form form) {
  EXPECT_EQ(view.ItemId(), object.ItemId) << "ItemId";
  EXPECT_EQ(view.Count(), object.Count) << "Count";
  (void)form;
}

inline void ExpectMatches(const save::FoodCountPair& view, const FoodCountPairT& object, Form form) {
  EXPECT_EQ(view.FoodId(), object.FoodId) << "FoodId";
  EXPECT_EQ(view.Count(), object.Count) << "Count";
  (void)form;
}

inline void ExpectMatches(const save::SkillCountPair& view, const SkillCountPairT& object, Form form) {
  EXPECT_EQ(view.SkillId(), object.SkillId) << "SkillId";
  // A list inside an element of another list, so the form must be handed down this far. Skill 41
  // has two counts, 42 an empty list and 43 none; the last one expects nullopt when packed and an
  // empty list when unpacked.
  ExpectList(view.Counts(), object.Counts, form, "Counts",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
}

inline void ExpectMatches(const save::CharaKillCount& view, const CharaKillCountT& object, Form form) {
  EXPECT_EQ(view.CharaId(), object.CharaId) << "CharaId";
  EXPECT_EQ(view.Count(), object.Count) << "Count";
  (void)form;
}

// RevExp and RavExp are separate tables whose names differ by one letter. Their getters differ as
// well, Count and Total here against Value0 and Value1 in the next overload.
inline void ExpectMatches(const save::RevExp& view, const RevExpT& object, Form form) {
  EXPECT_EQ(view.Count(), object.Count) << "Count";
  EXPECT_EQ(view.Total(), object.Total) << "Total";
  (void)form;
}

inline void ExpectMatches(const save::RavExp& view, const RavExpT& object, Form form) {
  EXPECT_EQ(view.Value0(), object.Value0) << "Value0";
  EXPECT_EQ(view.Value1(), object.Value1) << "Value1";
  (void)form;
}

inline void ExpectMatches(const save::PlayRecord& view, const PlayRecordT& object, Form form) {
  // Floats are compared exactly, which works because the value is stored and read back bit for bit
  // with no arithmetic in between. A NaN would fail even against itself.
  EXPECT_EQ(view.FloatValue0(), object.FloatValue0) << "FloatValue0";
  EXPECT_EQ(view.HitsTakenWeight(), object.HitsTakenWeight) << "HitsTakenWeight";
  EXPECT_EQ(view.DefeatCount(), object.DefeatCount) << "DefeatCount";
  EXPECT_EQ(view.DefeatCountKindGroupA(), object.DefeatCountKindGroupA) << "DefeatCountKindGroupA";
  EXPECT_EQ(view.DefeatCountKindGroupB(), object.DefeatCountKindGroupB) << "DefeatCountKindGroupB";
  EXPECT_EQ(view.DefeatCountKindGroupC(), object.DefeatCountKindGroupC) << "DefeatCountKindGroupC";
  EXPECT_EQ(view.DefeatCountKindGroupD(), object.DefeatCountKindGroupD) << "DefeatCountKindGroupD";
  EXPECT_EQ(view.DefeatCountKindGroupE(), object.DefeatCountKindGroupE) << "DefeatCountKindGroupE";
  EXPECT_EQ(view.DefeatCountKind7(), object.DefeatCountKind7) << "DefeatCountKind7";
  EXPECT_EQ(view.DefeatCountKind8(), object.DefeatCountKind8) << "DefeatCountKind8";
  EXPECT_EQ(view.TransitionCount(), object.TransitionCount) << "TransitionCount";
  EXPECT_EQ(view.IntValue11(), object.IntValue11) << "IntValue11";
  EXPECT_EQ(view.IntValue12(), object.IntValue12) << "IntValue12";
  EXPECT_EQ(view.IntValue13(), object.IntValue13) << "IntValue13";
  EXPECT_EQ(view.IntValue14(), object.IntValue14) << "IntValue14";
  EXPECT_EQ(view.IntValue15(), object.IntValue15) << "IntValue15";
  EXPECT_EQ(view.IntValue16(), object.IntValue16) << "IntValue16";
  EXPECT_EQ(view.BrokenObjectCount(), object.BrokenObjectCount) << "BrokenObjectCount";
  EXPECT_EQ(view.MoneyEarned(), object.MoneyEarned) << "MoneyEarned";
  EXPECT_EQ(view.CycleAdvanceCount(), object.CycleAdvanceCount) << "CycleAdvanceCount";
  EXPECT_EQ(view.IntValue20(), object.IntValue20) << "IntValue20";
  EXPECT_EQ(view.BodySwitchCount(), object.BodySwitchCount) << "BodySwitchCount";
  // The four lists go through the same check at this level, and their elements then reach their
  // own overloads. In the fixture ItemCounts is empty and FoodCounts missing, so only FoodCounts
  // depends on the form at this level.
  ExpectList(view.BodyCounts(), object.BodyCounts, form, "BodyCounts",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  ExpectList(view.ItemCounts(), object.ItemCounts, form, "ItemCounts",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  ExpectList(view.FoodCounts(), object.FoodCounts, form, "FoodCounts",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  ExpectList(view.SkillCounts(), object.SkillCounts, form, "SkillCounts",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  // Still checked when one of the lists above fails, because an ASSERT inside a helper ends only
  // that helper.
  EXPECT_EQ(view.IntValue26(), object.IntValue26) << "IntValue26";
}

// The trace around the call carries the list name and the index, so a failure tells which of the
// two characters in the full save is wrong.
inline void ExpectMatches(const save::CharaStatusEntity& view, const CharaStatusEntityT& object, Form form) {
  EXPECT_EQ(view.CharaId(), object.CharaId) << "CharaId";
  EXPECT_EQ(view.Param1(), object.Param1) << "Param1";
  EXPECT_EQ(view.Param2(), object.Param2) << "Param2";
  EXPECT_EQ(view.Param3(), object.Param3) << "Param3";
  EXPECT_EQ(view.Param4(), object.Param4) << "Param4";
  // FlagA and FlagB are opposite in each fixture entry, as are DailyFlagA and DailyFlagB, so
  // reading one for the other is noticed.
  EXPECT_EQ(view.FlagA(), object.FlagA) << "FlagA";
  EXPECT_EQ(view.FlagB(), object.FlagB) << "FlagB";
  EXPECT_EQ(view.Param7(), object.Param7) << "Param7";
  EXPECT_EQ(view.Param8(), object.Param8) << "Param8";
  EXPECT_EQ(view.Param9(), object.Param9) << "Param9";
  EXPECT_EQ(view.Param10(), object.Param10) << "Param10";
  EXPECT_EQ(view.FlagC(), object.FlagC) << "FlagC";
  EXPECT_EQ(view.DailyFlagA(), object.DailyFlagA) << "DailyFlagA";
  EXPECT_EQ(view.DailyFlagB(), object.DailyFlagB) << "DailyFlagB";
  EXPECT_EQ(view.PositionX(), object.PositionX) << "PositionX";
  EXPECT_EQ(view.PositionY(), object.PositionY) << "PositionY";
  EXPECT_EQ(view.PositionZ(), object.PositionZ) << "PositionZ";
  EXPECT_EQ(view.GaugeMax(), object.GaugeMax) << "GaugeMax";
  EXPECT_EQ(view.Value18(), object.Value18) << "Value18";
  EXPECT_EQ(view.GaugeCurrent(), object.GaugeCurrent) << "GaugeCurrent";
  (void)form;
}

inline void ExpectMatches(const save::CharacterFoodData& view, const CharacterFoodDataT& object, Form form) {
  EXPECT_EQ(view.CharaId(), object.CharaId) << "CharaId";
  // Duplicates count: {7, 7, 8} must come back with three elements in this order.
  ExpectList(view.FoodIds(), object.FoodIds, form, "FoodIds",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  // 0 is the default here, so -1 shows that a real value was stored, while 0 also matches an
  // absent field.
  EXPECT_EQ(view.DishId(), object.DishId) << "DishId";
}

inline void ExpectMatches(const save::FoodEffectEntity& view, const FoodEffectEntityT& object, Form form) {
  // The fixture gives Value n the number n + 0.5, from 0.5 up to 11.5, so two getters that were
  // mixed up would not compare equal.
  EXPECT_EQ(view.Value0(), object.Value0) << "Value0";
  EXPECT_EQ(view.Value1(), object.Value1) << "Value1";
  EXPECT_EQ(view.Value2(), object.Value2) << "Value2";
  EXPECT_EQ(view.Value3(), object.Value3) << "Value3";
  EXPECT_EQ(view.Value4(), object.Value4) << "Value4";
  EXPECT_EQ(view.Value5(), object.Value5) << "Value5";
  EXPECT_EQ(view.Value6(), object.Value6) << "Value6";
  EXPECT_EQ(view.Value7(), object.Value7) << "Value7";
  EXPECT_EQ(view.Value8(), object.Value8) << "Value8";
  EXPECT_EQ(view.Value9(), object.Value9) << "Value9";
  EXPECT_EQ(view.Value10(), object.Value10) << "Value10";
  EXPECT_EQ(view.Value11(), object.Value11) << "Value11";
  (void)form;
}

inline void ExpectMatches(const save::LastMapInfo& view, const LastMapInfoT& object, Form form) {
  ExpectText(view.MapIdText(), object.MapIdText, "MapIdText");
  EXPECT_EQ(view.PositionX(), object.PositionX) << "PositionX";
  EXPECT_EQ(view.PositionY(), object.PositionY) << "PositionY";
  EXPECT_EQ(view.PositionZ(), object.PositionZ) << "PositionZ";
  (void)form;
}

inline void ExpectMatches(const save::PersistentEventCharacter& view, const PersistentEventCharacterT& object, Form form) {
  EXPECT_EQ(view.MapId(), object.MapId) << "MapId";
  EXPECT_EQ(view.CharaId(), object.CharaId) << "CharaId";
  EXPECT_EQ(view.PositionX(), object.PositionX) << "PositionX";
  EXPECT_EQ(view.PositionY(), object.PositionY) << "PositionY";
  EXPECT_EQ(view.PositionZ(), object.PositionZ) << "PositionZ";
  EXPECT_EQ(view.YawDegrees(), object.YawDegrees) << "YawDegrees";
  (void)form;
}

inline void ExpectMatches(const save::BrokenMapObjects& view, const BrokenMapObjectsT& object, Form form) {
  EXPECT_EQ(view.MapId(), object.MapId) << "MapId";
  EXPECT_EQ(view.OddCycle(), object.OddCycle) << "OddCycle";
  // The full save covers a name, an empty name and no name at all; the last two must not be mixed
  // up.
  ExpectText(view.ObjectName(), object.ObjectName, "ObjectName");
  (void)form;
}

// Fields are checked in slot order, the order that the slot numbers in the tests refer to. Keep a
// new field in its place, so that a gap is easy to spot.
inline void ExpectMatches(const save::SaveDataBuffer& view, const SaveDataBufferT& object, Form form) {
  EXPECT_EQ(view.Reserved0(), object.Reserved0) << "Reserved0";
  EXPECT_EQ(view.SaveTimeTicks(), object.SaveTimeTicks) << "SaveTimeTicks";
  EXPECT_EQ(view.PlayTimeSeconds(), object.PlayTimeSeconds) << "PlayTimeSeconds";
  EXPECT_EQ(view.MilestoneLevel(), object.MilestoneLevel) << "MilestoneLevel";
  EXPECT_EQ(view.SpecialModeId(), object.SpecialModeId) << "SpecialModeId";
  EXPECT_EQ(view.FullCycleCount(), object.FullCycleCount) << "FullCycleCount";
  EXPECT_EQ(view.CycleParity(), object.CycleParity) << "CycleParity";
  EXPECT_EQ(view.CycleCount(), object.CycleCount) << "CycleCount";
  EXPECT_EQ(view.IntValue8(), object.IntValue8) << "IntValue8";
  EXPECT_EQ(view.SoulLevel(), object.SoulLevel) << "SoulLevel";
  EXPECT_EQ(view.IntValue10(), object.IntValue10) << "IntValue10";
  EXPECT_EQ(view.GrowthPoints(), object.GrowthPoints) << "GrowthPoints";
  EXPECT_EQ(view.StrengthGrowthLevel(), object.StrengthGrowthLevel) << "StrengthGrowthLevel";
  EXPECT_EQ(view.IntValue13(), object.IntValue13) << "IntValue13";
  EXPECT_EQ(view.TrunkGrowthLevel(), object.TrunkGrowthLevel) << "TrunkGrowthLevel";
  EXPECT_EQ(view.IntValue15(), object.IntValue15) << "IntValue15";
  ExpectMember(view.LastMap(), object.LastMap, form, "LastMap");
  ExpectList(view.TextTableAEntries(), object.TextTableAEntries, form, "TextTableAEntries",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  ExpectList(view.TextTableCEntries(), object.TextTableCEntries, form, "TextTableCEntries",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  ExpectList(view.FlagCounters(), object.FlagCounters, form, "FlagCounters",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  // One of the four root lists that are missing in the full save, next to CollectionListC,
  // IntList47 and FlagStringSetA. Packed, both sides are absent; unpacked, the object has an empty
  // list.
  ExpectList(view.SecondaryFlagCounters(), object.SecondaryFlagCounters, form, "SecondaryFlagCounters",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  // Missing in the full save, where TargetKeyName is an empty text, so the two checks together
  // show that these states stay apart.
  ExpectText(view.StringValue21(), object.StringValue21, "StringValue21");
  EXPECT_EQ(view.IntValue22(), object.IntValue22) << "IntValue22";
  ExpectText(view.TargetKeyName(), object.TargetKeyName, "TargetKeyName");
  EXPECT_EQ(view.CounterValue(), object.CounterValue) << "CounterValue";
  ExpectList(view.CharaStatuses(), object.CharaStatuses, form, "CharaStatuses",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  ExpectList(view.TextTableBEntries(), object.TextTableBEntries, form, "TextTableBEntries",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  EXPECT_EQ(view.ActiveBodyId(), object.ActiveBodyId) << "ActiveBodyId";
  EXPECT_EQ(view.IntValue28(), object.IntValue28) << "IntValue28";
  EXPECT_EQ(view.StatMultiplier(), object.StatMultiplier) << "StatMultiplier";
  ExpectList(view.IntList30(), object.IntList30, form, "IntList30",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  // Elements are stored strings, so s is a pointer and its characters are copied into a
  // std::string for the comparison. An empty element, like the second of the three in the fixture,
  // is still an element.
  ExpectList(view.FlagStringSetB(), object.FlagStringSetB, form, "FlagStringSetB",
             [](auto s, const auto& o) { EXPECT_EQ(s->str(), o); });
  ExpectList(view.CollectionListA(), object.CollectionListA, form, "CollectionListA",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  ExpectList(view.CollectionListB(), object.CollectionListB, form, "CollectionListB",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  ExpectList(view.CollectionListC(), object.CollectionListC, form, "CollectionListC",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  ExpectList(view.CollectionListD(), object.CollectionListD, form, "CollectionListD",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  // The callback takes both sides as auto, so the 64-bit ids are compared without narrowing.
  ExpectList(view.FlagIdSet(), object.FlagIdSet, form, "FlagIdSet",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  ExpectList(view.PersistentEventCharacters(), object.PersistentEventCharacters, form, "PersistentEventCharacters",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  ExpectList(view.Affections(), object.Affections, form, "Affections",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  EXPECT_EQ(view.FloatValue39(), object.FloatValue39) << "FloatValue39";
  ExpectList(view.BodyIdListA(), object.BodyIdListA, form, "BodyIdListA",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  EXPECT_EQ(view.IntValue41(), object.IntValue41) << "IntValue41";
  EXPECT_EQ(view.SavedMapId(), object.SavedMapId) << "SavedMapId";
  EXPECT_EQ(view.IntValue43(), object.IntValue43) << "IntValue43";
  EXPECT_EQ(view.IntValue44(), object.IntValue44) << "IntValue44";
  EXPECT_EQ(view.IntValue45(), object.IntValue45) << "IntValue45";
  EXPECT_EQ(view.IntValue46(), object.IntValue46) << "IntValue46";
  ExpectList(view.IntList47(), object.IntList47, form, "IntList47",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  // Leads into the deepest nesting: play record, skill list, counts of one skill. The form must
  // arrive there, since both FoodCounts and one inner Counts are missing in the fixture.
  ExpectMember(view.CurrentPlayRecord(), object.CurrentPlayRecord, form, "CurrentPlayRecord");
  EXPECT_EQ(view.BoolValue49(), object.BoolValue49) << "BoolValue49";
  ExpectMember(view.FoodEffect(), object.FoodEffect, form, "FoodEffect");
  EXPECT_EQ(view.IntValue51(), object.IntValue51) << "IntValue51";
  EXPECT_EQ(view.FormatVersion(), object.FormatVersion) << "FormatVersion";
  ExpectList(view.IntList53(), object.IntList53, form, "IntList53",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  ExpectList(view.BodyTagIds(), object.BodyTagIds, form, "BodyTagIds",
             [](auto s, const auto& o) { EXPECT_EQ(s->str(), o); });
  EXPECT_EQ(view.MilestoneOverNine(), object.MilestoneOverNine) << "MilestoneOverNine";
  ExpectList(view.FlagStringSetA(), object.FlagStringSetA, form, "FlagStringSetA",
             [](auto s, const auto& o) { EXPECT_EQ(s->str(), o); });
  EXPECT_EQ(view.IntValue57(), object.IntValue57) << "IntValue57";
  ExpectList(view.BrokenMapObjectList(), object.BrokenMapObjectList, form, "BrokenMapObjectList",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  ExpectList(view.BodyIdListB(), object.BodyIdListB, form, "BodyIdListB",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  ExpectMember(view.Rollback(), object.Rollback, form, "Rollback");
  EXPECT_EQ(view.LongValue61(), object.LongValue61) << "LongValue61";
  ExpectList(view.CharacterFoods(), object.CharacterFoods, form, "CharacterFoods",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  ExpectList(view.CharaKillCounts(), object.CharaKillCounts, form, "CharaKillCounts",
             [form](auto s, const auto& o) { ExpectMatches(*s, o, form); });
  EXPECT_EQ(view.ModeLevel(), object.ModeLevel) << "ModeLevel";
  ExpectList(view.ItemListA(), object.ItemListA, form, "ItemListA",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  ExpectMember(view.RevExpRecord(), object.RevExpRecord, form, "RevExpRecord");
  ExpectList(view.ItemListB(), object.ItemListB, form, "ItemListB",
             [](auto s, auto o) { EXPECT_EQ(s, o); });
  EXPECT_EQ(view.IsQuestActive(), object.IsQuestActive) << "IsQuestActive";
  EXPECT_EQ(view.CappedTotal(), object.CappedTotal) << "CappedTotal";
  EXPECT_EQ(view.FloatValue70(), object.FloatValue70) << "FloatValue70";
}

// This table has texts but no lists, so form has no effect and packed and unpacked objects are
// held to the same rule.
inline void ExpectMatches(const save::SystemSaveDataBuffer& view, const SystemSaveDataBufferT& object, Form form) {
  EXPECT_EQ(view.Reserved0(), object.Reserved0) << "Reserved0";
  EXPECT_EQ(view.Channel3Volume(), object.Channel3Volume) << "Channel3Volume";
  EXPECT_EQ(view.Channel2Volume(), object.Channel2Volume) << "Channel2Volume";
  EXPECT_EQ(view.Channel6Volume(), object.Channel6Volume) << "Channel6Volume";
  EXPECT_EQ(view.Channel8Volume(), object.Channel8Volume) << "Channel8Volume";
  EXPECT_EQ(view.Channel1Volume(), object.Channel1Volume) << "Channel1Volume";
  EXPECT_EQ(view.Channel9Volume(), object.Channel9Volume) << "Channel9Volume";
  EXPECT_EQ(view.SliderValue7(), object.SliderValue7) << "SliderValue7";
  EXPECT_EQ(view.VibrationEnabled(), object.VibrationEnabled) << "VibrationEnabled";
  EXPECT_EQ(view.DecalEffectsEnabled(), object.DecalEffectsEnabled) << "DecalEffectsEnabled";
  EXPECT_EQ(view.Value10(), object.Value10) << "Value10";
  ExpectText(view.LocaleCode(), object.LocaleCode, "LocaleCode");
  // Empty in the fixture, so it must be stored as a text of length 0 and not left out.
  ExpectText(view.KeyBindingOverrides(), object.KeyBindingOverrides, "KeyBindingOverrides");
  EXPECT_EQ(view.ResolutionIndex(), object.ResolutionIndex) << "ResolutionIndex";
  EXPECT_EQ(view.FormatVersion(), object.FormatVersion) << "FormatVersion";
  EXPECT_EQ(view.FullScreen(), object.FullScreen) << "FullScreen";
  EXPECT_EQ(view.OptionChoice16(), object.OptionChoice16) << "OptionChoice16";
  EXPECT_EQ(view.GameCleared(), object.GameCleared) << "GameCleared";
  EXPECT_EQ(view.TargetFrameRate(), object.TargetFrameRate) << "TargetFrameRate";
  EXPECT_EQ(view.VSyncEnabled(), object.VSyncEnabled) << "VSyncEnabled";
  (void)form;
}

}  // namespace orvane::testing
