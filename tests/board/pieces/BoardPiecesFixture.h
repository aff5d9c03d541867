#pragma once

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "engine/resources/Resources.h"
#include "library/events/EventFraming.h"
#include "tests/board/BoardFixture.h"
#include "tests/board/support/CountryRecords.h"

#include <fmt/format.h>

namespace kestrovan {

/// The in-game scene with the board's pieces, over a scripted stand-in whose answers describe a small world.
class BoardPiecesFixture : public BoardFixture, protected ::test::CountryRecords {
protected:
    static constexpr std::int32_t k_localInstance = 11;
    static constexpr std::int32_t k_opponentInstance = 12;
    static constexpr std::int32_t k_unitedStates = 301;
    static constexpr std::int32_t k_philippines = 302;
    static constexpr std::int32_t k_iraq = 303;
    static constexpr std::int32_t k_canada = 304;

    /// With a screen size, the headless backend draws every frame and brings the packaged resources itself.
    explicit BoardPiecesFixture(std::optional<engine::Vector2> screen = {}) : BoardFixture(screen) {
        if (!screen)
            m_engine.GetServices().Emplace<engine::Resources>(m_engine,
                                                              std::filesystem::path(KESTROVAN_SOURCE_DIR) / "assets");
        m_standIn.SetAnswer(EntryPoint::GetLocalPlayerInstanceID, k_localInstance);
        // A game past its set-up, whose moves take the speed setting and go on whatever the player presses.
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, GameData::WorldData{.turnNumber = 1}, InstanceType::World);
        SetCountries({Country(k_unitedStates, "United States", Religion::NonMuslim, Governance::Good),
                      Country(k_philippines, "Philippines", Religion::NonMuslim, Governance::Poor),
                      Country(k_iraq, "Iraq", Religion::Muslim2, Governance::Poor, Alignment::Neutral),
                      Country(k_canada, "Canada", Religion::NonMuslim, Governance::Good)});
    }

    void SetCountries(const std::vector<GameData::CountryData>& countries) { AnswerCountries(m_standIn, countries); }

    /// The record that the library gives for the token.
    void SetToken(std::int16_t id, TokenType type, std::int16_t subtype = 0, std::int16_t owner = k_opponentInstance,
                  std::int16_t country = 0, std::int16_t facedown = 0) {
        const GameData::TokenData token{.token_instance_id = id,
                                        .token_owner_instance_id = owner,
                                        .token_type = type,
                                        .token_subtype = subtype,
                                        .token_facedown = facedown,
                                        .assigned_country_instance_id = country};
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, token, InstanceType::Token, id);
    }

    /// The record of a card of the hand, numbered from 101 for card 1, whose face is the art of that number.
    void SetCard(std::int16_t id) {
        GameData::CardData card{};
        card.card_instance_id = id;
        card.card_type = 1;
        card.card_number = static_cast<std::uint16_t>(id - 100);
        card.card_name.SetText(fmt::format("Card {}", id));
        card.card_template.SetText(fmt::format("Card{:03}", id - 100));
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, card, InstanceType::Card, id);
    }

    void SetTokenList(TokenList list, const std::vector<GameData::TokenData>& tokens) {
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, tokens, list);
    }

    void Start() {
        OpenGame();
        FinishLoading();
    }

    /// Delivers the events through the controller's pump, in one batch, and steps one frame more.
    template <EventRecord... Events>
    void Deliver(const Events&... events) {
        TakeUpdateCount();
        m_standIn.OnUpdate({.events = test::FrameEvents(events...)});
        int updates = 0;
        ASSERT_TRUE(m_engine.StepUntil(
            [&] {
                updates += TakeUpdateCount();
                return updates > 0;
            },
            100))
            << "the pump stays held";
        m_engine.Step();
    }

    KestrovanCountry* FindCountry(std::int32_t id) const {
        return m_game->GetRefs().m_CountryManager->GetCountryByInstanceID(id);
    }
    KestrovanToken* FindToken(std::int32_t id) const {
        engine::SceneObject* object = m_game->GetRefs().m_TokenManager->GetTokenFromInstanceID(id, false);
        return object ? object->GetComponent<KestrovanToken>() : nullptr;
    }

    /// Where a token lies: its parent and grandparent, such as "Country Iraq/Cells".
    static std::string PlaceOf(const engine::SceneObject* object) {
        const engine::SceneObject* parent = object ? object->GetParent() : nullptr;
        if (!parent)
            return "nowhere";
        const engine::SceneObject* above = parent->GetParent();
        return (above ? above->GetName() + "/" : "") + parent->GetName();
    }
    std::string PlaceOfToken(std::int32_t id) const {
        const KestrovanToken* token = FindToken(id);
        return token ? PlaceOf(&token->GetObject()) : "no token";
    }
};

} // namespace kestrovan
