/*
 * Tests a cache that makes 32 numbered copies of each material in a table and hands out the
 * decal's copies one by one, and a flash component that tints its renderer's own material
 * instance. The cache is a singleton that reads its table when it is first obtained, so the
 * content folder must be in place before Instance is called; its copies die after DestroyInstance
 * and a frame step. The flash tests need no content folder: they set colours and step frames to
 * tell changes made at once from those made in the next frame.
 */
#include "presentation/effects/MaterialCache.h"
#include "presentation/effects/MaterialFlash.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace orvane {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// A content folder of its own with the material table (when given) and the materials it names.
class MaterialContent {
public:
    // Both strings are JSON arrays pasted into the table file and paired by position, so a null
    // value leaves its key without a material. With withTable false the table file is still
    // written, but the catalog does not list it, which is enough to make its address unknown.
    explicit MaterialContent(const std::string& tableKeys, const std::string& tableValues, bool withTable = true)
        : root_(fs::temp_directory_path() / ("orvane-matcache-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        Write("materials/Decal.json", R"({"name": "Decal", "fields": {"floats": {"_Fade": 0.5}}})");
        Write("materials/Glass.json", R"({"name": "Glass"})");
        Write("materials/Table.json",
              R"({"type": "MaterialTable", "fields": {"Materials": {"keys": )" + tableKeys + R"(, "values": )" +
                  tableValues + "}}}");
        std::string catalog = R"({"entries": [
            {"address": "Materials/Decal", "type": "Material", "file": "materials/Decal.json"},
            {"address": "Materials/Glass", "type": "Material", "file": "materials/Glass.json"})";
        if (withTable)
            catalog += std::string(R"(, {"address": ")") + std::string(MaterialCache::TableAddress) +
                       R"(", "type": "MaterialTable", "file": "materials/Table.json"})";
        Write("catalog.json", catalog + "]}");
        // The path is set last, when the catalog and the files it names are on disk.
        Application::SetDataPath(root_);
    }
    // The folder goes with this object, so a test keeps it in scope for as long as it may load
    // from it.
    ~MaterialContent() { fs::remove_all(root_); }

private:
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    fs::path root_;
};

constexpr const char* TwoKeys = R"(["Decal", "Glass"])";
constexpr const char* TwoValues = R"([{"asset": "Materials/Decal"}, {"asset": "Materials/Glass"}])";

// Counts the cache's own warnings by their prefix and ignores others in the log. Callers compare
// the result with an earlier count, so messages already captured do no harm.
size_t CacheWarnings() {
    size_t n = 0;
    for (const auto& e : Debug::Captured())
        if (e.type == LogType::Warning && e.message.starts_with("MaterialCache:")) ++n;
    return n;
}

// Every material of the table gets 32 copies named after it; the decal's are handed out in
// numbering order until none is left, and again from copy 0 after a reset. The copies go with the cache.
TEST(MaterialCache, HandsOutTheDecalCopiesInOrderUntilReset) {
    MaterialContent content(TwoKeys, TwoValues);
    Ref<MaterialCache> cache = MaterialCache::Instance();
    ASSERT_TRUE(cache);

    // This pointer leads into the cache's own storage and must not be used once the cache is
    // destroyed.
    const MaterialCache::Copies* glass = cache->CopiesOf("Glass");
    ASSERT_NE(glass, nullptr);
    ASSERT_EQ(glass->size(), 32u);
    EXPECT_EQ((*glass)[31]->name(), "Glass_31");
    EXPECT_EQ(cache->CopiesOf("Missing"), nullptr);

    std::vector<Ref<Material>> taken;
    std::set<Material*> distinct;
    // Takes all 32 decal copies, from Decal_0 to Decal_31. Looking up the Glass copies above has
    // not moved the counter.
    for (int i = 0; i < MaterialCache::CopyCount; ++i) {
        Ref<Material> copy = cache->TakeNext();
        ASSERT_TRUE(copy) << i;
        EXPECT_EQ(copy->name(), "Decal_" + std::to_string(i));
        EXPECT_FLOAT_EQ(copy->GetFloat("_Fade"), 0.5f) << "a copy carries the source's values";
        distinct.insert(copy.get());
        taken.push_back(copy);
    }
    EXPECT_EQ(distinct.size(), 32u);
    // The load by address is waited for, so the source can be compared at once; the same Ref later
    // shows that the source outlives the cache.
    auto source = addressables::Addressables::LoadAssetAsync<Material>("Materials/Decal").WaitForCompletion();
    EXPECT_EQ(distinct.count(source.get()), 0u) << "the source itself is never handed out";
    taken[3]->SetFloat("_Fade", 1.0f);
    EXPECT_FLOAT_EQ(taken[4]->GetFloat("_Fade"), 0.5f) << "each copy is configured on its own";

    // Both failing calls have to warn, not just the first, so the count must rise by exactly two.
    const size_t before = CacheWarnings();
    EXPECT_FALSE(cache->TakeNext()) << "the 33rd call finds no copy left";
    EXPECT_FALSE(cache->TakeNext());
    EXPECT_EQ(CacheWarnings(), before + 2);

    // The reset moves only the counter: the copies taken before are handed out again, and no new
    // ones are made.
    cache->ResetCounter();
    EXPECT_EQ(cache->TakeNext(), taken[0]);
    EXPECT_EQ(cache->TakeNext(), taken[1]);

    // A Ref is taken out of the list first, because the list goes with the cache and could not be
    // read afterwards.
    const Ref<Material> someGlass = (*glass)[0];
    MaterialCache::DestroyInstance();
    // The copies are checked only after a frame, when the destruction has been carried out.
    Player::Step();
    for (const auto& copy : taken) EXPECT_FALSE(copy);
    EXPECT_FALSE(someGlass);
    EXPECT_TRUE(source) << "the table's own materials stay";
}

// A table without the decal material (its entry empty): the cache wakes with the rest and hands out
// nothing, with a message.
TEST(MaterialCache, WithoutTheDecalMaterialGivesNone) {
    // Decal is present as a key but its value is null, so the cache has to skip that entry and
    // still copy Glass.
    MaterialContent content(R"(["Glass", "Decal"])", R"([{"asset": "Materials/Glass"}, null])");
    Ref<MaterialCache> cache = MaterialCache::Instance();
    ASSERT_NE(cache->CopiesOf("Glass"), nullptr);
    EXPECT_EQ(cache->CopiesOf("Decal"), nullptr);
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "names no material for Decal"));
    EXPECT_FALSE(cache->TakeNext());
    cache->ResetCounter();
    EXPECT_FALSE(cache->TakeNext());
}

// The missing table is logged as an error, yet Instance still gives a valid cache, so callers need
// to check only what TakeNext returns.
TEST(MaterialCache, WithoutATableGivesNone) {
    MaterialContent content(TwoKeys, TwoValues, false);
    Ref<MaterialCache> cache = MaterialCache::Instance();
    ASSERT_TRUE(cache);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "MaterialCache: no material table at Materials/MaterialTable"));
    EXPECT_FALSE(cache->TakeNext());
    MaterialCache::DestroyInstance();
    Player::Step();
}

TEST(MaterialCache, BundledTableHoldsTheDecalMaterial) {
    // This uses the content folder named by the build and not one written by the test, so it fails
    // if the bundled table has no usable Decal entry.
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    Ref<MaterialCache> cache = MaterialCache::Instance();
    Ref<Material> first = cache->TakeNext();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Decal_0");
}

// A rendered object with a flash: its own material instance, the renderer's state and colour.
struct Flashed {
    Ref<MeshRenderer> renderer;
    Ref<Material> shared;
    Ref<MaterialFlash> flash;

    // The order matters: the flash takes the renderer's material when it is added, so the shared
    // material must be complete and assigned before that.
    explicit Flashed(bool keywordAlready = false) {
        auto object = GameObject::Create("Flashed");
        renderer = object->AddComponent<MeshRenderer>();
        shared = Object::New<Material>();
        shared->set_name("Body");
        // 0.25 differs from both 0 and 1, so a test can tell a switch value left alone from one
        // that was written.
        shared->SetFloat(MaterialFlash::SwitchProperty, 0.25f);
        if (keywordAlready) shared->EnableKeyword(MaterialFlash::FlashKeyword);
        renderer->set_sharedMaterial(shared.get());
        flash = object->AddComponent<MaterialFlash>();
    }
    Material& Instance() const { return *renderer->material(); }
    Color Tint() const { return Instance().GetColor(MaterialFlash::ColorProperty); }
};

// Waking takes the renderer's own instance and, once, switches the flash on in it.
TEST(MaterialFlash, WakingSwitchesTheFlashOnInItsOwnInstance) {
    Flashed plain;
    EXPECT_NE(&plain.Instance(), plain.shared.get());
    EXPECT_TRUE(plain.Instance().IsKeywordEnabled(MaterialFlash::FlashKeyword));
    EXPECT_FLOAT_EQ(plain.Instance().GetFloat(MaterialFlash::SwitchProperty), 1.0f);
    EXPECT_FALSE(plain.shared->IsKeywordEnabled(MaterialFlash::FlashKeyword)) << "the shared material is not touched";

    Flashed already(true);
    EXPECT_FLOAT_EQ(already.Instance().GetFloat(MaterialFlash::SwitchProperty), 0.25f)
        << "a material with the keyword keeps its switch value";

    // Switching off by hand must survive a new colour and two frames; a flash that wrote its
    // switch with each colour would bring it back to 1.
    plain.Instance().SetFloat(MaterialFlash::SwitchProperty, 0.0f);
    plain.flash->SetColor(Color(1, 0, 0, 1), true);
    Player::Step(2);
    EXPECT_FLOAT_EQ(plain.Instance().GetFloat(MaterialFlash::SwitchProperty), 0.0f) << "set at waking only";

    Material* instance = &plain.Instance();
    // The Ref is taken while the flash is alive, so that it can show afterwards whether the
    // instance was destroyed.
    Ref<Material> instanceRef(instance);
    Object::Destroy(plain.flash.get());
    Player::Step();
    EXPECT_FALSE(instanceRef) << "the instance goes with the flash";
}

// With true, SetColor acts at once. With false it only notes the colour, and the next frame
// applies it, so each check before a Step still sees the old state.
TEST(MaterialFlash, HidesWhileTransparentAtOnceOrInTheNextFrame) {
    Flashed f;
    f.flash->SetColor(Color(1, 0.5f, 0, 1), true);
    EXPECT_TRUE(f.renderer->enabled());
    EXPECT_EQ(f.Tint(), Color(1, 0.5f, 0, 1));

    f.flash->SetColor(Color(1, 0.5f, 0, 0), true);
    EXPECT_FALSE(f.renderer->enabled()) << "apply now hides at once";
    EXPECT_EQ(f.Tint(), Color(1, 0.5f, 0, 1)) << "a hidden flash leaves the colour as it was";

    f.flash->SetColor(Color(0, 0, 1, 1), false);
    EXPECT_FALSE(f.renderer->enabled()) << "without apply now nothing changes before the next frame";
    Player::Step();
    EXPECT_TRUE(f.renderer->enabled());
    EXPECT_EQ(f.Tint(), Color(0, 0, 1, 1));

    f.flash->SetColor(Color(0, 0, 1, 0), false);
    EXPECT_TRUE(f.renderer->enabled());
    Player::Step();
    EXPECT_FALSE(f.renderer->enabled()) << "hidden in the next frame";

    struct Case {
        float alpha;
        bool shown;
    };
    // The border is an alpha of 0.01, which still hides, while 0.011 shows. The renderer starts
    // hidden, and from the second case on each one has to flip its state.
    for (const Case c : {Case{0.01f, false}, Case{0.011f, true}, Case{0.0f, false}, Case{0.5f, true}}) {
        f.flash->SetColor(Color(1, 1, 1, c.alpha), true);
        EXPECT_EQ(f.renderer->enabled(), c.shown) << c.alpha;
    }

    // The frame's check applies only a changed colour: a renderer switched back on by hand stays on.
    f.flash->SetColor(Color(1, 1, 1, 0), true);
    f.renderer->set_enabled(true);
    Player::Step();
    EXPECT_TRUE(f.renderer->enabled());
}

}  // namespace
}  // namespace orvane
