/*
 * Gives each test an emptied temporary folder as the engine's data path and, when asked, fills it
 * with a small catalog and the files it lists. SetUp prepares the folder before the test body
 * runs; the body writes its files first and loads by address afterwards, since a load needs the
 * catalog on disk. The two sample types bind their members to JSON keys through DescribeFields.
 * TearDown deletes the folder, so no file carries over to the next test.
 */
#pragma once
// A content folder of its own per test, with a catalog written by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "addressables/Addressables.h"
#include "addressables/AssetReference.h"
#include "engine/Engine.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/SceneFile.h"

namespace addrtest {

namespace fs = std::filesystem;

// A data asset with an asset reference and a reference to an asset by address.
struct Loot : engine::ScriptableObject {
  int gold = 0;
  addressables::AssetReference icon;
  engine::Ref<engine::GameObject> drop;
  static void DescribeFields(engine::Fields<Loot>& f) {
    f("gold", &Loot::gold)("icon", &Loot::icon)("drop", &Loot::drop);
  }
};

struct Marker : engine::MonoBehaviour {
  int value = 0;
  static void DescribeFields(engine::Fields<Marker>& f) { f("value", &Marker::value); }
};

inline constexpr const char* kGuidSword = "0123456789abcdef0123456789abcdef";
inline constexpr const char* kGuidIcon = "fedcba9876543210fedcba9876543210";

class Content : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at once apart. Tests within one process share
    // the path, hence the removal first, which also clears what an aborted run left under the same
    // id.
    root_ = fs::temp_directory_path() / ("orvane-addr-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    engine::Application::SetDataPath(root_);
    engine::SceneFile::Install();
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Write(const std::string& rel, const std::string& bytes) {
    const fs::path p = root_ / rel;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the path is returned; binary mode keeps the bytes as given.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  // The standard content: one file of each kind, labels, GUIDs and scenes.
  void WriteStandard() {
    Write("prefabs/Sword.json", R"({"root": {"name": "Sword", "components": [{"type": "AddrMarker", "fields": {"value": 3}}],
                                   "children": [{"name": "Blade"}]}})");
    Write("prefabs/Shield.json", R"({"root": {"name": "Shield"}})");
    Write("prefabs/Crown.json", R"({"root": {"name": "Crown"}})");
    Write("text/utf8.txt", "\xEF\xBB\xBFhello");
    // The length is explicit because the text holds zero bytes: built from the bare literal, the
    // string would end after three of its six bytes, and the blob below would be empty.
    Write("text/utf16.txt", std::string("\xFF\xFE\x68\x00\xE9\x00", 6));
    Write("bin/blob.bytes", std::string("\x00\x01\xFF", 3));
    Write("data/Loot.json", std::string(R"({"type": "Loot", "fields": {"gold": 12, "icon": {"guid": ")") + kGuidIcon +
                                R"("}, "drop": {"asset": "Sword"}}})");
    Write("sprites/icon.png", "PNG");
    Write("scenes/Town.json", R"({"objects": [{"name": "Mayor"}]})");
    Write("scenes/Hud.json", R"({"objects": [{"name": "HudRoot"}]})");
    // The label enemy is on three entries, weapon on two of those and boss on Crown alone, so
    // weapon and enemy select two entries by intersection and three by union.
    Write("catalog.json", std::string(R"({"entries": [
      {"address": "Sword", "type": "GameObject", "file": "prefabs/Sword.json", "guid": ")") + kGuidSword + R"(", "labels": ["weapon", "enemy"]},
      {"address": "Shield", "type": "GameObject", "file": "prefabs/Shield.json", "labels": ["enemy"]},
      {"address": "Crown", "type": "GameObject", "file": "prefabs/Crown.json", "labels": ["weapon", "enemy", "boss"]},
      {"address": "Text/Utf8", "type": "TextAsset", "file": "text/utf8.txt"},
      {"address": "Text/Utf16", "type": "TextAsset", "file": "text/utf16.txt"},
      {"address": "Blob", "type": "Bytes", "file": "bin/blob.bytes"},
      {"address": "Loot", "type": "Loot", "file": "data/Loot.json"},
      {"address": "Icon", "type": "Sprite", "file": "sprites/icon.png", "guid": ")" + kGuidIcon + R"("},
      {"address": "Town", "type": "Scene", "file": "scenes/Town.json"},
      {"address": "Hud", "type": "Scene", "file": "scenes/Hud.json", "latencyFrames": 2}
    ]})");
  }
  fs::path root_;
};

}  // namespace addrtest
