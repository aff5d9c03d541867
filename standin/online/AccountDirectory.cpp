/*
 * Keeps the simulated accounts in a vector and answers requests to create, activate and log in to
 * them. The e-mail address identifies an account in every request, and `Create` keeps it unique,
 * so a search finds at most one match.
 */
#include "standin/online/AccountDirectory.h"

#include <algorithm>
#include <cctype>

namespace standin {
namespace {

using kestrovan::EServerError;
using enum EServerError;

// User ids double as player ids, so they stay clear of the two offline ones.
constexpr std::uint32_t k_firstUserID = 1001;

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
    // `std::tolower` is undefined for negative values, which a plain `char` can hold, hence the
    // `unsigned char`.
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

} // namespace

bool AccountDirectory::Account::HasEmail(std::string_view address) const {
    return EqualIgnoringCase(email, address);
}

// The first check that fails decides the answer, and nothing is stored. If both address and user
// name are taken, the answer is the duplicate address.
EServerError AccountDirectory::Create(const Credentials& credentials, std::string_view username, bool bActivated) {
    if (credentials.email.empty() || !credentials.bHasPassword || username.empty())
        return E_NETWORK_ACCOUNT_CREATION_FAILED;
    if (std::ranges::any_of(m_accounts, [&](const Account& other) { return other.HasEmail(credentials.email); }))
        return E_NETWORK_DUPLICATE_EMAIL;
    if (std::ranges::any_of(m_accounts,
                            [&](const Account& other) { return EqualIgnoringCase(other.username, username); }))
        return E_NETWORK_DUPLICATE_USERNAME;

    // Ids follow the number of accounts: 1001, then 1002. They stay unique because no account is
    // ever removed.
    const auto userID = k_firstUserID + static_cast<std::uint32_t>(m_accounts.size());
    m_accounts.push_back({userID, credentials.email, credentials.passwordDigest, std::string(username), bActivated});
    return bActivated ? E_NETWORK_ACCOUNT_CREATION_SUCCESS : E_NETWORK_ACCOUNT_CREATION_PENDING;
}

// An unknown address changes nothing and is not reported.
void AccountDirectory::Activate(std::string_view email) {
    for (Account& account : m_accounts)
        if (account.HasEmail(email))
            account.bActivated = true;
}

std::variant<std::uint32_t, EServerError> AccountDirectory::Authenticate(const Credentials& credentials) const {
    const auto account =
        std::ranges::find_if(m_accounts, [&](const Account& other) { return other.HasEmail(credentials.email); });
    // An unknown address is answered like a wrong password, so that a login does not reveal who has an account.
    if (account == m_accounts.end() || account->passwordDigest != credentials.passwordDigest)
        return E_NETWORK_INCORRECT_PASSWORD;
    // Checked after the password, so only someone who knows it learns that the account awaits
    // activation.
    if (!account->bActivated)
        return E_NETWORK_ACCOUNT_NOT_ACTIVATED;
    return account->userID;
}

} // namespace standin
