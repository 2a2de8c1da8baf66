#pragma once
// In-app purchases: the store the game buys from, and the two adapters that
// talk to it (gem packs by product id, and the fixed products of the shop
// buttons). The adapters pay through a `PurchasePayments` the profile binds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// What the store reports back to whoever started a purchase.
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  /// A completed purchase; the product is always consumed afterwards.
  virtual void ProcessPurchase(const std::string& productId) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

class PurchaseStore {
 public:
  virtual ~PurchaseStore() = default;
  /// Connects `listener` with its catalogue; the answer comes through the listener.
  virtual void Initialize(const std::vector<ProductDefinition>& catalogue, PurchaseListener* listener) = 0;
  virtual bool HasProduct(const std::string& productId) const = 0;
  virtual bool AvailableToPurchase(const std::string& productId) const = 0;
  /// Starts a purchase; the outcome arrives later through the listener. May throw.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  /// "IPhonePlayer", "OSXPlayer", "Android", "Linux", …
  virtual std::string Platform() const = 0;
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
  /// Forgets a listener that goes away.
  virtual void Detach(PurchaseListener* listener) = 0;
};

/// The offline store. Connecting succeeds at once (unless `failConnect`); a
/// purchase waits for the player to confirm or cancel it (the game draws the
/// question), and `failNext` makes the next confirmed purchase fail. `answer`
/// makes every purchase fail the way a real store can, to try what the player
/// is then told.
class SandboxStore : public PurchaseStore {
 public:
  /// Player: the player's Confirm or Cancel decides. Decline: a confirmed purchase is
  /// declined ("PaymentDeclined"). Cancel: the store cancels each purchase before it asks
  /// ("UserCancelled"), as when its sheet is dismissed.
  enum class Answer { Player, Decline, Cancel };
  /// PLUMTUCK_STORE_FAILS=connect, decline or cancel sets failConnect or answer.
  SandboxStore();
  /// "connect", "decline", "cancel" or "no" (the player decides) into the fields; false for other text.
  bool SetFailure(const std::string& how);
  void Initialize(const std::vector<ProductDefinition>& catalogue, PurchaseListener* listener) override;
  bool HasProduct(const std::string& productId) const override;
  bool AvailableToPurchase(const std::string& productId) const override { return HasProduct(productId); }
  void InitiatePurchase(const std::string& productId) override;
  std::string Platform() const override { return platform; }
  void RestoreTransactions(std::function<void(bool)> done) override;
  void Detach(PurchaseListener* listener) override;

  /// The product waiting for the player's answer, or empty.
  const std::string& Pending() const { return pending_; }
  /// The player's answers: pays (or fails, with `failNext`), or reports "UserCancelled".
  void Confirm();
  void Cancel();

  /// Told of every purchase that waits for the player (the game opens its question).
  std::function<void(const std::string& productId)> onPurchaseAsked;
  bool failConnect = false;
  bool failNext = false;
  Answer answer = Answer::Player;
  /// Restoring is offered on the Apple platforms only.
  std::string platform = "IPhonePlayer";

 private:
  struct Registration {
    std::vector<ProductDefinition> catalogue;
    PurchaseListener* listener;
  };
  PurchaseListener* OwnerOf(const std::string& productId) const;
  std::vector<Registration> registrations_;
  std::string pending_;
};

/// What a purchase pays, bound to the player's profile, and how the player is
/// told of a purchase that did not go through or of a restore.
struct PurchasePayments {
  std::function<void()> PurchaseSucceded;  // the gem pack in flight
  std::function<void(int)> AddGems;
  std::function<void()> RemoveAds;
  std::function<void(const std::string& title, const std::string& text)> Tell;
};

/// What the player reads when a purchase fails for `reason` (the store's failure reason).
struct PurchaseNotice {
  std::string title, text;
};
PurchaseNotice FailedPurchaseNotice(const std::string& reason);

/// The connection steps and restoring shared by both adapters.
class PurchaseAdapter : public PurchaseListener {
 public:
  ~PurchaseAdapter() override;
  bool IsInitialized() const { return connected_; }
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  /// Asks the store to restore; the player is told the outcome.
  void RestorePurchases();
  /// The store and the payments; connects when not yet connected.
  void Connect(PurchaseStore* store, PurchasePayments payments);

 protected:
  virtual std::vector<ProductDefinition> Catalogue() const = 0;
  /// Starts a purchase; one that cannot start is told to the player with why.
  void BuyProductID(const std::string& productId);
  /// Logs the failure and tells the player why nothing was bought.
  void ReportFailure(const std::string& productId, const std::string& reason);
  void Tell(const PurchaseNotice& notice);
  PurchaseStore* store_ = nullptr;
  PurchasePayments pay_;
  bool connected_ = false;
  std::string connectFailure_ = "not connected";  // why the last connection failed
  bool restoring_ = false;
  int restored_ = 0;  // purchases the store gave back during a restore
};

/// Gem packs: the products are the level controller's InAppIDs (at most four).
class InAppsIntegration : public PurchaseAdapter {
 public:
  static constexpr size_t kMaxProducts = 4;
  explicit InAppsIntegration(std::vector<std::string> inAppIds);
  using PurchaseAdapter::BuyProductID;
  void ProcessPurchase(const std::string& productId) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;
  const std::vector<std::string>& ids() const { return ids_; }

 protected:
  std::vector<ProductDefinition> Catalogue() const override;

 private:
  std::vector<std::string> ids_;
};

/// The fixed products of the shop buttons.
class Purchaser : public PurchaseAdapter {
 public:
  struct Ids {
    std::string noAds = "product_noads";
    std::string gems20 = "product20";
    std::string gems100 = "product100";
    std::string gems200 = "product200";
    std::string gems350 = "product350";
    std::string nonConsumable = "nonconsumable";
    std::string subscription = "subscription";
  };
  Purchaser() = default;
  explicit Purchaser(Ids ids) : ids_(std::move(ids)) {}
  const Ids& ids() const { return ids_; }
  /// New identifiers reconnect on the next purchase.
  void SetIds(Ids ids) {
    ids_ = std::move(ids);
    connected_ = false;
  }
  void BuyProduct_RemoveAds() { BuyProductID(ids_.noAds); }
  void BuyProduct_20() { BuyProductID(ids_.gems20); }
  void BuyProduct_100() { BuyProductID(ids_.gems100); }
  void BuyProduct_200() { BuyProductID(ids_.gems200); }
  void BuyProduct_350() { BuyProductID(ids_.gems350); }
  void ProcessPurchase(const std::string& productId) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

 protected:
  std::vector<ProductDefinition> Catalogue() const override;

 private:
  Ids ids_;
};
