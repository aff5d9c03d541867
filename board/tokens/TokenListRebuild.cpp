/*
 * Puts the board's tokens where the library's lists say they are. Each rebuild walks one list
 * through ForEachToken, which finds or makes the token for a record, then sets its face and hands
 * it to a country, a track or a box. The available tracks and the marker box are first emptied
 * into the limbo, so tokens that left their list do not stay behind; plot boxes are not emptied,
 * and a plot already at rest there is not placed again.
 */
#include "board/tokens/TokenListRebuild.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanMarkEventBox.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tokens/TokenArt.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"
#include "library/KestrovanLib.h"

namespace kestrovan {
namespace {

/// The tokens of a list, each with its record, up to the number that the rebuild takes of that list.
template <class Handle>
void ForEachToken(KestrovanGame& game, TokenList list, std::size_t maximum, Handle&& handle) {
    KestrovanTokenManager* manager = game.GetRefs().m_TokenManager.Get();
    if (!manager)
        return;
    const auto records = game.GetEngine().GetServices().Get<KestrovanLib>().GetInstanceList(list);
    // Records past the maximum are skipped: with 20 records and a maximum of 16, the last four get
    // no call. A record for which no token can be made is passed over and the rest go on.
    for (std::size_t i = 0; i < std::min(records.size(), maximum); ++i) {
        engine::SceneObject* object = manager->GetTokenFromInstanceID(records[i].token_instance_id, true);
        if (auto* token = object ? object->GetComponent<KestrovanToken>() : nullptr)
            handle(*token, records[i]);
    }
}

// Id 0 means no country, so such a record and a missing country manager both give null.
KestrovanCountry* FindCountry(KestrovanGame& game, std::int16_t id) {
    return id != 0 && game.GetRefs().m_CountryManager ? game.GetRefs().m_CountryManager->GetCountryByInstanceID(id)
                                                      : nullptr;
}

} // namespace

// Each step reads its own list and checks its own scene parts, so a missing track or box skips
// that step and the next still runs.
void TokenListRebuild::RebuildAll() {
    RebuildCellsAvailable();
    RebuildCellsInPlay();
    RebuildTroopsAvailable();
    RebuildTroopsInPlay();
    RebuildAvailablePlots();
    RebuildPakistanArsenalPlots();
    RebuildAdditonalWMDPlots();
    RebuildMarkEventTokenBox();
}

void TokenListRebuild::RebuildCellsAvailable() {
    KestrovanAvailableUnitTrack* track = m_game.GetRefs().m_Tracks.m_AvailableCellTrack.Get();
    if (!track || !m_game.GetRefs().m_TokenManager)
        return;
    // Emptied before the list is walked: tokens still available are added again below, and one
    // that has left the list waits in the limbo until something else places it.
    track->PlaceAllTokensInTokenLimbo(m_game.GetRefs().m_TokenManager.Get());
    ForEachToken(m_game, TokenList::AvailableCells, 16, [&](KestrovanToken& token, const GameData::TokenData& record) {
        token.SetTokenFacedown(record.token_facedown != 0);
        token.SetTravelColor(0);
        // An available cell can carry a country id. It then goes to that country, not to the
        // track; if the country is not found, the cell is left where it is.
        if (record.assigned_country_instance_id == 0)
            track->AddAvailableTrackToken(token);
        else if (KestrovanCountry* country = FindCountry(m_game, record.assigned_country_instance_id))
            country->AddToken(&token);
    });
}

void TokenListRebuild::RebuildCellsInPlay() {
    if (!m_game.GetRefs().m_Tracks.m_AvailableCellTrack)
        return;
    ForEachToken(m_game, TokenList::CellsInPlay, 16, [&](KestrovanToken& token, const GameData::TokenData& record) {
        token.SetTokenFacedown(record.token_facedown != 0);
        token.SetTravelColor(0);
        if (KestrovanCountry* country = FindCountry(m_game, record.assigned_country_instance_id))
            country->AddToken(&token);
    });
}

void TokenListRebuild::RebuildTroopsAvailable() {
    KestrovanAvailableUnitTrack* track = m_game.GetRefs().m_Tracks.m_AvailableTroopTrack.Get();
    if (!track || !m_game.GetRefs().m_TokenManager)
        return;
    track->PlaceAllTokensInTokenLimbo(m_game.GetRefs().m_TokenManager.Get());
    ForEachToken(m_game, TokenList::AvailableTroops, 16, [&](KestrovanToken& token, const GameData::TokenData& record) {
        token.SetTokenFacedown(record.token_facedown != 0);
        token.SetTravelColor(0);
        // Unlike an available cell, a troop with a country id is not placed by this step; only its
        // face and travel colour are set.
        if (record.assigned_country_instance_id == 0)
            track->AddAvailableTrackToken(token);
    });
}

void TokenListRebuild::RebuildTroopsInPlay() {
    if (!m_game.GetRefs().m_CountryManager || !m_game.GetRefs().m_Tracks.m_AvailableTroopTrack)
        return;
    ForEachToken(m_game, TokenList::TroopsInPlay, 20, [&](KestrovanToken& token, const GameData::TokenData& record) {
        token.SetTokenFacedown(record.token_facedown != 0);
        token.SetTravelColor(0);
        if (KestrovanCountry* country = FindCountry(m_game, record.assigned_country_instance_id))
            country->AddToken(&token);
    });
}

void TokenListRebuild::RebuildPlots(std::int32_t list, KestrovanAnimationLocator* box) {
    if (!box)
        return;
    // For example, a facedown plot of owner 2 shows its face when the local player is 2 and its
    // back when the local player is 1.
    ForEachToken(m_game, TokenList{list}, 16, [&](KestrovanToken& token, const GameData::TokenData& record) {
        // The local player sees its own plots; the opponent's follow the record.
        token.SetTokenFacedown(record.token_owner_instance_id != m_game.GetLocalPlayerInstanceID() &&
                               record.token_facedown != 0);
        // A country takes precedence over the box. The return leaves only this token's handler, so
        // the loop goes on with the next record.
        if (KestrovanCountry* country = FindCountry(m_game, record.assigned_country_instance_id)) {
            country->AddToken(&token);
            return;
        }
        if (auto* animate = token.GetObject().GetComponent<AnimateObject>()) {
            // A token just made by the manager is inactive, so it must be switched on to show in
            // the box.
            token.GetObject().SetActive(true);
            // A plot that is leaving the box is still its child; placing it there stops the move, so that a
            // rebuild in the middle of animations gives the board at rest.
            if (token.GetObject().GetParent() != &box->GetObject() || animate->IsAnimating())
                box->PlaceAnimateObject(animate, true, true, false);
        }
    });
}

void TokenListRebuild::RebuildAvailablePlots() {
    if (!m_game.GetRefs().m_AvailablePlotBox)
        return;
    RebuildPlots(static_cast<std::int32_t>(TokenList::AvailablePlots), m_game.GetRefs().m_AvailablePlotBox.Get());
    // Runs after the placing, so that plots which have just entered the box are shuffled too.
    ShuffleAvailablePlots(m_game.GetRefs().m_AvailablePlotBox.Get());
}

void TokenListRebuild::RebuildPakistanArsenalPlots() {
    RebuildPlots(static_cast<std::int32_t>(TokenList::PakistanArsenalPlots),
                 m_game.GetRefs().m_PakistanArsenalPlotBox.Get());
}

void TokenListRebuild::RebuildAdditonalWMDPlots() {
    RebuildPlots(static_cast<std::int32_t>(TokenList::AdditionalWMDPlots),
                 m_game.GetRefs().m_AdditionalWMDPlotBox.Get());
}

void TokenListRebuild::RebuildMarkEventTokenBox() {
    KestrovanMarkEventBox* box = m_game.GetRefs().m_MarkEventTokenBox.Get();
    if (!box)
        return;
    box->PlaceAllTokensInLimbo(m_game.GetRefs().m_TokenManager.Get());
    // The Patriot Act display starts off at every rebuild, so that an Undo that took the marker away turns it off.
    bool bPatriotAct = false;
    ForEachToken(m_game, TokenList::EventMarkers, 32, [&](KestrovanToken& token, const GameData::TokenData& record) {
        token.SetTokenFacedown(record.token_facedown != 0);
        // One marker of type 32 is enough: the flag then stays true for the rest of the list.
        bPatriotAct = bPatriotAct || token.GetTokenType() == token_art::k_patriotAct;
        token.GetObject().SetActive(true);
        if (!box->GetIsTokenInBox(token))
            box->AddToken(&token);
    });
    if (m_game.GetRefs().m_PatriotActOn)
        m_game.GetRefs().m_PatriotActOn->SetActive(bPatriotAct);
    if (m_game.GetRefs().m_PatriotActOff)
        m_game.GetRefs().m_PatriotActOff->SetActive(!bPatriotAct);
}

// Gives each child a random place among its siblings, so the order in the box no longer follows
// the library's list. The children and their count are fetched before the loop, since
// SetSiblingIndex changes the order during it. The backlash mark is switched off on each plot
// along the way.
void TokenListRebuild::ShuffleAvailablePlots(KestrovanAnimationLocator* box) {
    if (!box)
        return;
    engine::Random& random = box->GetEngine().GetRandom();
    const auto children = box->GetObject().GetChildren();
    const int count = static_cast<int>(children.size());
    for (const auto& child : children) {
        if (!child)
            continue;
        if (auto* token = child->GetComponent<KestrovanToken>())
            token->SetPlotBacklashVisible(false);
        child->SetSiblingIndex(random.NextInt(0, count));
    }
}

} // namespace kestrovan
