// The purchase adapters against the sandbox store: what each outcome pays and
// logs, the states that refuse a purchase, and restoring.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "services/purchases.h"

namespace {

// Drives the two purchase adapters through a sandbox store and records what they hand out. A test
// connects an adapter to the store with callbacks that write into a recorder, asks for a product,
// then plays the player by confirming or cancelling. The outcome comes back from the store to the
// adapter and from there to the callbacks, so the recorder's counts show what was paid. Many
// checks also read the shared log, which is why it is emptied before each test.
struct Paid {
  int packs = 0;
  std::vector<int> gems;
  int noAds = 0;
  std::vector<std::string> told;  // "title: text" of each notice to the player
  // The callbacks hold a pointer to this object, so it has to outlive the adapter's use of them
  // and must not be moved meanwhile. They are matched by position: gem pack, gem amount, no ads,
  // notice to the player.
  PurchasePayments Payments() {
    return {[this] { ++packs; }, [this](int g) { gems.push_back(g); }, [this] { ++noAds; },
            [this](const std::string& title, const std::string& text) { told.push_back(title + ": " + text); }};
  }
};

class PurchasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
  }
  void TearDown() override { engine::Log::SetEcho(true); }
  SandboxStore store;
  Paid paid;
};

TEST_F(PurchasesTest, EachGemPackOutcomePaysOnlyWhenConfirmed) {
  InAppsIntegration packs({"pack_a", "pack_b", "pack_c", "pack_d"});
  packs.Connect(&store, paid.Payments());
  ASSERT_TRUE(packs.IsInitialized());
  EXPECT_TRUE(engine::Log::Contains("OnInitialized: PASS"));

  packs.BuyProductID("pack_b");
  EXPECT_TRUE(engine::Log::Contains("Purchasing product asychronously: 'pack_b'"));
  EXPECT_EQ(store.Pending(), "pack_b");
  EXPECT_EQ(paid.packs, 0) << "nothing is paid before the player confirms";
  store.Confirm();
  EXPECT_EQ(paid.packs, 1);
  EXPECT_TRUE(engine::Log::Contains("ProcessPurchase: PASS. Product: 'pack_b'"));
  EXPECT_TRUE(store.Pending().empty());

  packs.BuyProductID("pack_c");
  store.Cancel();
  EXPECT_TRUE(engine::Log::Contains("OnPurchaseFailed: FAIL. Product: 'pack_c', PurchaseFailureReason: UserCancelled"));

  // The player still confirms here; the flag makes the purchase end as PaymentDeclined, and the
  // pack count, still 1 at the end, shows that nothing was paid for it.
  store.failNext = true;
  packs.BuyProductID("pack_a");
  store.Confirm();
  EXPECT_TRUE(engine::Log::Contains("OnPurchaseFailed: FAIL. Product: 'pack_a', PurchaseFailureReason: PaymentDeclined"));

  packs.BuyProductID("pack_unknown");
  EXPECT_TRUE(engine::Log::Contains("BuyProductID: FAIL. Not purchasing product, either is not found or is not available"));
  EXPECT_TRUE(store.Pending().empty());
  EXPECT_EQ(paid.packs, 1) << "only the confirmed purchase paid";
}

TEST_F(PurchasesTest, FixedProductsPayTheirOwnThing) {
  Purchaser products;
  products.Connect(&store, paid.Payments());
  // Takes a pointer to the member function so each fixed product goes through the same two steps.
  // Confirming right away matters because a second purchase is refused while one is waiting.
  const auto buy = [&](void (Purchaser::*call)()) {
    (products.*call)();
    store.Confirm();
  };
  buy(&Purchaser::BuyProduct_20);
  buy(&Purchaser::BuyProduct_100);
  buy(&Purchaser::BuyProduct_200);
  buy(&Purchaser::BuyProduct_350);
  buy(&Purchaser::BuyProduct_RemoveAds);
  EXPECT_EQ(paid.gems, (std::vector<int>{20, 100, 200, 350}));
  EXPECT_EQ(paid.noAds, 1);
  EXPECT_EQ(paid.packs, 0);
  EXPECT_TRUE(engine::Log::Contains("ProcessPurchase: PASS. Product: 'product_noads'"));

  // A completion the store sends for a product this build does not know.
  products.ProcessPurchase("product_gold");
  EXPECT_TRUE(engine::Log::Contains("ProcessPurchase: FAIL. Unrecognized product: 'product_gold'"));
  // This product is recognised, so it logs a PASS, yet it pays nothing: the gem list stays at four
  // entries and the no-ads count at 1.
  products.ProcessPurchase("subscription");
  EXPECT_TRUE(engine::Log::Contains("ProcessPurchase: PASS. Product: 'subscription'"));
  EXPECT_EQ(paid.gems.size(), 4u);
  EXPECT_EQ(paid.noAds, 1);
}

// Both adapters pay into the same recorder, so a completion delivered to the wrong one would show
// up as an extra or missing payment.
TEST_F(PurchasesTest, TheTwoAdaptersShareTheStoreAndEachGetsItsOwnCompletions) {
  InAppsIntegration packs({"pack_a"});
  Purchaser products;
  packs.Connect(&store, paid.Payments());
  products.Connect(&store, paid.Payments());
  packs.BuyProductID("pack_a");
  store.Confirm();
  products.BuyProduct_20();
  store.Confirm();
  EXPECT_EQ(paid.packs, 1);
  EXPECT_EQ(paid.gems, std::vector<int>{20});
}

TEST_F(PurchasesTest, APurchaseIsRefusedUnconnectedOrWhileAnotherWaits) {
  InAppsIntegration packs({"pack_a", "pack_b"});
  packs.BuyProductID("pack_a");
  EXPECT_TRUE(engine::Log::Contains("BuyProductID FAIL. Not initialized."));

  store.failConnect = true;
  packs.Connect(&store, paid.Payments());
  EXPECT_FALSE(packs.IsInitialized());
  EXPECT_TRUE(engine::Log::Contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
  // The log still holds the "Not initialized" line from the first attempt, so it can't prove this
  // refusal; the store having nothing pending does.
  packs.BuyProductID("pack_a");
  EXPECT_TRUE(store.Pending().empty());

  store.failConnect = false;
  packs.Connect(&store, paid.Payments());
  packs.BuyProductID("pack_a");
  packs.BuyProductID("pack_b");
  EXPECT_TRUE(engine::Log::Contains("BuyProductID: FAIL. Exception during purchase. "));
  EXPECT_EQ(store.Pending(), "pack_a") << "the first purchase still waits";
}

TEST_F(PurchasesTest, RestoringDependsOnConnectionAndPlatform) {
  Purchaser products;
  products.RestorePurchases();
  EXPECT_TRUE(engine::Log::Contains("RestorePurchases FAIL. Not initialized."));

  products.Connect(&store, paid.Payments());
  products.RestorePurchases();
  EXPECT_TRUE(engine::Log::Contains("RestorePurchases started ..."));
  EXPECT_TRUE(engine::Log::Contains(
      "RestorePurchases continuing: True. If no further messages, no purchases available to restore."));

  // Changed after connecting: the platform that counts is the one set when the restore is asked
  // for.
  store.platform = "Android";
  products.RestorePurchases();
  EXPECT_TRUE(engine::Log::Contains("RestorePurchases FAIL. Not supported on this platform. Current = Android"));
}

TEST_F(PurchasesTest, APurchaseThatDoesNotGoThroughIsToldWithWhy) {
  struct Case {
    const char* how;
    std::function<void(SandboxStore&, InAppsIntegration&)> attempt;
    const char* told;  // the notice's title; null: nothing is told
    bool connects = true;
  };
  // Each lambda joins its steps with commas. A decline still needs Confirm to bring the answer
  // out, whereas with Answer::Cancel the row only buys and the cancellation comes without the
  // player acting.
  const Case cases[] = {
      {"confirmed", [](SandboxStore& s, InAppsIntegration& p) { p.BuyProductID("pack_a"), s.Confirm(); }, nullptr},
      {"cancelled by the player", [](SandboxStore& s, InAppsIntegration& p) { p.BuyProductID("pack_a"), s.Cancel(); },
       "Purchase cancelled"},
      {"declined by the store",
       [](SandboxStore& s, InAppsIntegration& p) { s.answer = SandboxStore::Answer::Decline, p.BuyProductID("pack_a"), s.Confirm(); },
       "Payment declined"},
      {"cancelled by the store",
       [](SandboxStore& s, InAppsIntegration& p) { s.answer = SandboxStore::Answer::Cancel, p.BuyProductID("pack_a"); },
       "Purchase cancelled"},
      {"store unreachable", [](SandboxStore&, InAppsIntegration& p) { p.BuyProductID("pack_a"); }, "Store unavailable",
       false},
      {"not on sale", [](SandboxStore&, InAppsIntegration& p) { p.BuyProductID("pack_z"); }, "Not for sale"},
      {"another one waiting",
       [](SandboxStore&, InAppsIntegration& p) { p.BuyProductID("pack_a"), p.BuyProductID("pack_b"); }, "Purchase waiting"},
  };
  for (const Case& c : cases) {
    // Every row gets its own store and recorder in place of the fixture's, so a waiting purchase
    // or a forced answer can't carry over to the next row.
    SandboxStore fresh;
    Paid result;
    InAppsIntegration packs({"pack_a", "pack_b"});
    fresh.failConnect = !c.connects;
    packs.Connect(&fresh, result.Payments());
    c.attempt(fresh, packs);
    if (!c.told) {
      EXPECT_TRUE(result.told.empty()) << c.how;
      EXPECT_EQ(result.packs, 1) << c.how;
      continue;
    }
    ASSERT_EQ(result.told.size(), 1u) << c.how;
    // The title is what stands before the first colon, as the recorder joins title and text with a
    // colon and a space.
    EXPECT_EQ(result.told[0].substr(0, result.told[0].find(':')), c.told) << c.how;
    EXPECT_NE(result.told[0].find("Nothing was bought"), std::string::npos) << c.how << ": " << result.told[0];
    EXPECT_EQ(result.packs, 0) << c.how;
  }
}

TEST_F(PurchasesTest, TheStoreFailureIsChosenByName) {
  EXPECT_TRUE(store.SetFailure("decline"));
  EXPECT_EQ(store.answer, SandboxStore::Answer::Decline);
  EXPECT_TRUE(store.SetFailure("connect"));
  EXPECT_TRUE(store.failConnect);
  EXPECT_TRUE(store.SetFailure("no"));
  EXPECT_FALSE(store.failConnect);
  EXPECT_EQ(store.answer, SandboxStore::Answer::Player);
  // Set to Cancel first, so that an unknown word falling back to Player would be noticed below.
  EXPECT_TRUE(store.SetFailure("cancel"));
  EXPECT_EQ(store.answer, SandboxStore::Answer::Cancel);
  EXPECT_FALSE(store.SetFailure("maybe"));
  EXPECT_EQ(store.answer, SandboxStore::Answer::Cancel) << "unchanged by a word it does not know";
}

TEST_F(PurchasesTest, ARestoreTellsThePlayerWhatCameOfIt) {
  Purchaser products;
  store.failConnect = true;
  products.Connect(&store, paid.Payments());
  products.RestorePurchases();
  store.failConnect = false;
  products.Connect(&store, paid.Payments());
  products.RestorePurchases();
  store.platform = "Android";
  products.RestorePurchases();
  ASSERT_EQ(paid.told.size(), 3u);
  // Searching backwards from position 0 can only match at the start, so a result of 0 means the
  // notice begins with this text. Three notices for three restores also show that neither the
  // failed nor the successful connection tells the player anything itself.
  EXPECT_EQ(paid.told[0].rfind("Nothing restored: The store could not be reached", 0), 0u) << paid.told[0];
  EXPECT_EQ(paid.told[1].rfind("Purchases restored: There was nothing to restore", 0), 0u) << paid.told[1];
  EXPECT_EQ(paid.told[2].rfind("Nothing to restore here: Restoring is not offered on Android", 0), 0u) << paid.told[2];
}

}  // namespace
