#include "board/hud/KestrovanTroopTrackGlows.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/RichLabel.h"
#include "tests/board/pieces/BoardPiecesFixture.h"
#include "tests/support/ShownText.h"

namespace kestrovan {
namespace {

using HUD = KestrovanUpperHUD;

TEST(UpperHUDTexts, PrestigeAndPostureTextsFollowTheirThresholds) {
    const std::pair<std::int32_t, std::pair<std::string, std::string>> prestige[] = {
        {3, {"${Map_Low}", "-1 ${Map_WarOfIdeas}"}},
        {4, {"${Map_Medium}", ""}},
        {6, {"${Map_Medium}", ""}},
        {7, {"${Map_High}", "+1 ${Map_WarOfIdeas}"}},
        {9, {"${Map_High}", "+1 ${Map_WarOfIdeas}"}},
        {10, {"${Map_VeryHigh}", "+2 ${Map_WarOfIdeas}"}}};
    for (const auto& [value, texts] : prestige)
        EXPECT_EQ(HUD::GetPrestigeTexts(value), texts) << value;
    EXPECT_EQ(HUD::GetWorldPostureText(-2), "${Map_Soft} 2");
    EXPECT_EQ(HUD::GetWorldPostureText(0), "${Key_PostureEven}");
    EXPECT_EQ(HUD::GetWorldPostureText(3), "${Map_Hard} 3");
}

TEST(UpperHUDTexts, TheTroopGlowFollowsTheTroopsOnTheTrack) {
    const std::pair<std::size_t, std::size_t> cases[] = {{10, 0}, {12, 0}, {9, 1}, {5, 1}, {4, 2}, {0, 2}};
    for (const auto& [troops, glow] : cases)
        EXPECT_EQ(KestrovanTroopTrackGlows::GetGlowIndex(troops), glow) << troops;
}

class UpperHUD : public BoardFixture {
protected:
    UpperHUD() { m_standIn.SetAnswer(EntryPoint::GetLocalPlayerFaction, static_cast<std::int32_t>(EPlayer::US)); }

    KestrovanUpperHUD& GetHUD() { return *m_game->GetUpperHUD(); }
    std::string Text(const engine::Handle<engine::RichLabel>& label) { return label->GetText(); }
};

TEST_F(UpperHUD, ShowsTheNamesAsTheyStandTheTurnAndTheWorld) {
    m_standIn.SetAnswer(EntryPoint::GetLocalOpponentPlayerIndex, k_opponent);
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo, GamePlayerInfo{.userID = k_opponent, .displayName = "<b>Bob"},
                        k_opponent);
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo, GamePlayerInfo{.userID = k_localPlayer, .displayName = "Ann"},
                        k_localPlayer);
    GameData::WorldData world{};
    world.turnNumber = 0;
    world.track_prestige = 7;
    world.track_world_posture = -2;
    m_standIn.SetAnswer(EntryPoint::GetInstanceData, world, InstanceType::World);
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerHandState,
                        GamePlayerHandState{.activePlayer = 1, .handCardCount = 7, .playerReservesCount = 1},
                        k_localPlayer);
    OpenLoadedGame();
    m_engine.Step();
    // The opponent's name is text, not markup.
    EXPECT_NE(Text(GetHUD().m_PlayerJihadistName), "<b>Bob");
    EXPECT_NE(Text(GetHUD().m_PlayerJihadistName).find("Bob"), std::string::npos);
    EXPECT_EQ(Text(GetHUD().m_PlayerUSName), "Ann");
    EXPECT_EQ(Text(GetHUD().m_TextTurnNumber), "The game is set up.");
    EXPECT_EQ(Text(GetHUD().m_TextPrestigeValue), "7");
    EXPECT_EQ(Text(GetHUD().m_TextPrestigeLevel), "High");
    EXPECT_EQ(Text(GetHUD().m_TextGWOTWorldPosture), "Soft 2");
    EXPECT_EQ(Text(GetHUD().m_TextUSHandCount), "7");
    EXPECT_EQ(GetHUD().GetActivePlayerFaction(), EPlayer::US);
    EXPECT_TRUE(GetHUD().m_USReserves[0]->IsActiveSelf());
    EXPECT_FALSE(GetHUD().m_USReserves[1]->IsActiveSelf());

    world.turnNumber = 2;
    m_standIn.SetAnswer(EntryPoint::GetInstanceData, world, InstanceType::World);
    m_engine.Step();
    EXPECT_EQ(Text(GetHUD().m_TextTurnNumber), "Turn 2");
    // Event 16 rewrites the prestige at once.
    OnUpdate(test::FrameEvents(GameEvent::TrackPrestige{3}));
    m_engine.Step(2);
    EXPECT_EQ(Text(GetHUD().m_TextPrestigeLevel), "Low");
}

TEST_F(UpperHUD, ShowsThePlayersNamesAsTheyStand) {
    m_standIn.SetAnswer(EntryPoint::GetLocalOpponentPlayerIndex, k_opponent);
    OpenLoadedGame();
    for (const std::string name : {"<b>Bold", "Ann</Card>", "${Key_None}", "${Key_Log}", "Eve:1}%s"}) {
        SCOPED_TRACE(name);
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo,
                            GamePlayerInfo{.userID = k_opponent, .displayName = DisplayName(name)}, k_opponent);
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo,
                            GamePlayerInfo{.userID = k_localPlayer, .displayName = DisplayName("US " + name)},
                            k_localPlayer);
        GetHUD().SetPlayerInfo();
        m_engine.Step();
        EXPECT_EQ(::test::DescribeShownText(Text(GetHUD().m_PlayerJihadistName)), name);
        EXPECT_EQ(::test::DescribeShownText(Text(GetHUD().m_PlayerUSName)), "US " + name);
    }
}

class TroopTrackGlows : public BoardPiecesFixture {};

TEST_F(TroopTrackGlows, LightTheSectionThatTheTroopsOnTheTrackCallForBehindItsTokens) {
    Start();
    KestrovanAvailableUnitTrack& track = *m_game->m_AvailableTroopTrack;
    const auto* glows = track.GetObject().GetComponent<KestrovanTroopTrackGlows>();
    ASSERT_NE(glows, nullptr);
    ASSERT_TRUE(glows->IsEnabled()) << "a glow or a section is missing";
    for (std::size_t i = 0; i < KestrovanTroopTrackGlows::k_count; ++i) {
        engine::SceneObject& glow = *glows->m_trackGlows[i];
        engine::SceneObject& section = track.m_LocatorsTrackSections[i]->GetObject();
        // Drawn first, so that the section's tokens stand on it, and around the section.
        EXPECT_LT(glow.GetSiblingIndex(), section.GetSiblingIndex()) << i;
        EXPECT_TRUE(engine::RectTransform::Of(glow).GetScreenBounds().Contains(test::InputDriver::CenterOf(section)))
            << i;
    }
    const auto lit = [&] {
        m_engine.Step();
        std::vector<bool> shown;
        for (const auto& glow : glows->m_trackGlows)
            shown.push_back(glow->IsActiveSelf());
        return shown;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true}));
    for (int i = 0; i < 7; ++i)
        track.m_LocatorsTrackSections[static_cast<std::size_t>(i % 2)]->GetObject().CreateChild("Troop");
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false}));
}

} // namespace
} // namespace kestrovan
