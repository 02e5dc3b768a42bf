#pragma once
// Shared set-up of the input layer's tests: an input system with a keyboard and a mouse, a user data
// folder of the test's own, and a fresh store client stand-in.
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "steam/StoreClient.h"

namespace inputtest {

class InputLayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto dir = std::filesystem::temp_directory_path() / ("orvane-input-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir);
    steam::StoreClient::ResetForTests();
    inputsys::InputSystem::Reset();
    keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
    mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
    engine::Debug::ClearCaptured();
  }

  static void Frame(int frames = 1) { engine::Player::Step(frames); }

  // Presses a button for one frame and releases it the next.
  static void Tap(inputsys::ButtonControl& button) {
    button.Press();
    Frame();
    button.Release();
    Frame();
  }

  inputsys::Keyboard* keyboard = nullptr;
  inputsys::Mouse* mouse = nullptr;
};

}  // namespace inputtest
