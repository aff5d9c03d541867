/*
 * Teaches the resource system to turn packaged .txt files into board data objects. WorldMap and
 * BoardLayout each get a loader that finds, reads and parses the file asked for, while card faces
 * are looked up in one table that their loader parses on first use and then keeps. The loaders
 * hold a reference to the packaged assets, so the assets must outlive them.
 */
#include "board/layout/BoardDataLoaders.h"

#include "board/cards/CardFace.h"
#include "board/layout/BoardLayout.h"
#include "board/map/WorldMap.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

template <class T>
engine::Result<T> ParseFile(const engine::PackagedAssets& assets, std::string_view path) {
    const auto file = assets.Find(path, {".txt"});
    if (!file)
        return engine::Error{fmt::format("{} is missing", path)};
    const auto bytes = engine::ReadFile(*file);
    if (!bytes)
        return bytes.GetError();
    return T::Parse(engine::AsText(*bytes));
}

template <class T>
void InstallTextLoader(engine::Resources& resources) {
    resources.SetLoader<T>(
        [&assets = resources.GetAssets()](const std::string& path) -> engine::Result<std::shared_ptr<const T>> {
            const auto file = assets.Find(path, {".txt"});
            // A file that is not there gives a null result without an error, unlike in ParseFile;
            // a file that cannot be read or parsed is an error.
            if (!file)
                return std::shared_ptr<const T>();
            const auto bytes = engine::ReadFile(*file);
            if (!bytes)
                return bytes.GetError();
            auto parsed = T::Parse(engine::AsText(*bytes));
            if (!parsed)
                return parsed.GetError();
            return std::make_shared<const T>(std::move(*parsed));
        });
}

} // namespace

void InstallBoardDataLoaders(engine::Resources& resources) {
    InstallTextLoader<WorldMap>(resources);
    InstallTextLoader<BoardLayout>(resources);
    // Every face comes from the one table, read at the first face asked for.
    resources.SetLoader<CardFace>(
        [&assets = resources.GetAssets(), table = std::shared_ptr<CardFaceTable>()](
            const std::string& path) mutable -> engine::Result<std::shared_ptr<const CardFace>> {
            constexpr std::string_view k_folder = "Cards/";
            if (!path.starts_with(k_folder))
                return std::shared_ptr<const CardFace>();
            // The table is kept in the mutable lambda. It is set after a successful parse only, so
            // a request that follows a failure tries the file again.
            if (!table) {
                auto parsed = ParseFile<CardFaceTable>(assets, CardFaceTable::k_resourcePath);
                if (!parsed)
                    return parsed.GetError();
                table = std::make_shared<CardFaceTable>(std::move(*parsed));
            }
            // "Cards/Foo_HH" asks the table for "Foo_HH"; a name that it lacks gives null, not an
            // error.
            auto face = table->Find(std::string_view(path).substr(k_folder.size()));
            return face ? std::make_shared<const CardFace>(std::move(*face)) : std::shared_ptr<const CardFace>();
        });
}

} // namespace kestrovan
