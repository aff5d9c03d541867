#pragma once

#include "engine/core/Check.h"
#include "engine/core/TypeId.h"

#include <memory>
#include <vector>

namespace engine {

/// The application-wide objects that are not components, owned by the engine and found by their type.
///
/// They outlive every scene and go in the reverse order of their arrival, so a service may keep plain references to
/// the engine and to the services that came before it.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() { Clear(); }

    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        return Add<T>(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Naming an interface as T makes the service known by that interface.
    template <class T>
    T& Add(std::unique_ptr<T> service) {
        Check(service && !Find<T>(), "A service must exist, and there can be only one of a type.");
        T& added = *service;
        m_entries.push_back({GetTypeId<T>(), {service.release(), [](void* owned) { delete static_cast<T*>(owned); }}});
        return added;
    }

    template <class T>
    T* Find() const {
        for (const Entry& entry : m_entries) {
            if (entry.type == GetTypeId<T>())
                return static_cast<T*>(entry.service.get());
        }
        return nullptr;
    }

    /// For a service that the application always installs.
    template <class T>
    T& Get(std::source_location where = std::source_location::current()) const {
        T* service = Find<T>();
        Check(service, "A service is missing. Install it before its first use.", where);
        return *service;
    }

private:
    friend class Engine;

    struct Entry {
        TypeId type;
        std::unique_ptr<void, void (*)(void*)> service;
    };

    void Clear() {
        while (!m_entries.empty()) {
            // The entry leaves the list first, because the service's destructor may look up other services.
            const Entry last = std::move(m_entries.back());
            m_entries.pop_back();
        }
    }

    std::vector<Entry> m_entries;
};

} // namespace engine
