#pragma once

#include "engine/core/Component.h"
#include "engine/storage/Files.h"
#include "engine/ui/ImmediateGui.h"

#include <string>

namespace engine {
class Scene;
}

namespace kestrovan {

/// The component of the first scene. It installs fresh copies of the library's script files in the writable data
/// folder, where the library reads them on every platform, and then loads the next scene. When a file cannot be
/// installed, it shows a message and the application goes no further.
class AndroidSplitBinaryLoader final : public engine::Component {
public:
    static void Build(engine::Scene& scene);

    std::string nextScene = "Startup";
    /// False in a scene whose loading screen shows why the start failed, which the message would only repeat.
    bool m_bShowsMessage = true;
    /// The skin of the message. Scenes set it under this name, which the loader has always had.
    engine::GuiSkin mySkin;

private:
    void OnFirstFrame() override;
    void OnImmediateGui() override;

    engine::Task CopyFiles();
    engine::Result<> Install(std::string_view path, const engine::Result<engine::Bytes>& fetched) const;

    /// Set when the copy starts, and cleared when it fails. The loader's own name for "the packaged files are good".
    bool obbisok = false;
};

} // namespace kestrovan
