#pragma once

#include "tests/standin/GameDriver.h"

#include <string>
#include <vector>

namespace standin {

/// The events of a tutorial's waits, one short word each: what a script can tell apart, and nothing else. An
/// animation is "2>6" or "3>11" by its destination, a pause "1:3>6" by its type and destination, a display
/// "25:A040.4 t=Afghanistan" by its operation, step and the target (t) or source (s) of a target or result row, a
/// country test "33 Philippines", a marker "11 Pakistan m0" by its country and mark, and the tracks "16=7" and "17=8".
/// Events that no wait names are left out.
std::string DescribeForTutorial(const ReceivedEvent& event);

/// One update of a tutorial: its events, and whether the listener received a list in the same call.
struct TracedUpdate {
    std::vector<std::string> events;
    bool bListed = false;
};

/// Pumps until a list is open or a commit is asked for, and gives every update that showed something.
std::vector<TracedUpdate> TraceUntilAsked(GameDriver& driver);

/// The updates as one line, each update's events joined by ", " and the updates by " | ", a list shown as "+list".
std::string JoinTrace(const std::vector<TracedUpdate>& updates);

} // namespace standin
