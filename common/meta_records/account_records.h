// Requests and replies for finding the servers, logging in, binding accounts and reporting problems.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/meta_records/meta_response_base.h"

namespace Tavrin::Ostra::Client {

// Defines the bodies of account calls as plain records, paired as request and reply. Each request
// lists its fields with RECORD_FIELDS, and an empty list still makes a record. Replies go back to
// MetaResponseBase, some through MetaVersionResponse, so a caller checks Success() before it uses
// the other fields, which keep their defaults in a reply made by GetErrorResponse. A bind may end
// in a conflict between two accounts, and the choose request names which one stays.
struct MetaGetSlaveInfoRequest {
    RECORD_FIELDS()
};
struct MetaGetSlaveInfoResponse : MetaResponseBase {
    bool maintenance = false;
    std::string slaveMetaAddress;
    std::string slaveGameAddress;
    DERIVED_RECORD_FIELDS(MetaResponseBase, maintenance, slaveMetaAddress, slaveGameAddress)
};

struct MetaVersionResponse : MetaResponseBase {
    std::string requiredClientVersion;
    std::string upgradeAndroidUrl;
    std::string upgradeIOSUrl;
    DERIVED_RECORD_FIELDS(MetaResponseBase, requiredClientVersion, upgradeAndroidUrl, upgradeIOSUrl)
};

struct MetaRegisterRequest {
    RECORD_FIELDS()
};
struct MetaRegisterResponse : MetaVersionResponse {
    std::string userId;
    std::string userJWT;
    // Names the direct base, so that the version fields are listed along with error and code from
    // further up.
    DERIVED_RECORD_FIELDS(MetaVersionResponse, userId, userJWT)
};

struct MetaAuthRequest {
    std::string authToken;
    // The name of an AuthType member, such as "Google", not its number.
    std::string authType;
    RECORD_FIELDS(authToken, authType)
};
struct MetaAuthResponse : MetaVersionResponse {
    std::string userId;
    std::string userJWT;
    DERIVED_RECORD_FIELDS(MetaVersionResponse, userId, userJWT)
};

struct MetaBindRequest {
    std::string authToken;
    std::string authType;
    RECORD_FIELDS(authToken, authType)
};
struct MetaBindResponse : MetaResponseBase {
    // Not in the order of AuthType.
    enum class AccountType { None, Google, Facebook };

    struct UserInfo {
        // The numbers differ from AuthType: Google is 1 here and 2 there, where 1 is Facebook, so
        // convert by name and not by a cast.
        AccountType accountType = AccountType::None;
        std::string userId;
        std::string nickname;
        int level = 0;
        RECORD_FIELDS(accountType, userId, nickname, level)
    };

    std::string facebook;
    std::string google;
    std::optional<UserInfo> targetUser;  // The account that is logged in.
    std::optional<UserInfo> bindedUser;  // The account that the social login belongs to already.
    DERIVED_RECORD_FIELDS(MetaResponseBase, facebook, google, targetUser, bindedUser)

    bool IsConflict() const { return targetUser && bindedUser; }
};

// Two ids are sent, as in a conflict the bind reply names two accounts. Both are strings, so
// swapping them compiles and would reset the account meant to be kept.
struct MetaChooseRequest {
    std::string chosenUserId;
    std::string resetUserId;
    std::string authToken;
    std::string authType;
    RECORD_FIELDS(chosenUserId, resetUserId, authToken, authType)
};
struct MetaChooseResponse : MetaResponseBase {
    std::string chosenUserId;
    DERIVED_RECORD_FIELDS(MetaResponseBase, chosenUserId)
};

struct MetaUnbindRequest {
    std::string authType;
    RECORD_FIELDS(authType)
};
struct MetaUnbindResponse : MetaResponseBase {
    std::string facebook;
    std::string google;
    DERIVED_RECORD_FIELDS(MetaResponseBase, facebook, google)
};

struct MetaGetServerTimeRequest {
    RECORD_FIELDS()
};
struct MetaGetServerTimeResponse : MetaResponseBase {
    std::int64_t time = 0;
    DERIVED_RECORD_FIELDS(MetaResponseBase, time)
};

struct MetaPingRequest {
    RECORD_FIELDS()
};
// Adds no fields, so code and error are the whole answer.
struct MetaPingResponse : MetaResponseBase {
    DERIVED_RECORD_FIELDS(MetaResponseBase)
};

struct MetaContentRequest {
    RECORD_FIELDS()
};

struct MetaNicknameRequest {
    // std::string::size() counts bytes, so it does not measure this limit: in UTF-8, sixteen
    // Cyrillic letters take 32.
    static constexpr std::size_t MaxLength = 16;  // Characters; the server refuses a longer nickname.
    std::string nickname;
    RECORD_FIELDS(nickname)
};
struct MetaNicknameResponse : MetaResponseBase {
    std::string nickname;
    DERIVED_RECORD_FIELDS(MetaResponseBase, nickname)
};

struct MetaSetAttributeRequest {
    std::string key;
    std::string value;
    RECORD_FIELDS(key, value)
};
struct MetaGetAttributeRequest {
    std::string key;
    RECORD_FIELDS(key)
};
struct MetaGetAttributeResponse : MetaResponseBase {
    // Empty when there is no value, which differs from a value that is an empty string.
    std::optional<std::string> value;
    DERIVED_RECORD_FIELDS(MetaResponseBase, value)
};

struct MetaSendProblemDescriptionRequest {
    static constexpr std::size_t MaxLength = 2000;  // Characters; the server refuses a longer description.
    std::string problemDescription;
    RECORD_FIELDS(problemDescription)
};
struct MetaSendProblemDescriptionResponse : MetaResponseBase {
    DERIVED_RECORD_FIELDS(MetaResponseBase)
};

struct MetaClientLogRequest {
    int index = 0;
    std::string log;
    RECORD_FIELDS(index, log)
};
struct MetaClientLogResponse : MetaResponseBase {
    DERIVED_RECORD_FIELDS(MetaResponseBase)
};

}  // namespace Tavrin::Ostra::Client
