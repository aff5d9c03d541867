#include "board/BoardRefs.h"
#include "board/hud/KestrovanTroopTrackGlows.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/TokenTemplates.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
#include "board/tracks/KestrovanTrack.h"
#include "engine/backend/sdl/fonts/TrueTypeFont.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/RichLabel.h"
#include "tests/board/pieces/BoardPiecesFixture.h"
#include "tests/support/ShownText.h"

#include <functional>
#include <optional>

namespace kestrovan {
namespace {

using HUD = KestrovanUpperHUD;

// The values sit on the edges of the bands: up to 3 is low, 4 to 6 medium, 7 to 9 high, and 10
// very high. Only the medium band has no modifier text. The keys are compared before they are
// translated.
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
    // The sign turns into the word and only the size is printed, so -2 reads as soft 2 and zero
    // gets a text without a number.
    EXPECT_EQ(HUD::GetWorldPostureText(-2), "${Map_Soft} 2");
    EXPECT_EQ(HUD::GetWorldPostureText(0), "${Key_PostureEven}");
    EXPECT_EQ(HUD::GetWorldPostureText(3), "${Map_Hard} 3");
}

// Ten troops or more give index 0, five to nine index 1, and four or fewer index 2. The cases take
// both sides of each edge.
TEST(UpperHUDTexts, TheTroopGlowFollowsTheTroopsOnTheTrack) {
    const std::pair<std::size_t, std::size_t> cases[] = {{10, 0}, {12, 0}, {9, 1}, {5, 1}, {4, 2}, {0, 2}};
    for (const auto& [troops, glow] : cases)
        EXPECT_EQ(KestrovanTroopTrackGlows::GetGlowIndex(troops), glow) << troops;
}

class UpperHUD : public BoardFixture {
protected:
    // Set before any test opens the game, so the bar finds the US as the local side when it first
    // asks. A test can still replace the answer later.
    UpperHUD() { m_standIn.SetAnswer(EntryPoint::GetLocalPlayerFaction, static_cast<std::int32_t>(EPlayer::US)); }

    KestrovanUpperHUD& GetHUD() { return *m_game->GetUpperHUD(); }
    std::string Text(const engine::Handle<engine::RichLabel>& label) { return label->GetText(); }
};

TEST_F(UpperHUD, ShowsTheNamesAsTheyStandTheTurnAndTheWorld) {
    m_standIn.SetAnswer(EntryPoint::GetLocalOpponentPlayerIndex, k_opponent);
    // The tag is left open on purpose: were it read as markup, it would affect the text after it.
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo, GamePlayerInfo{.userID = k_opponent, .displayName = "<b>Bob"},
                        k_opponent);
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo, GamePlayerInfo{.userID = k_localPlayer, .displayName = "Ann"},
                        k_localPlayer);
    GameData::WorldData world{};
    world.turnNumber = 0;
    world.track_prestige = 7;
    world.track_world_posture = -2;
    m_standIn.SetAnswer(EntryPoint::GetInstanceData, world, InstanceType::World);
    // One reserve is enough to tell the markers apart: the first must show and the second must
    // not.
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

    // No event goes with this change. The turn text follows because the bar reads the world's data
    // again as the engine steps.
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
    // Names that could be mistaken for something else: an opening tag, a closing tag, text keys in
    // their placeholder form, and separator and format characters. None may be translated,
    // formatted or swallowed.
    for (const std::string name : {"<b>Bold", "Ann</Card>", "${Key_None}", "${Key_Log}", "Eve:1}%s"}) {
        SCOPED_TRACE(name);
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo,
                            GamePlayerInfo{.userID = k_opponent, .displayName = DisplayName(name)}, k_opponent);
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo,
                            GamePlayerInfo{.userID = k_localPlayer, .displayName = DisplayName("US " + name)},
                            k_localPlayer);
        // Reads the names from the answers just set, which lets one open game serve all names.
        GetHUD().SetPlayerInfo();
        m_engine.Step();
        // Compares the text as a player would see it, since the label's raw text may hold extra
        // characters that keep a name from acting as markup.
        EXPECT_EQ(::test::DescribeShownText(Text(GetHUD().m_PlayerJihadistName)), name);
        EXPECT_EQ(::test::DescribeShownText(Text(GetHUD().m_PlayerUSName)), "US " + name);
    }
}

// The local faction decides which side gets the local player's name; the opponent's goes to the
// other. With JIHADIST, "You" and "Bot", the left side reads "Jihadist (you)" with "You", and the
// US side has no mark and shows "Bot".
TEST_F(UpperHUD, NamesEachPlayersSideAndMarksTheLocalPlayersOwn) {
    struct Case {
        EPlayer local;
        std::string localName, opponentName;
        std::string jihadistSide, jihadistName, usSide, usName;
    };
    const Case cases[] = {
        {EPlayer::US, "You", "AI", "Jihadist", "AI", "United States (you)", "You"},
        {EPlayer::JIHADIST, "You", "Bot", "Jihadist (you)", "You", "United States", "Bot"},
        {EPlayer::US, "Ann", "Bob", "Jihadist", "Bob", "United States (you)", "Ann"},
        // The hand-over of a hot-seat game makes the other side the local one.
        {EPlayer::JIHADIST, "Jihadist player", "US player", "Jihadist (you)", "Jihadist player", "United States",
         "US player"},
        // Before the library knows the local side, neither side is marked.
        {EPlayer::NONE, "", "", "Jihadist", "", "United States", ""},
    };
    m_standIn.SetAnswer(EntryPoint::GetLocalOpponentPlayerIndex, k_opponent);
    OpenLoadedGame();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.localName + " against " + each.opponentName);
        // Replaces the US answer of the fixture's constructor, and has to come before
        // SetPlayerInfo, which works out names and marks from it.
        m_standIn.SetAnswer(EntryPoint::GetLocalPlayerFaction, static_cast<std::int32_t>(each.local));
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo,
                            GamePlayerInfo{.userID = k_localPlayer, .displayName = DisplayName(each.localName)},
                            k_localPlayer);
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo,
                            GamePlayerInfo{.userID = k_opponent, .displayName = DisplayName(each.opponentName)},
                            k_opponent);
        GetHUD().SetPlayerInfo();
        m_engine.Step();
        EXPECT_EQ(Text(GetHUD().m_TextJihadistSide), each.jihadistSide);
        EXPECT_EQ(Text(GetHUD().m_PlayerJihadistName), each.jihadistName);
        EXPECT_EQ(Text(GetHUD().m_TextUSSide), each.usSide);
        EXPECT_EQ(Text(GetHUD().m_PlayerUSName), each.usName);
    }
}

TEST_F(UpperHUD, LabelsEveryValueAndFitsTheLongestTextsAtReadableSizes) {
    // Measured in the type that the window draws, not the tests' own.
    const auto font = engine::TrueTypeFont::Open(m_engine.GetLog());
    ASSERT_TRUE(font);
    // Both kinds of label get the font before the game opens, so every text in the bar is measured
    // with it.
    for (const engine::LabelKind kind : {engine::LabelKind::Plain, engine::LabelKind::Rich})
        engine::FontLibrary::Install(m_engine).SetFont(kind, engine::FontLibrary::k_anyLanguage, *font);
    m_standIn.SetAnswer(EntryPoint::GetLocalOpponentPlayerIndex, k_opponent);
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo, GamePlayerInfo{.userID = k_localPlayer, .displayName = "You"},
                        k_localPlayer);
    // Picked for wide texts: prestige 10 gives the very high level with its modifier, and the hand
    // below has a count of two digits.
    GameData::WorldData world{};
    world.track_prestige = 10;
    world.track_funding = 9;
    world.track_world_posture = -3;
    world.posture_united_states = Posture::Hard;
    m_standIn.SetAnswer(EntryPoint::GetInstanceData, world, InstanceType::World);
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerHandState, GamePlayerHandState{.handCardCount = 10}, k_localPlayer);
    OpenLoadedGame();
    m_engine.Step();

    const std::pair<const char*, std::string> captions[] = {{"World Posture Caption", "World posture"},
                                                            {"US Posture Caption", "US posture"},
                                                            {"Prestige Caption", "Prestige"},
                                                            {"Funding Caption", "Funding"},
                                                            {"US/Hand Caption", "cards"},
                                                            {"US/Reserves Caption", "Reserves"}};
    // The caption paths start at the bar's own object, so moving a caption to another parent
    // breaks them.
    engine::SceneObject& bar = GetHUD().GetObject();
    for (const auto& [path, text] : captions)
        EXPECT_EQ(bar.FindChild(path)->GetComponent<engine::RichLabel>()->GetText(), text) << path;
    EXPECT_EQ(Text(GetHUD().m_TextFunding), "9");
    EXPECT_EQ(Text(GetHUD().m_TextGWOTUSPosture), "Hard");
    EXPECT_EQ(Text(GetHUD().m_TextPrestigeModifier), "+2 War of Ideas");

    // The turn 0 shows the longest turn text, the set-up's. Every text is 12 pixels high at 1280 x 720 and stays inside
    // its place, and no two places share a row's space.
    const engine::Rect barBounds = engine::RectTransform::Of(bar).GetScreenBounds();
    // The layout counts in units of a screen 1080 high, and 720 is two thirds of that. A label
    // therefore needs a font size of at least 18 to come out at 12 pixels.
    const float toSmallestScreen = 720 / 1080.0f;
    std::vector<std::pair<std::string, engine::Rect>> places;
    // A std::function, because the lambda calls itself for the children and a lambda held by auto
    // cannot name itself in its own initializer.
    const std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& object) {
        if (auto* label = object.GetComponent<engine::RichLabel>()) {
            SCOPED_TRACE(object.GetName() + ": " + label->GetText());
            const auto& rect = engine::RectTransform::Of(object);
            EXPECT_GE(label->GetFontSize() * toSmallestScreen, 12.0f);
            // The turn's place takes two lines.
            if (label == GetHUD().m_TextTurnNumber.Get())
                EXPECT_LE(label->GetPreferredSize(engine::Axis::Vertical), rect.GetSize().y + 0.5f);
            else
                EXPECT_LE(label->GetPreferredSize(engine::Axis::Horizontal), rect.GetSize().x + 0.5f);
            const engine::Rect bounds = rect.GetScreenBounds();
            // The far corner is taken one pixel inwards, so a place that ends exactly on the bar's
            // edge still counts as inside.
            EXPECT_TRUE(barBounds.Contains(bounds.Min()) && barBounds.Contains(bounds.Max() - engine::Vector2{1, 1}));
            places.emplace_back(object.GetName(), bounds);
        }
        // Children are visited whether or not they are active, so a label that is hidden at the
        // moment has to fit as well.
        for (const auto& child : object.GetChildren())
            visit(*child);
    };
    visit(bar);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Starting at i + 1 compares each pair once and no place with itself.
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const engine::Rect shared = places[i].second.Intersection(places[j].second);
            // An overlap needs both a width and a height: places that stand side by side or touch
            // along an edge share none. Half a pixel is allowed for rounding.
            EXPECT_FALSE(shared.width > 0.5f && shared.height > 0.5f) << places[i].first << " and " << places[j].first;
        }
    }
}

TEST_F(UpperHUD, StandsClearOfThePatriotActsBoxAndThePauseButtonInTheTopCorners) {
    OpenLoadedGame();
    m_engine.Step();
    const BoardRefs& refs = m_game->GetRefs();
    // The loop below dereferences all three, so a missing one has to end the test here.
    ASSERT_TRUE(refs.m_PatriotActOn && refs.m_PatriotActOff && refs.m_PauseButton);
    const engine::Rect bar = engine::RectTransform::Of(GetHUD().GetObject()).GetScreenBounds();
    // Both of the Patriot Act's objects are checked, whichever is showing, because the bar has to
    // stay clear when the state changes.
    for (engine::SceneObject* corner :
         {refs.m_PatriotActOn.Get(), refs.m_PatriotActOff.Get(), &refs.m_PauseButton->GetObject()}) {
        const engine::Rect shared = bar.Intersection(engine::RectTransform::Of(*corner).GetScreenBounds());
        EXPECT_FALSE(shared.width > 0 && shared.height > 0) << corner->GetPath();
    }
}

/// The caption of the action-phase track above a point, or none.
std::optional<std::string> CaptionAbove(const KestrovanTrack& track, engine::Vector2 point) {
    for (const auto& child : track.GetObject().GetChildren()) {
        const auto* label = child->GetComponent<engine::RichLabel>();
        const engine::Rect bounds = engine::RectTransform::Of(*child).GetScreenBounds();
        // Screen y grows upwards and a rectangle's y is its lower edge, so this asks for a label
        // wholly above the point whose width spans it. One caption can thus serve several cells.
        if (label && point.x >= bounds.x && point.x <= bounds.x + bounds.width && bounds.y > point.y)
            return label->GetText();
    }
    return std::nullopt;
}

/// The status bar over the board's pieces, whose token manager makes the track's marker.
class ActionPhaseTrack : public BoardPiecesFixture {
protected:
    KestrovanUpperHUD& GetHUD() { return *m_game->GetUpperHUD(); }
};

TEST_F(ActionPhaseTrack, HasACellForEachRoundUnderTheCaptionOfWhoseActionItIs) {
    Start();
    m_engine.Step();
    const KestrovanTrack* track = GetHUD().m_TrackActionPhase.Get();
    ASSERT_NE(track, nullptr);
    // Before the first action, the Jihadist's two, the US's two and the plots.
    const std::optional<std::string> captions[] = {std::nullopt, "Jihadist", "Jihadist", "US", "US", "Plots"};
    // The loop indexes the locators by the captions' count, so the sizes have to agree before it
    // starts.
    ASSERT_EQ(track->m_LocatorsTrack.size(), std::size(captions));
    const engine::Rect bar = engine::RectTransform::Of(GetHUD().GetObject()).GetScreenBounds();
    const engine::Rect turn = engine::RectTransform::Of(GetHUD().m_TextTurnNumber->GetObject()).GetScreenBounds();
    // Begins at the right edge of the turn text and moves to the right edge of each cell checked,
    // so a cell that overlaps the one before it, or stands out of order, fails.
    float left = turn.x + turn.width;
    for (std::size_t round = 0; round < std::size(captions); ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(track->m_LocatorsTrack[round]);
        // The locator only marks where the marker goes; its parent is the cell with the visible
        // bounds.
        engine::SceneObject& cell = *track->m_LocatorsTrack[round]->GetObject().GetParent();
        const engine::Rect bounds = engine::RectTransform::Of(cell).GetScreenBounds();
        // In the bar right of the turn, in the order of the rounds, and wide enough for the marker.
        EXPECT_TRUE(bar.Contains(bounds.Min()) && bar.Contains(bounds.Max() - engine::Vector2{1, 1}));
        EXPECT_GT(bounds.x, left);
        left = bounds.x + bounds.width;
        EXPECT_GE(bounds.width, TokenTemplates::k_tokenSize);
        EXPECT_EQ(CaptionAbove(*track, bounds.Center()), captions[round]);
    }
}

TEST_F(ActionPhaseTrack, MovesItsMarkerToTheWorldsRoundAndGivesItToTheTutorials) {
    GameData::WorldData world{};
    world.turnNumber = 1;
    world.actionRound = 0;
    m_standIn.SetAnswer(EntryPoint::GetInstanceData, world, InstanceType::World);
    Start();
    m_engine.Step();
    const KestrovanTrack& track = *GetHUD().m_TrackActionPhase;
    // Kept for the whole test. The loop compares against it each round, so a marker that is made
    // anew instead of moved fails, as anything that holds on to the old one would be left behind.
    engine::SceneObject* marker = GetHUD().GetTrackActionPhaseToken();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker, track.GetTrackToken(1));
    ASSERT_NE(marker->GetComponent<KestrovanToken>(), nullptr);
    EXPECT_EQ(marker->GetComponent<KestrovanToken>()->GetTokenType(), 213) << "the status bar's track marker";
    // Through a turn and into the next one; a round that the track has no cell for hides the marker until the next.
    const std::int32_t rounds[] = {0, 1, 2, 3, 4, 5, 1, 6, 2};
    for (const std::int32_t round : rounds) {
        SCOPED_TRACE(round);
        world.actionRound = round;
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, world, InstanceType::World);
        m_engine.Step();
        EXPECT_EQ(GetHUD().GetTrackActionPhaseToken(), marker);
        // The track has six cells, for rounds 0 to 5, so only round 6 comes in here. The marker is
        // hidden but still the same object, and round 2 after it has to bring it back.
        if (round >= static_cast<std::int32_t>(track.m_LocatorsTrack.size())) {
            EXPECT_FALSE(marker->IsActiveSelf());
            continue;
        }
        engine::SceneObject& place = track.m_LocatorsTrack[static_cast<std::size_t>(round)]->GetObject();
        // Asks about the parents too: a marker that is active under a hidden cell would not be
        // seen.
        EXPECT_TRUE(marker->IsActiveInHierarchy());
        EXPECT_EQ(marker->GetParent(), &place);
        // Being a child of the locator says nothing of the position, so the marker's centre is
        // checked against the cell on screen as well.
        EXPECT_TRUE(engine::RectTransform::Of(*place.GetParent())
                        .GetScreenBounds()
                        .Contains(test::InputDriver::CenterOf(*marker)));
    }
}

class TroopTrackGlows : public BoardPiecesFixture {};

TEST_F(TroopTrackGlows, LightTheSectionThatTheTroopsOnTheTrackCallForBehindItsTokens) {
    Start();
    KestrovanAvailableUnitTrack& track = *m_game->GetRefs().m_Tracks.m_AvailableTroopTrack;
    const auto* glows = track.GetObject().GetComponent<KestrovanTroopTrackGlows>();
    ASSERT_NE(glows, nullptr);
    // The component turns itself off when one of its objects is missing, and a disabled one would
    // light nothing further down.
    ASSERT_TRUE(glows->IsEnabled()) << "a glow or a section is missing";
    // Glow and section belong together by index.
    for (std::size_t i = 0; i < KestrovanTroopTrackGlows::k_count; ++i) {
        engine::SceneObject& glow = *glows->m_trackGlows[i];
        engine::SceneObject& section = track.m_LocatorsTrackSections[i]->GetObject();
        // Drawn first, so that the section's tokens stand on it, and around the section.
        EXPECT_LT(glow.GetSiblingIndex(), section.GetSiblingIndex()) << i;
        EXPECT_TRUE(engine::RectTransform::Of(glow).GetScreenBounds().Contains(test::InputDriver::CenterOf(section)))
            << i;
    }
    // The step comes first, because the glows follow the troop count only when the engine updates
    // them.
    const auto lit = [&] {
        m_engine.Step();
        std::vector<bool> shown;
        for (const auto& glow : glows->m_trackGlows)
            shown.push_back(glow->IsActiveSelf());
        return shown;
    };
    // The track starts with too few troops to leave the lowest band, which is index 2.
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true}));
    // Seven troops alternate between two sections, four in the first and three in the second. Each
    // section alone would still call for index 2, so the middle glow shows that the whole track is
    // counted.
    for (int i = 0; i < 7; ++i)
        track.m_LocatorsTrackSections[static_cast<std::size_t>(i % 2)]->GetObject().CreateChild("Troop");
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false}));
}

} // namespace
} // namespace kestrovan
