// The daily fortune wheel: where a spin may stop and what each resting place
// pays, the price of each spin, the once-a-day rule on the map button, and a
// whole spin from the button to the reward pop-up.
#include "support/profile_edit.h"
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>

#include "meta/fortune_wheel.h"
#include "meta/stored_keys.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "profile_fixture.h"

namespace {

using namespace std::chrono_literals;

// Every booster count and the gems: what a prize may change.
std::map<std::string, int> Purse(engine::Settings& store) {
  // Gems come from the live profile, boosters from the settings store, so a booster prize shows up
  // here once it has been written to the store.
  std::map<std::string, int> purse{{"Gems", InitScript::profile().gems}};
  // Relies on None standing right after the real boosters in the enum: each value below it gets an
  // entry.
  for (int i = 0; i < static_cast<int>(BoostType::None); ++i) {
    const auto type = static_cast<BoostType>(i);
    // A booster never stored reads as 0, so two purses hold the same keys and can be compared
    // whole with ==.
    purse[StoredKeys::Booster(type)] = store.GetInt(StoredKeys::Booster(type), 0);
  }
  return purse;
}

// The purse after `sector` was paid once.
std::map<std::string, int> PaidOnce(std::map<std::string, int> purse, const RewardWheel& sector) {
  // A sector's count decides the kind of prize. Below 2 it is one booster of the sector's type;
  // from 2 up it is that many gems, and the type is ignored. A count of 20 adds 20 to "Gems" and
  // leaves the boosters alone.
  if (sector.count < 2) ++purse[StoredKeys::Booster(sector.type)];
  else purse["Gems"] += sector.count;
  return purse;
}

// Drives the wheel the way the game does: the map button checks the day's spins and opens the
// window, the window shows a price, and TurnWheel charges it, turns and pays. The tests compare
// purses taken before and after, so take the first one before TurnWheel.
class FortuneWheelTest : public ProfileTest {
 protected:
  engine::GameObject* Window() { return P().spinWheel.get(); }
  FortuneWheelManager& Wheel() { return *Window()->GetComponent<FortuneWheelManager>(); }
  SpinWheelButton& Button() {
    auto* b = E().FindObjectOfType<SpinWheelButton>();
    if (!b) {  // hidden: look it up through its watch
      auto* watch = E().FindObjectOfType<SpinWheelButtonWatch>();
      b = watch ? watch->button.get() : nullptr;
    }
    EXPECT_NE(b, nullptr);
    return *b;
  }
  bool ButtonShown() { return Button().gameObject()->activeSelf(); }
  std::string PriceText() { return Wheel().priceButtonText->text; }
  bool GemShown() { return Wheel().coins->activeSelf(); }
  /// Clicks the map button at `now` (it checks itself and opens the wheel).
  void ClickButtonAt(engine::Clock::TimePoint now) {
    // The clock must be set before the click, because the click compares the time now with the
    // stored date of the last spin.
    E().clock.SetTestTime(now);
    Button().OnClick();
    RunFrames(1);
  }
  /// Spins the open wheel through its turn and pay-out; returns the sector paid.
  int SpinToTheEnd() {
    Wheel().TurnWheel();
    // Runs past the turn and the pause before paying, with 0.2 seconds to spare, so the prize is
    // already in the purse on return.
    RunFor(FortuneWheelManager::kSpinSeconds + FortuneWheelManager::kPayDelay + 0.2);
    // Once the wheel has stopped, _startAngle holds its resting angle. Tests that need the sector
    // while it still turns work it out from _finalAngle instead.
    return SectorAt(static_cast<int>(Wheel()._startAngle));
  }
  // Writes the two values the daily rule depends on, the date of the last spin and the number of
  // spins used. The date is stored as an instant, not as local time.
  void RecordSpins(engine::Clock::TimePoint last, int spinned) {
    Store().SetString(StoredKeys::Spin, engine::Clock::FormatInstant(last));
    Store().SetInt(StoredKeys::Spinned, spinned);
  }
};

}  // namespace

TEST(FortuneWheelAngles, EachSpinCountHasItsSetAndEachAngleItsSector) {
  const std::vector<float> first = {45, 90, 135, 180, 225}, middle = {90, 135, 180, 225, 270, 360},
                           late = {315, 360, 225};
  // Counts below 0 or 1 share the first set, so a damaged negative count still gets a valid list
  // of angles.
  for (int n : {-1, 0, 1}) EXPECT_EQ(SectorAngles(n), first) << n;
  for (int n : {2, 3, 4}) EXPECT_EQ(SectorAngles(n), middle) << n;
  for (int n : {5, 6, 40}) EXPECT_EQ(SectorAngles(n), late) << n;

  // Five clockwise turns plus the angle rest at minus the angle, which names the sector.
  const std::pair<float, int> table[] = {{45, 7},  {90, 6},  {135, 5}, {180, 4},
                                         {225, 3}, {270, 2}, {315, 1}, {360, 0}};
  for (auto [angle, sector] : table) {
    // For 45 the wheel turns to -1845; taking away five full turns of 360 leaves -45, which is
    // sector 7. For 360 it turns to -2160, exactly six turns, so it rests at 0 and not at -360.
    const int rest = RestingRotation(-(angle + 1800));
    EXPECT_EQ(rest, angle == 360 ? 0 : -static_cast<int>(angle)) << angle;
    // The sectors are 45 degrees wide and numbered against the turn: sector = (360 - angle) / 45,
    // so 90 gives 6 and 315 gives 1.
    EXPECT_EQ(SectorAt(rest), sector) << angle;
  }
  // A rotation that is no resting place falls back to sector 0. This includes positive angles and
  // an unreduced -360, so callers must pass a rotation through RestingRotation first.
  for (int between : {-10, -44, -46, -360, 45, 90}) EXPECT_EQ(SectorAt(between), 0) << between;
}

TEST_F(FortuneWheelTest, APriceListGivesFreeThenEachPriceThenTheLast) {
  // The number of spins used is the index into this list: 0 is free, 1 costs 5, 2 costs 10. Past
  // the end the last price stays, and a negative count is treated as 0.
  Wheel().spinPrice = {0, 5, 10};
  const struct {
    int spinned;
    const char* text;
    bool gem;
  } cases[] = {{0, "Free", false}, {-2, "Free", false}, {1, "5", true}, {2, "10", true}, {6, "10", true}};
  for (const auto& c : cases) {
    Store().SetInt(StoredKeys::Spinned, c.spinned);
    // The price label is filled in when the window opens, so the count has to be stored first, and
    // the window is closed again after each case.
    Window()->SetActive(true);
    EXPECT_EQ(PriceText(), c.text) << c.spinned;
    EXPECT_EQ(GemShown(), c.gem) << c.spinned;
    Window()->SetActive(false);
  }
}

TEST_F(FortuneWheelTest, ItChargesThePriceOfItsStateWhateverItsLabelReads) {
  Wheel().spinPrice = {0, 5, 10};
  // The label is only what the player reads (a translation, say): the spin and its price stand.
  const struct {
    int spinned;
    const char* label;
    int paid;
  } cases[] = {{1, "Free", 5}, {0, "Gratis", 0}, {2, "", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts again from 100 gems, so a gem prize won in the case before cannot disturb
    // the sums.
    P().SetGems(100);
    Store().SetInt(StoredKeys::Spinned, c.spinned);
    Window()->SetActive(true);
    Wheel().priceButtonText->text = c.label;
    Wheel().TurnWheel();
    EXPECT_TRUE(Wheel()._isStarted) << "the spin starts";
    // The price is taken at the press, before the wheel stops, in both the live profile and the
    // store. With one spin used, 100 becomes 95 although the label reads "Free".
    EXPECT_EQ(InitScript::profile().gems, 100 - c.paid);
    EXPECT_EQ(Store().GetInt(StoredKeys::Gems), 100 - c.paid);
    // Lets the spin finish and pay, so that the next case does not find a wheel still turning.
    RunFor(FortuneWheelManager::kSpinSeconds + FortuneWheelManager::kPayDelay + 0.2);
    P().rewardObject->SetActive(false);
    Window()->SetActive(false);
  }
}

TEST_F(FortuneWheelTest, AFreshInstallSpinsFreeAndLandsOnlyOnTheFirstSpinsSectors) {
  EXPECT_TRUE(ButtonShown());
  std::set<int> landed;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    // A known seed for each round makes the draws repeatable while still giving different angles.
    E().random.Seed(seed);
    // Without a date and with a count of 0, each round is a first spin again; otherwise the second
    // round would already cost gems.
    Store().DeleteKey(StoredKeys::Spin);
    Store().SetInt(StoredKeys::Spinned, 0);
    ClickButtonAt(T0());
    ASSERT_TRUE(Window()->activeSelf());
    ASSERT_EQ(PriceText(), "Free");
    const auto before = Purse(Store());
    const int sector = SpinToTheEnd();
    landed.insert(sector);
    // The spin was free, so the prize must be the whole difference between the two purses.
    EXPECT_EQ(Purse(Store()), PaidOnce(before, WheelSectors()[sector])) << "sector " << sector;
    EXPECT_EQ(Store().GetInt(StoredKeys::Spinned), 1);
    EXPECT_EQ(Store().GetString(StoredKeys::Spin), engine::Clock::FormatInstant(T0())) << "an instant (UTC)";
    P().rewardObject->SetActive(false);
  }
  // The first spin's angles run from 45 to 225, which are sectors 7 down to 3. Sectors 0, 1 and 2
  // cannot come up on it.
  for (int s : landed) EXPECT_TRUE(s >= 3 && s <= 7) << s;
  EXPECT_GT(landed.size(), 2u) << "the angle is drawn at random";
}

TEST_F(FortuneWheelTest, AWholeSpinRestsOnItsSectorAndPaysItOnceAfterHalfASecond) {
  ClickButtonAt(T0());
  const auto before = Purse(Store());
  auto* face = Wheel().priceButton->gameObject()->GetComponent<engine::Image>();
  // The button's tint is applied as frames run, so one frame must pass before its colour is read,
  // here and again after the press.
  RunFrames(1);
  EXPECT_EQ(face->color, engine::Color::White()) << "bright while it can be pressed";
  Wheel().TurnWheel();
  EXPECT_FALSE(Wheel().priceButton->interactable);
  RunFrames(1);
  EXPECT_NE(face->color, engine::Color::White()) << "greyed while the wheel turns and it ignores taps";
  RunFor(2);
  // Clockwise turning makes the rotation negative, so a smaller number means further round.
  const float midway = Wheel().Circle->transform().localRotation;
  EXPECT_LT(midway, -500) << "eased: well past the first turn halfway through";
  RunFor(2.1);
  const int rest = RestingRotation(Wheel()._finalAngle);
  // At the end the many turns are dropped and the rotation is the plain resting angle, for example
  // -45 instead of -1845.
  EXPECT_EQ(Wheel().Circle->transform().localRotation, static_cast<float>(rest));
  EXPECT_EQ(Purse(Store()), before) << "nothing is paid before the half second";
  EXPECT_TRUE(Window()->activeSelf());
  Wheel().TurnWheel();  // a second press while it pays does nothing
  // Together with the 2.1 seconds above this passes the end of the pause, so the prize must be
  // there now.
  RunFor(0.6);
  const RewardWheel& sector = WheelSectors()[SectorAt(rest)];
  EXPECT_EQ(Purse(Store()), PaidOnce(before, sector));
  EXPECT_TRUE(P().rewardObject->activeSelf());
  auto* title = P().rewardObject->transform().Find("PrizeTitle")->GetComponent<engine::TextLabel>();
  EXPECT_EQ(title->text, sector.title);
  RunFor(3);
  EXPECT_FALSE(Window()->activeSelf());
  EXPECT_EQ(Purse(Store()), PaidOnce(before, sector)) << "paid once";
  // The count also proves that the second press was not taken as another spin.
  EXPECT_EQ(Store().GetInt(StoredKeys::Spinned), 1);
}

TEST_F(FortuneWheelTest, EachKindOfPrizeIsPaidAsItSays) {
  for (const RewardWheel& sector : WheelSectors()) {
    // GiveReward closes the window, so it is opened again for each sector.
    Window()->SetActive(true);
    const auto before = Purse(Store());
    Wheel().GiveReward(sector);
    EXPECT_EQ(Purse(Store()), PaidOnce(before, sector)) << sector.title;
    auto* count = P().rewardObject->transform().Find("Count")->GetComponent<engine::TextLabel>();
    // A single booster shows no number; gems show theirs with a plus sign, so 20 gems would read
    // "+20".
    EXPECT_EQ(count->text, sector.count < 2 ? "" : "+" + std::to_string(sector.count)) << sector.title;
    if (sector.count >= 2) {
      EXPECT_FALSE(ToastText().empty()) << "gems are told with the toast";
    }
    EXPECT_FALSE(Window()->activeSelf());
    P().rewardObject->SetActive(false);
  }
  // A video's reward afterwards shows no prize name.
  EditProfile([&](::Profile& p) { p.gems = 0; });
  // The same pop-up serves the wheel and the videos. The title left by the last sector must be
  // cleared, or a video's reward would carry the wheel's prize name.
  P().currentReward = RewardedAdsType::GetGems;
  P().GiveRewards();
  EXPECT_EQ(P().rewardObject->transform().Find("PrizeTitle")->GetComponent<engine::TextLabel>()->text, "");
}

TEST_F(FortuneWheelTest, APaidSpinTakesItsPriceAndTooFewGemsOpenTheShopInstead) {
  RecordSpins(T0(), 1);
  EditProfile([&](::Profile& p) { p.gems = 7; });
  ClickButtonAt(T0() + 1h);
  EXPECT_EQ(PriceText(), "5");
  Wheel().TurnWheel();
  // 7 gems less the second spin's price of 5 leave 2, read before the wheel has paid anything.
  EXPECT_EQ(InitScript::profile().gems, 2);
  EXPECT_EQ(Store().GetInt(StoredKeys::Spinned), 2);
  RunFor(5);
  P().rewardObject->SetActive(false);

  const int gems = InitScript::profile().gems;
  ClickButtonAt(T0() + 2h);
  EXPECT_EQ(PriceText(), "10");
  // 9 is one gem short of the price of 10. A purse that is already below 10 is left as it is.
  if (gems >= 10) EditProfile([&](::Profile& p) { p.gems = 9; });  // the last prize may have been gems
  const int short_ = InitScript::profile().gems;
  Wheel().TurnWheel();
  RunFrames(2);
  EXPECT_EQ(InitScript::profile().gems, short_);
  // A refused spin takes no gems and does not count, so the player can come back to it at the same
  // price.
  EXPECT_EQ(Store().GetInt(StoredKeys::Spinned), 2);
  EXPECT_FALSE(Window()->activeSelf());
  EXPECT_TRUE(P().gemsShop->activeSelf());
}

TEST_F(FortuneWheelTest, TheButtonHidesForTheRestOfTheDayOnceEveryPriceIsUsed) {
  // Three prices mean three spins a day, so a stored count of 3 or more has used them all.
  Button().spin->spinPrice = {0, 5, 10};
  const struct {
    std::chrono::seconds since;
    int spinned;
    bool shown;
    int spinnedAfter;
  } cases[] = {
      {23h + 59min, 3, false, 3},  // all used, not yet a day
      {24h, 3, true, 0},           // a day on: the count starts again
      {23h, 2, true, 2},           // spins left
      {-5h, 3, true, 0},           // a last spin later than the clock counts as none
      {30h, 9, true, 0},
  };
  for (const auto& c : cases) {
    RecordSpins(T0(), c.spinned);
    // The case before may have hidden the button, so it is shown again and the click's own check
    // must do the hiding.
    Button().gameObject()->SetActive(true);
    ClickButtonAt(T0() + c.since);
    EXPECT_EQ(ButtonShown(), c.shown) << c.since.count();
    EXPECT_EQ(Store().GetInt(StoredKeys::Spinned), c.spinnedAfter) << c.since.count();
    EXPECT_TRUE(Window()->activeSelf()) << "a click opens the wheel even when it hides the button";
    Window()->SetActive(false);
  }
  // No date, or one that cannot be read, counts as never spun.
  for (const char* date : {"", "0001-01-01 00:00:00", "yesterday"}) {
    Store().SetString(StoredKeys::Spin, date);
    Store().SetInt(StoredKeys::Spinned, 3);
    // Hidden beforehand, so that being shown afterwards can come from nothing but CheckSpin.
    Button().gameObject()->SetActive(false);
    Button().CheckSpin();
    EXPECT_TRUE(ButtonShown()) << date;
  }
  EXPECT_TRUE(engine::Log::Contains("cannot be read"));
}

TEST_F(FortuneWheelTest, AHiddenButtonComesBackByItselfADayAfterTheLastSpin) {
  RecordSpins(T0(), 3);
  ClickButtonAt(T0() + 1h);
  Window()->SetActive(false);
  ASSERT_FALSE(ButtonShown());
  E().clock.SetTestTime(T0() + 23h + 59min);
  // Nobody clicks here. Two seconds of running frames are enough for the hidden button to be
  // checked, and a minute short of the day it must stay hidden.
  RunFor(2);
  EXPECT_FALSE(ButtonShown());
  E().clock.SetTestTime(T0() + 24h);
  RunFor(2);
  EXPECT_TRUE(ButtonShown());
  // Coming back also starts the count again, so the next spin is free.
  EXPECT_EQ(Store().GetInt(StoredKeys::Spinned), 0);
}

TEST_F(FortuneWheelTest, ASpinRecordedWhileTheClockWasAheadDoesNotHoldTheWheelBack) {
  // Every spin used while the clock was a year ahead; the clock is then put right.
  RecordSpins(T0() + 365 * 24h, 3);
  EditProfile([&](::Profile& p) { p.gems = 100; });
  ClickButtonAt(T0());
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(PriceText(), "Free") << "no waiting for that date";
  SpinToTheEnd();
  EXPECT_EQ(Store().GetString(StoredKeys::Spin), engine::Clock::FormatInstant(T0())) << "the spin is dated now";
  EXPECT_EQ(Store().GetInt(StoredKeys::Spinned), 1);
  P().rewardObject->SetActive(false);
  // From here the day runs as usual: a day after this spin, not before.
  RecordSpins(T0(), 3);
  ClickButtonAt(T0() + 23h);
  EXPECT_FALSE(ButtonShown());
  Window()->SetActive(false);
  ClickButtonAt(T0() + 24h);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(PriceText(), "Free");
}

TEST_F(FortuneWheelTest, AChangeOfTimeZoneMovesNoSpin) {
  const auto t0 = T0();  // one instant, read before the zone changes
  {
    ZoneScope utc("UTC0");
    RecordSpins(t0, 3);
  }
  // In this notation the sign is reversed: the zone is 14 hours ahead of UTC. A date kept as local
  // time would make the 10 real hours look like 10 + 14 = 24, a full day, and the spins would
  // wrongly come back.
  ZoneScope east("<+14>-14");
  ClickButtonAt(t0 + 10h);
  EXPECT_FALSE(ButtonShown()) << "10 real hours after the day's last spin";
}

TEST_F(FortuneWheelTest, AnOlderSavesLocalSpinDateIsReadOnceAndKeptAsAnInstant) {
  RestartAt(T0(), [this] {
    // Clock::Format writes local time, the older form. The start that follows must turn it into an
    // instant, which the next check reads back.
    Store().SetString(StoredKeys::Spin, engine::Clock::Format(T0() - 1h));
    Store().SetInt(StoredKeys::Spinned, 3);
  });
  EXPECT_EQ(Store().GetString(StoredKeys::Spin), engine::Clock::FormatInstant(T0() - 1h));
  ClickButtonAt(T0());
  EXPECT_FALSE(ButtonShown()) << "the day's spins are still used";
}

TEST_F(FortuneWheelTest, ClosingTheWheelWhileItTurnsStillPaysTheSpin) {
  ClickButtonAt(T0());
  const auto before = Purse(Store());
  Wheel().TurnWheel();
  RunFor(1);
  // Closing pays at once, without waiting for the turn to end. The sector comes from _finalAngle,
  // which is settled when the spin starts.
  Window()->SetActive(false);
  const int sector = SectorAt(RestingRotation(Wheel()._finalAngle));
  EXPECT_EQ(Purse(Store()), PaidOnce(before, WheelSectors()[sector]));
  EXPECT_TRUE(P().rewardObject->activeSelf());
  Window()->SetActive(true);
  // Long enough for a whole spin and its pause, so a turn that went on after reopening would have
  // paid a second time by now.
  RunFor(5);
  EXPECT_EQ(Purse(Store()), PaidOnce(before, WheelSectors()[sector])) << "and only once";
}

TEST_F(FortuneWheelTest, AKillDuringTheSpinKeepsItsPriceCountDateAndPrize) {
  RecordSpins(T0(), 1);
  // Saves the starting state, because a kill gives the game no chance to. The test saves nothing
  // after the press, so what survives was written by the spin itself.
  Store().Save();
  ClickButtonAt(T0() + 1h);
  ASSERT_EQ(PriceText(), "5");
  auto before = Purse(Store());
  Wheel().TurnWheel();
  // The price is taken at the press and the prize comes after the restart, so the expected purse
  // is the old one less 5 plus the prize.
  before["Gems"] -= 5;
  RunFor(1);
  // Must be read before the kill, while the wheel that holds the angle still exists.
  const RewardWheel sector = WheelSectors()[SectorAt(RestingRotation(Wheel()._finalAngle))];
  KillAndRestartAt(T0() + 1h + 5s);
  EXPECT_EQ(Purse(Store()), PaidOnce(before, sector)) << "the prize paid for is paid at the next start";
  EXPECT_EQ(Store().GetInt(StoredKeys::Spinned), 2) << "the same spin is not sold again";
  // The date kept is that of the press, not of the restart that paid the prize.
  EXPECT_EQ(Store().GetString(StoredKeys::Spin), engine::Clock::FormatInstant(T0() + 1h));
  // Paid once: another start pays nothing more.
  KillAndRestartAt(T0() + 1h + 10s);
  EXPECT_EQ(Purse(Store()), PaidOnce(before, sector));
}

TEST_F(FortuneWheelTest, AKilledFreeSpinCannotBeRolledAgain) {
  ClickButtonAt(T0());
  ASSERT_EQ(PriceText(), "Free");
  const auto before = Purse(Store());
  Wheel().TurnWheel();
  RunFor(2);
  const RewardWheel sector = WheelSectors()[SectorAt(RestingRotation(Wheel()._finalAngle))];
  KillAndRestartAt(T0() + 5s);
  EXPECT_EQ(Purse(Store()), PaidOnce(before, sector));
  ClickButtonAt(T0() + 10s);
  // The price of 5 shows that the count of 1 outlived the kill; a lost count would offer "Free"
  // and a new draw.
  EXPECT_EQ(PriceText(), "5") << "the free spin of the day was used";
}

TEST_F(FortuneWheelTest, ClosingTheAppWhileTheWheelTurnsPaysThePrizeOnce) {
  ClickButtonAt(T0());
  const auto before = Purse(Store());
  Wheel().TurnWheel();
  RunFor(1);
  const RewardWheel sector = WheelSectors()[SectorAt(RestingRotation(Wheel()._finalAngle))];
  // An orderly end, unlike the kill above. Whether the prize is paid on leaving or at the next
  // start does not matter here, as long as the total is right after one restart and unchanged
  // after two.
  E().Quit();
  RestartAt(T0() + 5s);
  EXPECT_EQ(Purse(Store()), PaidOnce(before, sector));
  RestartAt(T0() + 10s);
  EXPECT_EQ(Purse(Store()), PaidOnce(before, sector)) << "and only once";
}
