#pragma once

#include "library/records/GameData.h"
#include "library/records/Instances.h"
#include "tutorials/runner/TutorialInstanceLookup.h"

#include <vector>

namespace kestrovan {

/// What the runner's option filter reads of the library besides names: the token lists of cells, troops and plots.
/// Kept behind an interface so that the filter can be tested over lists of the test's own.
class TutorialWorld : public TutorialInstanceLookup {
public:
    /// The records of the list, as many as the library gives; the filter reads only as many as it asks the library for.
    virtual std::vector<GameData::TokenData> GetTokenList(TokenList list) const = 0;
};

} // namespace kestrovan
