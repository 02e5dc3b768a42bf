// Arbitrary bytes registered as a body table, directly and as reversed Base64 text: a buffer is
// either refused or every field of every row reads inside it, through lookups and the tag matcher.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/framework/MasterDataLoader.h"
#include "masterdata/framework/TableRepository.h"
#include "masterdata/tables/TagNameMatcher.h"

namespace {

// Reads as many bytes as the string claims to have, zero bytes included, so a false length leads
// to a read outside the buffer. An absent field is null and adds 0.
size_t Touch(const flatbuffers::String* s) {
    size_t sum = 0;
    if (s)
        for (char c : std::string_view(s->c_str(), s->size())) sum += static_cast<unsigned char>(c);
    return sum;
}

// Calls the field accessors of a row and folds the results into one number, so that each read has
// a use.
size_t ReadAll(const orvane::BodyData& b) {
    // Summed as unsigned, so large field values wrap instead of overflowing.
    size_t sum = 0;
    const std::initializer_list<std::int64_t> values = {
        b->Id(),         b->Kind(),           b->PartKey1(),         b->PartKey2(), b->PartKey3(),
        b->PartKey4(),   b->PartKey5(),       b->WeaponId(),         b->BodyNumber(), b->CatalogueOrder(),
        b->ParameterGroupId(), b->TagId(),    b->ModelVariant(),     b->DisplayValue(), b->CatalogueKind()};
    for (const std::int64_t v : values)
        sum += static_cast<size_t>(v);
    sum += b->IsCollectible() + b->IsFeatured() + b->BehaviourFlagA() + b->BehaviourFlagB() + b->BehaviourFlagC();
    for (const auto* s : {b->Name(), b->SoundSetName(), b->Text4(), b->Text5(), b->DescriptionKey(), b->ModelName(),
                          b->PortraitName(), b->CategoryKey(), b->IllustrationKey(), b->ObtainedFlagKey(),
                          b->HudImageName(), b->Text25()})
        sum += Touch(s);
    return sum;
}

void Exercise(orvane::TableRepository<orvane::BodyData>& repo) {
    // Writes to a volatile must be kept by the compiler, and with them the sums and the reads
    // behind them.
    volatile size_t sink = 0;
    for (const auto& row : repo.All()) {
        sink = sink + ReadAll(row);
        orvane::BodyData found;
        // Looks the row up by its own id, which goes through the repository's index. With
        // duplicate ids the row found may be another one, so it is read in full too.
        if (repo.TryGet(row->Id(), found)) sink = sink + ReadAll(found);
        sink = sink + orvane::TagNameMatcher::NameContains(row, "_");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static makes this run once per process, not for each input.
    static const bool quiet = [] {
        engine::Debug::SetConsoleLevel("off");
        return true;
    }();
    (void)quiet;
    orvane::TableRepository<orvane::BodyData> repo;
    repo.RegisterBytes(std::vector<uint8_t>(data, data + size));
    Exercise(repo);

    orvane::TableRepository<orvane::BodyData> fromText;
    // The same bytes again, now taken as text, in a second repository so that neither path sees
    // the other's rows.
    fromText.Register(orvane::MasterDataLoader::FromReversedBase64(
        std::string_view(reinterpret_cast<const char*>(data), size)));
    Exercise(fromText);
    engine::Debug::ClearCaptured();
    return 0;
}
