// The offline second ad network on its own: what it reports, in which order,
// when a video is cached or not and when it is watched or closed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ad_network.h"
#include "services/services.h"

namespace {

/// The rewarded-video events the network raises, as "name location" lines.
struct Recorder {
  // The handlers keep this recorder's address, so it must stay alive and unmoved while the network
  // raises events.
  explicit Recorder(AdNetwork& network) {
    auto& ev = network.events;
    // Builds a handler that writes its event's name before the location. Only the pointer to the
    // name is captured, which is enough because each name passed in is a string literal.
    auto at = [this](const char* name) {
      return [this, name](const std::string& l) { lines.push_back(std::string(name) + " " + l); };
    };
    ev.didCacheRewardedVideo.Add(at("cache"));
    ev.willDisplayVideo.Add(at("will"));
    ev.didDisplayRewardedVideo.Add(at("display"));
    ev.didCloseRewardedVideo.Add(at("close"));
    ev.didDismissRewardedVideo.Add(at("dismiss"));
    // This event also carries the reward, so it can't use the shared handler; a reward of 10
    // becomes "complete Default 10".
    ev.didCompleteRewardedVideo.Add([this](const std::string& l, const int& reward) {
      lines.push_back("complete " + l + " " + std::to_string(reward));
    });
    ev.didFailToLoadRewardedVideo.Add([this](const std::string& l, const AdNetworkError& e) {
      lines.push_back("fail " + l + " " + ToString(e));
    });
  }
  std::vector<std::string> lines;
};

TEST(OfflineAdNetwork, ReportsEachVideoFromItsLoadToItsDismissal) {
  struct Case {
    const char* what;
    bool cachedFirst;
    bool noFill;
    NetworkVideoEnd end;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"cached, watched", true, false, NetworkVideoEnd::Completed,
       {"will Default", "display Default", "complete Default 10", "close Default", "dismiss Default"}},
      {"loaded on demand, closed", false, false, NetworkVideoEnd::Closed,
       {"cache Default", "will Default", "display Default", "close Default", "dismiss Default"}},
      {"nothing to show", false, true, NetworkVideoEnd::Completed, {"fail Default no ad found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OfflineAdNetwork network;
    // Caching happens before the recorder is attached, so the first case expects no "cache" line.
    // In the second case the load happens inside ShowRewardedVideo and its "cache" line comes
    // first.
    if (c.cachedFirst) network.CacheRewardedVideo(AdNetwork::kDefaultLocation);
    network.noFill = c.noFill;
    // With no presenter set, the video ends this way before ShowRewardedVideo returns, so the
    // lines can be compared straight after the call.
    network.endWithoutPresenter = c.end;
    Recorder recorder(network);
    network.ShowRewardedVideo(AdNetwork::kDefaultLocation);
    // Comparing whole vectors checks the order too, and fails on an extra or missing event.
    EXPECT_EQ(recorder.lines, c.expected);
    EXPECT_FALSE(network.HasRewardedVideo(AdNetwork::kDefaultLocation)) << "a shown video is used up";
  }
}

TEST(OfflineAdNetwork, AnAnswerAfterTheNetworkWasReplacedIsDropped) {
  Services::Reset();
  std::function<void(NetworkVideoEnd)> answer;
  // The presenter stores the callback instead of calling it, which keeps the video open until the
  // test answers.
  Services::Get().offlineNetwork()->presenter = [&answer](const std::string&, std::function<void(NetworkVideoEnd)> ended) {
    answer = std::move(ended);
  };
  Services::Get().network->ShowRewardedVideo(AdNetwork::kGameOverLocation);
  // Calling an empty std::function throws, so the test stops here if the presenter was never
  // reached.
  ASSERT_TRUE(answer);
  Services::Reset();  // the overlay still holds the old network's answer
  // The callback outlives the network that issued it. The late answer must not be recorded on the
  // replacement, whose shown list stays empty.
  answer(NetworkVideoEnd::Completed);
  EXPECT_TRUE(Services::Get().offlineNetwork()->shown.empty());
}

}  // namespace
