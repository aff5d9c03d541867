#pragma once

#include "engine/core/CallbackList.h"

#include <utility>

namespace engine {

/// The callbacks that a class offers to others: anyone may subscribe and unsubscribe, and only `Owner` calls them or
/// asks whether anyone listens, so a subscriber cannot raise the owner's event in its place.
///
/// The owner's operations forward to it under their own names:
///
///     engine::Subscription AddOnMagnifyCallback(auto&&... args) {
///         return m_OnMagnifyCallback.Add(std::forward<decltype(args)>(args)...);
///     }
///     void RemoveOnMagnifyCallback(engine::Subscription subscription) { m_OnMagnifyCallback.Remove(subscription); }
///
/// It calls as a `CallbackList` does: in the order of subscription, each subscription once (the same callback added
/// twice is called twice), a removal during a call at once and an addition from the next call. A copy has no
/// subscribers, so a cloned component does not call the listeners of its original.
template <class Owner, class... Args>
class CallbackPort {
public:
    using Callback = typename CallbackList<Args...>::Callback;

    /// For a callback that uses only things that outlive the port, or that is removed in time.
    Subscription Add(Callback callback) { return m_subscribers.Add(std::move(callback)); }

    /// The subscription ends by itself when `subscriber` is destroyed, so the callback may capture its `this`.
    Subscription Add(const HandleTarget& subscriber, Callback callback) {
        return m_subscribers.Add(subscriber, std::move(callback));
    }

    /// A subscription that has already ended is ignored.
    void Remove(Subscription subscription) { m_subscribers.Remove(subscription); }

private:
    friend Owner;

    void Invoke(Args... args) const { m_subscribers.Invoke(args...); }
    bool IsEmpty() const { return m_subscribers.IsEmpty(); }

    CallbackList<Args...> m_subscribers;
};

} // namespace engine
