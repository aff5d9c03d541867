#pragma once

#include "library/records/NetworkEvent.h"
#include "standin/core/Clock.h"

#include <optional>

namespace standin {

/// How the simulated service behaves. A normal run has the defaults; tests set the others to reach each failure.
struct ServiceConditions {
    Clock::Duration replyDelay{250};

    /// When false, a connection attempt is never answered.
    bool bReachable = true;

    /// When true, a new account cannot log in before it has been activated.
    bool bRequiresActivation = false;

    /// A fault on the service's side: every login and account creation is refused with this code.
    std::optional<kestrovan::EServerError> refusal;
};

} // namespace standin
