// The online entry points of the connection and the account. Without `NetworkCreate` they do nothing.

#include "standin/exports/Call.h"

using namespace standin;

namespace kestrovan {

namespace {

// The email is copied into a string of its own. The password is handed to Credentials::Of just as
// ViewText returns it, with no copy made here.
Credentials MakeCredentials(const char* email, const char* password) {
    return Credentials::Of(std::string(ViewText(email)), ViewText(password));
}

} // namespace

void entry::NetworkCreate() {
    const Call call(EntryPoint::NetworkCreate);
    // The library owns the session. The other functions ask for it on each call and keep no
    // pointer, because NetworkDestroy can end it in between.
    call.GetLibrary().CreateOnlineSession();
}

void entry::NetworkDestroy() {
    const Call call(EntryPoint::NetworkDestroy);
    call.GetLibrary().DestroyOnlineSession();
}

void entry::NetworkLogin(const char* email, const char* password, const char* platformAccount) {
    // Redacted stands in for the email and the password, so the Call never receives either of
    // them. The platform account goes to the Call alone and not to the session.
    const Call call(EntryPoint::NetworkLogin, Redacted{}, Redacted{}, platformAccount);
    if (OnlineSession* session = call.GetLibrary().GetOnlineSession()) {
        // The login must be set before Connect, so that the connection starts with these
        // credentials and not with earlier ones.
        session->SetLogin(MakeCredentials(email, password));
        session->Connect();
    }
}

void entry::NetworkCreateAccount(const char* email, const char* password, const char* username, const char* language,
                                 const char* platformAccount) {
    const Call call(EntryPoint::NetworkCreateAccount, Redacted{}, Redacted{}, username, language, platformAccount);
    if (OnlineSession* session = call.GetLibrary().GetOnlineSession()) {
        session->SetNewAccount(MakeCredentials(email, password), std::string(ViewText(username)));
        session->Connect();
    }
}

// This only stores the login. Connecting takes a separate NetworkConnect, whereas NetworkLogin
// does both.
void entry::NetworkSetLoginPassword(const char* email, const char* password) {
    const Call call(EntryPoint::NetworkSetLoginPassword, Redacted{}, Redacted{});
    if (OnlineSession* session = call.GetLibrary().GetOnlineSession())
        session->SetLogin(MakeCredentials(email, password));
}

void entry::NetworkSetCreateAccount(const char* email, const char* password, const char* username,
                                    const char* language) {
    // The language is given to the Call only; the session receives just the credentials and the
    // username.
    const Call call(EntryPoint::NetworkSetCreateAccount, Redacted{}, Redacted{}, username, language);
    if (OnlineSession* session = call.GetLibrary().GetOnlineSession())
        session->SetNewAccount(MakeCredentials(email, password), std::string(ViewText(username)));
}

void entry::NetworkConnect(const char* platformAccount) {
    const Call call(EntryPoint::NetworkConnect, platformAccount);
    if (OnlineSession* session = call.GetLibrary().GetOnlineSession())
        session->Connect();
}

void entry::NetworkDisconnect() {
    const Call call(EntryPoint::NetworkDisconnect);
    if (OnlineSession* session = call.GetLibrary().GetOnlineSession())
        session->Disconnect();
}

std::int32_t entry::NetworkUpdate(void* buffer, std::int32_t maxEvents) {
    const Call call(EntryPoint::NetworkUpdate, buffer, maxEvents);
    OnlineSession* session = call.GetLibrary().GetOnlineSession();
    // These checks come before TakeEvents, so no events are taken without a place to put them, and
    // a negative maxEvents is never cast to a huge size.
    if (!session || !buffer || maxEvents <= 0)
        return 0;
    // The same limit bounds the taking and the writing, so no more events are requested than the
    // buffer has room for.
    return call.AnswerList(session->TakeEvents(static_cast<std::size_t>(maxEvents)), buffer, maxEvents);
}

std::int32_t entry::NetworkIsCreatingAccount() {
    const Call call(EntryPoint::NetworkIsCreatingAccount);
    const OnlineSession* session = call.GetLibrary().GetOnlineSession();
    // The explicit type turns the bool into 1 or 0; without a session the answer is 0.
    return call.Answer<std::int32_t>(session && session->IsCreatingAccount());
}

std::uint32_t entry::NetworkGetLocalID() {
    const Call call(EntryPoint::NetworkGetLocalID);
    const OnlineSession* session = call.GetLibrary().GetOnlineSession();
    // Without a session the default is 0, which GameRules::Start does not accept as a player's id.
    return call.Answer(session ? session->GetLocalID() : 0);
}

} // namespace kestrovan
