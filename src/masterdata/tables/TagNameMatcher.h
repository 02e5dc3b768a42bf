#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <flatbuffers/flatbuffers.h>

#include "masterdata/tables/BodyData.h"

namespace orvane {

// Compares tag names (field 1 of a tag row, field 0 its id) on their bytes inside the table buffer:
// the group before the first '_', the second segment after it, or containment. Remembers the
// same-group test per ordered pair of tag ids, and body sound-set names by body id. Main thread only.
class TagNameMatcher {
public:
    using Bytes = std::string_view;  // a byte string; every comparison is byte-wise

    // The name bytes of a tag row (empty for an absent name or the empty row).
    template <class Tag>
    static Bytes NameBytes(const Tag& row) {
        const auto* table = reinterpret_cast<const flatbuffers::Table*>(row.Get());
        const auto* name = table->template GetPointer<const flatbuffers::String*>(flatbuffers::FieldIndexToOffset(1));
        return name ? Bytes(name->c_str(), name->size()) : Bytes();
    }
    template <class Tag>
    static int32_t TagId(const Tag& row) {
        return reinterpret_cast<const flatbuffers::Table*>(row.Get())->template GetField<int32_t>(
            flatbuffers::FieldIndexToOffset(0), 0);
    }

    // Group equality, remembered under (id A, id B), replacing an earlier value.
    template <class Tag>
    static bool MatchPrefixAndRemember(const Tag& a, const Tag& b) {
        return MatchPrefixAndRemember(TagId(a), TagId(b), a, b);
    }
    // The same, remembered under the ids the rows were read for: a missing row reads as the empty
    // row, whose id 0 is another tag's.
    template <class Tag>
    static bool MatchPrefixAndRemember(int32_t idA, int32_t idB, const Tag& a, const Tag& b) {
        const bool match = MatchPrefix(NameBytes(a), NameBytes(b));
        Remember(idA, idB, match);
        return match;
    }
    // The remembered value for (id A, id B), else computed and remembered.
    template <class Tag>
    static bool MatchPrefixCached(const Tag& a, const Tag& b) {
        bool match = false;
        if (TryGetRemembered(TagId(a), TagId(b), match)) return match;
        return MatchPrefixAndRemember(a, b);
    }
    static bool TryGetRemembered(int32_t idA, int32_t idB, bool& match);

    // The operands: tag rows, byte strings, or text (16-bit code units, each taken by its low byte).
    template <class A, class B>
    static bool MatchPrefix(const A& a, const B& b) {
        return GroupEquals(BytesOf(a), BytesOf(b));
    }
    template <class A, class B>
    static bool MatchSecondSegment(const A& a, const B& b) {
        return SegmentEquals(BytesOf(a), BytesOf(b));
    }
    template <class A, class B>
    static bool NameContains(const A& a, const B& b) {
        return Contains(BytesOf(a), BytesOf(b));
    }
    // The row's name holds the elements' bytes as a contiguous run.
    template <class Tag, class T>
    static bool CompareNameBytes(const Tag& row, std::span<const T> bytes) {
        return Contains(NameBytes(row), ViewOf(bytes));
    }
    // The generic entry points over a span of elements viewed as their bytes.
    template <class Tag, class T>
    static bool MatchPrefix(const Tag& row, std::span<const T> bytes) {
        return GroupEquals(NameBytes(row), ViewOf(bytes));
    }
    template <class Tag, class T>
    static bool MatchSegment(const Tag& row, std::span<const T> bytes) {
        return SegmentEquals(NameBytes(row), ViewOf(bytes));
    }
    // The row's name is at or after the bytes in unsigned byte order.
    template <class Tag, class T>
    static bool NameAtLeast(const Tag& row, std::span<const T> bytes) {
        return NameBytes(row).compare(ViewOf(bytes)) >= 0;
    }

    static bool GroupEquals(Bytes a, Bytes b);
    static bool SegmentEquals(Bytes a, Bytes b);
    static bool Contains(Bytes a, Bytes b);

    // The body's sound-set name (absent: nothing), cached by body id for the rest of the run.
    static const std::optional<std::string>& GetCachedName(const BodyData& body);

    // Forgets the remembered pairs and names, as a fresh process has none.
    static void ResetForTests();

private:
    static void Remember(int32_t idA, int32_t idB, bool match);

    template <class T>
    static Bytes ViewOf(std::span<const T> elements) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Bytes(reinterpret_cast<const char*>(elements.data()), elements.size_bytes());
    }
    static Bytes BytesOf(Bytes bytes) { return bytes; }
    static Bytes BytesOf(const std::string& bytes) { return bytes; }
    static Bytes BytesOf(const char* bytes) { return bytes; }
    static Bytes BytesOf(std::u16string_view text);
    template <class Tag>
        requires requires(const Tag& t) { t.Get(); }
    static Bytes BytesOf(const Tag& row) {
        return NameBytes(row);
    }
};

}  // namespace orvane
