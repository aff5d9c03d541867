#pragma once

#include "engine/core/Handle.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Names one subscription of the list that gave it out.
enum class Subscription : std::uint64_t { None };

/// Subscribers that are called in the order in which they were added.
///
/// A callback may add and remove subscribers, invoke the list again or destroy it. One that is removed during a call
/// is not called any more; one that is added is first called by the next Invoke.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    /// A copy has no subscribers, so that a cloned component does not call the listeners of its original.
    CallbackList(const CallbackList&) {}
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList() {
        Clear();
        if (State* state = m_state.get(); state && state->callDepth > 0)
            state->self = std::move(m_state);
    }

    /// For a callback that uses only things that outlive the list, or that is removed in time.
    Subscription Add(Callback callback) { return Append(std::nullopt, std::move(callback)); }

    /// The subscription ends by itself when `owner` is destroyed, so the callback may capture the owner's `this`.
    Subscription Add(const HandleTarget& owner, Callback callback) { return Append(owner, std::move(callback)); }

    /// A subscription that has already ended is ignored.
    void Remove(Subscription subscription) {
        RemoveIf([subscription](const Entry& entry) { return entry.subscription == subscription; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool IsEmpty() const {
        return !m_state || std::ranges::none_of(m_state->entries, [](const auto& entry) { return entry->IsLive(); });
    }

    void Invoke(Args... args) const {
        // A callback may destroy the list, so from here on only the state is touched.
        State* const state = m_state.get();
        if (!state)
            return;
        ++state->callDepth;
        for (std::size_t i = 0, count = state->entries.size(); i < count; ++i) {
            if (Entry& entry = *state->entries[i]; entry.IsLive())
                entry.callback(args...);
            else
                state->bNeedsSweep = true;
        }
        if (--state->callDepth == 0 && state->bNeedsSweep) {
            const std::unique_ptr<State> orphan = std::move(state->self);
            state->Sweep();
        }
    }

private:
    struct Entry {
        Subscription subscription;
        std::optional<Handle<const HandleTarget>> owner;
        Callback callback;

        bool IsLive() const { return subscription != Subscription::None && (!owner || *owner); }
    };

    struct State {
        /// Each entry has its own allocation, so that a running callback stays in place when the vector grows.
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t lastSubscription = 0;
        int callDepth = 0;
        bool bNeedsSweep = false;
        /// When the list is destroyed during a call, the state owns itself until the outermost call ends.
        std::unique_ptr<State> self;

        /// Frees the entries that have ended: now, or else when the outermost call ends.
        void Sweep() {
            bNeedsSweep = callDepth > 0;
            if (!bNeedsSweep)
                std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
        }
    };

    Subscription Append(std::optional<Handle<const HandleTarget>> owner, Callback callback) {
        if (!callback)
            return Subscription::None;
        if (!m_state)
            m_state = std::make_unique<State>();
        m_state->Sweep();
        const Subscription subscription{++m_state->lastSubscription};
        m_state->entries.push_back(std::make_unique<Entry>(Entry{subscription, std::move(owner), std::move(callback)}));
        return subscription;
    }

    void RemoveIf(auto matches) {
        if (!m_state)
            return;
        for (const auto& entry : m_state->entries) {
            if (matches(*entry))
                entry->subscription = Subscription::None;
        }
        m_state->Sweep();
    }

    std::unique_ptr<State> m_state;
};

} // namespace engine
