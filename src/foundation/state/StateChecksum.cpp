/*
 * Reduces the running game to one number by feeding its state, piece by piece, into a single
 * Digest. Take fixes the order: store, characters, random state, scenes, event player. Values go
 * in without names, so their position alone tells them apart; adding, dropping or reordering an
 * entry changes the checksums, and results from before and after such a change cannot be compared.
 * State that is not fed here can differ without the checksum showing it.
 */
#include "foundation/state/StateChecksum.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include <flatbuffers/flatbuffers.h>
#include <openssl/evp.h>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/state/GameState.h"

namespace orvane {

namespace {

// SHA-256 over what is fed in; the digest's first eight bytes, little-endian, are the checksum.
// Every value goes in with a fixed size and every text and list with its length first, so that two
// different states never feed the same bytes.
class Digest {
public:
    Digest() : ctx_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        // The context already belongs to ctx_ when this throws, so a failed set-up does not leak
        // it.
        if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr) != 1)
            throw std::runtime_error("StateChecksum: the digest cannot be set up");
    }

    void Bytes(const void* data, size_t size) {
        if (size > 0) EVP_DigestUpdate(ctx_.get(), data, size);
    }
    template <class T>
        requires std::is_arithmetic_v<T>
    void Add(T value) {
        // Feeds the value's memory as it stands, so the type decides the byte count, and floats
        // compare by bit pattern: 0.0 and -0.0 give different digests.
        Bytes(&value, sizeof value);
    }
    void Add(std::string_view text) {
        // Without the length, "ab" then "c" would feed the same bytes as "a" then "bc".
        Add<std::uint64_t>(text.size());
        Bytes(text.data(), text.size());
    }
    // This overload and the next are exact matches that keep calls unambiguous: a std::string
    // converts equally well to string_view and to optional<std::string>, and a char pointer also
    // to std::string.
    void Add(const std::string& text) { Add(std::string_view(text)); }
    void Add(const char* text) { Add(std::string_view(text)); }
    void Add(const std::optional<std::string>& text) {
        // The presence flag keeps an absent text apart from an empty one.
        Add(text.has_value());
        if (text) Add(*text);
    }
    void Add(const engine::Vector3& v) {
        Add(v.x), Add(v.y), Add(v.z);
    }
    void Add(const engine::Quaternion& q) {
        Add(q.x), Add(q.y), Add(q.z), Add(q.w);
    }
    template <class Range>
        requires requires(const Range& r) { r.begin(); r.size(); }
    // Items go in by iteration order, so the same items in another order give another digest.
    void AddAll(const Range& range) {
        Add<std::uint64_t>(range.size());
        for (const auto& item : range) AddItem(item);
    }
    // A save-format object through its own packing (equal objects pack to equal bytes).
    template <class T>
    void Packed(const T* object) {
        Add(object != nullptr);
        if (!object) return;
        flatbuffers::FlatBufferBuilder builder(256);
        // Writes scalar fields even when they hold their default value, instead of leaving them
        // out of the buffer.
        builder.ForceDefaults(true);
        builder.Finish(T::Pack(builder, object));
        Add<std::uint64_t>(builder.GetSize());
        Bytes(builder.GetBufferPointer(), builder.GetSize());
    }

    // Closes the hash, so call it once, after the last value has been added.
    std::uint64_t Finish() {
        unsigned char md[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_DigestFinal_ex(ctx_.get(), md, &size);
        std::uint64_t value = 0;
        // Walks from byte 7 down so that md[0] ends up lowest: a digest starting 01 02 followed by
        // six zero bytes gives 0x0201, whatever the machine's byte order.
        for (int i = 7; i >= 0; --i) value = (value << 8) | md[i];
        return value;
    }

private:
    template <class T>
    void AddItem(const T& item) {
        // Map entries and other pairs are split first, and each half comes back through here, so a
        // pair may hold a save-format object. Types with a Pack function go through Packed; the
        // rest need a matching Add overload.
        if constexpr (requires { item.first; item.second; }) {
            AddItem(item.first);
            AddItem(item.second);
        } else if constexpr (requires { T::Pack; }) {
            Packed(&item);
        } else {
            Add(item);
        }
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx_;
};

void AddFlags(Digest& d, const FlagStore& flags) {
    d.AddAll(flags.Counters);
    d.AddAll(flags.PendingCounters);
    d.AddAll(flags.PendingTotals);
    d.AddAll(flags.TotalCounters);
    d.AddAll(flags.SeenMarks);
    d.AddAll(flags.Marks);
    d.AddAll(flags.IdMarks);
}

void AddStore(Digest& d) {
    using S = GameState;
    AddFlags(d, S::Flags);
    d.AddAll(S::TextTableA);
    d.AddAll(S::TextTableB);
    d.AddAll(S::TextTableC);
    d.AddAll(S::Collection.ActiveIds());
    d.AddAll(S::Collection.ClearedIds());
    d.AddAll(S::Collection.AcceptedIds());
    d.AddAll(S::Collection.ArchivedIds());
    d.Packed(S::PlayRecords.Record().get());
    d.Packed(&S::Rollback);
    d.Packed(&S::RevExp);
    d.AddAll(S::KillCounts);
    d.AddAll(S::BrokenMapObjects);
    // With no current save, -1 stands in for the slot, so the number of values fed stays the same.
    d.Add(S::CurrentSave ? S::CurrentSave->Slot() : -1);
    // Each of these lists holds a single type, hence separate loops for integers, flags and
    // floats. A new progress value takes part only once it is listed here.
    for (const std::int32_t v :
         {S::SavedMapId, S::MilestoneLevel, S::SpecialModeId, S::DayNumber, S::DayPhase, S::PhaseCount,
          S::AlternateHudMode, S::SoulLevel, S::SoulExperience, S::GrowthPoints, S::SoulPercent, S::StrengthStep,
          S::SoulCounterA, S::TrunkStep, S::SoulCounterB, S::SoulSkillMask, S::Money, S::NewPossessionCount,
          S::AuxValue, S::NewBodyTakeOvers, S::LocaleIndex, S::CappedTotal})
        d.Add(v);
    d.AddAll(S::MarkerValues);
    for (const bool v : {S::SaveExists, S::IsQuestActive, S::PersistentFlag, S::MilestoneCapReached}) d.Add(v);
    for (const float v : {S::PlayTimeSeconds, S::StatMultiplier, S::AuxFactor, S::SavedStatMultiplier}) d.Add(v);
    d.Add(S::ActiveBodyId);
    d.Add(S::LastSwitchedBodyId);
    d.Add(S::ObjectiveText.Value());
    d.Add(S::ObjectiveMapId.Value());
    d.Add(S::ObjectiveTargetName.Value());
    d.AddAll(S::InventoryItemIds);
    d.AddAll(S::PurchasedIds);
    d.AddAll(S::KnownCombinationIds);
    d.AddAll(S::PossessedBodyNames);
    d.AddAll(S::BodyIdListA);
    d.AddAll(S::BodyIdListB);
}

// Every character, active or not, in the engine's object order (the order they were made in).
void AddCharacters(Digest& d) {
    const auto characters = engine::Object::FindObjectsOfType<CharacterBase>(true);
    d.Add<std::uint64_t>(characters.size());
    for (const auto& c : characters) {
        const auto object = c->gameObject();
        d.Add(object->name());
        d.Add(object->activeInHierarchy());
        const auto transform = c->transform();
        d.Add(transform->position());
        d.Add(transform->rotation());
        d.Add(c->CurrentStateId());
        const auto& bundle = c->Components;
        // Life and stamina may be missing at several levels: no bundle, no component, or no range
        // in it. Each case ends in a null pointer, and the flag fed before the value keeps a
        // character without life apart from one whose life is 0.
        const CharacterComponent* component = bundle && bundle->Component ? bundle->Component.get() : nullptr;
        const IIntRange* life = component ? component->Status.get() : nullptr;
        const IFloatRange* stamina = component ? component->Stamina.get() : nullptr;
        d.Add(life != nullptr);
        if (life) d.Add(life->Value());
        d.Add(stamina != nullptr);
        if (stamina) d.Add(stamina->Value());
    }
}

void AddScenes(Digest& d) {
    // The active scene's name goes in ahead of the list, so switching the active scene among the
    // same loaded ones still changes the digest.
    d.Add(engine::SceneManager::GetActiveScene().name());
    const int count = engine::SceneManager::sceneCount();
    d.Add(count);
    for (int i = 0; i < count; ++i) d.Add(engine::SceneManager::GetSceneAt(i).name());
}

StateChecksum::EventPlaceSource eventPlaceSource = nullptr;

void AddEventPlayer(Digest& d) {
    const auto place = eventPlaceSource ? eventPlaceSource() : std::nullopt;
    // No source and a source without a place both feed just this false flag.
    d.Add(place.has_value());
    if (!place) return;
    d.Add(place->Playing);
    d.Add(place->Script);
    d.Add(place->Index);
    d.AddAll(place->ReturnStack);
    d.Add(place->RunningCommands);
    d.Add<std::uint64_t>(place->Queue.size());
    for (const auto& name : place->Queue) d.Add(name);
}

}  // namespace

void StateChecksum::SetEventPlaceSource(EventPlaceSource source) { eventPlaceSource = source; }

std::uint64_t StateChecksum::Take() {
    Digest d;
    AddStore(d);
    AddCharacters(d);
    // Reads the generator's state instead of drawing a number, so taking a checksum does not shift
    // the random sequence.
    const auto random = engine::Random::state();
    for (const std::int32_t s : {random.s0, random.s1, random.s2, random.s3}) d.Add(s);
    AddScenes(d);
    AddEventPlayer(d);
    return d.Finish();
}

std::uint64_t StateChecksum::OfBytes(std::span<const std::uint8_t> bytes) {
    Digest d;
    // The bytes go in without a length, so the result is the start of their plain SHA-256; an
    // empty span hashes no input.
    d.Bytes(bytes.data(), bytes.size());
    return d.Finish();
}

std::string StateChecksum::ToText(std::uint64_t digest) {
    // Sixteen digits and the terminator. Leading zeros are kept, so 0x0201 prints as
    // 0000000000000201.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

}  // namespace orvane
