/*
 * Copies the packaged scripts one after another into the data folder, as a task that starts on the
 * first frame. The next scene loads only after the last file is written. The first failure ends
 * the task, sets the engine's failure and lets the immediate GUI draw its message.
 */
#include "framework/platform/AndroidSplitBinaryLoader.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"

namespace kestrovan {
namespace {

constexpr std::string_view k_paths[] = {"Lua/load_database.lua", "Lua/kestrovan_cards.lua", "Lua/kestrovan_map.lua",
                                        "Lua/kestrovan_load.lua"};

} // namespace

void AndroidSplitBinaryLoader::Build(engine::Scene& scene) {
    scene.CreateObject("Loader").AddComponent<AndroidSplitBinaryLoader>();
}

void AndroidSplitBinaryLoader::OnFirstFrame() {
    // Set before the task starts, because OnImmediateGui takes false as a failed installation and
    // would draw the message during the copy.
    obbisok = true;
    StartTask(CopyFiles());
}

void AndroidSplitBinaryLoader::OnImmediateGui() {
    if (obbisok || !m_bShowsMessage)
        return;
    const engine::ImmediateGui gui(GetEngine(), mySkin);
    gui.DrawCenteredLabel(gui.GetFullScreenArea(),
                          "There is an installation error with this application, Please re-install!");
}

engine::Task AndroidSplitBinaryLoader::CopyFiles() {
    auto& resources = GetEngine().GetServices().Get<engine::Resources>();
    for (const std::string_view path : k_paths) {
        const std::string address = fmt::format("{}/{}", resources.GetAssets().GetLocation(), path);
        const auto fetch = resources.Fetch(address);
        // Waits without blocking the frame. The lambda may refer to fetch because the coroutine
        // keeps its locals while it is suspended.
        co_await engine::WaitUntil([&] { return fetch->IsDone(); });
        if (const auto installed = Install(path, fetch->GetOutcome()); !installed) {
            GetEngine().GetLog().Error("Error unpacking:{} path: {}", installed.GetError().message, address);
            GetEngine().SetFailure("The library's script files cannot be installed.");
            obbisok = false;
            // Leaves before the scene load below, so the next scene never starts on an incomplete
            // set of scripts.
            co_return;
        }
    }
    GetEngine().GetScenes().Load(nextScene);
}

engine::Result<> AndroidSplitBinaryLoader::Install(std::string_view path,
                                                   const engine::Result<engine::Bytes>& fetched) const {
    // Passing the fetch error on lets CopyFiles treat a failed read and a failed write in one
    // branch.
    if (!fetched)
        return fetched.GetError();
    GetEngine().GetLog().Info("Extracting {} to Persistant Data", path);
    // The next start installs the file again, so it need not survive a loss of power.
    return engine::WriteFile(GetEngine().GetServices().Get<engine::Folders>().data / path, *fetched, engine::Flush::No);
}

} // namespace kestrovan
