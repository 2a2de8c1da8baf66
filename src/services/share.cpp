/*
 * Builds the text and picture name of a share and runs it. ShareScreen plays the click and starts
 * a routine that waits for the end of the frame, captures the screen and hands message and path to
 * the installed sheet. The routine holds preparing_ true until the sheet has returned, and further
 * calls are dropped meanwhile. A failed capture does not stop the share: an empty path then means
 * no picture.
 */
#include "services/share.h"

#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "services/services.h"
#include "services/sound_base.h"

std::string ShareMessage(int unlockLevel, const std::string& storeLink, const std::string& lineBreak) {
  return "Plumtuck " + lineBreak + "I'm on Level " + std::to_string(unlockLevel) + lineBreak +
         "Beat My Score in Plumtuck" + lineBreak + "Get Plumtuck here: " + lineBreak + storeLink;
}

std::string ShareFileName(engine::Clock::TimePoint localTime) {
  // Format gives "yyyy-MM-dd HH:mm:ss".
  std::string text = engine::Clock::Format(localTime);
  // "2026-03-02 10:00:00" gives "2026-03-02-" and then "100000"; Windows allows no colon in a file
  // name.
  std::string name = text.substr(0, 10) + "-";
  for (char c : text.substr(11))
    if (c != ':') name += c;
  return name + ".png";
}

void OfflineShareSheet::Share(const std::string& t, const std::string& body, const std::string& f) {
  title = t;
  text = body;
  file = f;
  ++shares;
  engine::Log::Info("Shared \"" + title + "\" with " + (file.empty() ? "no picture" : file) + ":\n" + text);
  if (presenter) presenter(text, file);
}

void ShareScreenShot::ShareScreen() {
  if (preparing_) return;
  if (SoundBase::Instance) SoundBase::Instance->PlayShot(SoundBase::Instance->click);
  StartRoutine(Share());
}

engine::Routine ShareScreenShot::Share() {
  preparing_ = true;
  co_await engine::EndOfFrame();
  engine::Engine& e = gameObject()->engine();
  const std::string message = ShareMessage(e.settings().GetInt(unlockLevelKey, 0),
                                             storeLink.empty() ? Services::Get().ids.storeLink : storeLink);
  const std::string& folder = e.config().dataDir;
  std::string file = (folder.empty() ? std::string(".") : folder) + "/" + ShareFileName(e.clock.Now());
  if (!e.backend().CaptureScreenshot(file)) {
    engine::Log::Warning("The shared message goes without its picture: the screen could not be captured");
    file.clear();
  }
  Services::Get().share->Share("Plumtuck", message, file);
  preparing_ = false;
}
