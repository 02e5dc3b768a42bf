/*
 * Checks the application state that is shared by the whole process: who may refuse a quit, cursor
 * visibility, opened pages, the platform and the playing flag. Several tests expect starting
 * values, so they need that state untouched by whatever ran before them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

using engine::Application;

TEST(QuitRequest, HandlersAreAskedInOrderAndCanBeRemovedWhileAsked) {
  std::vector<int> asked;
  auto& handlers = Application::wantsToQuit();
  // Declared before the first handler so that its lambda can capture it. The real id is assigned
  // below, before Ask runs the lambda.
  engine::QuitRequestHandlers::HandlerId second = 0;
  const auto first = handlers.Add([&] {
    asked.push_back(1);
    handlers.Remove(second);  // the snapshot still asks it this time
    return true;
  });
  second = handlers.Add([&] {
    asked.push_back(2);
    return true;
  });
  EXPECT_TRUE(handlers.Contains(first));
  EXPECT_TRUE(handlers.Ask());
  EXPECT_EQ(asked, (std::vector<int>{1, 2}));
  EXPECT_FALSE(handlers.Contains(second));
  handlers.Remove(second);  // absent: nothing
  // Still one: removing an absent id must not take another handler with it.
  EXPECT_EQ(handlers.size(), 1u);
  handlers.Remove(first);
  EXPECT_TRUE(handlers.empty());
}

TEST(QuitRequest, AHandlerAnsweringFalseCancelsTheQuitAndStopsTheAsking) {
  int later = 0;
  auto& handlers = Application::wantsToQuit();
  const auto refuse = handlers.Add([] { return false; });
  // Counts how often it is asked and agrees to quit, since the count is above 0 after the
  // increment.
  handlers.Add([&] { return ++later > 0; });
  // The refusing handler was added first, so the asking ends there and later stays 0. Once it is
  // removed, the same call reaches the counter and the exit code 3 is kept.
  Application::Quit(3);
  EXPECT_FALSE(Application::isQuitting());
  EXPECT_EQ(later, 0);
  handlers.Remove(refuse);
  Application::Quit(3);
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_EQ(Application::exitCode(), 3);
  EXPECT_EQ(later, 1);
}

TEST(CursorState, VisibleAtStartAndAsLastSet) {
  EXPECT_TRUE(engine::Cursor::visible());
  engine::Cursor::set_visible(false);
  EXPECT_FALSE(engine::Cursor::visible());
}

TEST(OpenURL, PagesAreRecordedInTheOrderAsked) {
  EXPECT_TRUE(Application::OpenedURLs().empty());
  Application::OpenURL("https://example.org/a");
  Application::OpenURL("https://example.org/b");
  EXPECT_EQ(Application::OpenedURLs(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
}

}  // namespace

namespace {

TEST(ApplicationPlatform, LinuxUnlessSetOtherwise) {
  EXPECT_EQ(engine::Application::platform(), engine::RuntimePlatform::LinuxPlayer);
  engine::Application::SetPlatform(engine::RuntimePlatform::Switch);
  // Pins the number behind the enumerator, so that reordering the enum is noticed.
  EXPECT_EQ(static_cast<int>(engine::Application::platform()), 32);
}

}  // namespace

namespace {

TEST(ApplicationPlaying, PlayingUntilStoppedAndAgainAfterAReset) {
  EXPECT_TRUE(engine::Application::isPlaying());
  engine::Application::SetPlaying(false);
  EXPECT_FALSE(engine::Application::isPlaying());
  engine::Application::ResetForTests();
  EXPECT_TRUE(engine::Application::isPlaying());
}

}  // namespace
