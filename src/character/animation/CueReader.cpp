/*
 * Parses the JSON text of one cue and copies the keys it finds into a new record. Read does the
 * parsing, the Describe overload for the record type lists its keys, and Fields looks up and
 * checks each value. A failed check throws, and Read turns that into a null result with a message,
 * so callers never see a half-filled record.
 */
#include "character/animation/CueReader.h"

#include "foundation/character/EventRecordB.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/character/EventRecordD.h"
#include "foundation/character/HitDefinition.h"

#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace orvane {

namespace {

using Json = nlohmann::json;

// A type of its own, so Read can tell well-formed JSON with an unsuitable value from text that
// does not parse.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Copies the keys present in one JSON object into the fields they name.
class Fields {
public:
    explicit Fields(const Json& object) : object_(object) {}

    // The type of the field selects the overload and with it the check. A float field takes 3 as
    // well as 3.5, but an int field refuses 3.0. Each overload returns the object itself so that
    // calls can be chained.
    Fields& operator()(const char* key, float& field) {
        if (const Json* v = Find(key)) field = Float(*v, key);
        return *this;
    }
    Fields& operator()(const char* key, int32_t& field) {
        if (const Json* v = Find(key)) field = Int(*v, key);
        return *this;
    }
    Fields& operator()(const char* key, bool& field) {
        if (const Json* v = Find(key)) {
            if (!v->is_boolean()) throw BadValue(std::string("key '") + key + "' needs true or false");
            field = v->get<bool>();
        }
        return *this;
    }
    Fields& operator()(const char* key, std::string& field) {
        if (const Json* v = Find(key)) {
            if (!v->is_string()) throw BadValue(std::string("key '") + key + "' needs a text");
            field = v->get<std::string>();
        }
        return *this;
    }
    Fields& operator()(const char* key, engine::Vector3& field) {
        if (const Json* v = Find(key)) {
            if (!v->is_object()) throw BadValue(std::string("key '") + key + "' needs an object with x, y and z");
            // Works on the nested object, so its parts are optional too: {"y": 2} changes y and
            // leaves x and z. An error inside names the part, such as 'y', and not the outer key.
            Fields inner(*v);
            inner("x", field.x)("y", field.y)("z", field.z);
        }
        return *this;
    }
    // An int field that also takes true (1) and false (0).
    Fields& Flag(const char* key, int32_t& field) {
        // Numbers still go through Int, so 2 stays 2 and is not reduced to 1.
        if (const Json* v = Find(key)) field = v->is_boolean() ? (v->get<bool>() ? 1 : 0) : Int(*v, key);
        return *this;
    }

private:
    const Json* Find(const char* key) const {
        // A key that holds null counts as present, so it fails the type check instead of keeping
        // the default.
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    static float Float(const Json& v, const char* key) {
        if (!v.is_number()) throw BadValue(std::string("key '") + key + "' needs a number");
        const double d = v.get<double>();
        // Compared as double before narrowing, since converting a value beyond the float range is
        // undefined. 1e39 is refused here.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            throw BadValue(std::string("key '") + key + "' is out of the float range");
        return static_cast<float>(d);
    }
    static int32_t Int(const Json& v, const char* key) {
        if (!v.is_number_integer()) throw BadValue(std::string("key '") + key + "' needs a whole number");
        // The library stores non-negative whole numbers as unsigned. Read as signed,
        // 18446744073709551615 would become -1 and pass the range test, so this case is checked in
        // its own type first.
        if (v.is_number_unsigned()) {
            const uint64_t u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                throw BadValue(std::string("key '") + key + "' is out of the int range");
            return static_cast<int32_t>(u);
        }
        const int64_t i = v.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
            throw BadValue(std::string("key '") + key + "' is out of the int range");
        return static_cast<int32_t>(i);
    }

    const Json& object_;
};

// The keys are the contract with the event texts, and the field names are free to differ. After a
// key is renamed here, texts with the old one are still accepted, but the value is ignored as
// unknown and the default stays.
void Describe(Fields& f, HitDefinition& c) {
    f("offset", c.VectorA)("size", c.VectorB)("floatA", c.Amount)("endTime", c.Value4)("intA", c.Int5)(
        "intB", c.Int6)("hitId", c.Int7)("flagA", c.Flag8)("stateName", c.Reference9)("floatB", c.Value10)(
        "rotation", c.VectorC)("rehitDelay", c.Duration)("detached", c.WindowFlag)("intD", c.Int14)(
        "intE", c.Int15)("shake", c.Int16)("hitStop", c.Int17)("flagB", c.Flag18)("flagC", c.Flag19)(
        "floatD", c.Value20)("floatE", c.Value21)("worldPlaced", c.Flag22)("kind2", c.KindOverride)(
        "flagD", c.Flag24)("flagE", c.Flag25)("flagF", c.Flag26);
}

void Describe(Fields& f, EventRecordB& c) {
    f("offset", c.VectorA)("rotation", c.VectorB)("scale", c.VectorC)("effectName", c.Reference4)(
        "stateName", c.Reference5);
    f.Flag("attach", c.Int6);
}

void Describe(Fields& f, EventRecordC& c) {
    f("offset", c.VectorA)("volume", c.Percent)("ratio", c.Scale)("stateName", c.Reference4)(
        "hitCategory", c.Int5)("soundName", c.Reference6)("category", c.Int7);
}

void Describe(Fields& f, EventRecordD& c) { f("value1", c.Percent)("value2", c.Scale)("value3", c.Int3); }

// Has no general body, so a record type without a specialization does not build.
template <class Cue>
const char* NameOf();
template <>
const char* NameOf<HitDefinition>() { return "hit cue"; }
template <>
const char* NameOf<EventRecordB>() { return "effect cue"; }
template <>
const char* NameOf<EventRecordC>() { return "sound cue"; }
template <>
const char* NameOf<EventRecordD>() { return "value cue"; }

}  // namespace

template <class Cue>
std::shared_ptr<Cue> CueReader::Read(std::string_view text, std::string& error) {
    try {
        const Json json = Json::parse(text.begin(), text.end());
        if (!json.is_object()) throw BadValue("the text is not a JSON object");
        // Filled only after the text has parsed. If a later key throws, this record is dropped
        // with the values already copied.
        auto cue = std::make_shared<Cue>();
        Fields fields(json);
        Describe(fields, *cue);
        error.clear();
        return cue;
    } catch (const Json::exception& e) {
        error = std::string("the ") + NameOf<Cue>() + " is not valid JSON: " + e.what();
    } catch (const BadValue& e) {
        // Gives messages such as "the hit cue is not valid: key 'intA' needs a whole number".
        error = std::string("the ") + NameOf<Cue>() + " is not valid: " + e.what();
    }
    return nullptr;
}

// The template body is in this source file, so other files can link only to the types instantiated
// here. A further cue type needs a line here, a Describe overload and a NameOf specialization.
template std::shared_ptr<HitDefinition> CueReader::Read<HitDefinition>(std::string_view, std::string&);
template std::shared_ptr<EventRecordB> CueReader::Read<EventRecordB>(std::string_view, std::string&);
template std::shared_ptr<EventRecordC> CueReader::Read<EventRecordC>(std::string_view, std::string&);
template std::shared_ptr<EventRecordD> CueReader::Read<EventRecordD>(std::string_view, std::string&);

}  // namespace orvane
