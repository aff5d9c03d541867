#pragma once

#include "tutorials/runner/TutorialWorld.h"

namespace kestrovan {

class KestrovanLib;

/// The tutorial's view of the running game, answered by the rules library.
class LibraryTutorialWorld final : public TutorialWorld {
public:
    explicit LibraryTutorialWorld(KestrovanLib& library) : m_library(library) {}

    std::int32_t GetInstanceID(std::int32_t instanceType, std::string_view instanceName) const override;
    std::vector<GameData::TokenData> GetTokenList(TokenList list) const override;

private:
    KestrovanLib& m_library;
};

} // namespace kestrovan
