/*
 * Gives each test an empty data folder, a reset store client and a cleared log, so that the static
 * helpers count only what the test itself caused. A test that wants a failing store calls
 * StartFails before anything starts the client, and reads the calls and log entries afterwards.
 */
#pragma once
// Shared set-up of the store connection tests: a user data folder of the test's own and a fresh
// store client stand-in.
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "steam/StoreClient.h"

namespace boottest {

class StoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the path, so leftovers are removed first.
    dir_ = std::filesystem::temp_directory_path() / ("orvane-boot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Application::SetPersistentDataPath(dir_);
    steam::StoreClient::ResetForTests();
    engine::Debug::ClearCaptured();
  }
  void TearDown() override {
    // With an error code a failed removal does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  static void StartFails(bool fails) {
    steam::StoreClientSettings settings;
    settings.StartFails = fails;
    steam::StoreClient::Configure(settings);
  }

  static std::vector<std::string> CallNames() {
    std::vector<std::string> names;
    for (const auto& call : steam::StoreClient::Calls()) names.push_back(call.Entry);
    return names;
  }

  static int CountOf(const std::string& entry) {
    int count = 0;
    for (const auto& call : steam::StoreClient::Calls()) count += call.Entry == entry;
    return count;
  }

  static size_t Logged(engine::LogType type, const std::string& text) {
    size_t count = 0;
    for (const auto& entry : engine::Debug::Captured())
      count += entry.type == type && entry.message.find(text) != std::string::npos;
    return count;
  }

private:
  std::filesystem::path dir_;
};

}  // namespace boottest
