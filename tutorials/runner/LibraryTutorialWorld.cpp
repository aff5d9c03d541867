#include "tutorials/runner/LibraryTutorialWorld.h"

#include "library/KestrovanLib.h"

namespace kestrovan {

std::int32_t LibraryTutorialWorld::GetInstanceID(std::int32_t instanceType, std::string_view instanceName) const {
    // The scripts name types that the client has no name for, such as the players; they pass through as they are.
    return m_library.GetInstanceID(static_cast<InstanceType>(instanceType), TextArgument(instanceName));
}

std::vector<GameData::TokenData> LibraryTutorialWorld::GetTokenList(TokenList list) const {
    return m_library.GetInstanceList(list);
}

} // namespace kestrovan
