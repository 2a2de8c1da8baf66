#pragma once
// The video-advertising service: interstitial and rewarded placements.
#include <functional>
#include <string>
#include <vector>

enum class AdShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class VideoAds {
 public:
  virtual ~VideoAds() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  /// Shows the placement; `done` (if given) receives the result.
  virtual void Show(const std::string& placement, std::function<void(AdShowResult)> done = {}) = 0;
};

/// The offline service. Every placement is ready unless `notReady` is set
/// (or PLUMTUCK_ADS_NOT_READY is set to anything but "0" when it starts) or
/// the placement is listed in `unavailable`. A show is logged and kept in
/// `shown`, then handed to the `presenter` (the game's on-screen overlay),
/// which reports the result; with no presenter it finishes at once.
class OfflineVideoAds : public VideoAds {
 public:
  using Presenter = std::function<void(const std::string& placement, std::function<void(AdShowResult)> done)>;
  bool IsInitialized() const override { return initialized_; }
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement, std::function<void(AdShowResult)> done = {}) override;

  std::vector<std::string> shown;
  std::vector<std::string> unavailable;  // placements reported not ready
  bool notReady = false;                 // no placement is ready
  Presenter presenter;

 private:
  bool initialized_ = false;
};
