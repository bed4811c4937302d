/*
 * Signs and checks the reports, and finds the secret for doing so on this machine. Both report
 * types go through one signing routine, and checking means signing the received fields again and
 * comparing. Every failure, from a missing file to a failed HMAC, ends in an empty string, which
 * Matches refuses as proof.
 */
#include "sdk/local/outside_records.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <cstdlib>
#include <initializer_list>

#include "engine/data/json.h"
#include "engine/device/user_files.h"
#include "engine/scene/resources.h"

namespace sdk {

namespace {

// Each field is preceded by its length, so that no two reports sign the same bytes.
std::string Sign(std::string_view secret, std::initializer_list<std::string_view> fields) {
    if (secret.empty()) return {};
    std::string message;
    // The fields "ab" and "c" give "2:ab1:c", while "a" and "bc" give "1:a2:bc"; joined bare, both
    // would be "abc".
    for (const std::string_view field : fields) message += fmt::format("{}:{}", field.size(), field);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length)) {
        return {};
    }
    std::string hex;
    // Two digits a byte, with leading zeros: SHA-256's 32 bytes always make 64 characters.
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

bool Matches(const std::string& expected, const std::string& given) {
    // The emptiness test comes first, or a missing secret would match a missing signature. The
    // sizes must agree before the comparison, which reads that many bytes from both strings.
    return !expected.empty() && expected.size() == given.size() &&
           CRYPTO_memcmp(expected.data(), given.data(), expected.size()) == 0;
}

}  // namespace

std::filesystem::path LocalServerSettingsFile() {
    return engine::UserDataFolder("ostra-server") / "settings.json";
}

namespace {

std::string SecretIn(const std::filesystem::path& file) {
    try {
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored)) return {};
        return engine::FromJson<LocalServerSettings>(engine::ReadFile(file)).OutsideSecret;
    } catch (const std::exception&) {
        // A damaged file is treated like an absent one, so the caller can go on to the next place.
        return {};
    }
}

}  // namespace

std::string ReadLocalServerSecret() {
    if (std::string secret = SecretIn(LocalServerSettingsFile()); !secret.empty()) return secret;
    const char* const home = std::getenv("HOME");
    if (!home || !*home) return {};
    return SecretIn(std::filesystem::path(home) / ".local/share/ostra-server/settings.json");
}

std::string Signature(std::string_view secret, const PurchaseReport& report) {
    // The order of the fields is part of what is signed: changing it on one side makes the other
    // refuse each report.
    return Sign(secret, {report.receipt, report.sku, report.developerPayload});
}

std::string Signature(std::string_view secret, const AdvertViewReport& report) {
    return Sign(secret, {report.receipt, report.payload});
}

bool IsSigned(std::string_view secret, const PurchaseReport& report) {
    return Matches(Signature(secret, report), report.signature);
}

bool IsSigned(std::string_view secret, const AdvertViewReport& report) {
    return Matches(Signature(secret, report), report.signature);
}

}  // namespace sdk
