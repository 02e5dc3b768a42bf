#pragma once
// Buffers for the master-data tests: body rows built with the generated builders, and a small
// table with a 32-bit key written in the same form as generated code.
#include <cstdint>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "masterdata/tables/BodyData.h"
#include "masterdata/framework/ByteBuffer.h"
#include "masterdata/framework/TableRow.h"

namespace mdtest {

struct Body {
    int64_t id;
    std::string name;
};

inline std::vector<uint8_t> BodyBytes(const std::vector<Body>& bodies) {
    flatbuffers::FlatBufferBuilder b;
    std::vector<flatbuffers::Offset<orvane::masterdata::BodyData>> rows;
    for (const Body& body : bodies) {
        orvane::masterdata::BodyDataT row;
        row.Id = body.id;
        row.Name = body.name;
        rows.push_back(orvane::masterdata::BodyData::Pack(b, &row));
    }
    b.Finish(orvane::masterdata::CreateBodyDataList(b, b.CreateVector(rows)));
    return {b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()};
}

inline orvane::ByteBufferPtr BodyBuffer(const std::vector<Body>& bodies) {
    return std::make_shared<const orvane::ByteBuffer>(BodyBytes(bodies));
}

// A table keyed by a 32-bit Id, as generated code reads and verifies it.
struct KeyRow : flatbuffers::Table {
    int32_t Id() const { return GetField<int32_t>(4, 0); }
    bool Verify(flatbuffers::Verifier& v) const {
        return VerifyTableStart(v) && VerifyField<int32_t>(v, 4, 4) && v.EndTable();
    }
};
struct KeyRowList : flatbuffers::Table {
    const flatbuffers::Vector<flatbuffers::Offset<KeyRow>>* Data() const {
        return GetPointer<const flatbuffers::Vector<flatbuffers::Offset<KeyRow>>*>(4);
    }
    bool Verify(flatbuffers::Verifier& v) const {
        return VerifyTableStart(v) && VerifyOffset(v, 4) && v.VerifyVector(Data()) && v.VerifyVectorOfTables(Data()) &&
               v.EndTable();
    }
};

class KeyData final : public orvane::TableRow<KeyRow, KeyRowList, int32_t> {
public:
    static constexpr std::string_view TableName = "KeyData";
    using TableRow::TableRow;
};

// Rows with the given keys; withData false leaves the list without its vector.
inline orvane::ByteBufferPtr KeyBuffer(const std::vector<int32_t>& keys, bool withData = true) {
    flatbuffers::FlatBufferBuilder b;
    b.ForceDefaults(true);
    std::vector<flatbuffers::Offset<KeyRow>> rows;
    for (int32_t key : keys) {
        const auto start = b.StartTable();
        b.AddElement<int32_t>(4, key, 0);
        rows.push_back(flatbuffers::Offset<KeyRow>(b.EndTable(start)));
    }
    const auto data = b.CreateVector(rows);
    const auto start = b.StartTable();
    if (withData) b.AddOffset(4, data);
    b.Finish(flatbuffers::Offset<KeyRowList>(b.EndTable(start)));
    return std::make_shared<const orvane::ByteBuffer>(
        std::vector<uint8_t>(b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()));
}

}  // namespace mdtest

namespace mdtest {

// A tag row as the tag table stores it: field 0 the id, field 1 the name.
struct TagRow : flatbuffers::Table {
    bool Verify(flatbuffers::Verifier& v) const { return VerifyTableStart(v) && v.EndTable(); }
};
class TagData final : public orvane::TableRow<TagRow, TagRow, int32_t> {
public:
    static constexpr std::string_view TableName = "TagData";
    using TableRow::TableRow;
};

// One tag row in a buffer of its own; a null name leaves field 1 out.
inline TagData Tag(int32_t id, const char* name) {
    flatbuffers::FlatBufferBuilder b;
    flatbuffers::Offset<flatbuffers::String> text;
    if (name) text = b.CreateString(name);
    const auto start = b.StartTable();
    b.AddElement<int32_t>(4, id, 0);
    if (name) b.AddOffset(6, text);
    b.Finish(flatbuffers::Offset<TagRow>(b.EndTable(start)));
    auto buffer = std::make_shared<const orvane::ByteBuffer>(
        std::vector<uint8_t>(b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()));
    return TagData(buffer, flatbuffers::ReadScalar<uint32_t>(buffer->data()));
}

}  // namespace mdtest
