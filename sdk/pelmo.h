// The publisher's game services: start-up, users, metrics, the store, a promotional video and the support desk. Every
// callback comes on the main thread, in a later frame than the call that caused it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/pelmo_bank_product.h"

namespace sdk {

class IPelmoServerDataDelegate {
public:
    virtual ~IPelmoServerDataDelegate() = default;
    virtual void loadServerDataDidFinished(const std::string& jsonString) = 0;
};

class PelmoService {
public:
    static PelmoService& getInstance();
    virtual ~PelmoService() = default;

    virtual void init(IPelmoServerDataDelegate& delegate, const std::string& applicationId,
                      const std::string& applicationSecret) = 0;
    // The application has gained or lost the focus.
    virtual void onStart() = 0;
    virtual void onStop() = 0;
};

struct PelmoUser {
    std::string UserId;
    std::int64_t LoginTime = 0;
    std::int64_t LogoutTime = 0;
    std::int64_t RegisterTime = 0;
    std::int64_t Slot = 0;
};

class PelmoUsers {
public:
    static PelmoUsers& getInstance();
    virtual ~PelmoUsers() = default;

    virtual std::vector<PelmoUser> getAllUsers() const = 0;
    virtual std::string registerUserWithId(const std::string& userId) = 0;
    virtual bool authorizeUserWithId(const std::string& userId) = 0;
};

class PelmoMetrics {
public:
    static PelmoMetrics& getInstance();
    virtual ~PelmoMetrics() = default;

    virtual void AddMetric(const std::string& code, int value, int level, int objectId) = 0;
};

// The description that onBankPurchaseFailed gives when the player called the payment off; every other one is a
// payment that did not go through.
inline constexpr char PaymentCancelledByPlayer[] = "Payment cancelled";

class PelmoBankDelegate {
public:
    virtual ~PelmoBankDelegate() = default;
    virtual void onBankProductsInfoLoaded(const std::vector<PelmoBankProduct>& products) = 0;
    virtual void onBankPurchaseSuccess(const PelmoBankProduct& product) = 0;
    virtual void onBankPurchaseFailed(const PelmoBankProduct& product, const std::string& description) = 0;
};

class PelmoBank {
public:
    // Pairs of sku and type: "cons", "noncons" or "subs".
    using ProductList = std::vector<std::pair<std::string, std::string>>;

    static PelmoBank& getInstance();
    virtual ~PelmoBank() = default;

    PelmoBankDelegate* Delegate = nullptr;

    virtual bool isBankAvailable() const = 0;
    virtual void loadProductsInfo(const ProductList& products) = 0;
    // The payload reaches the meta server with the payment.
    virtual void addPayment(const std::string& sku, const std::string& type, const std::string& developerPayload) = 0;
};

class IPelmoAdvertisingLoadDelegate {
public:
    virtual ~IPelmoAdvertisingLoadDelegate() = default;
    virtual void onAdvertisingLoaded() = 0;
    virtual void onAdvertisingLoadingError() = 0;
};

class IPelmoAdvertisingShowDelegate {
public:
    virtual ~IPelmoAdvertisingShowDelegate() = default;
    virtual void onAdvertisingFinished(bool skipped) = 0;
};

class PelmoAdvertising {
public:
    static PelmoAdvertising& getVideo();
    virtual ~PelmoAdvertising() = default;

    IPelmoAdvertisingLoadDelegate* LoadDelegate = nullptr;
    IPelmoAdvertisingShowDelegate* ShowDelegate = nullptr;

    virtual void loadContent() = 0;
    virtual bool canShowContent() const = 0;
    // The payload reaches the meta server once the video has been watched.
    virtual void showContent(bool fullscreen, const std::string& payload) = 0;
};

class IPelmoKarvoSupportDelegate {
public:
    virtual ~IPelmoKarvoSupportDelegate() = default;
    virtual void onKarvoSupportDialogClosed() = 0;
    virtual void onKarvoSupportError(const std::string& error) = 0;
    virtual void onKarvoSupportNewTickets() = 0;
    virtual void onKarvoSupportTicketsError(const std::string& error) = 0;
};

class PelmoKarvoSupport {
public:
    static PelmoKarvoSupport& getInstance();
    virtual ~PelmoKarvoSupport() = default;

    IPelmoKarvoSupportDelegate* Delegate = nullptr;

    virtual void show() = 0;
};

}  // namespace sdk
