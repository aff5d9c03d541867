/*
 * Compares what the board shows with what the rules library reports and returns one line of text
 * for each difference. For the countries and then for the local player's hand, the ids of the
 * pieces found in the scene are gathered into one set and the ids from the library into another.
 * The sets make the comparison independent of the order in which pieces lie. Nothing on the board
 * is changed, and pieces in flight count at the place they are heading for, so the check does not
 * depend on animations having ended.
 */
#include "tests/player/BoardCheck.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/cards/KestrovanCard.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "engine/core/Engine.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimatePlaceholder.h"
#include "library/KestrovanLib.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

namespace player {
namespace {

using kestrovan::KestrovanGame;
using kestrovan::GameData::CountryData;
using IdSet = std::set<std::int32_t>;

// Both values arrive as plain integers, so the callers convert the library's enumerations first.
void CompareValue(std::vector<std::string>& mismatches, const kestrovan::KestrovanCountry& country,
                  std::string_view what, std::int32_t shown, std::int32_t reported) {
    if (shown != reported)
        mismatches.push_back(
            fmt::format("{}: the board shows {} {}, the library {}", country.GetCountryName(), what, shown, reported));
}

void CompareSet(std::vector<std::string>& mismatches, std::string_view what, const IdSet& shown,
                const IdSet& reported) {
    if (shown != reported)
        mismatches.push_back(fmt::format("{}: the board shows {}, the library {}", what, shown, reported));
}

/// What lies in a locator or flies there: each child, or the piece whose place a placeholder child keeps.
template <class Piece>
void CollectPieces(const kestrovan::AnimationLocator* locator, const auto& getID, IdSet& into) {
    // A missing locator adds nothing, so pieces that the library reports there come out as a
    // mismatch rather than a crash.
    if (!locator)
        return;
    for (const auto& child : locator->GetObject().GetChildren()) {
        if (!child)
            continue;
        const engine::SceneObject* piece = child.Get();
        // The placeholder holds the place while its owner hangs elsewhere in the scene, so the
        // owner is examined in its stead. A placeholder without an owner stands for no piece.
        if (const auto* placeholder = child->GetComponent<kestrovan::AnimatePlaceholder>())
            piece = placeholder->GetOwner() ? &placeholder->GetOwner()->GetObject() : nullptr;
        // Children without the wanted component, such as decoration, are passed over.
        if (const auto* component = piece ? piece->GetComponent<Piece>() : nullptr)
            into.insert(getID(*component));
    }
}

void CompareCountries(KestrovanGame& game, kestrovan::KestrovanLib& library, std::vector<std::string>& mismatches) {
    // Keyed by the country's instance id and filled from all four lists before the countries are
    // visited, so each list is fetched once. An assigned id of 0 means that the token is on no
    // country, and it is left out.
    std::map<std::int32_t, IdSet> reportedTokens;
    using kestrovan::TokenList;
    for (const TokenList list :
         {TokenList::AvailableCells, TokenList::CellsInPlay, TokenList::AvailableTroops, TokenList::TroopsInPlay})
        for (const auto& token : library.GetInstanceList(list))
            if (token.assigned_country_instance_id != 0)
                reportedTokens[token.assigned_country_instance_id].insert(token.token_instance_id);

    const auto tokenID = [](const kestrovan::KestrovanToken& token) { return token.GetTokenInstanceID(); };
    for (const auto& country : game.GetRefs().m_CountryManager->GetActiveCountries()) {
        if (!country)
            continue;
        const auto record = library.GetInstanceData<CountryData>(country->GetCountryInstanceID());
        CompareValue(mismatches, *country, "governance", country->GetCountryGovernance(),
                     static_cast<std::int32_t>(record.country_governance));
        // A country is compared by alignment or by posture, never by both, depending on whether it
        // is Muslim.
        if (country->IsCountryMuslim())
            CompareValue(mismatches, *country, "alignment", country->GetCountryAlignment(),
                         static_cast<std::int32_t>(record.country_alignment));
        else
            CompareValue(mismatches, *country, "posture", country->GetCountryPosture(),
                         static_cast<std::int32_t>(record.country_posture));
        // Cells and troops go into one set, just as the library's lists were merged, so the
        // comparison is by country and not by kind.
        IdSet shownTokens;
        CollectPieces<kestrovan::KestrovanToken>(country->GetLocatorTokenCells(), tokenID, shownTokens);
        CollectPieces<kestrovan::KestrovanToken>(country->GetLocatorTokenTroops(), tokenID, shownTokens);
        // A country without an entry gets an empty set here, so tokens shown on it although the
        // library reports none are still found.
        const IdSet& reported = reportedTokens[country->GetCountryInstanceID()];
        if (shownTokens == reported)
            continue;
        // Where the board keeps each counter that it does not show there, to tell which move lost it.
        std::vector<std::string> elsewhere;
        for (const std::int32_t id : reported) {
            // Only tokens that are reported but not shown are looked up. With {3} shown and {3, 8}
            // reported, the path is given for 8 alone.
            const engine::SceneObject* token = !shownTokens.contains(id) && game.GetRefs().m_TokenManager
                                                   ? game.GetRefs().m_TokenManager->GetTokenFromInstanceID(id, false)
                                                   : nullptr;
            // Empty for a token that is shown after all, and for one that the manager does not
            // know. The latter still appears in the reported set of the message.
            if (!token)
                continue;
            const auto* animate = token->GetComponent<kestrovan::AnimateObject>();
            // Tells a token that is still under way from one that has come to rest in the wrong
            // place.
            const bool bFlying = animate && animate->IsAnimating();
            elsewhere.push_back(fmt::format("{} {} {}", id, bFlying ? "flying in" : "at rest in", token->GetPath()));
        }
        mismatches.push_back(fmt::format("{}: the board shows cells and troops {}, the library {}; {}",
                                         country->GetCountryName(), shownTokens, reported, fmt::join(elsewhere, ", ")));
    }
}

void CompareHand(KestrovanGame& game, kestrovan::KestrovanLib& library, std::vector<std::string>& mismatches) {
    IdSet shown;
    // A card flying to the hand is counted through its placeholder, in the same way as a token.
    CollectPieces<kestrovan::KestrovanCard>(
        game.GetRefs().m_LocatorLocalPlayerHand.Get(),
        [](const kestrovan::KestrovanCard& card) { return card.GetCardInstanceID(); }, shown);
    // Asks for the hand of the local player only, the one whose locator was read above.
    const std::vector<std::int32_t> hand =
        library.GetInstanceList(kestrovan::IdList::Hand, game.GetLocalPlayerInstanceID());
    CompareSet(mismatches, "the hand", shown, IdSet(hand.begin(), hand.end()));
}

} // namespace

std::vector<std::string> CompareBoardWithLibrary(engine::Engine& engine) {
    std::vector<std::string> mismatches;
    KestrovanGame* game = KestrovanGame::Find(engine);
    // Without a game or its country manager there is nothing to compare, so an empty result can
    // also mean that no board was there.
    if (!game || !game->GetRefs().m_CountryManager)
        return mismatches;
    auto& library = engine.GetServices().Get<kestrovan::KestrovanLib>();
    CompareCountries(*game, library, mismatches);
    CompareHand(*game, library, mismatches);
    return mismatches;
}

} // namespace player
