/*
 * Makes ids from random bytes, and tokens and aliases from an HMAC-SHA256 keyed with the account's
 * user id. A token is a number, a nonce and a signature joined by dots, and it is checked by
 * signing its first two parts again.
 */
#include "local_server/accounts/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

#include "engine/data/text.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

constexpr std::size_t AliasLength = 24;

std::string Sign(const Account& account, std::string_view text) {
    const std::string& key = account.model._id;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), nullptr)) {
        throw std::runtime_error("Signing failed");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string TokenWith(const Account& account, std::string_view nonce) {
    // For account 1001 the signed text is "1001." and the nonce, so neither can be changed without
    // spoiling the signature.
    const std::string claim = fmt::format("{}.{}", account.model.index, nonce);
    return claim + '.' + Sign(account, claim);
}

}  // namespace

std::string NewId() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system gives no random bytes");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string IssueToken(const Account& account) {
    return TokenWith(account, NewId());
}

std::optional<int> TokenIndex(std::string_view token) {
    return ParseNumber<int>(Split(token, '.').front());
}

bool IsTokenOf(const Account& account, std::string_view token) {
    const std::vector<std::string_view> pieces = Split(token, '.');
    if (pieces.size() != 3) return false;
    const std::string expected = TokenWith(account, pieces[1]);
    // CRYPTO_memcmp reads the same length from both, so the sizes are compared first. Its time
    // does not show where the first difference lies.
    return expected.size() == token.size() && CRYPTO_memcmp(expected.data(), token.data(), token.size()) == 0;
}

std::string AliasOf(const Account& account) {
    // Token claims contain a dot and this text does not, so the two never sign the same text.
    return Sign(account, "alias").substr(0, AliasLength);
}

}  // namespace Tavrin::Ostra::LocalServer
