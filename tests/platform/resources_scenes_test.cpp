// Text resources and templates by name; scenes and what survives them.
#include <fstream>

#include "platform/engine.h"
#include "platform/event.h"
#include "platform/log.h"
#include "support/test_support.h"

using namespace engine;

class ResourcesScenesTest : public EngineTest {};

TEST_F(ResourcesScenesTest, TextResourcesByNameStayInsideTheirFolder) {
  std::filesystem::create_directories(dir_.File("levels"));
  // The stream is a temporary destroyed at the end of the statement, so the file is flushed and
  // closed before any load reads it.
  std::ofstream(dir_.File("levels/12.txt")) << "MODE 0\n";
  std::ofstream(dir_.File("secret.txt")) << "no";
  E().resources.MapFolder("Levels", dir_.File("levels"));
  // The name carries no extension: "Levels" stands for the mapped folder, and 12 finds 12.txt in
  // it.
  EXPECT_EQ(E().resources.LoadText("Levels/12"), "MODE 0\n");
  EXPECT_FALSE(E().resources.LoadText("Levels/13"));
  // secret.txt does exist one level above the mapped folder, so an empty result here means the
  // name was refused, not that the file was missing.
  EXPECT_FALSE(E().resources.LoadText("Levels/../secret"));
  EXPECT_FALSE(E().resources.LoadText("/etc/passwd"));
  EXPECT_FALSE(E().resources.LoadText(""));
  // No 99.txt was written to disk, so the text read back can only come from this call.
  E().resources.PutText("Levels/99", "in memory");
  EXPECT_EQ(E().resources.LoadText("Levels/99"), "in memory");
}

TEST_F(ResourcesScenesTest, TemplatesByName) {
  E().resources.RegisterTemplate("Prefabs/5sec", [](Engine& e) { return e.CreateObject("5sec"); });
  GameObject* o = E().resources.Instantiate(E(), "Prefabs/5sec");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name, "5sec");
  EXPECT_EQ(E().resources.Instantiate(E(), "Prefabs/nothing"), nullptr);
  EXPECT_TRUE(Log::Contains("Prefabs/nothing"));
}

TEST_F(ResourcesScenesTest, SceneChangeKeepsOnlyObjectsMarkedToSurvive) {
  int builtGame = 0;
  E().RegisterScene("main", [](Engine& e) { e.CreateObject("start screen"); });
  E().RegisterScene("game", [&builtGame](Engine& e) {
    ++builtGame;
    e.CreateObject("board");
  });
  E().LoadScene("main");
  RunFrames(1);
  Ref<GameObject> keeper = E().CreateObject("sound");
  E().CreateObject("child", keeper.get());
  E().DontDestroyOnLoad(keeper.get());
  // The reference is taken while the object lives, so it can be asked after the scene change
  // whether the object has gone.
  Ref<GameObject> screen = E().Find("start screen");
  ASSERT_TRUE(screen);

  auto load = E().LoadSceneAsync("game");
  RunFrames(1);
  EXPECT_FALSE(load->isDone);
  EXPECT_GT(load->progress, 0);
  // The count bounds the wait: a load that never finishes fails the next check instead of hanging
  // the test.
  for (int i = 0; i < 5 && !load->isDone; ++i) RunFrames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(load->progress, 1);
  EXPECT_EQ(builtGame, 1);
  EXPECT_EQ(E().activeScene(), "game");
  EXPECT_FALSE(screen);
  EXPECT_TRUE(keeper);
  // The child was not marked itself; it survives through its parent.
  EXPECT_NE(keeper->transform().Find("child"), nullptr);
  EXPECT_NE(E().Find("board"), nullptr);
}

TEST_F(ResourcesScenesTest, EventsCallTheListenersOfTheirRaise) {
  Event event;
  event.Raise();  // no listener: nothing
  int a = 0, b = 0;
  Event::Token tb = 0;
  // The listener captures tb by reference because its value is assigned only after this listener
  // has been added.
  Event::Token ta = event.Add([&] {
    ++a;
    event.Remove(tb);              // removed during the raise: still called this time
    event.Add([&] { ++b; });       // added during the raise: from the next one
  });
  tb = event.Add([&] { ++b; });
  event.Raise();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  event.Remove(ta);
  event.Raise();
  EXPECT_EQ(a, 1);
  // The second raise reaches just the listener added during the first one, so b goes from 1 to 2
  // while a stays at 1.
  EXPECT_EQ(b, 2);
}
