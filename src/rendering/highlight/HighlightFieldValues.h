#pragma once
// How the highlight's own value kinds read from content, write and copy into a clone.

#include "rendering/highlight/HighlightProfile.h"

#include "engine/particles/Gradient.h"
#include "engine/serialization/FieldValue.h"

#include <array>
#include <memory>
#include <string>

namespace orvane {

// The five looks of a character's highlight modes 1 to 5, in order.
using HighlightProfileSet = std::array<engine::Ref<HighlightProfile>, 5>;

}  // namespace orvane

namespace engine {

// A gradient held by reference: null, or an object of its keys. A clone gets a gradient of its own,
// as a copy made through the content would.
template <>
struct FieldValue<std::shared_ptr<Gradient>> {
    static void Read(const Json& j, std::shared_ptr<Gradient>& v, ReadContext& c) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        Gradient g = v ? *v : Gradient();
        const size_t before = c.errors.size();
        FieldValue<Gradient>::Read(j, g, c);
        if (c.errors.size() == before) v = std::make_shared<Gradient>(std::move(g));
    }
    static Json Write(const std::shared_ptr<Gradient>& v, WriteContext& c) {
        return v ? FieldValue<Gradient>::Write(*v, c) : Json(nullptr);
    }
    static void Copy(const std::shared_ptr<Gradient>& s, std::shared_ptr<Gradient>& d, const CloneRemap&) {
        d = s ? std::make_shared<Gradient>(*s) : nullptr;
    }
};

// An array of at most five profile references; the slots left out stay empty.
template <>
struct FieldValue<orvane::HighlightProfileSet> {
    using Slot = Ref<orvane::HighlightProfile>;
    static void Read(const Json& j, orvane::HighlightProfileSet& v, ReadContext& c) {
        if (!j.is_array()) return detail::TypeError(c, "an array", j);
        if (j.size() > v.size()) return c.Error("at most " + std::to_string(v.size()) + " profiles");
        const size_t before = c.errors.size();
        orvane::HighlightProfileSet out{};
        for (size_t i = 0; i < j.size(); ++i) {
            ReadScope scope(c, "[" + std::to_string(i) + "]");
            FieldValue<Slot>::Read(j[i], out[i], c);
        }
        if (c.errors.size() == before) v = std::move(out);
    }
    static Json Write(const orvane::HighlightProfileSet& v, WriteContext& c) {
        Json a = Json::array();
        for (const Slot& slot : v) a.push_back(FieldValue<Slot>::Write(slot, c));
        return a;
    }
    static void Copy(const orvane::HighlightProfileSet& s, orvane::HighlightProfileSet& d, const CloneRemap& remap) {
        for (size_t i = 0; i < s.size(); ++i) FieldValue<Slot>::Copy(s[i], d[i], remap);
    }
};

}  // namespace engine
