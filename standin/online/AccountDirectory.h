#pragma once

#include "library/records/NetworkEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace standin {

/// What a user logs in with. The session keeps these to reconnect, so they hold no password, only its digest. The
/// digest keeps the password's text out of a memory dump; it is no cryptographic hash, so it must never be saved.
struct Credentials {
    std::string email;
    std::size_t passwordDigest = 0;
    bool bHasPassword = false;

    static Credentials Of(std::string email, std::string_view password) {
        return {std::move(email), std::hash<std::string_view>{}(password), !password.empty()};
    }
};

/// The simulated service's accounts. It starts empty and lives in memory only.
/// E-mail addresses and user names are compared ignoring case.
class AccountDirectory {
public:
    /// Returns the code that answers the request.
    kestrovan::EServerError Create(const Credentials& credentials, std::string_view username, bool bActivated);

    void Activate(std::string_view email);

    /// Returns the user's id, or the reason for refusing the login.
    std::variant<std::uint32_t, kestrovan::EServerError> Authenticate(const Credentials& credentials) const;

private:
    struct Account {
        std::uint32_t userID;
        std::string email;
        std::size_t passwordDigest;
        std::string username;
        bool bActivated;

        bool HasEmail(std::string_view address) const;
    };

    std::vector<Account> m_accounts;
};

} // namespace standin
