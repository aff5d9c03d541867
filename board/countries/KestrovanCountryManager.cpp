/*
 * Keeps the map's country boxes and their tokens in step with the library. A rebuild finds the
 * scene box named by each library record, fills it and enters it in two collections: the list of
 * boxes in use, which the broadcast methods and status events walk, and the table from instance id
 * to box, which token assignments look up. A token event first updates the token's look, then
 * sends it to limbo, to a country or to an off-map place chosen by its type. Neither kind of event
 * can reach a country before a rebuild has matched it.
 */
#include "board/countries/KestrovanCountryManager.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/tokens/KestrovanMarkEventBox.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tokens/TokenArt.h"
#include "board/tokens/TokenListRebuild.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"
#include "library/GameEventBuffer.h"
#include "library/KestrovanLib.h"

namespace kestrovan {
namespace {

// Compared with two event fields. As a country id it sends a token of any type to limbo; as a
// plot's mark event it leaves the backlash display as it was and, with country id 0, sends the
// plot to limbo.
constexpr std::int32_t k_offTheBoard = 0xFFFF;

} // namespace

void KestrovanCountryManager::RegisterEventHandlers(GameEventBuffer* buffer) {
    if (!buffer)
        return;
    buffer->RegisterEventHandler(*this, &KestrovanCountryManager::HandleCountryStatus);
    buffer->RegisterEventHandler(*this, &KestrovanCountryManager::HandleAssignToken);
}

// Starts from the boxes that were in use and strikes out each one matched again; whatever remains
// at the end has dropped out of the library's list.
void KestrovanCountryManager::RebuildCountryList() {
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    std::vector<engine::Handle<KestrovanCountry>> previous = std::move(m_ActiveCountryList);
    m_ActiveCountryList.clear();
    const std::vector<std::int32_t> ids = library.GetInstanceList(IdList::Countries);
    // With 70 ids only the first 64 are read. An empty scene list skips the loop altogether.
    const std::size_t count = std::min(ids.size(), static_cast<std::size_t>(k_maxCountryCount));
    for (std::size_t i = 0; i < count && !m_DefaultCountryList.empty(); ++i) {
        const std::int32_t id = ids[i];
        const auto record = library.GetInstanceData<GameData::CountryData>(id);
        // A record that does not carry the id asked for is passed over, so it cannot fill a box
        // with another country's data.
        if (record.country_instance_id != id)
            continue;
        // The match is on the exact name, and the first box that has it wins; empty handles are
        // skipped.
        const auto match = std::ranges::find_if(m_DefaultCountryList, [&](const auto& country) {
            return country && country->GetCountryName() == record.country_name.GetText();
        });
        if (match == m_DefaultCountryList.end()) {
            GetEngine().GetLog().Info("KestrovanCountryManager: no box for the country \"{}\"",
                                      record.country_name.GetText());
            continue;
        }
        KestrovanCountry& country = **match;
        country.GetObject().SetActive(true);
        country.SetCountryInstanceID(id);
        country.SetTokenManager(m_TokenManager.Get());
        country.SetIsSchengen(record.country_schengen != 0);
        country.SetGameController(m_KestrovanGame.Get());
        // Religion must be set before the branch below, because IsCountryMuslim reads it to choose
        // between alignment and posture.
        country.SetCountryReligion(static_cast<std::int32_t>(record.country_religion));
        country.SetCountryGovernance(static_cast<std::int32_t>(record.country_governance));
        if (country.IsCountryMuslim())
            country.SetCountryAlignment(static_cast<std::int32_t>(record.country_alignment));
        else
            country.SetCountryPosture(static_cast<std::int32_t>(record.country_posture));
        if (KestrovanTokenManager* tokens = m_TokenManager.Get()) {
            // The old markers are cleared first, so one that the record no longer lists does not
            // stay on the country.
            country.PlaceAllMarkerTokensInTokenLimbo();
            // The clamp keeps the loop inside the record's fixed list; a negative count places no
            // markers.
            const auto markers =
                std::clamp(record.marker_token_count, 0, static_cast<std::int32_t>(record.marker_token_list.size()));
            for (std::int32_t m = 0; m < markers; ++m) {
                engine::SceneObject* object =
                    tokens->GetTokenFromInstanceID(record.marker_token_list[static_cast<std::size_t>(m)], true);
                country.AddToken(object ? object->GetComponent<KestrovanToken>() : nullptr);
            }
        }
        std::erase(previous, engine::Handle<KestrovanCountry>(&country));
        // Two ids whose records share a name lead to the same box. It is listed once, while the
        // table gets an entry for each id.
        if (std::ranges::find(m_ActiveCountryList, engine::Handle<KestrovanCountry>(&country)) ==
            m_ActiveCountryList.end())
            m_ActiveCountryList.emplace_back(&country);
        m_MasterCountryList[id] = &country;
    }
    // A short list now and then (a query during a reload, the 64-id cap) must not lose scene countries for good: the
    // ones left out are switched off and unmatched, and a later list that names them again brings them back.
    for (const auto& gone : previous) {
        if (!gone)
            continue;
        // Erasing by box rather than by id removes every id that still leads to it.
        std::erase_if(m_MasterCountryList, [&](const auto& entry) { return entry.second == gone; });
        gone->GetObject().SetActive(false);
    }
}

KestrovanCountry* KestrovanCountryManager::GetCountryByInstanceID(std::int32_t instanceID) const {
    const auto found = m_MasterCountryList.find(instanceID);
    return found == m_MasterCountryList.end() ? nullptr : found->second.Get();
}

// Searches only boxes in the table, in ascending order of id, and returns null when none has the
// name.
KestrovanCountry* KestrovanCountryManager::GetCountryByName(std::string_view name) const {
    for (const auto& [id, country] : m_MasterCountryList) {
        if (country && country->GetCountryName() == name)
            return country.Get();
    }
    return nullptr;
}

// Like the other broadcasts below, this reaches only boxes matched by the last rebuild; those it
// switched off are not called.
void KestrovanCountryManager::UpdateSelectionState(bool bHighlight) {
    for (const auto& country : m_ActiveCountryList) {
        if (country)
            country->UpdateSelectionState(bHighlight);
    }
}

void KestrovanCountryManager::PlaceAllCellTokensInTokenLimbo() {
    for (const auto& country : m_ActiveCountryList) {
        if (country)
            country->PlaceAllCellTokensInTokenLimbo();
    }
}

void KestrovanCountryManager::PlaceAllTroopTokensInTokenLimbo() {
    for (const auto& country : m_ActiveCountryList) {
        if (country)
            country->PlaceAllTroopTokensInTokenLimbo();
    }
}

void KestrovanCountryManager::SetBiometricsDisplayOn(bool bOn) {
    for (const auto& country : m_ActiveCountryList) {
        if (country)
            country->SetBiometricsMode(bOn, m_BiometricsOnColor, m_BiometricsOffColor);
    }
}

void KestrovanCountryManager::HandleCountryStatus(const GameEvent::CountryStatus& event, GameEventFeedback&) {
    for (const auto& country : m_ActiveCountryList) {
        if (!country || country->GetCountryInstanceID() != event.country_instance_id)
            continue;
        // Religions 2 and 3 take governance and alignment, and 1 takes posture. With any other
        // value the event changes nothing.
        if (country->IsCountryMuslim()) {
            country->SetCountryGovernance(static_cast<std::int32_t>(event.country_governance));
            country->SetCountryAlignment(static_cast<std::int32_t>(event.country_alignment));
        } else if (country->GetCountryReligion() == 1) {
            country->SetCountryPosture(static_cast<std::int32_t>(event.country_posture));
        }
        return;
    }
}

void KestrovanCountryManager::HandleAssignToken(const GameEvent::AssignToken& event, GameEventFeedback&) {
    KestrovanTokenManager* tokens = m_TokenManager.Get();
    KestrovanMarkEventBox* box = m_MarkEventBox.Get();
    if (!tokens || !box) {
        GetEngine().GetLog().Error("KestrovanTokenManager: An assigned manager is null!");
        return;
    }
    engine::SceneObject* object = tokens->GetTokenFromInstanceID(event.token_instance_id, true);
    auto* token = object ? object->GetComponent<KestrovanToken>() : nullptr;
    if (!token)
        return;
    const bool bPlot = token->GetTokenType() == token_art::k_plot;
    const KestrovanGame* game = m_KestrovanGame.Get();
    // The local player always sees its own plots.
    const bool bOwnPlot = bPlot && game && token->GetOwnerInstanceID() == game->GetLocalPlayerInstanceID();
    token->SetTokenFacedown(event.token_facedown != 0 && !bOwnPlot);
    // A piece that has moved has arrived: it is no longer marked as travelling.
    token->SetTravelColor(0);
    if (event.token_mark_event != k_offTheBoard && bPlot)
        token->SetPlotBacklashVisible(event.token_mark_event != 0);

    // This test has to come before the one for a non-zero id, or 0xFFFF would be looked up as a
    // country.
    if (event.country_instance_id == k_offTheBoard) {
        box->SetSpecialEventObj(token->GetTokenType(), false);
        tokens->PlaceTokenInTokenLimbo(token);
        return;
    }
    if (event.country_instance_id != 0) {
        // An id that is not in the table leaves the token where it is, with its look already
        // updated.
        if (KestrovanCountry* country = GetCountryByInstanceID(event.country_instance_id))
            country->AddToken(token);
        return;
    }
    if (game)
        PlaceAssignedOffMap(event, *token);
    else {
        tokens->PlaceTokenInTokenLimbo(token);
        box->SetSpecialEventObj(token->GetTokenType(), false);
    }
}

// The caller has checked the game, the token manager and the box, which are dereferenced here
// without a test. In the switch, a return means the token has been dealt with, and a break drops
// through to limbo.
void KestrovanCountryManager::PlaceAssignedOffMap(const GameEvent::AssignToken& event, KestrovanToken& token) {
    KestrovanGame& game = *m_KestrovanGame;
    KestrovanTokenManager& tokens = *m_TokenManager;
    KestrovanMarkEventBox& box = *m_MarkEventBox;
    switch (token.GetTokenType()) {
    case token_art::k_plot: {
        if (event.token_mark_event == k_offTheBoard) {
            tokens.PlaceTokenInTokenLimbo(&token);
            return;
        }
        KestrovanAnimationLocator* plots = game.GetAvailablePlotBox().Get();
        if (!plots)
            break;
        AnimateObject* animate = token.GetObject().GetComponent<AnimateObject>();
        // A plot already flying to the available box is left alone, so a repeated event neither
        // restarts the flight nor shuffles the box.
        if (animate && animate->IsAnimating()) {
            const engine::SceneObject* placeholder = animate->GetPlaceholder(false);
            if (placeholder && placeholder->GetParent() == &plots->GetObject())
                return;
        }
        token.GetObject().SetActive(true);
        // A plot already lying in the box is not placed again, but the shuffle below still runs.
        if (animate && token.GetObject().GetParent() != &plots->GetObject())
            plots->PlaceAnimateObject(animate, true, true, false);
        TokenListRebuild::ShuffleAvailablePlots(plots);
        return;
    }
    case token_art::k_cell:
    case token_art::k_troop: {
        const auto& track =
            token.GetTokenType() == token_art::k_cell ? game.GetAvailableCellTrack() : game.GetAvailableTroopTrack();
        if (!track)
            break;
        track->AddAvailableTrackToken(token);
        return;
    }
    default:
        // For other token types a mark event of 1 or more means the mark event box; 0 falls
        // through to limbo.
        if (event.token_mark_event >= 1 && game.GetMarkEventTokenBox()) {
            token.GetObject().SetActive(true);
            // The check keeps a repeated event from adding the same token twice.
            if (!game.GetMarkEventTokenBox()->GetIsTokenInBox(token))
                game.GetMarkEventTokenBox()->AddToken(&token);
            return;
        }
        break;
    }
    tokens.PlaceTokenInTokenLimbo(&token);
    box.SetSpecialEventObj(token.GetTokenType(), false);
}

} // namespace kestrovan
