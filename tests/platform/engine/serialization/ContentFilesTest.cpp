/*
 * Writes prefab and scene files into a temporary content folder and loads them through PrefabFile
 * and SceneManager. The tests follow a file from JSON text to a tree of objects, with local ids
 * turned into references, then on to clones, dumps and scene changes. Errors in a prefab come back
 * in its report, while those in a scene go to the log. The fixture sets the data path and installs
 * the scene loader before each test, so loads by scene name find the test's own folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Components.h"
#include "engine/core/ComponentCensus.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/SceneFile.h"
#include "engine/serialization/Serialization.h"

using namespace engine;
using namespace sertest;
namespace fs = std::filesystem;

namespace {

// A content folder of its own per test.
class ContentFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep parallel processes and neighbouring tests apart.
    root_ = fs::temp_directory_path() /
            ("orvane-ser-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left files here, and they would count as content.
    fs::remove_all(root_);
    fs::create_directories(root_ / "scenes");
    Application::SetDataPath(root_);
    SceneFile::Install();
  }
  void TearDown() override { fs::remove_all(root_); }
  // Makes missing parent folders and replaces an existing file, so a test can write one path again
  // and again.
  fs::path Write(const std::string& rel, const std::string& text) {
    const fs::path p = root_ / rel;
    fs::create_directories(p.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before a load opens it. Binary mode keeps line ends as given, which the reported line
    // numbers rest on.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  fs::path root_;
};

// Local ids: 1 is the root object, 2 its Mover, 10 the Hand object, 11 Hand's transform and 12
// Hand's Mover. The root's Mover refers to 10, 11 and 12 before the file has defined them, so
// references can't be resolved in reading order alone.
const char* kEnemy = R"({
  "root": {
    "id": 1, "name": "Enemy", "tag": "Enemy", "layer": "Water",
    "transform": {"position": [0, 1, 0], "euler": [0, 90, 0], "scale": [2, 2, 2]},
    "components": [
      {"type": "Mover", "id": 2, "fields": {"speed": 6, "target": {"ref": 11}, "other": {"ref": 10},
                                           "peers": [{"ref": 2}, {"ref": 12}], "stats": {"anchor": {"ref": 1}}}},
      {"type": "Marker", "enabled": false}
    ],
    "children": [
      {"id": 10, "name": "Hand", "active": false, "transform": {"id": 11, "position": [1, 0, 0]},
       "components": [{"type": "Mover", "id": 12, "fields": {"label": "hand"}}]}
    ]
  }
})";

}  // namespace

TEST_F(ContentFiles, APrefabFileGivesAnAssetThatNeverWakesAndInstantiatesWithItsFields) {
  auto loaded = PrefabFile::Load(Write("prefabs/Enemy.json", kEnemy));
  ASSERT_TRUE(loaded.prefab);
  // The streamed message is evaluated only when the check fails, so front() isn't called on an
  // empty list.
  EXPECT_TRUE(loaded.report.ok()) << loaded.report.errors.front();
  auto prefab = loaded.prefab;
  EXPECT_TRUE(prefab->isAsset());
  EXPECT_EQ(prefab->tag(), "Enemy");
  // The file names the layer "Water", which is layer number 4.
  EXPECT_EQ(prefab->layer(), 4);
  EXPECT_FLOAT_EQ(prefab->transformPtr()->localEulerAngles().y, 90.0f);
  auto mover = prefab->GetComponent<Mover>();
  ASSERT_TRUE(mover);
  EXPECT_FLOAT_EQ(mover->speed, 6.0f);
  EXPECT_EQ(mover->target->gameObject()->name(), "Hand");
  EXPECT_EQ(mover->stats.anchor, prefab->transform());  // a game object's id read as its transform
  EXPECT_FALSE(prefab->GetComponent<Marker>()->enabled());
  // Two frames pass to show that the template stays out of the player loop: no Awake, and no root
  // in the active scene.
  Player::Step(2);
  EXPECT_EQ(mover->awakeCount, 0);
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);

  auto clone = Object::Instantiate(Ref<GameObject>(prefab.get()), Vector3(5, 0, 0), Quaternion::identity());
  auto cm = clone->GetComponent<Mover>();
  // Awake runs inside Instantiate, without a frame step, and already sees the file's speed of 6.
  EXPECT_EQ(cm->awakeCount, 1);
  EXPECT_FLOAT_EQ(cm->speedInAwake, 6.0f);
  auto hand = clone->transform()->GetChild(0);
  // References within the prefab now lead to the clone's own Hand, not to the template's.
  EXPECT_EQ(cm->target, hand);
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  EXPECT_EQ(cm->other, hand->gameObject());
  EXPECT_EQ(cm->peers[1], hand->GetComponent<Mover>());
  EXPECT_EQ(hand->GetComponent<Mover>()->label, "hand");
  EXPECT_EQ(hand->GetComponent<Mover>()->awakeCount, 0);  // inactive child

  // The dump reads back to the same tree.
  const Json dumped = PrefabFile::Dump(*prefab);
  auto again = PrefabFile::FromJson(dumped, "dump");
  ASSERT_TRUE(again.prefab);
  EXPECT_TRUE(again.report.ok());
  // Dumps are compared rather than objects, since the two trees hold different pointers.
  EXPECT_EQ(PrefabFile::Dump(*again.prefab), dumped);
}

TEST_F(ContentFiles, ScenesLoadSingleAndAdditiveFromTheirFiles) {
  // Player refers to id 3, which is defined after it. All roots must therefore exist before
  // references are resolved, and only then may Awake run.
  Write("scenes/Field.json", R"({"objects": [
    {"id": 1, "name": "Player", "components": [{"type": "Mover", "fields": {"target": {"ref": 3}, "speed": 2}}]},
    {"id": 3, "name": "Camera", "children": [{"name": "Rig"}]},
    {"name": "Off", "active": false, "components": [{"type": "Mover"}]}
  ]})");
  Write("scenes/Hud.json", R"({"objects": [{"name": "HudRoot"}]})");
  EXPECT_TRUE(SceneManager::HasScene("Field"));
  EXPECT_FALSE(SceneManager::HasScene("Nowhere"));

  SceneManager::LoadScene("Field");
  Scene field = SceneManager::GetActiveScene();
  EXPECT_EQ(field.name(), "Field");
  // The inactive root counts, while Rig doesn't because it is a child of Camera.
  ASSERT_EQ(field.rootCount(), 3);
  auto player = GameObject::Find("Player")->GetComponent<Mover>();
  EXPECT_EQ(player->awakeCount, 1);
  EXPECT_TRUE(player->targetInAwake);  // the reference to a later root was read before Awake
  EXPECT_EQ(player->target->gameObject()->name(), "Camera");
  EXPECT_TRUE(GameObject::Find("Camera/Rig"));
  // The third root is inactive, so its Mover exists but hasn't been woken.
  EXPECT_EQ(field.GetRootGameObjects()[2]->GetComponent<Mover>()->awakeCount, 0);

  SceneManager::LoadScene("Hud", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // An additive load leaves the active scene as it was, even though Hud's objects are there at
  // once.
  EXPECT_EQ(SceneManager::GetActiveScene(), field);
  ASSERT_TRUE(GameObject::Find("HudRoot"));
  EXPECT_EQ(GameObject::Find("HudRoot")->scene().name(), "Hud");

  // A single load takes away both scenes loaded so far, Hud's earlier copy included, so one scene
  // remains.
  SceneManager::LoadScene("Hud");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // The reference turns false once its component is destroyed with the Field scene.
  EXPECT_FALSE(player);
  const Json dump = SceneFile::Dump(SceneManager::GetActiveScene());
  EXPECT_EQ(dump["objects"][0]["name"], "HudRoot");
}

TEST_F(ContentFiles, AsynchronousLoadsCompleteLaterAndAnUnknownSceneGivesNoOperation) {
  Write("scenes/Field.json", R"({"objects": [{"name": "Player"}]})");
  auto load = SceneManager::LoadSceneAsync("Field");
  ASSERT_TRUE(load);
  // The operation isn't done on return, even for a tiny scene: it completes during the next player
  // step.
  EXPECT_FALSE(load->isDone());
  Player::Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Field");

  Debug::ClearCaptured();
  // An unknown name gives a null operation, so a caller has to check the result before waiting on
  // it.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Scene 'Nowhere' couldn't be loaded"));
  Player::Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Field") << "nothing was unloaded";
}

TEST_F(ContentFiles, BadFilesAreReportedWithFileAndPositionAndNeverCrash) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"{\n  \"root\": {\n    \"name\": \"A\",,\n  }\n}", "Bad.json: parse error at line 3, column"},
      {"", "Bad.json: parse error at line 1, column 1"},
      {R"([1, 2])", "a prefab file is an object with a \"root\""},
      {R"({"root": 5})", "Bad.json: expected a game object, found number"},
      {R"({"root": {"components": [{"type": "NoSuchType"}]}})", "components[0]: unknown component type 'NoSuchType'"},
      {R"({"root": {"components": [{"type": "Transform"}]}})", "'Transform' is no component that a file can add"},
      {R"({"root": {"components": [{"type": "Mover", "fields": {"target": {"ref": 9}}}]}})",
       "components[0]/fields/target: no object with local id 9"},
      {R"({"root": {"id": 1, "children": [{"id": 1}]}})", "children[0]/id: local id 1 used twice"},
      {R"({"root": {"layer": 40}})", "layer: a layer is between 0 and 31"},
      {R"({"root": {"transform": {"position": "up"}}})", "transform/position: expected an array or object"},
  };
  for (const Case& k : cases) {
    const fs::path file = Write("prefabs/Bad.json", k.text);
    auto r = PrefabFile::Load(file);
    // This has to stop the test on failure, because the next lines read errors[0].
    ASSERT_FALSE(r.report.ok()) << k.text;
    EXPECT_NE(r.report.errors[0].find(k.expected), std::string::npos) << r.report.errors[0];
    EXPECT_NE(r.report.errors[0].find(file.string()), std::string::npos) << r.report.errors[0];
  }
  // A file that isn't there gives an empty prefab, not an exception.
  EXPECT_FALSE(PrefabFile::Load(root_ / "prefabs/Missing.json").prefab);

  // A broken scene is logged; the scene is empty and the next one still loads.
  Write("scenes/Broken.json", "{\"objects\": [ {\"name\": \"X\" ");
  // An unknown component costs only that component: the error is logged and object Y is still
  // made.
  Write("scenes/Good.json", R"({"objects": [{"name": "Y", "components": [{"type": "NoSuchType"}]}]})");
  Debug::ClearCaptured();
  SceneManager::LoadScene("Broken");
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Broken.json: parse error at line 1"));
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
  SceneManager::LoadScene("Good");
  EXPECT_TRUE(Debug::Contains(LogType::Error, "unknown component type 'NoSuchType'"));
  EXPECT_TRUE(GameObject::Find("Y"));
  // A scene name never leads outside the content folder.
  Write("../outside.json", R"({"objects": [{"name": "Escaped"}]})");
  // From the scenes folder this name leads to the file just written, so the answer is false
  // because of the path and not because the file is absent.
  EXPECT_FALSE(SceneManager::HasScene("../../outside"));
  // The file lies beside root_, where TearDown's removal doesn't reach.
  fs::remove(root_.parent_path() / "outside.json");
}

TEST_F(ContentFiles, TheCensusCountsMadeComponentsAndThoseFromContentButNoPrefabTemplate) {
  // Counts run on for the whole process, so the test compares differences and not totals.
  const auto before = ComponentCensus::Of(typeid(Mover));
  auto loaded = PrefabFile::Load(Write("prefabs/Enemy.json", kEnemy));
  ASSERT_TRUE(loaded.prefab);
  EXPECT_EQ(ComponentCensus::Of(typeid(Mover)).made, before.made);  // the asset's two are templates

  auto clone = Object::Instantiate(Ref<GameObject>(loaded.prefab.get()));
  auto added = clone->AddComponent<Mover>();
  auto again = Object::Instantiate(clone);  // two from content and one from code once more
  const auto after = ComponentCensus::Of(typeid(Mover));
  // 2 in the first clone, 1 added by code and 3 in the clone of that clone: 2 + 1 + 3 = 6.
  EXPECT_EQ(after.made - before.made, 6);
  // Each of the two clones holds two components that came from the file: 2 + 2 = 4.
  EXPECT_EQ(after.fromContent - before.fromContent, 4);
  // Cloning keeps a component's origin: the copy of the one added by code still counts as Code.
  EXPECT_EQ(again->GetComponents<Mover>().back()->origin(), ComponentOrigin::Code);

  const TypeInfo* info = TypeRegistry::Find(typeid(Mover));
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->component);
  EXPECT_FALSE(info->abstract);
}
