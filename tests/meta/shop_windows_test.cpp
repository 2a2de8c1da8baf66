// The shop windows and their parts: the object tree the window controller and
// the script driver look up, the booster shop's offers and purchases, the life
// shop's opening and the offline leaderboard slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/start_screen.h"
#include "meta/stored_keys.h"
#include "meta/toast.h"
#include "meta/windows/boost_shop.h"
#include "meta/windows/life_shop.h"
#include "meta/windows/offlineleadboard.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "support/profile_edit.h"
#include "support/test_support.h"

namespace {

// The kind of component a looked-up part must carry. Has() turns each value into a component
// lookup, so a new kind needs a case there as well.
enum class Part { Button, Label, Image };

// One row of the window table: the object name, where the profile keeps its handle on the window,
// and the parts to be found, with paths relative to the window itself.
struct WindowCase {
  const char* name;
  // A pointer to member rather than a handle, so the table can be built once, without an
  // InitScript, and then be applied with .* to whichever instance the running test has loaded.
  engine::ObjRef InitScript::*reference;
  std::vector<std::pair<const char*, Part>> parts;
};

// The order of the rows matters: tests take front() as the gem shop and index 2 as the booster
// shop. Put new windows at the end. The list is built on the first call and shared by the tests
// after it.
const std::vector<WindowCase>& Windows() {
  static const std::vector<WindowCase> cases = {
      {"GemsShop",
       &InitScript::gemsShop,
       {{"Pack1", Part::Button}, {"Pack1/Count", Part::Label}, {"Pack1/Price", Part::Label},
        {"Pack2/Count", Part::Label}, {"Pack3/Price", Part::Label}, {"Pack4", Part::Button},
        {"Pack4/Count", Part::Label}, {"Pack4/Price", Part::Label}, {"Image/Video", Part::Button},
        {"NoAds", Part::Button}, {"Close", Part::Button}}},
      {"LiveShop",
       &InitScript::liveShop,
       {{"Image/BuyLife", Part::Button}, {"Image/BuyLife/Price", Part::Label}, {"Image/Video", Part::Button},
        {"Close", Part::Button}}},
      {"BoostShop",
       &InitScript::boostShop,
       {{"description", Part::Label}, {"Offer1/Icon", Part::Image}, {"Offer1/Count", Part::Label},
        {"Offer1/Buy", Part::Button}, {"Offer1/Buy/Price", Part::Label}, {"Offer3/Count", Part::Label},
        {"Offer3/Buy/Price", Part::Label}, {"Info", Part::Button}, {"Close", Part::Button}}},
      {"Settings",
       &InitScript::settingObject,
       {{"SoundOff", Part::Button}, {"SoundOff/soundOff_Setting", Part::Image}, {"MusicOff", Part::Button},
        {"MusicOff/musicOff_Setting", Part::Image}, {"Close", Part::Button}}},
      {"Reward",
       &InitScript::rewardObject,
       {{"Icon", Part::Image}, {"Title", Part::Label}, {"Count", Part::Label}, {"PrizeTitle", Part::Label},
        {"Close", Part::Button}}},
      {"BoostInfo", &InitScript::boostInfo, {{"Ok", Part::Button}, {"Close", Part::Button}}},
      {"Rate", &InitScript::rate, {{"Text", Part::Label}, {"Rate", Part::Button}, {"Later", Part::Button}}},
      {"SpinWheel",
       &InitScript::spinWheel,
       {{"Circle", Part::Image}, {"Pointer", Part::Image}, {"Turn", Part::Button}, {"Spin", Part::Button},
        {"Spin/Text", Part::Label}, {"Spin/Gem", Part::Image}, {"Close", Part::Button}}},
  };
  return cases;
}

bool Has(engine::GameObject* o, Part part) {
  switch (part) {
    case Part::Button:
      return o->GetComponent<engine::Button>() != nullptr;
    case Part::Label:
      return o->GetComponent<engine::TextLabel>() != nullptr;
    case Part::Image:
      return o->GetComponent<engine::Image>() != nullptr;
  }
  // Reached only by a value outside the enumeration, since each named kind returns from the
  // switch.
  return false;
}

// Gives null both when the path leads nowhere and when the object there has no label. Callers that
// read ->text at once therefore rely on the path being right: a renamed part crashes such a test
// instead of failing an expectation.
engine::TextLabel* LabelAt(engine::GameObject* root, std::string_view path) {
  engine::GameObject* o = root->transform().Find(path);
  return o ? o->GetComponent<engine::TextLabel>() : nullptr;
}

// Records the messages its window receives (what the window controller would be sent).
class MessageLog : public engine::Component {
 public:
  std::vector<std::string> messages;
  // Keeps a copy of the text, because the view need not outlive the call, and returns true to
  // report the message as taken.
  bool OnMessage(std::string_view m) override {
    messages.emplace_back(m);
    return true;
  }
};

}  // namespace

class ShopWindowsTest : public GameTest {
 protected:
  // Dereferences the static instance without a check, so the tests call LoadGame before they use
  // it.
  InitScript& Profile() { return *InitScript::Instance; }
  // Switches the window on and leaves it open; a caller that goes through several windows has to
  // close each one itself. The handle is read from the current profile at the time of the call.
  engine::GameObject* Open(const WindowCase& c) {
    engine::GameObject* window = (Profile().*c.reference).get();
    window->SetActive(true);
    // The half second lets the opening animation end, so that button rectangles measured
    // afterwards are the resting ones.
    RunFor(0.5);  // past the opening pop
    return window;
  }
  // A finger's tap on the centre of the button at `path` in `window`.
  void Tap(engine::GameObject* window, const char* path) {
    // An ASSERT in a helper leaves only the helper. When the path is wrong, Tap returns without
    // queuing input and the calling test goes on to its own expectations.
    engine::GameObject* o = window->transform().Find(path);
    ASSERT_NE(o, nullptr) << path;
    const engine::Rect r = o->GetComponent<engine::Button>()->ScreenRect(E().screenSize());
    // The rectangle is given by its corner and size, so a button at x 100 that is 40 wide is
    // tapped at x 120.
    const engine::Vector2 centre{r.x + r.w / 2, r.y + r.h / 2};
    E().input.QueuePointerDown(centre);
    // Press and release each get a frame of their own, because queued input is handled as frames
    // run. The second frame also lets the click take effect before the caller looks at the result.
    RunFrames(1);
    E().input.QueuePointerUp(centre);
    RunFrames(1);
  }
};

// Guards the contract between the window builders and the code that finds parts by path. The
// windows stay closed here, so the lookups also have to work below inactive objects.
TEST_F(ShopWindowsTest, EachWindowHoldsThePartsLookedUpByPath) {
  LoadGame();
  engine::GameObject* canvas = Profile().menuCanvas.get();
  ASSERT_NE(canvas, nullptr);
  for (const WindowCase& c : Windows()) {
    SCOPED_TRACE(c.name);
    // The member access c.reference binds tighter than .*, but the outer parentheses are needed:
    // without them .get() would be applied to the pointer to member.
    engine::GameObject* window = (Profile().*c.reference).get();
    ASSERT_NE(window, nullptr) << "the profile does not reference the window";
    EXPECT_EQ(window->name, c.name);
    EXPECT_EQ(window->parent(), canvas);
    EXPECT_FALSE(window->activeSelf()) << "windows start closed";
    for (auto [path, part] : c.parts) {
      engine::GameObject* o = window->transform().Find(path);
      ASSERT_NE(o, nullptr) << path;
      EXPECT_TRUE(Has(o, part)) << path;
    }
  }
  // The profile's handles on window parts point into the gem shop and the settings.
  engine::GameObject* gems = Profile().gemsShop.get();
  // Compares pointers, not texts: the handle must be the very label found by path. The arrays
  // count from 0 and the names from 1, so packCount[0] belongs to "Pack1/Count".
  for (int i = 0; i < 4; ++i) {
    const std::string pack = "Pack" + std::to_string(i + 1);
    EXPECT_EQ(Profile().packCount[i].get(), LabelAt(gems, pack + "/Count"));
    EXPECT_EQ(Profile().packPrice[i].get(), LabelAt(gems, pack + "/Price"));
  }
  EXPECT_EQ(Profile().noAdsBtn.get(), gems->transform().Find("NoAds"));
  EXPECT_EQ(Profile().soundOff_Setting.get(), Profile().settingObject->transform().Find("SoundOff/soundOff_Setting"));
  EXPECT_EQ(Profile().musicOff_Setting.get(), Profile().settingObject->transform().Find("MusicOff/musicOff_Setting"));
}

// Every button of a shown window is on screen and is what a tap on its centre
// finds, from a 9:16 to a 9:21 screen.
TEST_F(ShopWindowsTest, EveryButtonIsOnScreenAndUncovered) {
  LoadGame();
  // The widths and heights come to 9:16, 9:19.5 and 9:21, so the two ends of the range and one
  // shape in between are tried.
  for (engine::Vector2 screen : {engine::Vector2{720, 1280}, engine::Vector2{1080, 2340}, engine::Vector2{1080, 2520}}) {
    // The size is changed before any window is opened, so the frames run by Open already lay the
    // window out for the new screen.
    Backend().SetScreenSize(screen);
    for (const WindowCase& c : Windows()) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
      engine::GameObject* window = Open(c);
      std::vector<engine::Button*> buttons;
      window->GetComponentsInChildren(buttons);
      EXPECT_FALSE(buttons.empty());
      for (engine::Button* b : buttons) {
        const engine::Rect r = b->ScreenRect(screen);
        // A button may touch the edge of the screen but not cross it: on a 720 wide screen, x 600
        // with width 120 still passes.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.x && r.y + r.h <= screen.y) << b->gameObject()->name;
        // ElementAt names the element that would receive a tap at that point. Comparing it with
        // the button itself catches an image or label in front that would swallow the tap.
        EXPECT_EQ(E().input.ElementAt({r.x + r.w / 2, r.y + r.h / 2}), b) << b->gameObject()->name << " is covered";
      }
      // Closed before the next row opens; otherwise a window left in front could cover the buttons
      // of the next one.
      window->SetActive(false);
    }
  }
}

// Wherever gems are spent the balance shows, on screen and in the window's own plate,
// and it follows the balance while the window is open.
TEST_F(ShopWindowsTest, TheMapTheShopsTheContinueOfferAndTheWheelShowTheGemBalance) {
  LoadGame();
  const engine::Vector2 screen = E().screenSize();
  // Takes an object that may be null, so that a missing holder is reported as a missing plate. The
  // ASSERT ends only this lambda, not the test.
  auto expectBalance = [&](engine::GameObject* holder, const std::string& shown) {
    engine::GameObject* count = holder ? holder->transform().Find("Gems/Count") : nullptr;
    ASSERT_NE(count, nullptr) << (holder ? holder->name : "?") << " has no gem plate";
    EXPECT_EQ(count->GetComponent<engine::TextLabel>()->text, shown) << holder->name;
    const engine::Rect r = count->GetComponent<engine::TextLabel>()->ScreenRect(screen);
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.x && r.y + r.h <= screen.y) << holder->name;
  };
  // Set before anything is opened; the frame that follows lets the bar's label pick up the new
  // number.
  EditProfile([](::Profile& p) { p.gems = 37; });
  RunFrames(1);
  expectBalance(E().Find("ProfileBar"), "37");
  for (engine::ObjRef InitScript::*window :
       {&InitScript::gemsShop, &InitScript::liveShop, &InitScript::boostShop, &InitScript::preFailed,
        &InitScript::spinWheel}) {
    engine::GameObject* w = (Profile().*window).get();
    w->SetActive(true);
    RunFrames(1);
    expectBalance(w, "37");
    // Changed while the window is open. A plate filled only at opening would still read 37 and
    // fail here.
    EditProfile([](::Profile& p) { p.gems = 512; });
    RunFrames(1);
    expectBalance(w, "512");
    // Back to 37, because the next window in the list is expected to open with that number.
    EditProfile([](::Profile& p) { p.gems = 37; });
    // Over the map the bar's own plate tells the balance: the window's would lie over the lives.
    EXPECT_FALSE(w->transform().Find("Gems/Count")->GetComponent<engine::TextLabel>()->enabled()) << w->name;
    engine::GameObject* bar = E().Find("ProfileBar");
    // The plate's label is switched by its enabled flag while its text is kept up to date either
    // way, which is why the text could be checked above with the label hidden. With the bar gone,
    // one frame is enough for the plate to appear.
    bar->SetActive(false);  // as during a level
    RunFrames(1);
    EXPECT_TRUE(w->transform().Find("Gems/Count")->GetComponent<engine::TextLabel>()->enabled()) << w->name;
    // Brought back so that the next window again opens over the map, where its own plate must be
    // hidden.
    bar->SetActive(true);
    w->SetActive(false);
  }
}

// The shops open over the windows that send the player to them, the gem shop over all.
TEST_F(ShopWindowsTest, AShopOpenedFromAnotherWindowTakesTheTaps) {
  LoadGame();
  std::vector<engine::GameObject*> open;
  // The list is also the opening order, and nothing is closed in between. Each window must
  // therefore lie in front of those already open, and the gem shop, opened last, in front of the
  // other four.
  for (engine::ObjRef InitScript::*ref :
       {&InitScript::menuPlay, &InitScript::preFailed, &InitScript::liveShop, &InitScript::boostShop,
        &InitScript::gemsShop}) {
    engine::GameObject* window = (Profile().*ref).get();
    ASSERT_NE(window, nullptr);
    window->SetActive(true);
    RunFor(0.5);
    std::vector<engine::Button*> buttons;
    window->GetComponentsInChildren(buttons);
    for (engine::Button* b : buttons) {
      const engine::Rect r = b->ScreenRect(E().screenSize());
      EXPECT_EQ(E().input.ElementAt({r.x + r.w / 2, r.y + r.h / 2}), b)
          << window->name << "/" << b->gameObject()->name << " is covered";
    }
  }
}

TEST_F(ShopWindowsTest, TappingCloseClosesTheWindow) {
  LoadGame();
  // The first row of the table is the gem shop, which stands here for the plain closing button.
  engine::GameObject* window = Open(Windows().front());
  Tap(window, "Close");
  EXPECT_FALSE(window->activeSelf());
}

// A tap on each shop button reaches the controller's operation of that button.
TEST_F(ShopWindowsTest, TappedButtonsReachTheirOperations) {
  LoadGame();
  // Does the work of Open and Tap together for an object that is not taken from the table, such as
  // the store's own window.
  auto tap = [&](engine::GameObject* window, const char* path) {
    window->SetActive(true);
    RunFor(0.5);
    Tap(window, path);
  };
  // One life leaves room below the cap, so the purchase is not refused. With 20 gems and a price
  // of 12, the balance must end at 8 and the lives at 2.
  EditProfile([&](::Profile& p) { p.lives = 1; });
  EditProfile([&](::Profile& p) { p.gems = 20; });
  tap(Profile().liveShop.get(), "Image/BuyLife");
  EXPECT_EQ(InitScript::profile().gems, 8);
  EXPECT_EQ(InitScript::profile().lives, 2);
  EXPECT_FALSE(Profile().liveShop->activeSelf());

  tap(Profile().gemsShop.get(), "Pack2");
  // Pack2 is index 1 of the products. The tap only notes how many gems are awaited and closes the
  // shop; the balance stays at 8 until the store confirms.
  EXPECT_EQ(InitScript::waitedPurchaseGems, LM().gemsProducts[1].count);
  EXPECT_FALSE(Profile().gemsShop->activeSelf());
  // The sandbox store asks before it sells.
  engine::GameObject* store = E().Find("CanvasGlobal")->transform().Find("Store");
  ASSERT_TRUE(store && store->activeSelf());
  EXPECT_EQ(InitScript::profile().gems, 8);
  // The confirmation pays out the awaited gems, which are added to the 8 left over from buying the
  // life.
  tap(store, "Confirm");
  EXPECT_FALSE(store->activeSelf());
  EXPECT_EQ(InitScript::profile().gems, 8 + LM().gemsProducts[1].count);

  engine::GameObject* settings = Profile().settingObject.get();
  tap(settings, "MusicOff");
  EXPECT_TRUE(Profile().musicOff_Setting->activeSelf());
  // The default of -1 tells a stored 0, meaning off, from a key that was never written.
  EXPECT_EQ(E().settings().GetInt(StoredKeys::Music, -1), 0);
  tap(settings, "SoundOff");
  EXPECT_TRUE(Profile().soundOff_Setting->activeSelf());
  EXPECT_EQ(E().settings().GetInt(StoredKeys::Sound, -1), 0);
  EXPECT_TRUE(settings->activeSelf()) << "a switch leaves the window open";

  // Both windows have an "Ok" button that must close them. The loop goes over the profile's
  // handles, so the name printed on a failure is that of the window concerned.
  for (auto ref : {&InitScript::rewardObject, &InitScript::boostInfo}) {
    tap((Profile().*ref).get(), "Ok");
    EXPECT_FALSE((Profile().*ref)->activeSelf()) << (Profile().*ref)->name;
  }
}

// The life shop's line tells the lives the player has, and follows them while it is open.
TEST_F(ShopWindowsTest, TheLifeShopSaysHowManyLivesThePlayerHas) {
  LoadGame();
  engine::GameObject* shop = Profile().liveShop.get();
  // The rows cover the wordings: none left, the singular, the plural, and full at 5.
  struct Case {
    int lives;
    const char* line;
  } cases[] = {{0, "Out of lives?\nGet one now!"},
               {1, "You have 1 life left.\nGet one more now!"},
               {4, "You have 4 lives left.\nGet one more now!"},
               {5, "Your lives are full.\nEnjoy your game!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lives);
    EditProfile([&](::Profile& p) { p.lives = c.lives; });
    shop->SetActive(true);
    // No frame is run between opening and reading, so the line has to be written by the opening
    // itself and not by a later update.
    EXPECT_EQ(LabelAt(shop, "Text")->text, c.line);
    shop->SetActive(false);
  }
  EditProfile([&](::Profile& p) { p.lives = 4; });
  shop->SetActive(true);
  EditProfile([&](::Profile& p) { p.lives = 5; });  // the refill timer fills the last life while the shop is open
  // The shop stays open across the change from 4 to 5, so this frame must refresh the line; the
  // text written at opening still spoke of 4 lives.
  RunFrames(1);
  EXPECT_EQ(LabelAt(shop, "Text")->text, "Your lives are full.\nEnjoy your game!");
}

// At the cap neither the life for gems nor the free-life video can be had: the shop says
// why, and nothing is spent or shown.
TEST_F(ShopWindowsTest, AtTheCapTheLifeShopSellsNothingAndSaysWhy) {
  LoadGame();
  engine::GameObject* shop = Profile().liveShop.get();
  EditProfile([&](::Profile& p) { p.lives = 4; });
  EditProfile([&](::Profile& p) { p.gems = 20; });
  // Opened with 4 lives, while a purchase is still possible. The cap is reached only afterwards,
  // so the refusal has to be decided at the tap and cannot rest on what held at opening.
  Open({"LiveShop", &InitScript::liveShop, {}});
  EditProfile([&](::Profile& p) { p.lives = Profile().CapOfLife; });  // filled by the timer while the shop is open
  engine::GameObject* toast = Profile().toast->gameObject();
  engine::GameObject* ad = E().Find("CanvasGlobal")->transform().Find("Ad");
  ASSERT_NE(ad, nullptr);
  for (const char* path : {"Image/BuyLife", "Image/Video"}) {
    SCOPED_TRACE(path);
    // Hidden before each tap, so a toast seen afterwards belongs to this button and not to the one
    // before.
    toast->SetActive(false);
    Tap(shop, path);
    EXPECT_EQ(InitScript::profile().gems, 20);
    EXPECT_EQ(InitScript::profile().lives, Profile().CapOfLife);
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(Profile().toast->text->text, kLivesFullToast);
    EXPECT_FALSE(ad->activeSelf()) << "no video for a life that cannot be given";
    // No reward may be left pending, or a later video could pay out a life that was refused here.
    EXPECT_FALSE(Profile().shouldGiveReward);
    // The 20 gems would cover the price, so the refusal must not be treated as a lack of gems,
    // which is what opens the gem shop.
    EXPECT_FALSE(Profile().gemsShop->activeSelf());
  }
}

// The booster shop's Info opens what every booster does, over the shop.
TEST_F(ShopWindowsTest, TheBoosterShopsInfoOpensTheBoosterInformation) {
  LoadGame();
  // Taken by its position in the table; the name check below stops the test if the rows are ever
  // reordered.
  engine::GameObject* shop = Open(Windows()[2]);
  ASSERT_EQ(shop->name, "BoostShop");
  engine::GameObject* info = Profile().boostInfo.get();
  Tap(shop, "Info");
  ASSERT_TRUE(info->activeSelf());
  // Lets the information window finish its opening animation before its button is measured for the
  // tap.
  RunFor(0.5);
  Tap(info, "Ok");  // in front of the shop, so its button takes the tap
  EXPECT_FALSE(info->activeSelf());
  EXPECT_TRUE(shop->activeSelf());
}

// The rate prompt made at start-up: Rate opens the store's page, remembers it and closes;
// Later only closes.
TEST_F(ShopWindowsTest, TheRatePromptOpensTheStorePageOrWaitsForLater) {
  LoadGame();
  engine::GameObject* rate = Profile().rate.get();
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->parent(), Profile().menuCanvas.get());
  // Later has to come first. The stored flag and the list of opened links carry over from one pass
  // to the next, so after Rate the expectations of 0 for Later could not hold.
  for (bool rated : {false, true}) {
    SCOPED_TRACE(rated ? "Rate" : "Later");
    Open({"Rate", &InitScript::rate, {}});
    Tap(rate, rated ? "Rate" : "Later");
    EXPECT_FALSE(rate->activeSelf());
    EXPECT_EQ(E().settings().GetInt(StoredKeys::Rated, 0), rated ? 1 : 0);
    EXPECT_EQ(E().app.openedLinks().size(), rated ? 1u : 0u);
  }
  EXPECT_EQ(E().app.openedLinks().back(), GUIEvents::kStorePage);
}

TEST_F(ShopWindowsTest, LifeShopShowsItsPriceAndHidesTheOfferWithoutPurchases) {
  LoadGame();
  engine::GameObject* shop = Profile().liveShop.get();
  // A value set by the test, so the label is shown to be written from this field when the shop
  // opens.
  shop->GetComponent<LifeShop>()->CostIfRefill = 15;
  engine::GameObject* offer = shop->transform().Find("Image/BuyLife");
  for (bool inApps : {false, true}) {
    SCOPED_TRACE(inApps);
    // Set while the shop is closed: the offer is shown or hidden as the window is switched on, and
    // no frame is run before the check.
    LM().enableInApps = inApps;
    shop->SetActive(true);
    EXPECT_EQ(offer->activeSelf(), inApps);
    // The price is written in both passes, even when the offer that carries it is hidden.
    EXPECT_EQ(LabelAt(shop, "Image/BuyLife/Price")->text, "15");
    shop->SetActive(false);
  }
}

// Through the game's own controller: the gems go, the boosters arrive, the shop closes;
// a label that is not a whole number spends nothing and keeps the shop open.
TEST_F(ShopWindowsTest, BuyingABoosterOfferSpendsItsGemsOnlyForWholeNumbers) {
  LoadGame();
  engine::GameObject* window = Profile().boostShop.get();
  auto* shop = window->GetComponent<BoostShop>();
  // The products are indexed by the booster's enum value. The three counts pair with the three gem
  // prices by position: 1 for 10, 4 for 30 and 9 for 60.
  shop->boostProducts[static_cast<size_t>(BoostType::Bomb)] = {"boost_Bomb", "Boom", {1, 4, 9}, {10, 30, 60}};
  EditProfile([&](::Profile& p) { p.gems = 100; });
  shop->SetBoost(BoostType::Bomb);
  // Overwritten after SetBoost, which fills the labels. The purchase reads its price from the
  // label, so this text is what the click has to reject.
  LabelAt(window, "Offer2/Buy/Price")->text = "thirty";
  // Click runs the button's action directly, so neither the pointer nor the wait for the opening
  // animation is involved.
  window->transform().Find("Offer2/Buy")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(InitScript::profile().gems, 100);
  EXPECT_EQ(E().settings().GetInt(StoredKeys::Booster(BoostType::Bomb)), 0);
  EXPECT_TRUE(window->activeSelf());

  window->transform().Find("Offer3/Buy")->GetComponent<engine::Button>()->Click();
  // The third offer's labels were left alone: 100 gems less 60 leaves 40, and the stored count of
  // Bomb goes from 0 to 9.
  EXPECT_EQ(InitScript::profile().gems, 40);
  EXPECT_EQ(E().settings().GetInt(StoredKeys::Booster(BoostType::Bomb)), 9);
  EXPECT_FALSE(window->activeSelf());
}

TEST_F(ShopWindowsTest, TheGemShopOpensWithTheControllersPacks) {
  LoadGame();
  // Replaced before the window opens, since the labels are filled at opening. The prices are
  // chosen for their formatting: 0.99 and 12.25 keep two decimals, while 1.5 and 3 get no trailing
  // zeros.
  LM().gemsProducts = {{10, 0.99f}, {20, 1.5f}, {30, 3}, {40, 12.25f}};
  engine::GameObject* window = Open(Windows().front());
  const char* prices[] = {"$ 0.99", "$ 1.5", "$ 3", "$ 12.25"};
  for (int i = 0; i < 4; ++i) {
    const std::string pack = "Pack" + std::to_string(i + 1);
    // The counts were chosen as 10, 20, 30 and 40, so a pack that shows its neighbour's product is
    // noticed.
    EXPECT_EQ(LabelAt(window, pack + "/Count")->text, std::to_string(10 * (i + 1)));
    EXPECT_EQ(LabelAt(window, pack + "/Price")->text, prices[i]);
  }
}

// Runs the booster shop on a bare engine, without loading the game. A message log sits on the
// window where the controller would be, so a purchase shows up as the text sent and not as gems
// spent.
class BoostShopTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas_ = E().CreateObject("CanvasGlobal");
    canvas_->AddComponent<engine::Canvas>();
    // The false creates the object inactive: the builder needs a profile to refer to, but nothing
    // here needs it switched on.
    profileObject_ = E().CreateObject("InitScript", nullptr, false);
    profile_ = profileObject_->AddComponent<InitScript>();
    window_ = BuildBoostShop(E(), canvas_, *profile_);
    shop_ = window_->GetComponent<BoostShop>();
    // Must be on the window itself, because that is the object the shop sends its purchase message
    // to.
    log_ = window_->AddComponent<MessageLog>();
  }
  engine::GameObject* canvas_ = nullptr;
  engine::GameObject* profileObject_ = nullptr;
  InitScript* profile_ = nullptr;
  engine::GameObject* window_ = nullptr;
  BoostShop* shop_ = nullptr;
  MessageLog* log_ = nullptr;
};

TEST_F(BoostShopTest, SetBoostOpensTheShopWithTheThreeOffersOfThatBooster) {
  shop_->boostProducts[static_cast<size_t>(BoostType::Bomb)] = {"boost_Bomb", "Boom", {2, 6, 12}, {9, 25, 40}};
  shop_->SetBoost(BoostType::Bomb);
  // SetBoost opens the window on its own; the test never activates it.
  EXPECT_TRUE(window_->activeSelf());
  EXPECT_EQ(shop_->boostType, BoostType::Bomb);
  EXPECT_EQ(LabelAt(window_, "description")->text, "Boom");
  const char* counts[] = {"x2", "x6", "x12"};
  const char* prices[] = {"9", "25", "40"};
  // Counts get an "x" in front and prices are bare numbers: the first offer reads "x2" for "9".
  // The icon is the product's, so the three offers share one sprite.
  for (int i = 0; i < 3; ++i) {
    const std::string offer = "Offer" + std::to_string(i + 1);
    EXPECT_EQ(LabelAt(window_, offer + "/Count")->text, counts[i]);
    EXPECT_EQ(LabelAt(window_, offer + "/Buy/Price")->text, prices[i]);
    EXPECT_EQ(window_->transform().Find(offer + "/Icon")->GetComponent<engine::Image>()->sprite, "boost_Bomb");
  }
}

TEST_F(BoostShopTest, SetBoostWithoutAProductOpensNothing) {
  // None comes after the last booster and equals the number of products, so using it as an index
  // would run past the end of the list.
  shop_->SetBoost(BoostType::None);
  EXPECT_FALSE(window_->activeSelf());
  EXPECT_EQ(shop_->boostType, BoostType::None);
}

TEST_F(BoostShopTest, EveryBoosterHasThreeOffersWithItsOwnIcon) {
  const std::vector<BoostProduct> products = DefaultBoostProducts();
  // The number of products must equal the value of None, because the list is indexed by booster
  // type. A booster added to the enumeration without a product fails here.
  ASSERT_EQ(products.size(), static_cast<size_t>(BoostType::None));
  for (size_t t = 0; t < products.size(); ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(products[t].icon, "boost_" + BoostTypeName(static_cast<BoostType>(t)));
    for (int i = 0; i < 3; ++i) EXPECT_GT(products[t].count[i], 0);
    for (int i = 0; i < 3; ++i) EXPECT_GT(products[t].GemPrices[i], 0);
  }
}

TEST_F(BoostShopTest, BuyingAnOfferAsksTheWindowForThatBoosterPriceAndCount) {
  shop_->SetBoost(BoostType::Stripes);
  // Taken by reference from the shop's own list, so the expected message follows the default
  // products when their numbers are tuned.
  const BoostProduct& p = shop_->boostProducts[static_cast<size_t>(BoostType::Stripes)];
  window_->transform().Find("Offer2/Buy")->GetComponent<engine::Button>()->Click();
  // The click must send one message and no more; a second one would buy the offer twice.
  ASSERT_EQ(log_->messages.size(), 1u);
  // After the colon come the booster's name, the price and then the count, in that order. Offer2
  // is index 1 of both arrays.
  EXPECT_EQ(log_->messages[0],
            "BuyBoost:Stripes," + std::to_string(p.GemPrices[1]) + "," + std::to_string(p.count[1]));
}

TEST_F(BoostShopTest, LabelsThatAreNotWholeNumbersBuyNothing) {
  struct Case {
    const char* count;
    const char* price;
  };
  // Each row spoils just one of the two labels, so the count and the price must both be checked
  // before anything is sent.
  const Case cases[] = {{"x3", "ten"}, {"x", "10"}, {"x3", ""}, {"x2.5", "10"}, {"x3", "-4"}, {"3 boosts", "10"}};
  shop_->SetBoost(BoostType::Hand);
  engine::GameObject* offer = window_->transform().Find("Offer1");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " / " + c.price);
    // Cleared for each row, so the line looked for below was written by this attempt.
    engine::Log::Clear();
    LabelAt(offer, "Count")->text = c.count;
    LabelAt(offer, "Buy/Price")->text = c.price;
    // Called with the offer object, under which the shop finds "Count" and "Buy/Price"; the button
    // is bypassed.
    shop_->BuyBoost(offer);
    EXPECT_TRUE(log_->messages.empty());
    EXPECT_TRUE(engine::Log::Contains("nothing bought"));
  }
}

TEST(WholeNumberLabel, ReadsDigitsAfterItsPrefixOnly) {
  struct Case {
    const char* text;
    const char* prefix;
    bool ok;
    int value;
  };
  // The prefix is optional, as "12" with "x" shows, and spaces around the number are dropped.
  // Signs, decimals, trailing letters and a text without digits are refused, and so is
  // 99999999999, which exceeds the 2147483647 a 32-bit int can hold.
  const Case cases[] = {{"x5", "x", true, 5},     {"x 300", "x ", true, 300}, {" 12 ", "", true, 12},
                        {"12", "x", true, 12},    {"", "", false, 0},         {"x", "x", false, 0},
                        {"-3", "", false, 0},     {"+3", "", false, 0},       {"3.5", "", false, 0},
                        {"12a", "", false, 0},    {"99999999999", "", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // Starts at a value no row expects, so reporting success without writing the result would be
    // caught. After a refusal the content is not checked and callers should not rely on it.
    int value = -1;
    EXPECT_EQ(ParseWholeNumber(c.text, c.prefix, value), c.ok);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
  }
}

class WindowPartsTest : public EngineTest {
 protected:
  engine::GameObject* Canvas() {
    auto* o = E().CreateObject("Canvas");
    o->AddComponent<engine::Canvas>();
    return o;
  }
};

TEST_F(WindowPartsTest, OfflineLeaderboardShowsTheOpenLevelsBestScoreAndClearsWhenHidden) {
  E().settings().SetInt(StoredKeys::OpenLevel, 4);
  // Two levels have scores, so showing 999 would reveal a lookup of the wrong level; the open one
  // is 4.
  E().settings().SetInt(StoredKeys::LevelScore(4), 1234);
  E().settings().SetInt(StoredKeys::LevelScore(3), 999);
  // Created inactive so that the label and the component are both in place before the first
  // activation, which is when the score is looked up.
  auto* board = E().CreateObject("Leaderboard", Canvas(), false);
  engine::TextLabel* score = window_kit::Label(E(), E().CreateObject("Slot", board), "Score", "", {0, 0});
  board->AddComponent<Offlineleadboard>();
  board->SetActive(true);
  EXPECT_EQ(score->text, "1234");
  board->SetActive(false);
  // Hiding blanks the slot, so an old score cannot show through when the board opens for another
  // level.
  EXPECT_EQ(score->text, "");
  E().settings().SetInt(StoredKeys::OpenLevel, 5);  // no score stored yet
  board->SetActive(true);
  // An open level without a stored score reads "0", which differs from the blank text of a hidden
  // board.
  EXPECT_EQ(score->text, "0");
}
