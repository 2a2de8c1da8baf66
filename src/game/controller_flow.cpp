/*
 * Gives windows and the profile a LevelFlow view of the controller by forwarding each call to it.
 * The adapter keeps no copies, so a read shows the controller's present value and a write takes
 * effect there at once.
 */
#include "game/controller_flow.h"

#include "game/level_manager.h"
#include "services/services.h"

namespace {

class ControllerFlow final : public LevelFlow {
 public:
  explicit ControllerFlow(LevelManager& lm) : lm_(lm) {}

  GameState gameStatus() const override { return lm_.gameStatus(); }
  // Goes through the controller's setter, whereas SetLimit below writes its field directly.
  void SetGameStatus(GameState value) override { lm_.SetGameStatus(value); }
  int currentLevel() const override { return lm_.currentLevel; }
  LIMIT limitType() const override { return lm_.limitType; }
  int Limit() const override { return lm_.Limit; }
  void SetLimit(int value) override { lm_.Limit = value; }
  int ExtraFailedMoves() const override { return lm_.ExtraFailedMoves; }
  int ExtraFailedSecs() const override { return lm_.ExtraFailedSecs; }
  int FailedCost() const override { return lm_.FailedCost; }
  void ContinueAfterFailure() override { lm_.ContinueAfterFailure(); }
  Target target() const override { return lm_.target; }
  int targetScore() const override { return lm_.targetScore; }
  // The controller is itself the LevelRules, so callers get the same object, not a snapshot.
  LevelRules& Goals() override { return lm_; }
  // Score is a class-level value, shared rather than held by lm_.
  int Score() const override { return LevelManager::Score; }
  int stars() const override { return lm_.stars; }
  int star1() const override { return lm_.star1; }
  bool GoalMet() const override { return lm_.GoalMet(); }
  void SetAdCounterToOne() override { lm_.SetAdCounterToOne(); }
  void MenuPlayEvent() override { lm_.MenuPlayEvent(); }
  // Only ever raises the flag; this interface offers no way to clear it.
  void LifeSpentOnPlay() override { lm_.lifeSpentOnPlay = true; }
  bool LoadLevel() override { return lm_.LoadLevel(); }
  bool enableInApps() const override { return lm_.enableInApps; }
  const std::vector<GemProduct>& gemsProducts() const override { return lm_.gemsProducts; }
  const std::vector<std::string>& InAppIDs() const override { return lm_.InAppIDs(); }

 private:
  // Not owned: the controller must outlive the adapter.
  LevelManager& lm_;
};

}  // namespace

// The product ids are the identifiers file's, so that a store's ids are set in one place.
const std::vector<std::string>& LevelManager::InAppIDs() const { return Services::Get().InAppIDs; }

// The caller owns the returned adapter, but not the controller behind it.
std::unique_ptr<LevelFlow> MakeControllerFlow(LevelManager& controller) {
  return std::make_unique<ControllerFlow>(controller);
}
