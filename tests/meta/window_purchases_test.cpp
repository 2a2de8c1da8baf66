// What the window controller sells for gems, on small shop windows of the
// test's own under the global menu canvas: a life, boosters, gem packs; and
// the operations reached by message with their argument taken from the window.
#include "support/profile_edit.h"
#include <string>

#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "meta/toast.h"
#include "meta/windows/animation_manager.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "services/service_ids.h"
#include "services/services.h"
#include "support/test_support.h"

// Adds a small life shop to the loaded game's menu canvas and sends it the messages its buttons
// would send. The gem shop and the toast are made here only if the game has none, so the tests can
// count on both.
class WindowPurchasesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadGame();
    canvas_ = InitScript::Instance->menuCanvas.get();
    if (!InitScript::Instance->toast) {
      auto* o = E().CreateObject("Toast", canvas_, false);
      auto* toast = o->AddComponent<Toast>();
      // The toast and its label share one object, and ToastText reads that label whether or not
      // the toast is showing.
      toast->text = o->AddComponent<engine::TextLabel>();
      InitScript::Instance->toast = toast;
    }
    gemsShop_ = Find("GemsShop");
    if (!gemsShop_) {
      gemsShop_ = E().CreateObject("GemsShop", canvas_, false);
      gemsShop_->AddComponent<AnimationManager>();
      for (int i = 1; i <= 4; ++i) {
        auto* pack = E().CreateObject("Pack" + std::to_string(i), gemsShop_);
        Label(pack, "Count", "x " + std::to_string(100 * i));
      }
    }
    // A life shop of its own: "Image/BuyLife" with its "Price".
    lifeShop_ = E().CreateObject("TestLifeShop", canvas_, false);
    manager_ = lifeShop_->AddComponent<AnimationManager>();
    auto* image = E().CreateObject("Image", lifeShop_);
    buyLife_ = E().CreateObject("BuyLife", image);
    price_ = Label(buyLife_, "Price", "12");
    // Switched on last, once the button and its price are in place, so the window is complete when
    // it first becomes active.
    lifeShop_->SetActive(true);
  }
  // Looks only at direct children of the canvas and returns the first match, open or closed, or
  // null when there is none.
  engine::GameObject* Find(const std::string& name) {
    for (auto* child : canvas_->children())
      if (child->name == name) return child;
    return nullptr;
  }
  engine::TextLabel* Label(engine::GameObject* parent, const char* name, const std::string& text) {
    auto* label = E().CreateObject(name, parent)->AddComponent<engine::TextLabel>();
    label->text = text;
    return label;
  }
  void SetGems(int gems) { EditProfile([&](::Profile& p) { p.gems = gems; }); }
  std::string ToastText() { return InitScript::Instance->toast->text->text; }

  engine::GameObject* canvas_ = nullptr;
  engine::GameObject* gemsShop_ = nullptr;
  engine::GameObject* lifeShop_ = nullptr;
  engine::GameObject* buyLife_ = nullptr;
  engine::TextLabel* price_ = nullptr;
  AnimationManager* manager_ = nullptr;
};

TEST_F(WindowPurchasesTest, ALifeIsBoughtOnlyWithEnoughGems) {
  EditProfile([&](::Profile& p) { p.lives = 2; });
  SetGems(11);
  lifeShop_->SendMessage("BuyLife");  // the price 12 comes from the window's BuyLife button
  // With 11 gems against a price of 12 nothing is spent. The gem shop opens and the life shop
  // stays open behind it.
  EXPECT_TRUE(gemsShop_->activeSelf());
  EXPECT_EQ(InitScript::profile().gems, 11);
  EXPECT_EQ(InitScript::profile().lives, 2);
  EXPECT_TRUE(lifeShop_->activeSelf());

  // Closed by hand, so that the last check on it shows the successful purchase did not open it
  // again.
  gemsShop_->SetActive(false);
  // Exactly the price: having just enough must do, leaving 0 gems.
  SetGems(12);
  lifeShop_->SendMessage("BuyLife");
  EXPECT_EQ(InitScript::profile().gems, 0);
  EXPECT_EQ(InitScript::profile().lives, 3);
  EXPECT_EQ(ToastText(), "Added one Life");
  EXPECT_FALSE(lifeShop_->activeSelf());
  EXPECT_FALSE(gemsShop_->activeSelf());
  // The values are read after a restart, so they must have been saved and not merely held in
  // memory. The -1 default keeps a missing key from passing as 0 gems.
  Restart();
  EXPECT_EQ(E().settings().GetInt(StoredKeys::Gems, -1), 0);
  EXPECT_EQ(E().settings().GetInt(StoredKeys::Lifes, -1), 3);
}

TEST_F(WindowPurchasesTest, ALifePriceThatIsNotAWholeNumberBuysNothing) {
  EditProfile([&](::Profile& p) { p.lives = 2; });
  SetGems(100);
  // "12.0" is refused although its value is whole, because digits alone are accepted; the blank
  // text has no digits at all.
  for (const char* price : {"twelve", "12.0", "-", " "}) {
    price_->text = price;
    manager_->BuyLife(buyLife_);
    EXPECT_EQ(InitScript::profile().gems, 100) << '"' << price << '"';
    EXPECT_EQ(InitScript::profile().lives, 2) << '"' << price << '"';
  }
  EXPECT_TRUE(engine::Log::Contains("not a whole number"));
  EXPECT_TRUE(lifeShop_->activeSelf());
}

TEST_F(WindowPurchasesTest, BoostersAreBoughtWithGemsOrTheGemShopOpens) {
  SetGems(4);
  // The arguments are booster, gem price and count, so this asks for 3 Bombs at 5 gems, one more
  // gem than the player has.
  lifeShop_->SendMessage("BuyBoost:Bomb,5,3");
  EXPECT_TRUE(gemsShop_->activeSelf());
  EXPECT_EQ(InitScript::profile().gems, 4);
  EXPECT_EQ(E().settings().GetInt("Bomb", 0), 0);

  SetGems(5);
  lifeShop_->SendMessage("BuyBoost:Bomb,5,3");
  EXPECT_EQ(InitScript::profile().gems, 0);
  EXPECT_EQ(E().settings().GetInt("Bomb", 0), 3);
  EXPECT_FALSE(lifeShop_->activeSelf());

  // In turn: the count is missing, the booster is unknown, and the price is not a number.
  for (const char* bad : {"BuyBoost:Bomb,5", "BuyBoost:Rocket,5,3", "BuyBoost:Bomb,five,3"}) {
    engine::Log::Clear();
    // The balance is ample, so a refusal can only come from the arguments.
    SetGems(50);
    // A malformed request still counts as taken. The purchase above closed this window, so the
    // message also has to reach an inactive one.
    EXPECT_TRUE(lifeShop_->SendMessage(bad));
    EXPECT_EQ(InitScript::profile().gems, 50) << bad;
    EXPECT_TRUE(engine::Log::Contains("BuyBoost wants")) << bad;
  }
}

TEST_F(WindowPurchasesTest, APackPurchaseWaitsForItsGemsAndClosesTheShop) {
  gemsShop_->SetActive(true);
  SetGems(3);
  // The part after the colon names the pack's object under the window; Pack3 is index 2 of the
  // products.
  gemsShop_->SendMessage("Buy:Pack3");
  // The game's own gem shop shows the controller's packs when it opens.
  EXPECT_EQ(InitScript::waitedPurchaseGems, LM().gemsProducts[2].count);
  EXPECT_EQ(InitScript::profile().gems, 3) << "paid only when the purchase completes";
  EXPECT_TRUE(engine::Log::Contains("gems_pack_3"));
  EXPECT_FALSE(gemsShop_->activeSelf());

  // A pack whose count is not a whole number starts no purchase.
  InitScript::waitedPurchaseGems = 0;
  gemsShop_->SetActive(true);
  // Changed after the shop has opened, because opening rewrites the pack labels.
  gemsShop_->transform().Find("Pack2/Count")->GetComponent<engine::TextLabel>()->text = "x lots";
  engine::Log::Clear();
  gemsShop_->SendMessage("Buy:Pack2");
  EXPECT_EQ(InitScript::waitedPurchaseGems, 0);
  EXPECT_TRUE(engine::Log::Contains("not a whole number"));
  EXPECT_FALSE(engine::Log::Contains("gems_pack_2"));
}

TEST_F(WindowPurchasesTest, APackIsBoughtUnderTheProductIdOfTheIdentifiersFile) {
  engine::Log::SetEcho(false);
  // The result counts the entries accepted: Pack4 is known and Pack5 is not, hence 1.
  EXPECT_EQ(ParseServiceIds("Pack4 = com.plumtuck.gems.chest\nPack5 = com.plumtuck.gems.more\n", Services::Get()), 1);
  engine::Log::SetEcho(true);
  // Packs that the text does not mention keep their default ids, and the order stays that of the
  // products.
  EXPECT_EQ(LM().InAppIDs(), (std::vector<std::string>{"gems_pack_1", "gems_pack_2", "gems_pack_3",
                                                        "com.plumtuck.gems.chest"}));
  gemsShop_->SetActive(true);
  SetGems(3);
  gemsShop_->SendMessage("Buy:Pack4");
  ASSERT_NE(Services::Get().sandbox(), nullptr);
  EXPECT_EQ(Services::Get().sandbox()->Pending(), "com.plumtuck.gems.chest");
  // The store answers with the product id alone, so the controller must recognise the replaced id
  // to add the fourth pack's gems to the 3 already there.
  Services::Get().sandbox()->Confirm();
  EXPECT_EQ(InitScript::profile().gems, 3 + LM().gemsProducts[3].count) << "the store's answer is known as a gem pack";
}

TEST_F(WindowPurchasesTest, TheBackKeyClosesOnlyThePlainWindows) {
  // The flag says whether the back key may close the window. The pause, failure and completion
  // windows must stay, so the player leaves them by their own buttons.
  for (auto [name, closes] : {std::pair{"MenuPlay", true}, {"GemsShop", true}, {"MenuPause", false},
                              {"PreFailed", false}, {"MenuComplete", false}}) {
    engine::GameObject* window = Find(name);
    ASSERT_NE(window, nullptr) << name;
    window->SetActive(true);
    window->SendMessage("BackButton");
    EXPECT_EQ(window->activeSelf(), !closes) << name;
    // Closes the windows that ignored the key, so the next one opens without them.
    window->SetActive(false);
  }
}

TEST_F(WindowPurchasesTest, RatingOpensTheStorePageAndIsRemembered) {
  // Set on this window's own manager, so the link opened below is known to come from the field.
  manager_->RateURL = "market://details?id=plumtuck";
  lifeShop_->SendMessage("GoRate");
  ASSERT_EQ(E().app.openedLinks().size(), 1u);
  EXPECT_EQ(E().app.openedLinks()[0], "market://details?id=plumtuck");
  // The stored flag must survive a restart, or the player would be treated as not having rated.
  Restart();
  EXPECT_EQ(E().settings().GetInt(StoredKeys::Rated, 0), 1);
}

TEST_F(WindowPurchasesTest, AMessageForAnUnknownOperationIsNotTaken) {
  EXPECT_FALSE(lifeShop_->SendMessage("Fly"));
  // The result only says that the operation is known; a missing target is written to the log
  // instead.
  EXPECT_TRUE(lifeShop_->SendMessage("Buy:Nothing"));  // taken, but acts on nothing
  EXPECT_TRUE(engine::Log::Contains("no object to act on"));
}

TEST_F(WindowPurchasesTest, OpeningAShopOrTheSettingsShowsWhatIsStored) {
  // The gem shop: each pack's gems and money price, and no ad removal once bought.
  ASSERT_NE(InitScript::Instance->packPrice[0], nullptr);
  // Set before the shop opens, since opening is what hides the button for removing ads.
  InitScript::Instance->canShowAds = false;
  gemsShop_->SetActive(true);
  // Index, gems and money price of the first, second and fourth packs, as the game's own shop
  // writes them at opening.
  for (auto [i, count, price] : {std::tuple{0, "100", "$ 0.99"}, {1, "300", "$ 2.99"}, {3, "1500", "$ 9.99"}}) {
    EXPECT_EQ(InitScript::Instance->packCount[i]->text, count);
    EXPECT_EQ(InitScript::Instance->packPrice[i]->text, price);
  }
  EXPECT_FALSE(InitScript::Instance->noAdsBtn->activeSelf());

  // The settings: a marker over each switch that is off.
  E().settings().SetInt(StoredKeys::Sound, 0);
  E().settings().SetInt(StoredKeys::Music, 1);
  // Opening the window reads the stored switches, so they have to be written first.
  InitScript::Instance->settingObject->SetActive(true);
  EXPECT_TRUE(InitScript::Instance->soundOff_Setting->activeSelf());
  EXPECT_FALSE(InitScript::Instance->musicOff_Setting->activeSelf());
}

TEST_F(WindowPurchasesTest, TheVideoOfferShowsOnlyWhenAVideoIsReady) {
  // The cast holds only while the services are set up with the offline ads, whose list of
  // unavailable placements the test needs.
  auto& ads = static_cast<OfflineVideoAds&>(*Services::Get().ads);
  engine::GameObject* video = gemsShop_->transform().Find("Image/Video");
  ASSERT_NE(video, nullptr);
  ads.unavailable = {"rewardedVideo"};
  gemsShop_->SetActive(true);
  EXPECT_FALSE(video->activeSelf());
  gemsShop_->SetActive(false);
  // Hiding the window switches the offer back on, so each opening decides afresh and one missing
  // video does not remove it for good.
  EXPECT_TRUE(video->activeSelf()) << "shown again once the window is hidden";
  ads.unavailable.clear();
  gemsShop_->SetActive(true);
  EXPECT_TRUE(video->activeSelf());
}
