#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <string_view>
#include <vector>

namespace engine {

class Log;

/// The walks over the scene tree that call out to components on the way.
enum class TreeWalk : std::uint8_t { Draw, Hit, Component };

/// Knows whether a walk over the scene tree is under way, and keeps the changes that would break it until it ends.
///
/// A walk goes through an object's children and its components by their places in the lists. Taking an entry out of
/// a list or moving it makes the walk skip one entry or meet one twice, so a call that would do that during a walk is
/// logged as a misuse and made when the outermost walk ends, in the order of the calls. Adding at the end of a list
/// and switching an object or a component on or off break nothing, and happen at once.
class TreeWalks {
public:
    /// Marks a walk for as long as it lives.
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { m_walks.Leave(); }

    private:
        friend class TreeWalks;
        explicit Scope(TreeWalks& walks) : m_walks(walks) {}
        TreeWalks& m_walks;
    };

    explicit TreeWalks(Log& log) : m_log(log) {}
    TreeWalks(const TreeWalks&) = delete;
    TreeWalks& operator=(const TreeWalks&) = delete;

    Scope Enter(TreeWalk walk) {
        if (m_depth++ == 0)
            m_walk = walk;
        return Scope(*this);
    }
    bool IsWalking() const { return m_depth > 0; }

    /// For a call made during a walk: logs that `subject` cannot `change` now, with the caller's place, and keeps
    /// `apply` for the end of the walk.
    void Defer(std::string_view subject, std::string_view change, std::function<void()> apply,
               std::source_location where);

private:
    void Leave() {
        if (--m_depth == 0 && !m_bApplying && !m_deferred.empty())
            ApplyDeferred();
    }
    void ApplyDeferred();

    Log& m_log;
    std::vector<std::function<void()>> m_deferred;
    std::size_t m_depth = 0;
    /// The outermost walk, which is the one that the caller knows of: a draw walks the components of each object.
    TreeWalk m_walk = TreeWalk::Draw;
    bool m_bApplying = false;
};

} // namespace engine
