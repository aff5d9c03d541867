#include "board/layout/BoardDataLoaders.h"

#include "board/layout/BoardLayout.h"
#include "board/map/WorldMap.h"
#include "engine/resources/Resources.h"

namespace kestrovan {
namespace {

template <class T>
void InstallTextLoader(engine::Resources& resources) {
    resources.SetLoader<T>(
        [&assets = resources.GetAssets()](const std::string& path) -> engine::Result<std::shared_ptr<const T>> {
            const auto file = assets.Find(path, {".txt"});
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
}

} // namespace kestrovan
