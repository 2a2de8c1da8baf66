#pragma once
// Sharing a screenshot: the message, the picture's file name, the share sheet
// and the component that captures the screen after a frame and shares it.
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/routine.h"

/// "Plumtuck ⏎ I'm on Level N ⏎ Beat My Score in Plumtuck ⏎ Get Plumtuck here: ⏎ link".
std::string ShareMessage(int unlockLevel, const std::string& storeLink, const std::string& lineBreak = "\n");
/// The picture's name from the local time: "2026-03-02-100000.png".
std::string ShareFileName(engine::Clock::TimePoint localTime);

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  /// Opens the sheet with a title, a text and an attached file (no content type given).
  virtual void Share(const std::string& title, const std::string& text, const std::string& file) = 0;
};

/// Offline the sheet is the game's own window (its `presenter`, set by the scene)
/// and the log; the last share is kept for a look.
class OfflineShareSheet : public ShareSheet {
 public:
  void Share(const std::string& title, const std::string& text, const std::string& file) override;
  /// Shows the sheet: the text and the picture's file (empty: no picture).
  std::function<void(const std::string& text, const std::string& file)> presenter;
  std::string title, text, file;
  int shares = 0;
};

class ShareScreenShot : public engine::Component {
 public:
  /// Where the app's page in the store is; empty: the identifiers' storeLink.
  std::string storeLink;
  /// The store key of the highest level won (handed in by the game).
  std::string unlockLevelKey;
  /// Ignored while a share is being prepared.
  void ShareScreen();
  bool preparing() const { return preparing_; }

 private:
  engine::Routine Share();
  bool preparing_ = false;
};
