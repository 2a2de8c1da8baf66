#pragma once
// Application-level requests: quit, open a link, capture the screen, keep awake.
#include <string>
#include <vector>

namespace engine {

class App {
 public:
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// Opens a link with the system's opener, the link passed as one argument
  /// (never through a shell). Headless engines only record it.
  void OpenURL(const std::string& url);
  const std::vector<std::string>& openedLinks() const { return opened_; }
  void SetLaunchLinks(bool launch) { launchLinks_ = launch; }

  int targetFrameRate = 60;
  bool keepScreenAwake = false;

 private:
  bool quitRequested_ = false;
  bool launchLinks_ = false;
  std::vector<std::string> opened_;
};

}  // namespace engine
