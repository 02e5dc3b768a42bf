// The bundled field scenes carry their outcome controller on an object whose name finds the scene's
// own map row, so a battle end there saves at that map.
#include "field/area/FieldOutcomeController.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/MapData.h"
#include "src/masterdata/Catalogs.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orvane {
namespace field_outcome_content_test {

// The names of the objects of a bundled scene file that carry the component.
std::vector<std::string> ObjectsWith(const std::string& sceneFile, const std::string& component) {
    std::ifstream in(std::filesystem::path(ORVANE_TEST_CONTENT) / sceneFile);
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const auto& object : scene.at("objects")) {
        if (!object.contains("components")) continue;
        for (const auto& c : object.at("components"))
            if (c.value("type", "") == component) names.push_back(object.value("name", ""));
    }
    return names;
}

TEST(FieldOutcomeContentTest, EachBundledFieldSceneHasOneControllerThatFindsTheMapRowOfBothLooks) {
    gstest::ResetGameState();
    const engine::Ref<MasterDataHost> host = mdtest::BundledHost();
    ASSERT_TRUE(host);
    const struct {
        const char* file;
        std::vector<const char*> looks;
    } scenes[] = {{"scenes/Village.json", {"Village_Day", "Village_Night"}},
                  {"scenes/Forest.json", {"Forest_Day", "Forest_Night"}}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.file);
        const std::vector<std::string> names = ObjectsWith(scene.file, "FieldOutcomeController");
        ASSERT_EQ(names.size(), 1u);
        const auto controller = engine::GameObject::Create(names[0])->AddComponent<FieldOutcomeController>();
        const MapData row = host->Find<MapData>([&](const MapData& r) { return controller->MatchesSceneMapRow(r); });
        ASSERT_TRUE(row);
        for (const char* look : scene.looks) EXPECT_TRUE(row.ShowsScene(look)) << look;
    }
}

}  // namespace field_outcome_content_test
}  // namespace orvane
