#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <flatbuffers/flatbuffers.h>
#include <tsl/ordered_map.h>

#include "masterdata/framework/IRowRepository.h"
#include "masterdata/framework/ITableRepository.h"
#include "masterdata/framework/RowType.h"
#include "masterdata/framework/TableList.h"

namespace orvane {

namespace detail {
// Spreads keys over the low bits that an open-addressing table indexes by (ids often differ only high up).
struct KeyHash {
    size_t operator()(int64_t key) const noexcept {
        uint64_t x = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(x ^ (x >> 32));
    }
};
// Logs a buffer of the named table that failed verification.
void LogRefusedTable(std::string_view table, std::string_view reason);
}  // namespace detail

// The repository of one table (row type T): its registered buffers, a key index per buffer and
// every row in registration order. T is a TableRow with a TableName. The typed face is the first
// base, so lookups through it need no adjustment of the object pointer.
template <class T>
class TableRepository final : public IRowRepository<T>, public ITableRepository {
public:
    using List = TableList<T>;

    TableRepository() = default;

    const std::vector<T>& All() const override { return rows_; }

    void Register(const ByteBufferPtr& buffer) override {
        if (!buffer) return;
        const size_t position = buffer->Position();
        if (buffer->size() >= FLATBUFFERS_MAX_BUFFER_SIZE) return detail::LogRefusedTable(T::TableName, "too large");
        if (position > buffer->size() || buffer->size() - position < sizeof(flatbuffers::uoffset_t)) {
            return detail::LogRefusedTable(T::TableName, "shorter than a root offset");
        }
        const uint64_t root =
            uint64_t{position} + flatbuffers::ReadScalar<flatbuffers::uoffset_t>(buffer->data() + position);
        if (root >= buffer->size()) return detail::LogRefusedTable(T::TableName, "root offset outside the buffer");
        RegisterList(List(buffer, static_cast<uint32_t>(root)));
    }

    // Registers one list root; a list whose buffer is registered already, or that fails verification, adds nothing.
    void RegisterList(const List& list) {
        const ByteBuffer* buffer = list.Buffer().get();
        if (!buffer) return;
        for (const auto& source : sources_) {
            if (source.wrapper->List.Buffer().get() == buffer) return;
        }
        if (!Verify(*buffer, list.Position())) return;

        Source& source = sources_.emplace_back(Source{std::make_unique<ListWrapper<T>>(list), {}});
        const auto* root = reinterpret_cast<const flatbuffers::Table*>(buffer->data() + list.Position());
        const auto* data =
            root->GetPointer<const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::Table>>*>(
                flatbuffers::FieldIndexToOffset(0));
        if (data) {
            source.keys.reserve(data->size());
            rows_.reserve(rows_.size() + data->size());
            for (flatbuffers::uoffset_t j = 0; j < data->size(); ++j) {
                const auto* table = data->Get(j);
                T row(list.Buffer(), static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(table) - buffer->data()));
                // A later duplicate wins the key.
                source.keys.insert_or_assign(row.KeyValue(), static_cast<uint32_t>(rows_.size()));
                rows_.push_back(std::move(row));
            }
        }
        if (rows_.size() < rows_.capacity() * 9 / 10) rows_.shrink_to_fit();
    }

    // Registers a list root given as a value of any type: only this table's list type is taken.
    template <class TList>
        requires(!std::is_convertible_v<TList, ByteBufferPtr>)
    bool Register(TList list) {
        if constexpr (std::is_same_v<TList, List>) RegisterList(list);
        return false;
    }

    void Clear() override {
        sources_.clear();
        rows_.clear();
    }

    bool TryGet(int64_t key, T& row) const override {
        const T* found = RowOf(key);
        row = found ? *found : T();
        return found != nullptr;
    }

    const T* RowOf(int64_t key) const override {
        for (const auto& source : sources_) {
            if (auto it = source.keys.find(key); it != source.keys.end()) return &rows_[it->second];
        }
        return nullptr;
    }

    void* RowsOf(const RowType& rowType) override { return &rowType == &RowTypeOf<T>() ? this : nullptr; }

    bool ContainsKey(int64_t key) const override {
        for (const auto& source : sources_) {
            if (source.keys.contains(key)) return true;
        }
        return false;
    }

    T Find(const RowPredicate<T>& predicate) const override {
        if (!predicate) return T();
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (predicate(rows_[i])) return rows_[i];
        }
        return T();
    }

    std::vector<T> FindAll(const RowPredicate<T>& predicate) const override {
        if (!predicate) throw std::invalid_argument("match");
        std::vector<T> found;
        for (const T& row : rows_) {
            if (predicate(row)) found.push_back(row);
        }
        return found;
    }

    size_t SourceCount() const { return sources_.size(); }

private:
    struct Source {
        std::unique_ptr<ListWrapper<T>> wrapper;
        // Key -> the row's place in rows_.
        tsl::ordered_map<int64_t, uint32_t, detail::KeyHash, std::equal_to<int64_t>,
                         std::allocator<std::pair<int64_t, uint32_t>>, std::vector<std::pair<int64_t, uint32_t>>>
            keys;
    };

    // The list table at `position` and everything it reaches lie inside the buffer.
    static bool Verify(const ByteBuffer& buffer, uint32_t position) {
        if (position >= buffer.size()) {
            detail::LogRefusedTable(T::TableName, "list root outside the buffer");
            return false;
        }
        flatbuffers::Verifier verifier(buffer.data(), buffer.size());
        const auto* list = reinterpret_cast<const typename T::ListTable*>(buffer.data() + position);
        if (!list->Verify(verifier)) {
            detail::LogRefusedTable(T::TableName, "the buffer does not verify as its list table");
            return false;
        }
        return true;
    }

    std::vector<Source> sources_;
    std::vector<T> rows_;
};

}  // namespace orvane
