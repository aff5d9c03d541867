/*
 * Checks the table that maps selection hints to drop zones and colours, and the lighting of zones
 * from it. The first two tests read the table alone: its lookup, its uniqueness and each row's
 * contents. ZoneLighting then builds a drag manager with real zones, offers options for a
 * selection id and compares the lit zones with the hints expected. The table links the two halves,
 * since a lit zone's glow has to show the colour of its hint's row.
 */
#include "engine/core/SceneObject.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "framework/widgets/GlowColorAdjust.h"
#include "tests/framework/dragdrop/OfferedOptions.h"
#include "tests/support/TestEngine.h"

#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace kestrovan {
namespace {

using engine::Color;
using enum SelectionHint;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr Color k_white{1, 1, 1, 1};
constexpr Color k_yellow{1, 1, 0, 1};

TEST(SelectionHints, EveryHintHasOneRowThatTheWalkAndTheLookupAgreeOn) {
    const auto& rows = InterfaceSelectionHints::m_DragSelectionHintMapping;
    std::set<int> hints;
    std::set<int> zones;
    for (const DragSelectionHintDefinition& row : rows) {
        SCOPED_TRACE(row.m_SelectionHint);
        // Fails on a hint that occurs twice; the lookup could return just one of the two rows.
        EXPECT_TRUE(hints.insert(row.m_SelectionHint).second);
        // Compares addresses: the lookup must give the row of the table itself, not an equal one.
        EXPECT_EQ(InterfaceSelectionHints::FindSelectionHintDefinition(row.m_SelectionHint), &row);
        // The index is used as a slot of the drag manager, so it has to stay below the number of
        // slots.
        EXPECT_LT(row.m_DragTargetZoneIndex, static_cast<int>(DragManager::k_zoneSlotCount));
        zones.insert(row.m_DragTargetZoneIndex);
    }
    // Zone 0 stands for no zone and counts as a value of its own here, hence 19 and not 18.
    EXPECT_EQ(zones.size(), 19u) << "each of the 18 banners and no zone";
    // Values next to the known hints, far outside them and below zero must give null, not a
    // neighbouring row.
    for (const int unknown : {0, 0xA000, 0xA001, 0xA0F0, 0xA0FF, 0xA100, 0x10, -1})
        EXPECT_EQ(InterfaceSelectionHints::FindSelectionHintDefinition(unknown), nullptr) << unknown;
}

TEST(SelectionHints, EachRowIsTheRowOfTheGameTable) {
    constexpr Color k_green{0, 1, 0, 1};
    constexpr Color k_blue{0, 0, 1, 1};
    constexpr Color k_red{1, 0, 0, 1};
    // Written as a division to give the same float as a byte alpha of 128, about 0.502.
    constexpr Color k_halfYellow{1, 1, 0, 128 / 255.0f};
    // Holds only the columns that differ between rows. The shortcut and the instance id flag are
    // the same in all rows and are checked as constants in the loop.
    struct Row {
        int hint;
        int zone;
        bool bWorkerSpaceGlow;
        bool bDragReturn;
        Color colour;
        std::optional<std::string_view> text;
    };
    // In the table's order, which consumers that walk it rely on.
    const Row expected[] = {
        {0xA010, 1, false, false, k_green, std::nullopt},
        {0xA013, 1, false, false, k_green, std::nullopt},
        {0xA021, 2, false, false, k_green, "AB_PlayEvent"},
        {0xA022, 3, false, true, k_green, "AB_OpponentEvent"},
        {0xA023, 4, false, true, k_green, "AB_AutomaticEvent"},
        {0xA040, 6, false, true, k_green, "AB_JH_Recruit"},
        {0xA041, 0, true, false, k_blue, std::nullopt},
        {0xA044, 7, false, true, k_green, "AB_JH_Travel"},
        {0xA045, 0, false, false, k_green, std::nullopt},
        {0xA046, 0, true, false, k_halfYellow, std::nullopt},
        {0xA047, 0, true, false, k_green, std::nullopt},
        {0xA048, 8, false, true, k_green, "AB_JH_Jihad"},
        {0xA049, 0, false, false, k_red, std::nullopt},
        {0xA04C, 9, false, true, k_green, "AB_JH_Plot"},
        {0xA04D, 10, false, true, k_green, "AB_JH_FirstPlot"},
        {0xA04E, 0, false, false, k_red, std::nullopt},
        {0xA04F, 0, false, false, k_red, std::nullopt},
        {0xA050, 11, false, true, k_green, "AB_US_WarOfIdeas"},
        {0xA051, 0, true, false, k_green, std::nullopt},
        {0xA052, 0, true, false, k_yellow, std::nullopt},
        {0xA056, 12, false, true, k_green, "AB_US_Deploy"},
        {0xA057, 0, true, false, k_green, std::nullopt},
        {0xA058, 0, true, false, k_yellow, std::nullopt},
        {0xA05A, 0, true, false, k_red, std::nullopt},
        {0xA05B, 0, true, false, k_red, std::nullopt},
        {0xA05C, 0, false, false, k_green, std::nullopt},
        {0xA05D, 0, false, false, k_yellow, std::nullopt},
        {0xA05E, 0, false, false, k_red, std::nullopt},
        {0xA0B0, 0, false, false, k_red, std::nullopt},
        {0xA060, 13, false, true, k_green, "AB_US_Disrupt"},
        {0xA062, 0, false, false, k_green, std::nullopt},
        {0xA061, 0, false, false, k_red, std::nullopt},
        {0xA064, 0, false, false, k_yellow, std::nullopt},
        {0xA063, 0, false, false, k_yellow, std::nullopt},
        {0xA065, 0, false, false, k_green, std::nullopt},
        {0xA066, 0, false, false, k_red, std::nullopt},
        {0xA068, 14, false, true, k_green, "AB_US_Alert"},
        {0xA069, 0, false, false, k_green, std::nullopt},
        {0xA06A, 0, false, false, k_yellow, std::nullopt},
        {0xA030, 15, false, true, k_green, "AB_Reserves"},
        {0xA06D, 5, false, false, k_green, "AB_US_Reassessment"},
        {0xA070, 0, true, false, k_blue, std::nullopt},
        {0xA071, 0, true, false, k_green, std::nullopt},
        {0xA072, 0, false, false, k_red, std::nullopt},
        {0xA074, 0, false, false, k_green, std::nullopt},
        {0xA075, 0, false, false, k_green, std::nullopt},
        {0xA076, 0, false, false, k_green, std::nullopt},
        {0xA091, 16, false, false, k_yellow, "AB_Discard"},
        {0xA090, 1, false, false, k_white, "Key_Take"},
        {0xA081, 17, false, false, k_yellow, "Key_DiscardLastCard"},
        {0xA080, 18, false, false, k_yellow, "Key_HoldLastCard"},
    };
    const auto& rows = InterfaceSelectionHints::m_DragSelectionHintMapping;
    // Stops the test on a different row count, because the loop indexes both tables with the same
    // i.
    ASSERT_EQ(rows.size(), std::size(expected));
    // Rows are compared by position, so two swapped rows fail even if both are right in
    // themselves. The order is not numeric: 0xA062 stands before 0xA061, for example.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DragSelectionHintDefinition& row = rows[i];
        const Row& want = expected[i];
        // The hex switch comes after the row number, so the row is printed in decimal and only the
        // hint in hex.
        SCOPED_TRACE(testing::Message() << "row " << i << std::hex << " hint 0x" << want.hint);
        EXPECT_EQ(row.m_SelectionHint, want.hint);
        EXPECT_EQ(row.m_DragTargetZoneIndex, want.zone);
        EXPECT_EQ(row.m_DragTargetZoneShortcut, 0);
        EXPECT_FALSE(row.m_bUseTargetZoneInstanceID);
        EXPECT_EQ(row.m_bUseWorkerSpaceGlow, want.bWorkerSpaceGlow);
        EXPECT_EQ(row.m_bDragReturnOnSelection, want.bDragReturn);
        EXPECT_EQ(row.m_HighlightColor, want.colour);
        EXPECT_EQ(row.m_OptionTextDisplay, want.text);
    }
}

/// The nineteen zone slots of a board, of which the test leaves one empty besides slot 0.
class ZoneLighting : public testing::Test {
protected:
    // Slot 4 is the zone of PlayAutomaticEvent, so offering that hint exercises a row whose zone
    // is not there.
    static constexpr std::size_t k_emptySlot = 4;

    ZoneLighting() {
        engine::SceneObject& banners = m_engine.CreateObject("banners");
        m_manager = &banners.AddComponent<DragManager>();
        // Starts at 1 because slot 0 means no zone and refuses one.
        for (std::size_t slot = 1; slot < DragManager::k_zoneSlotCount; ++slot) {
            if (slot == k_emptySlot)
                continue;
            engine::SceneObject& banner = banners.CreateChild("banner " + std::to_string(slot));
            auto& zone = banner.AddComponent<DragTargetZone>();
            engine::SceneObject& glow = banner.CreateChild("glow");
            // The glow carries the colour and must be the banner's first child: GetGlowColor and
            // GetLit both reach it as child 0.
            glow.AddComponent<GlowColorAdjust>();
            zone.SetTargetGlowObject(&glow);
            m_manager->SetDragTargetZone(slot, &zone);
        }
    }

    // Follows the pointers unchecked, so the slot must hold a zone; slot 0 and the empty slot
    // would crash.
    Color GetGlowColor(std::size_t slot) const {
        return m_manager->GetDragTargetZone(slot)
            ->GetObject()
            .GetChild(0)
            ->GetComponent<GlowColorAdjust>()
            ->GetCurrentColor();
    }

    /// The lit zones: slot, hint and whether the glow shows.
    std::map<std::size_t, std::pair<int, bool>> GetLit() const {
        std::map<std::size_t, std::pair<int, bool>> lit;
        for (std::size_t slot = 0; slot < DragManager::k_zoneSlotCount; ++slot) {
            const DragTargetZone* zone = m_manager->GetDragTargetZone(slot);
            const bool bGlows = zone && zone->GetObject().GetChild(0)->IsActiveSelf();
            // Either sign is enough to list a zone, so one that kept its hint with the glow off,
            // or the reverse, shows up as a wrong entry.
            if (zone && (zone->GetDragSelectionHint() != 0 || bGlows))
                lit[slot] = {zone->GetDragSelectionHint(), bGlows};
        }
        return lit;
    }

    // Declared ahead of the options, which take this engine in their initialiser.
    test::TestEngine m_engine;
    OfferedOptions m_offered{m_engine};
    DragManager* m_manager = nullptr;
};

TEST_F(ZoneLighting, TheVisibleOptionsOfTheSelectionIdLightTheirZones) {
    // All checks use id 7, so Recruit for id 8 must leave zone 6 dark. PickUpCard and TakeCard
    // share zone 1, and the one later in the option list sets its hint, whatever their order in
    // the table.
    const struct {
        const char* label;
        std::initializer_list<std::pair<SelectionHint, std::uint16_t>> options;
        std::map<std::size_t, std::pair<int, bool>> lit;
    } cases[] = {
        {"event and reserves",
         {{PlayEvent, 7}, {PlayForReserves, 7}, {Recruit, 8}},
         {{2, {0xA021, true}}, {15, {0xA030, true}}}},
        {"the later of two hints for one zone wins", {{PickUpCard, 7}, {TakeCard, 7}}, {{1, {0xA090, true}}}},
        {"in option order", {{TakeCard, 7}, {PickUpCard, 7}}, {{1, {0xA010, true}}}},
        {"hints without a row or without a zone light nothing", {{PutBackCard, 7}, {RecruitCountry, 7}}, {}},
        {"an empty slot is skipped", {{PlayForReassessment, 7}, {PlayAutomaticEvent, 7}}, {{5, {0xA06D, true}}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        m_offered.Offer(each.options);
        // Nothing is cleared between the cases, so each also shows that a new call puts out the
        // zones of the one before: zones 2 and 15 are lit in the first case and must be dark in
        // the second.
        m_manager->SetDragTargetZones(7);
        EXPECT_EQ(GetLit(), each.lit);
        // The colour comes from the row of the hint that won: white for zone 1 when TakeCard is
        // last, green when PickUpCard is.
        for (const auto& [slot, lit] : each.lit)
            EXPECT_EQ(GetGlowColor(slot),
                      InterfaceSelectionHints::FindSelectionHintDefinition(lit.first)->m_HighlightColor);
    }
    m_manager->ClearDragTargetZones();
    EXPECT_THAT(GetLit(), IsEmpty());
    // Zone 2 was green in the first case, so white here shows that its colour was reset too, not
    // only its glow hidden.
    EXPECT_EQ(GetGlowColor(2), k_white);
}

TEST_F(ZoneLighting, HiddenOptionsLightNothing) {
    m_offered.Offer({{PlayEvent, 7}, {DiscardCard, 7}});
    // Leaves DiscardCard for id 7 as the one visible option. PlayEvent is still in the list but
    // must no longer light zone 2.
    m_offered.GetOptions().HideAllOtherOptions(DiscardCard, 7);
    m_manager->SetDragTargetZones(7);
    EXPECT_THAT(GetLit(), ElementsAre(Pair(16, Pair(0xA091, true))));
}

TEST_F(ZoneLighting, SlotZeroAndSlotsPastTheLastTakeNoZone) {
    DragTargetZone& stray = m_engine.CreateObject("stray").AddComponent<DragTargetZone>();
    m_manager->SetDragTargetZone(0, &stray);
    // The last slot is 18. Both refused calls log an error, and reading slot 19 gives null instead
    // of reaching past the end.
    m_manager->SetDragTargetZone(19, &stray);
    EXPECT_EQ(m_manager->GetDragTargetZone(0), nullptr);
    EXPECT_EQ(m_manager->GetDragTargetZone(19), nullptr);
    EXPECT_EQ(m_engine.GetErrors().size(), 2u);
}

TEST_F(ZoneLighting, AZoneShowsItsSceneHintWhenItIsCreated) {
    engine::SceneObject& panel = m_engine.GetScenes().GetActiveScene().CreateObject("panel");
    // The panel is inactive while the zone is added and set up, so the zone comes to life only
    // when the panel is shown.
    panel.SetActive(false);
    auto& zone = panel.AddComponent<DragTargetZone>();
    engine::SceneObject& marker = panel.CreateChild("marker");
    marker.SetActive(false);
    zone.AddToActivateList(marker);
    zone.SetDragSelectionHint(0xA06D, k_yellow, 12);
    // Hides the marker again in case setting the hint has shown it. After this, only the
    // activation of the panel can bring it back.
    marker.SetActive(false);
    panel.SetActive(true);
    EXPECT_TRUE(marker.IsActiveSelf());
    // The override id set before the activation must survive it.
    EXPECT_EQ(zone.GetDragSelectionOverrideID(), 12);
}

} // namespace
} // namespace kestrovan
