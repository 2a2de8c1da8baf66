#pragma once
// Tells the player when their progress stops reaching the disk after the
// start (the save file locked by another program, the data folder read-only,
// the disk full): once for each stretch of failing saves, in the message
// window, over the map or the board. Meanwhile every change stays in the
// store's memory, and the save is retried now and then; the first one that
// goes through writes them all, and a toast says so.
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/settings.h"

class Toast;

class SaveWarning : public engine::Component {
 public:
  engine::ObjRef messageWindow;  // "Message", its text in "Text"
  engine::Ref<Toast> toast;      // says that saving works again
  float retryEvery = 10;         // real seconds between retries while saves fail

  /// What the player reads when saves fail for `trouble`.
  static std::string Text(engine::Settings::SaveTrouble trouble);

  void Update() override;

 private:
  bool pending_ = false;  // a new trouble waits for the message window to be free
  bool told_ = false;     // the player was told of the current stretch of failures
  double nextRetry_ = -1;
};

namespace engine {
class Engine;
}

/// The object "SaveWarning", telling through `messageWindow` and `toast`.
SaveWarning* BuildSaveWarning(engine::Engine& e, engine::GameObject* messageWindow, Toast* toast);
