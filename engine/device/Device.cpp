#include "engine/device/Device.h"

#include "engine/core/Engine.h"

#include <thread>

namespace engine {
namespace {

bool IsSecureWebAddress(std::string_view address) {
    constexpr std::string_view k_scheme = "https://";
    // Some launchers split an address at white space, and would take what follows for options of the browser.
    return address.starts_with(k_scheme) && address.size() > k_scheme.size() &&
           std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~'; });
}

} // namespace

int Device::GetProcessorCount() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void Device::Quit() {
    m_engine.RequestQuit();
}

bool Device::OpenWebPage(const std::string& address) {
    const Result<> opened =
        IsSecureWebAddress(address) ? m_browser(address) : Error{"Its address is not a well-formed https: address."};
    if (!opened)
        m_engine.GetLog().Error("The web page cannot be opened. {}", opened.GetError().message);
    return static_cast<bool>(opened);
}

} // namespace engine
