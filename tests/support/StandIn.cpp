#include "tests/support/StandIn.h"

#include "engine/core/Check.h"

#include <dlfcn.h>

namespace test {
namespace {

template <class Function>
Function* FindExport(void* library, const char* name) {
    // A failed `dlopen` is caught here, as the constructor passes its result straight on.
    engine::Check(library, "The stand-in rules library must be built beside the test programs.");
    void* address = dlsym(library, name);
    engine::Check(address, "The stand-in rules library must export its test control.");
    return reinterpret_cast<Function*>(address);
}

} // namespace

// `m_library` is declared before `m_control`, so it is loaded by the time the export is looked up.
StandIn::StandIn(standin::TestMode mode)
    : m_library(dlopen(GetFile().c_str(), RTLD_NOW | RTLD_LOCAL)),
      m_control(FindExport<decltype(standin::StandIn_BeginTest)>(m_library, "StandIn_BeginTest")(mode)) {}

StandIn::~StandIn() {
    // The export lives in the library, so it must be called before `dlclose`.
    FindExport<decltype(standin::StandIn_EndTest)>(m_library, "StandIn_EndTest")();
    dlclose(m_library);
}

std::filesystem::path StandIn::GetFile() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("libKestrovanLib.so");
}

std::vector<std::string> StandIn::TakeCalls() {
    std::vector<std::string> calls;
    for (const standin::RecordedCall& call : m_control->TakeCalls())
        calls.push_back(call.ToString());
    return calls;
}

standin::OptionList MakeOptions(std::initializer_list<std::pair<kestrovan::SelectionHint, std::uint16_t>> options,
                                std::string prompt) {
    standin::OptionList list{kestrovan::k_firstOfflinePlayerID, std::move(prompt)};
    for (const auto& [hint, instanceID] : options)
        list.options.push_back({.selectionID = instanceID, .selectionHint = hint});
    return list;
}

} // namespace test
