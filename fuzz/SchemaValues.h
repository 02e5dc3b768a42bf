/*
 * Turns a fuzz input into FlatBuffers tables by walking a parsed schema and asking the input about
 * one field after another. Schema owns the parser and hands out the root definition, TableBuilder
 * walks that definition, and ValueSource answers each question from the next bytes or from the
 * pools. CollectValues goes the other way: it walks finished tables and gathers the values that a
 * caller puts into the pools, so it has to run before the first ValueSource draws from them. One
 * read position is shared by the whole build, so an added, dropped or reordered read changes what
 * all later bytes of a stored input mean.
 */
#pragma once
// Values for FlatBuffers tables read off a fuzz input: the table's schema (parsed at run time from
// schemas/) says which fields there are, the input says which are present and what each holds. The
// buffers built are valid FlatBuffers, so every field value, not just every byte pattern, reaches
// the code that reads them. Integers and texts are often taken from pools of the values the
// bundled master data holds (ids, kinds, keys), so that rows refer to each other.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <flatbuffers/flatbuffers.h>
#include <flatbuffers/idl.h>

namespace fuzzing {

// Integers and texts worth trying: what the bundled tables hold.
struct ValuePools {
  std::vector<std::int64_t> integers;
  std::vector<std::string> texts;
};

// The fuzz input as a stream of choices; past its end every choice is "absent" or 0.
class ValueSource {
 public:
  // Neither the bytes nor the pools are copied, so both must outlive the source.
  ValueSource(const std::uint8_t* data, std::size_t size, const ValuePools& pools)
      : data_(data), size_(size), pools_(pools) {}

  // The position stops at the end. Each reader below takes a 0 tag as absent, so a used-up input
  // lets a build run out by itself.
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  bool Empty() const { return pos_ >= size_; }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }

  // An integer of the given width, or nullopt for an absent field.
  bool Integer(std::size_t width, bool isSigned, std::int64_t& out) {
    // The low three bits choose the kind of value and the upper five, 0 to 31, are its small
    // argument. Tag 41 is kind 1 with argument 5 and gives 5 - 4 = 1. On kind 0 the caller's out
    // is left as it was.
    const std::uint8_t tag = Byte();
    const unsigned high = tag >> 3;
    switch (tag & 7) {
      case 0:
        return false;
      case 1:
      case 2:
        out = static_cast<std::int64_t>(high) - 4;  // -4..27
        break;
      case 3:
      case 4:
        // The test for an empty pool also keeps the modulo from dividing by zero.
        out = pools_.integers.empty() ? 0 : pools_.integers[Word() % pools_.integers.size()];
        break;
      case 5: {
        // The limits follow the field's width: one signed byte gives -128 and 127, one unsigned
        // byte 0 and 255. Width 8 has its own branches because shifting a 64-bit one by 64 is
        // undefined; there the unsigned maximum is held as -1, which has the same bits.
        const std::int64_t bits = static_cast<std::int64_t>(width * 8);
        const std::int64_t max = isSigned ? (bits >= 64 ? std::numeric_limits<std::int64_t>::max()
                                                        : (std::int64_t{1} << (bits - 1)) - 1)
                                          : (bits >= 64 ? -1 : (std::int64_t{1} << bits) - 1);
        const std::int64_t min = isSigned ? -max - 1 : 0;
        // The fixed entries may be wider than the field. Scalar keeps only the low bytes, so
        // 1000000 in a one-byte field becomes 64.
        const std::int64_t edges[] = {min, max, -1, 0, 1, min + 1, max - 1, 99, 100, 255, 256, 9999, 1000000};
        out = edges[high % std::size(edges)];
        break;
      }
      case 6: {
        std::uint64_t raw = 0;
        // Low byte first and without sign extension: two bytes FF FF give 65535 here, yet Scalar
        // writes the same two bytes back, which a signed 16-bit field reads as -1.
        for (std::size_t i = 0; i < width; ++i) raw |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        out = static_cast<std::int64_t>(raw);
        break;
      }
      default:
        // Kind 7 gives negative numbers from -5 down to -3012; in an unsigned field they wrap to
        // large values.
        out = -static_cast<std::int64_t>(high) * 97 - 5;
        break;
    }
    return true;
  }

  bool Float(double& out) {
    // Same tag layout as Integer, but kinds 5 to 7 share the last branch, which gives eighths from
    // 0 to 3.875.
    const std::uint8_t tag = Byte();
    const unsigned high = tag >> 3;
    switch (tag & 7) {
      case 0:
        return false;
      case 1:
        out = static_cast<double>(high) - 4.0;
        break;
      case 2:
        out = pools_.integers.empty() ? 0.0 : static_cast<double>(pools_.integers[Word() % pools_.integers.size()]);
        break;
      case 3: {
        // Every entry lies in the range of a float, so none turns into an infinity when Scalar
        // narrows it. 2147483648 is one above the largest int32, and -2147483904 is the nearest
        // float below the smallest, so both probe conversions to int.
        const double edges[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), std::numeric_limits<float>::max(),
                                -std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                                -0.0, 1e-30, 1e30, 2147483648.0, -2147483904.0, 0.5, 1.5};
        out = edges[high % std::size(edges)];
        break;
      }
      case 4: {
        // Four input bytes become any float bit pattern, NaNs and denormals among them; memcpy
        // moves the bits without converting the number.
        std::uint32_t raw = 0;
        for (int i = 0; i < 4; ++i) raw |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        float f;
        std::memcpy(&f, &raw, sizeof f);
        out = f;
        break;
      }
      default:
        out = static_cast<double>(high) / 8.0;
        break;
    }
    return true;
  }

  bool Bool(bool& out) {
    const std::uint8_t tag = Byte();
    // The remainder by 3 has three meanings: 0 absent, 1 false, 2 true. Tag 5 leaves 2 and so
    // gives true.
    if (tag % 3 == 0) return false;
    out = tag % 3 == 2;
    return true;
  }

  bool Text(std::string& out) {
    const std::uint8_t tag = Byte();
    // An absent text (0) and a present but empty one (1) are separate cases, since readers can
    // tell a null string from an empty one.
    switch (tag % 6) {
      case 0:
        return false;
      case 1:
        out.clear();
        break;
      case 2:
      case 3:
        out = pools_.texts.empty() ? std::string() : pools_.texts[Word() % pools_.texts.size()];
        break;
      case 4: {
        // A number written as text. When Integer reports absent, n keeps its 0 and the text is
        // "0".
        std::int64_t n = 0;
        Integer(8, true, n);
        out = std::to_string(n);
        break;
      }
      default: {
        // Up to 23 raw bytes, which may include zero bytes and invalid UTF-8.
        const std::size_t length = Byte() % 24;
        out.clear();
        for (std::size_t i = 0; i < length; ++i) out.push_back(static_cast<char>(Byte()));
        break;
      }
    }
    return true;
  }

  // A list length up to max, or false for an absent list.
  bool Count(std::size_t max, std::size_t& out) {
    const std::uint8_t tag = Byte();
    if ((tag & 3) == 0) return false;
    // The result lies between 0 and max, so a list can be present and empty: with max 6, tag 30
    // gives 7 % 7 = 0. As tag >> 2 ends at 63, a larger max brings no longer lists.
    out = (tag >> 2) % (max + 1);
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  const ValuePools& pools_;
};

// One parsed schema file and its root table.
class Schema {
 public:
  Schema(const std::filesystem::path& file, const std::filesystem::path& includeRoot) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string root = includeRoot.string();
    const std::string own = file.parent_path().string();
    // The parser wants a null-terminated array of C strings. They point into root and own, which
    // therefore have to live until Parse returns.
    const char* includes[] = {root.c_str(), own.c_str(), nullptr};
    flatbuffers::IDLOptions options;
    options.no_warnings = true;
    parser_ = std::make_unique<flatbuffers::Parser>(options);
    // A file that cannot be opened reads as empty text, so the empty test turns a missing schema
    // into an error too.
    if (text.empty() || !parser_->Parse(text.c_str(), includes, file.string().c_str()))
      throw std::runtime_error("schema " + file.string() + " does not parse: " + parser_->error_);
    // The root type, or the table named after the file (the save schemas declare none).
    root_ = parser_->root_struct_def_;
    // A declared root type wins; the search by name fills root_ only while it is still null.
    for (const auto* def : parser_->structs_.vec)
      if (!root_ && def->name == file.stem().string()) root_ = def;
    if (!root_) throw std::runtime_error("schema " + file.string() + " has no root table");
  }
  // The definition belongs to the parser, so the reference is good only as long as this Schema
  // lives.
  const flatbuffers::StructDef& Root() const { return *root_; }

 private:
  // Held by pointer, so the definitions root_ points into stay in place even when the Schema
  // itself is moved.
  std::unique_ptr<flatbuffers::Parser> parser_;
  const flatbuffers::StructDef* root_ = nullptr;
};

// Builds tables of a schema from a value source.
class TableBuilder {
 public:
  // Lists hold at most maxCount elements; tables nest at most maxDepth deep.
  TableBuilder(ValueSource& source, std::size_t maxCount = 6, int maxDepth = 5)
      : source_(source), maxCount_(maxCount), maxDepth_(maxDepth) {}

  std::vector<std::uint8_t> BuildRoot(const flatbuffers::StructDef& root) {
    flatbuffers::FlatBufferBuilder builder(1024);
    builder.ForceDefaults(true);
    builder.Finish(flatbuffers::Offset<flatbuffers::Table>(Table(builder, root, 0)));
    // The bytes are copied out because the builder frees its buffer on return.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
  }

  // The root table with its first list field (a master-data table's rows) of exactly the rows the
  // source gives, up to maxRows.
  std::vector<std::uint8_t> BuildList(const flatbuffers::StructDef& root, std::size_t maxRows) {
    flatbuffers::FlatBufferBuilder builder(1024);
    builder.ForceDefaults(true);
    const flatbuffers::FieldDef* rows = nullptr;
    // Only a list of tables counts as rows; a list of fixed structs is passed over. Without one
    // the whole root is built the ordinary way.
    for (const auto* field : root.fields.vec)
      if (field->value.type.base_type == flatbuffers::BASE_TYPE_VECTOR &&
          field->value.type.element == flatbuffers::BASE_TYPE_STRUCT && !field->value.type.struct_def->fixed) {
        rows = field;
        break;
      }
    if (!rows) return BuildRoot(root);
    std::vector<flatbuffers::uoffset_t> built;
    // Asks for 1 to maxRows rows, so maxRows must not be 0; with 8, a byte of 19 asks for 1 + 3 =
    // 4. The loop stops early once the input is used up, which can leave the list empty.
    const std::size_t count = 1 + source_.Byte() % maxRows;
    for (std::size_t i = 0; i < count && !source_.Empty(); ++i)
      built.push_back(Table(builder, *rows->value.type.struct_def, 1));
    const auto list = OffsetVector(builder, built);
    // Rows and list are finished before the table starts, as the builder does not allow nesting.
    // The root gets this one field and no other.
    const auto start = builder.StartTable();
    builder.AddOffset(rows->value.offset, flatbuffers::Offset<void>(list));
    builder.Finish(flatbuffers::Offset<flatbuffers::Table>(builder.EndTable(start)));
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
  }

 private:
  using BaseType = flatbuffers::BaseType;

  // A FlatBufferBuilder writes from the end of its buffer towards the front, so elements are
  // pushed last to first and read back in order.
  static flatbuffers::uoffset_t OffsetVector(flatbuffers::FlatBufferBuilder& b,
                                             const std::vector<flatbuffers::uoffset_t>& offsets) {
    b.StartVector(offsets.size(), sizeof(flatbuffers::uoffset_t));
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) b.PushElement(flatbuffers::Offset<void>(*it));
    return b.EndVector(offsets.size());
  }

  // A scalar of the type as its little-endian bytes, or false when the source leaves it absent.
  bool Scalar(const flatbuffers::Type& type, std::uint8_t* out) {
    const BaseType t = type.base_type;
    const std::size_t width = flatbuffers::SizeOf(t);
    if (t == flatbuffers::BASE_TYPE_BOOL) {
      bool b = false;
      if (!source_.Bool(b)) return false;
      out[0] = b ? 1 : 0;
      return true;
    }
    if (flatbuffers::IsFloat(t)) {
      double d = 0;
      if (!source_.Float(d)) return false;
      if (t == flatbuffers::BASE_TYPE_FLOAT) {
        const float f = static_cast<float>(d);
        std::memcpy(out, &f, 4);
      } else {
        std::memcpy(out, &d, 8);
      }
      return true;
    }
    std::int64_t v = 0;
    // An enum field spends one more byte on a choice: odd picks one of the declared values, even
    // falls through to Integer, which can also give values the enum does not declare.
    if (type.enum_def && !type.enum_def->Vals().empty() && (source_.Byte() & 1)) {
      const auto& vals = type.enum_def->Vals();
      v = vals[source_.Byte() % vals.size()]->GetAsInt64();
    } else if (!source_.Integer(width, t != flatbuffers::BASE_TYPE_UCHAR && t != flatbuffers::BASE_TYPE_USHORT &&
                                           t != flatbuffers::BASE_TYPE_UINT && t != flatbuffers::BASE_TYPE_ULONG,
                                v)) {
      return false;
    }
    const auto raw = static_cast<std::uint64_t>(v);
    // Only the low width bytes are kept: 300 in a one-byte field is stored as 44.
    for (std::size_t i = 0; i < width; ++i) out[i] = static_cast<std::uint8_t>(raw >> (8 * i));
    return true;
  }

  // Fixed structs have no absent fields, so a refusal by Scalar is ignored and leaves the bytes as
  // they are. The caller must pass zeroed memory of bytesize bytes; padding and members that are
  // neither scalar nor struct then stay 0.
  void StructBytes(const flatbuffers::StructDef& def, std::uint8_t* out) {
    for (const auto* field : def.fields.vec) {
      const auto& type = field->value.type;
      if (type.base_type == flatbuffers::BASE_TYPE_STRUCT)
        StructBytes(*type.struct_def, out + field->value.offset);
      else if (flatbuffers::IsScalar(type.base_type))
        Scalar(type, out + field->value.offset);
    }
  }

  flatbuffers::uoffset_t Vector(flatbuffers::FlatBufferBuilder& b, const flatbuffers::Type& type, int depth,
                                bool& present) {
    // The length is read before the element type is looked at. An absent list returns 0 with
    // present false, and Table then adds no field for it.
    std::size_t count = 0;
    present = source_.Count(maxCount_, count);
    if (!present) return 0;
    const BaseType e = type.element;
    if (e == flatbuffers::BASE_TYPE_STRING) {
      std::vector<flatbuffers::uoffset_t> texts;
      for (std::size_t i = 0; i < count; ++i) {
        std::string s;
        // A list element cannot be absent, so a refused text goes in as an empty string.
        source_.Text(s);
        texts.push_back(b.CreateString(s).o);
      }
      return OffsetVector(b, texts);
    }
    if (e == flatbuffers::BASE_TYPE_STRUCT && !type.struct_def->fixed) {
      std::vector<flatbuffers::uoffset_t> tables;
      // At the depth limit the list is still present but empty, and no input is spent on its
      // elements.
      if (depth < maxDepth_)
        for (std::size_t i = 0; i < count; ++i) tables.push_back(Table(b, *type.struct_def, depth + 1));
      return OffsetVector(b, tables);
    }
    if (e == flatbuffers::BASE_TYPE_STRUCT) {
      const auto& def = *type.struct_def;
      // Elements are filled first to last, so the input is used in list order, and only then
      // pushed in reverse.
      std::vector<std::vector<std::uint8_t>> elements(count, std::vector<std::uint8_t>(def.bytesize));
      for (auto& element : elements) StructBytes(def, element.data());
      // The start is given in units of the struct's alignment: three structs of 12 bytes aligned
      // to 4 make 9 units of 4. EndVector stores the true element count, 3.
      b.StartVector(count * def.bytesize / def.minalign, def.minalign);
      for (auto it = elements.rbegin(); it != elements.rend(); ++it) b.PushBytes(it->data(), it->size());
      return b.EndVector(count);
    }
    // Element types this builder has no values for become a present, empty list.
    if (!flatbuffers::IsScalar(e)) {
      b.StartVector(0, sizeof(flatbuffers::uoffset_t));
      return b.EndVector(0);
    }
    // Scalar looks at base_type, which says vector here, so a copy carries the element type
    // instead. It keeps enum_def, so lists of enums draw declared values too.
    flatbuffers::Type elementType = type;
    elementType.base_type = e;
    const std::size_t width = flatbuffers::SizeOf(e);
    std::vector<std::uint8_t> bytes(count * width);
    // A refused element counts as 0, because the list's length is already settled.
    for (std::size_t i = 0; i < count; ++i)
      if (!Scalar(elementType, bytes.data() + i * width)) std::memset(bytes.data() + i * width, 0, width);
    b.StartVector(count, width);
    for (std::size_t i = count; i-- > 0;) {
      b.Align(width);
      b.PushBytes(bytes.data() + i * width, width);
    }
    return b.EndVector(count);
  }

  flatbuffers::uoffset_t Table(flatbuffers::FlatBufferBuilder& b, const flatbuffers::StructDef& def, int depth) {
    // Texts, lists and member tables come first, outside the table.
    std::vector<std::pair<flatbuffers::voffset_t, flatbuffers::uoffset_t>> offsets;
    struct Inline {
      const flatbuffers::FieldDef* field;
      std::vector<std::uint8_t> bytes;
    };
    // Scalars and fixed structs live inside the table, so they are read now in field order and
    // held back until the table has been started.
    std::vector<Inline> inlines;
    for (const auto* field : def.fields.vec) {
      // A deprecated field uses up no input.
      if (field->deprecated) continue;
      const auto& type = field->value.type;
      switch (type.base_type) {
        case flatbuffers::BASE_TYPE_STRING: {
          std::string s;
          if (source_.Text(s)) offsets.emplace_back(field->value.offset, b.CreateString(s).o);
          break;
        }
        case flatbuffers::BASE_TYPE_VECTOR: {
          bool present = false;
          const auto o = Vector(b, type, depth, present);
          if (present) offsets.emplace_back(field->value.offset, o);
          break;
        }
        case flatbuffers::BASE_TYPE_STRUCT:
          if (type.struct_def->fixed) {
            // A struct is present on an odd byte, so a used-up input leaves it out.
            if (source_.Byte() & 1) {
              Inline s{field, std::vector<std::uint8_t>(type.struct_def->bytesize)};
              StructBytes(*type.struct_def, s.bytes.data());
              inlines.push_back(std::move(s));
            }
          } else if (depth < maxDepth_ && (source_.Byte() & 3) != 0) {
            // Reached for three of four byte values while below the depth limit. The limit is
            // tested first, so at the deepest level no byte is read; together with the 0 of a
            // used-up input it ends the recursion of tables that contain themselves.
            offsets.emplace_back(field->value.offset, Table(b, *type.struct_def, depth + 1));
          }
          break;
        default:
          if (flatbuffers::IsScalar(type.base_type)) {
            Inline s{field, std::vector<std::uint8_t>(flatbuffers::SizeOf(type.base_type))};
            if (Scalar(type, s.bytes.data())) inlines.push_back(std::move(s));
          }
          break;
      }
    }
    const auto start = b.StartTable();
    for (const auto& [field, offset] : offsets) b.AddOffset(field, flatbuffers::Offset<void>(offset));
    for (const auto& s : inlines) {
      // Scalars align to their own size, a struct to its strictest member, which can be less than
      // its size: 12 bytes of floats align to 4.
      const std::size_t align = s.field->value.type.base_type == flatbuffers::BASE_TYPE_STRUCT
                                    ? s.field->value.type.struct_def->minalign
                                    : s.bytes.size();
      b.Align(align);
      b.PushBytes(s.bytes.data(), s.bytes.size());
      // Called right after the push, when GetSize marks where the value lies, and this records it
      // for the field. No default is compared on this path, so a value equal to the schema's
      // default is stored as well.
      b.AddStructOffset(s.field->value.offset, b.GetSize());
    }
    return b.EndTable(start);
  }

  // Held by reference: several builds from one source carry on where the last one stopped.
  ValueSource& source_;
  std::size_t maxCount_;
  int maxDepth_;
};

// Every integer and text of a verified buffer of the table, added to the pools.
inline void CollectValues(const flatbuffers::Table* table, const flatbuffers::StructDef& def,
                          std::set<std::int64_t>& integers, std::set<std::string>& texts, int depth = 0) {
  // A null table is accepted, so absent member tables can be passed straight in. Depths 0 to 8 are
  // visited, nine levels in all.
  if (!table || depth > 8) return;
  for (const auto* field : def.fields.vec) {
    const auto& type = field->value.type;
    const auto offset = field->value.offset;
    switch (type.base_type) {
      case flatbuffers::BASE_TYPE_INT:
        // An absent field adds 0, not the default its schema may declare. The sets drop duplicates
        // and keep values sorted, so pools copied from them have a fixed order for the same
        // tables.
        integers.insert(table->GetField<std::int32_t>(offset, 0));
        break;
      case flatbuffers::BASE_TYPE_LONG:
        integers.insert(table->GetField<std::int64_t>(offset, 0));
        break;
      case flatbuffers::BASE_TYPE_SHORT:
        integers.insert(table->GetField<std::int16_t>(offset, 0));
        break;
      case flatbuffers::BASE_TYPE_STRING:
        if (const auto* s = table->GetPointer<const flatbuffers::String*>(offset)) texts.insert(s->str());
        break;
      case flatbuffers::BASE_TYPE_STRUCT:
        if (!type.struct_def->fixed)
          CollectValues(table->GetPointer<const flatbuffers::Table*>(offset), *type.struct_def, integers, texts,
                        depth + 1);
        break;
      case flatbuffers::BASE_TYPE_VECTOR:
        if (type.element == flatbuffers::BASE_TYPE_STRUCT && !type.struct_def->fixed) {
          // GetPointer gives null for an absent list, hence the test before each loop.
          if (const auto* v = table->GetPointer<const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::Table>>*>(offset))
            for (const auto* row : *v) CollectValues(row, *type.struct_def, integers, texts, depth + 1);
        } else if (type.element == flatbuffers::BASE_TYPE_INT) {
          if (const auto* v = table->GetPointer<const flatbuffers::Vector<std::int32_t>*>(offset))
            for (const auto x : *v) integers.insert(x);
        } else if (type.element == flatbuffers::BASE_TYPE_STRING) {
          if (const auto* v = table->GetPointer<const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>*>(offset))
            for (const auto* s : *v) texts.insert(s->str());
        }
        break;
      // Other types, such as bools, floats and unsigned integers, add nothing to the pools.
      default:
        break;
    }
  }
}

}  // namespace fuzzing
