/*
 * Puts the offline services on screen and carries the player's answers back to them.
 * BuildServiceOverlays creates the windows and gives the services callbacks that hold a reference
 * to their window; when a service calls one, the overlay fills its labels and then activates its
 * own object. An advertisement answers through the callback kept in done_, the store's question
 * through Confirm or Cancel on the sandbox store. Closing either one without an answer counts as a
 * skip or a cancel, which is why both also act in OnDisable. If a service is not the offline kind,
 * its window is still built but nothing is connected to it.
 */
#include "meta/windows/service_overlays.h"

#include <cmath>
#include <string>
#include <vector>

#include "meta/init_script.h"
#include "meta/service_binding.h"
#include "meta/stored_keys.h"
#include "meta/windows/window_kit.h"
#include "meta/windows/window_sounds.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "services/ad_network_setup.h"
#include "services/services.h"
#include "services/sound_base.h"

using namespace window_kit;

namespace {

// An advertisement window: the "video", what it is, the countdown, Close and Skip.
engine::GameObject* AdWindow(engine::Engine& e, engine::GameObject* canvas, const char* name, const char* title,
                             const char* sponsor, bool allRewarded) {
  constexpr float kHeight = 760;
  auto* window = Window(e, canvas, name, title, kHeight);
  auto* ad = window->AddComponent<AdOverlay>();
  ad->allRewarded = allRewarded;
  Icon(e, window, "Screen", "", {0, 70}, {440, 330})->color = {0.08f, 0.05f, 0.14f, 1};  // the "video"
  Label(e, window, "Sponsor", sponsor, {0, 130}, 36, {420, 56});
  ad->kind = Label(e, window, "Kind", "", {0, 30}, 24, {400, 90});
  ad->kind->shrinkToFit = true;  // inside the "video"
  ad->countdown = Label(e, window, "Countdown", "", {0, -170}, 40, {420, 60});
  engine::ObjRef self = window;
  ad->closeButton = CloseButton(e, window, kHeight);
  // Close goes by the countdown and may report Finished, whereas the Skip button below reports
  // Skipped at any time.
  OnClick(ad->closeButton, [self] {
    if (self) self->GetComponent<AdOverlay>()->Close();
  });
  ad->skipButton = WideButton(e, window, "Skip", "Skip", {0, -280}, Tint::Orange);
  OnClick(ad->skipButton, [self] {
    if (self) self->GetComponent<AdOverlay>()->End(AdShowResult::Skipped);
  });
  return window;
}

}  // namespace

// The advertisement.

void AdOverlay::Present(const std::string& placement, std::function<void(AdShowResult)> done,
                        const std::string& offer) {
  if (done_) End(AdShowResult::Skipped);  // one advertisement at a time: the older one ends unwatched
  // For the first network only the placement "rewardedVideo" counts as rewarded. The flag picks
  // the wording when no offer is given and decides whether Skip appears at all.
  rewarded_ = allRewarded || placement == "rewardedVideo";
  // A filled done_ marks an advertisement whose result is still owed; Present, End and OnDisable
  // all go by it.
  done_ = std::move(done);
  remaining_ = length;
  if (kind)
    kind->text = !offer.empty() ? offer : rewarded_ ? "Watch to the end for your reward" : "A word from our sponsors";
  gameObject()->SetActive(true);
  // Drawn at once, so that the text left by the previous advertisement is not seen until the next
  // Update.
  ShowRemaining();
}

// Rounds up, so 4.2 seconds left reads 5 and the count never shows 0 while it runs. At the end
// Skip disappears, and closing the window now reports Finished.
void AdOverlay::ShowRemaining() {
  const bool counting = remaining_ > 0;
  if (countdown)
    countdown->text = counting ? "Ends in " + std::to_string(static_cast<int>(std::ceil(remaining_))) : "Thank you!";
  if (skipButton) skipButton->SetActive(counting && rewarded_);
}

// Uses unscaled time, so the countdown does not depend on the game's time scale. The frame that
// crosses zero still redraws, which brings up "Thank you!"; after that the window waits for the
// player to close it.
void AdOverlay::Update() {
  if (remaining_ <= 0) return;
  remaining_ -= gameObject()->engine().time.unscaledDeltaTime();
  ShowRemaining();
}

void AdOverlay::End(AdShowResult result) {
  // The callback is taken out and done_ emptied before the object is deactivated, because
  // OnDisable would otherwise find it and end the advertisement a second time as Skipped. The
  // explicit nullptr is needed since a moved-from std::function may still hold something. The
  // callback runs last, when the overlay is already closed and reset, so it can present another
  // advertisement.
  auto done = std::move(done_);
  done_ = nullptr;
  remaining_ = 0;
  gameObject()->SetActive(false);
  engine::Log::Info(std::string("Advertisement ") + (result == AdShowResult::Finished ? "watched to the end" : "skipped"));
  if (done) done(result);
}

void AdOverlay::OnDisable() {
  if (done_) End(AdShowResult::Skipped);
}

void AdOverlay::OnDestroy() {
  // The pending callback is dropped without being called. allRewarded then tells which of the two
  // networks this overlay served, so that only that one loses its presenter.
  done_ = nullptr;
  if (allRewarded) {
    if (auto* network = Services::Get().offlineNetwork()) network->presenter = nullptr;
  } else if (auto* ads = Services::Get().offlineAds()) {
    ads->presenter = nullptr;
  }
}

// What the second network's video pays.

std::string NetworkVideoOffer() {
  const InitScript* profile = InitScript::Instance;
  // Without a profile, or when no reward is owed, the text promises nothing, whatever
  // currentReward still holds.
  if (!profile || !profile->shouldGiveReward) return "This video pays no reward";
  switch (profile->currentReward) {
    case RewardedAdsType::GetLifes: return "Watch to the end for one life";
    case RewardedAdsType::GetGems: return "Watch to the end for " + std::to_string(profile->rewardedGems) + " gems";
    case RewardedAdsType::GetGoOn: return "Watch to the end to play on";
  }
  return "This video pays no reward";
}

// The notices.

void NoticeOverlay::Show(const std::string& heading, const std::string& body) {
  if (title) title->text = heading;
  if (text) text->text = body;
  gameObject()->SetActive(true);
}

// The share sheet.

void ShareSheetOverlay::Show(const std::string& text, const std::string& file) {
  if (message) message->text = text;
  if (picture) {
    picture->gameObject()->SetActive(!file.empty());
    picture->sprite = file.empty() ? std::string() : "file:" + file;
    const engine::Vector2 screen = gameObject()->engine().backend().ScreenSize();
    // The picture takes the screen's shape. If the height is unknown, 0.5625 (9:16) stands in,
    // which at the default height of 400 gives a width of 225, the size the window is built with.
    const float aspect = screen.y > 0 ? screen.x / screen.y : 0.5625f;
    picture->size = {pictureHeight * aspect, pictureHeight};
  }
  if (savedTo)
    savedTo->text = file.empty() ? "No picture: the screen could not be captured"
                                 : "Picture saved to\n" + file;
  gameObject()->SetActive(true);
}

// The sandbox store's question.

void StoreOverlay::Ask(const std::string& productId) {
  if (question) question->text = "Buy \"" + productId + "\"?";
  gameObject()->SetActive(true);
}

void StoreOverlay::Answer(bool confirm) {
  window_sounds::Click();
  // Answered before the window closes: closing it unanswered cancels.
  if (SandboxStore* store = Services::Get().sandbox()) {
    if (confirm) store->Confirm();
    else store->Cancel();
  }
  gameObject()->SetActive(false);
}

// Also runs when Answer closes the window; the test of Pending keeps an already settled purchase
// from being cancelled.
void StoreOverlay::OnDisable() {
  // Closed without an answer (the back key, a scene change): the purchase is cancelled.
  if (SandboxStore* store = Services::Get().sandbox(); store && !store->Pending().empty()) store->Cancel();
}

void StoreOverlay::OnDestroy() {
  // Detaches the store from this window, so a later purchase no longer calls into it.
  if (SandboxStore* store = Services::Get().sandbox()) store->onPurchaseAsked = nullptr;
}

// The achievements and the leaderboard kept on this device.

void AchievementsOverlay::Open(bool leaderboard) {
  auto& store = gameObject()->engine().settings();
  const GameServicesIds& ids = Services::Get().ids;
  std::string text;
  if (leaderboard) {
    // A missing score reads as 0, which is shown as "none yet".
    const int best = store.GetInt(StoredKeys::Leaderboard(ids.leaderboard_highest_level), 0);
    text = "Highest level\n\nYou: " + (best > 0 ? std::to_string(best) : std::string("none yet"));
  } else {
    struct Row {
      int level;
      const char* title;
    };
    static constexpr Row kRows[] = {{10, "Grassy Land"},
                                    {21, "Strange World"},
                                    {41, "Desert Land"},
                                    {61, "Mountain Land"},
                                    {81, "Ice Land"}};
    for (const Row& row : kRows) {
      // The row's level both selects the stored achievement and is printed. Progress counts as
      // done from 100; a missing entry reads 0 and gets the open circle.
      const bool done = store.GetInt(StoredKeys::Achievement(ids.AchievementForLevel(row.level)), 0) >= 100;
      if (!text.empty()) text += '\n';
      text += std::string(done ? "\u2714 " : "\u25CB ") + row.title + ", level " + std::to_string(row.level);
    }
  }
  if (title) title->text = leaderboard ? "Leaderboard" : "Achievements";
  if (lines) lines->text = text;
  gameObject()->SetActive(true);
}

void AchievementsOverlay::OnDestroy() {
  // The cast gives null for any other implementation and for an empty pointer, so only the offline
  // one is touched.
  if (auto* services = dynamic_cast<OfflineGameServices*>(Services::Get().gameServices.get()))
    services->screen = nullptr;
}

void BuildServiceOverlays(engine::Engine& e, engine::GameObject* canvas) {
  // The services must be set up before this call: the callbacks go to the objects in place now,
  // and services.network is dereferenced without a test.
  Services& services = Services::Get();

  // The first network's advertisement.
  {
    engine::ObjRef self = AdWindow(e, canvas, "Ad", "Advertisement", "Plumtuck offline ad", false);
    // If the window is gone, the request is answered with Failed, so the requester is not left
    // waiting.
    if (auto* ads = services.offlineAds()) ads->presenter = [self](const std::string& placement, std::function<void(AdShowResult)> done) {
      if (self) self->GetComponent<AdOverlay>()->Present(placement, std::move(done));
      else if (done) done(AdShowResult::Failed);
    };
  }

  // The second network's rewarded video, under its own title.
  {
    engine::ObjRef self = AdWindow(e, canvas, "NetworkAd", "Bonus Video", "Plumtuck offline ad network", true);
    if (auto* network = services.offlineNetwork()) network->presenter = [self](const std::string& location, std::function<void(NetworkVideoEnd)> ended) {
      // Translates the result for the network: only Finished becomes Completed, while Skipped and
      // Failed both become Closed.
      auto done = [ended](AdShowResult result) {
        if (ended) ended(result == AdShowResult::Finished ? NetworkVideoEnd::Completed : NetworkVideoEnd::Closed);
      };
      // The offer is worked out for each video as it is shown, because it depends on what the
      // profile owes at that moment.
      if (self) self->GetComponent<AdOverlay>()->Present(location, done, NetworkVideoOffer());
      else done(AdShowResult::Failed);
    };
  }
  // Its listener outlives the windows' opening and closing: it is not one of them.
  BindNetworkRewards(*e.CreateObject("AdNetworkSetup")->AddComponent<AdNetworkSetup>());
  // Started after the listener is bound, so events raised during the start can reach it. The test
  // keeps a second build of the overlays from starting the network again.
  if (auto& network = *services.network; !network.IsStarted())
    network.Start(services.networkAppId, services.networkAppSignature);

  {
    constexpr float kHeight = 560;
    auto* window = Window(e, canvas, "Store", "Store", kHeight);
    auto* overlay = window->AddComponent<StoreOverlay>();
    overlay->question = Label(e, window, "Question", "", {0, 90}, 36, {440, 70});
    Label(e, window, "Note", "Sandbox store: no money is taken", {0, 20}, 26, {440, 50});
    engine::ObjRef self = window;
    OnClick(WideButton(e, window, "Confirm", "Confirm", {0, -80}, Tint::Green), [self] {
      if (self) self->GetComponent<StoreOverlay>()->Answer(true);
    });
    OnClick(WideButton(e, window, "Cancel", "Cancel", {0, -180}, Tint::Orange), [self] {
      if (self) self->GetComponent<StoreOverlay>()->Answer(false);
    });
    if (SandboxStore* store = services.sandbox())
      store->onPurchaseAsked = [self](const std::string& productId) {
        if (self) self->GetComponent<StoreOverlay>()->Ask(productId);
      };
  }

  // The share sheet: the picture, the message and where the picture is.
  {
    constexpr float kHeight = 1040;
    auto* window = Window(e, canvas, "ShareSheet", "Share", kHeight);
    auto* sheet = window->AddComponent<ShareSheetOverlay>();
    CloseButton(e, window, kHeight);
    Icon(e, window, "Frame", "", {0, 190}, {300, 420})->color = {0.08f, 0.05f, 0.14f, 1};
    sheet->picture = Icon(e, window, "Picture", "", {0, 190}, {225, 400});
    sheet->message = Label(e, window, "Message", "", {0, -140}, 28, {460, 190});
    sheet->message->shrinkToFit = true;
    sheet->savedTo = Label(e, window, "SavedTo", "", {0, -300}, 22, {460, 70});
    sheet->savedTo->shrinkToFit = true;  // a long folder is drawn smaller, inside the panel
    sheet->savedTo->color = {0.85f, 0.82f, 0.95f, 1};
    WideButton(e, window, "Done", "Done", {0, -415}, Tint::Green, kWideButton, "CloseMenu");
    engine::ObjRef self = window;
    if (auto* offline = dynamic_cast<OfflineShareSheet*>(services.share.get()))
      offline->presenter = [self](const std::string& text, const std::string& file) {
        if (self) self->GetComponent<ShareSheetOverlay>()->Show(text, file);
      };
  }

  // A notice: a purchase that did not go through and why, or what a restore found.
  {
    constexpr float kHeight = 460;
    auto* window = Window(e, canvas, "Notice", "", kHeight);
    auto* notice = window->AddComponent<NoticeOverlay>();
    notice->title = window->transform().Find("Title")->GetComponent<engine::TextLabel>();
    notice->text = Label(e, window, "Text", "", {0, 40}, 30, {460, 150});
    notice->text->shrinkToFit = true;
    WideButton(e, window, "OK", "OK", {0, -130}, Tint::Green, kWideButton, "CloseMenu");
    engine::ObjRef self = window;
    // Set whichever services are in use, as it belongs to Services itself; once the window is
    // gone, the test of self turns a call into nothing.
    services.tellPlayer = [self](const std::string& title, const std::string& text) {
      if (self) self->GetComponent<NoticeOverlay>()->Show(title, text);
    };
  }

  {
    constexpr float kHeight = 640;
    auto* window = Window(e, canvas, "Achievements", "Achievements", kHeight);
    auto* overlay = window->AddComponent<AchievementsOverlay>();
    CloseButton(e, window, kHeight);
    overlay->title = window->transform().Find("Title")->GetComponent<engine::TextLabel>();
    overlay->lines = Label(e, window, "Lines", "", {0, 10}, 32, {440, 400});
    overlay->lines->shrinkToFit = true;  // the longest row stays inside the frame
    Label(e, window, "Note", "Kept on this device", {0, -240}, 26, {440, 50});
    engine::ObjRef self = window;
    // One window serves both lists: the flag passed to Open chooses the title and the rows each
    // time.
    if (auto* gs = dynamic_cast<OfflineGameServices*>(services.gameServices.get()))
      gs->screen = [self](bool leaderboard) {
        if (self) self->GetComponent<AchievementsOverlay>()->Open(leaderboard);
      };
  }
}
