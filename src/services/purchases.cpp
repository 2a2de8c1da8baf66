/*
 * Sells products through an in-memory store and two adapters that turn its answers into payments
 * and messages to the player. An adapter registers its catalogue through Connect; BuyProductID
 * then hands a product to the store, which normally keeps it pending until Confirm or Cancel. The
 * answer goes back to the listener whose catalogue holds the id, through ProcessPurchase or
 * OnPurchaseFailed. Failure reasons are plain strings shared by the store, the adapters and
 * FailedPurchaseNotice, so a spelling changed on one side ends in the generic message.
 */
#include "services/purchases.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/log.h"

using engine::Log;

// The sandbox store.

SandboxStore::SandboxStore() {
  // An unset or empty variable leaves the defaults; the message is logged just for text that
  // SetFailure refuses.
  if (const char* env = std::getenv("PLUMTUCK_STORE_FAILS"); env && *env && !SetFailure(env))
    Log::Error(std::string("PLUMTUCK_STORE_FAILS=") + env + " is not connect, decline, cancel or no; ignored");
}

bool SandboxStore::SetFailure(const std::string& how) {
  // Settings add up: connect followed by decline leaves both in force, and no clears the two
  // together. failNext is untouched.
  if (how == "connect") failConnect = true;
  else if (how == "decline") answer = Answer::Decline;
  else if (how == "cancel") answer = Answer::Cancel;
  else if (how == "no") failConnect = false, answer = Answer::Player;
  else return false;
  return true;
}

void SandboxStore::Initialize(const std::vector<ProductDefinition>& catalogue, PurchaseListener* listener) {
  if (!listener) return;
  if (failConnect) {
    listener->OnInitializeFailed("PurchasingUnavailable");
    return;
  }
  // Registering the same listener again replaces its catalogue instead of leaving a stale one
  // beside it.
  Detach(listener);
  registrations_.push_back({catalogue, listener});
  listener->OnInitialized();
}

PurchaseListener* SandboxStore::OwnerOf(const std::string& productId) const {
  // Searches in order of registration, so an id listed by both adapters belongs to the one
  // registered first.
  for (const Registration& r : registrations_)
    for (const ProductDefinition& p : r.catalogue)
      if (p.id == productId) return r.listener;
  return nullptr;
}

bool SandboxStore::HasProduct(const std::string& productId) const { return OwnerOf(productId) != nullptr; }

void SandboxStore::InitiatePurchase(const std::string& productId) {
  // One purchase may wait at a time. BuyProductID catches this exception and tells the player that
  // another purchase is pending.
  if (!pending_.empty()) throw std::runtime_error("the purchase of '" + pending_ + "' is still waiting");
  // This branch returns before pending_ is set, so a cancelled purchase blocks nothing after it
  // and onPurchaseAsked isn't called.
  if (answer == Answer::Cancel) {
    Log::Info("Sandbox store: the purchase of '" + productId + "' is cancelled before it is asked");
    if (PurchaseListener* owner = OwnerOf(productId)) owner->OnPurchaseFailed(productId, "UserCancelled");
    return;
  }
  pending_ = productId;
  Log::Info("Sandbox store: waiting for the player to confirm '" + productId + "'");
  if (onPurchaseAsked) onPurchaseAsked(productId);
}

void SandboxStore::Confirm() {
  if (pending_.empty()) return;
  // Emptied before the listener is called, so a listener that starts another purchase from its
  // callback doesn't meet the exception in InitiatePurchase.
  const std::string id = std::exchange(pending_, {});
  PurchaseListener* owner = OwnerOf(id);
  if (!owner) return;
  if (failNext || answer == Answer::Decline) {
    // failNext is spent on one confirmed purchase, while Answer::Decline stays until changed.
    failNext = false;
    owner->OnPurchaseFailed(id, "PaymentDeclined");
  } else {
    owner->ProcessPurchase(id);
  }
}

void SandboxStore::Cancel() {
  if (pending_.empty()) return;
  const std::string id = std::exchange(pending_, {});
  if (PurchaseListener* owner = OwnerOf(id)) owner->OnPurchaseFailed(id, "UserCancelled");
}

void SandboxStore::RestoreTransactions(std::function<void(bool)> done) {
  // Everything sold offline is consumed at once: there is never anything to restore.
  if (done) done(true);
}

void SandboxStore::Detach(PurchaseListener* listener) {
  std::erase_if(registrations_, [listener](const Registration& r) { return r.listener == listener; });
}

// What the player is told.

PurchaseNotice FailedPurchaseNotice(const std::string& reason) {
  static const std::string kNothing = "Nothing was bought and nothing was charged.";
  if (reason == "UserCancelled") return {"Purchase cancelled", kNothing};
  if (reason == "PaymentDeclined") return {"Payment declined", "The store declined the payment.\n" + kNothing};
  if (reason == "PurchasingUnavailable" || reason == "not connected")
    return {"Store unavailable", "The store could not be reached.\n" + kNothing};
  if (reason == "ProductUnavailable")
    return {"Not for sale", "This item is not on sale in the store.\n" + kNothing};
  if (reason == "ExistingPurchasePending")
    return {"Purchase waiting", "Another purchase is still waiting for an answer.\n" + kNothing};
  // A reason not listed above is shown to the player as the store worded it.
  return {"Purchase failed", "The store said: " + reason + ".\n" + kNothing};
}

// The adapters.

PurchaseAdapter::~PurchaseAdapter() {
  // The store holds a plain pointer to this adapter, so it must be removed here, and the store
  // must still be alive at this point.
  if (store_) store_->Detach(this);
}

void PurchaseAdapter::Connect(PurchaseStore* store, PurchasePayments payments) {
  // Payments are replaced even when the connection is kept, so rebinding them needs no reconnect.
  pay_ = std::move(payments);
  if (connected_ && store == store_) return;
  if (store_) store_->Detach(this);
  // Cleared before Initialize, because a store may answer inside that call, as SandboxStore does;
  // clearing it afterwards would wipe out the success. A null store leaves the adapter
  // disconnected.
  connected_ = false;
  store_ = store;
  if (store_) store_->Initialize(Catalogue(), this);
}

void PurchaseAdapter::OnInitialized() {
  connected_ = true;
  Log::Info("OnInitialized: PASS");
}

void PurchaseAdapter::OnInitializeFailed(const std::string& reason) {
  connected_ = false;
  connectFailure_ = reason;
  Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
}

void PurchaseAdapter::Tell(const PurchaseNotice& notice) {
  if (pay_.Tell) pay_.Tell(notice.title, notice.text);
}

void PurchaseAdapter::ReportFailure(const std::string& productId, const std::string& reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '" + productId + "', PurchaseFailureReason: " + reason);
  Tell(FailedPurchaseNotice(reason));
}

void PurchaseAdapter::BuyProductID(const std::string& productId) {
  if (!connected_ || !store_) {
    Log::Info("BuyProductID FAIL. Not initialized.");
    // Before a first attempt this is "not connected", which reads as an unavailable store.
    Tell(FailedPurchaseNotice(connectFailure_));
    return;
  }
  try {
    if (store_->HasProduct(productId) && store_->AvailableToPurchase(productId)) {
      Log::Info("Purchasing product asychronously: '" + productId + "'");
      store_->InitiatePurchase(productId);
    } else {
      Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
      Tell(FailedPurchaseNotice("ProductUnavailable"));
    }
  } catch (const std::exception& e) {
    Log::Info(std::string("BuyProductID: FAIL. Exception during purchase. ") + e.what());
    Tell(FailedPurchaseNotice("ExistingPurchasePending"));
  }
}

void PurchaseAdapter::RestorePurchases() {
  if (!connected_ || !store_) {
    Log::Info("RestorePurchases FAIL. Not initialized.");
    Tell({"Nothing restored", "The store could not be reached.\nTry again when it can be."});
    return;
  }
  const std::string platform = store_->Platform();
  if (platform == "IPhonePlayer" || platform == "OSXPlayer") {
    Log::Info("RestorePurchases started ...");
    // Both fields are set before the call because SandboxStore answers inside it. ProcessPurchase
    // counts while restoring_ is true, and the callback picks its wording from that count: 0 gives
    // nothing to restore, 1 gives "1 purchase was given back."
    restoring_ = true;
    restored_ = 0;
    store_->RestoreTransactions([this](bool result) {
      Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                ". If no further messages, no purchases available to restore.");
      restoring_ = false;
      if (!result) Tell({"Nothing restored", "The store could not restore your purchases.\nTry again later."});
      else if (restored_ == 0) Tell({"Purchases restored", "There was nothing to restore:\neverything bought was already given."});
      else Tell({"Purchases restored", std::to_string(restored_) + (restored_ == 1 ? " purchase was" : " purchases were") + " given back."});
    });
  } else {
    Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
    Tell({"Nothing to restore here", "Restoring is not offered on " + platform + ":\nits store gives purchases back by itself."});
  }
}

InAppsIntegration::InAppsIntegration(std::vector<std::string> inAppIds) : ids_(std::move(inAppIds)) {
  if (ids_.size() > kMaxProducts) {
    Log::Warning("Only the first " + std::to_string(kMaxProducts) + " gem-pack product ids are sold");
    ids_.resize(kMaxProducts);
  }
}

std::vector<ProductDefinition> InAppsIntegration::Catalogue() const {
  // Each id stands for itself in both the Apple and the Google store.
  std::vector<ProductDefinition> out;
  for (const std::string& id : ids_) out.push_back({id, ProductType::Consumable});
  return out;
}

void InAppsIntegration::ProcessPurchase(const std::string& productId) {
  // An id outside the list is dropped before it can be counted or paid.
  if (std::find(ids_.begin(), ids_.end(), productId) == ids_.end()) return;
  if (restoring_) ++restored_;
  Log::Info("ProcessPurchase: PASS. Product: '" + productId + "'");
  // No id is passed on: the payment itself must know which pack is in flight.
  if (pay_.PurchaseSucceded) pay_.PurchaseSucceded();
}

void InAppsIntegration::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  ReportFailure(productId, reason);
}

std::vector<ProductDefinition> Purchaser::Catalogue() const {
  return {{ids_.noAds, ProductType::Consumable},        {ids_.gems20, ProductType::Consumable},
          {ids_.gems100, ProductType::Consumable},      {ids_.gems200, ProductType::Consumable},
          {ids_.gems350, ProductType::Consumable},      {ids_.nonConsumable, ProductType::NonConsumable},
          {ids_.subscription, ProductType::Subscription}};
}

void Purchaser::ProcessPurchase(const std::string& productId) {
  if (restoring_) ++restored_;
  // Ids are compared through pointers into ids_, so identifiers set later keep their amounts: with
  // the defaults, "product100" matches the second pair and AddGems receives 100.
  const std::pair<const std::string*, int> gems[] = {
      {&ids_.gems20, 20}, {&ids_.gems100, 100}, {&ids_.gems200, 200}, {&ids_.gems350, 350}};
  for (const auto& [id, count] : gems)
    if (productId == *id) {
      Log::Info("ProcessPurchase: PASS. Product: '" + productId + "'");
      if (pay_.AddGems) pay_.AddGems(count);
      return;
    }
  if (productId == ids_.noAds) {
    Log::Info("ProcessPurchase: PASS. Product: '" + productId + "'");
    if (pay_.RemoveAds) pay_.RemoveAds();
  } else if (productId == ids_.nonConsumable || productId == ids_.subscription) {
    Log::Info("ProcessPurchase: PASS. Product: '" + productId + "'");
  } else {
    Log::Info("ProcessPurchase: FAIL. Unrecognized product: '" + productId + "'");
  }
}

void Purchaser::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  ReportFailure(productId, reason);
}
