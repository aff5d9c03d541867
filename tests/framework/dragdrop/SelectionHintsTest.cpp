#include "engine/core/SceneObject.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "framework/widgets/GlowColorAdjust.h"
#include "tests/framework/dragdrop/OfferedOptions.h"
#include "tests/support/TestEngine.h"

#include <map>
#include <set>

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
        EXPECT_TRUE(hints.insert(row.m_SelectionHint).second);
        EXPECT_EQ(InterfaceSelectionHints::FindSelectionHintDefinition(row.m_SelectionHint), &row);
        EXPECT_EQ(row.m_DragTargetZoneShortcut, 0);
        EXPECT_FALSE(row.m_bUseTargetZoneInstanceID);
        EXPECT_LT(row.m_DragTargetZoneIndex, static_cast<int>(DragManager::k_zoneSlotCount));
        // Every operation and event that lights a banner has a button text, and every glow row lights none.
        if (row.m_DragTargetZoneIndex > 1) {
            EXPECT_TRUE(row.m_OptionTextDisplay.has_value());
        }
        if (row.m_bUseWorkerSpaceGlow) {
            EXPECT_EQ(row.m_DragTargetZoneIndex, 0);
        }
        zones.insert(row.m_DragTargetZoneIndex);
    }
    EXPECT_EQ(rows.size(), 51u);
    EXPECT_EQ(zones.size(), 19u) << "each of the 18 banners and no zone";
    for (const int unknown : {0, 0xA000, 0xA001, 0xA0F0, 0xA0FF, 0xA100, 0x10, -1})
        EXPECT_EQ(InterfaceSelectionHints::FindSelectionHintDefinition(unknown), nullptr) << unknown;
}

TEST(SelectionHints, RowsKeepTheirOrderColoursAndTexts) {
    const auto& rows = InterfaceSelectionHints::m_DragSelectionHintMapping;
    EXPECT_EQ(rows.front().m_SelectionHint, 0xA010);
    EXPECT_EQ(rows[28].m_SelectionHint, 0xA0B0);
    EXPECT_EQ(rows[31].m_SelectionHint, 0xA061);
    EXPECT_EQ(rows[39].m_SelectionHint, 0xA030);
    EXPECT_EQ(rows.back().m_SelectionHint, 0xA080);

    const DragSelectionHintDefinition& travel = *InterfaceSelectionHints::FindSelectionHintDefinition(0xA046);
    EXPECT_EQ(travel.m_HighlightColor, (Color{1, 1, 0, 128 / 255.0f}));
    EXPECT_TRUE(travel.m_bUseWorkerSpaceGlow);
    EXPECT_FALSE(travel.m_OptionTextDisplay.has_value());

    const DragSelectionHintDefinition& take = *InterfaceSelectionHints::FindSelectionHintDefinition(0xA090);
    EXPECT_EQ(take.m_DragTargetZoneIndex, 1);
    EXPECT_EQ(take.m_HighlightColor, k_white);
    EXPECT_EQ(take.m_OptionTextDisplay, "Key_Take");

    const DragSelectionHintDefinition& reserves = *InterfaceSelectionHints::FindSelectionHintDefinition(0xA030);
    EXPECT_EQ(reserves.m_DragTargetZoneIndex, 15);
    EXPECT_TRUE(reserves.m_bDragReturnOnSelection);
    EXPECT_EQ(reserves.m_OptionTextDisplay, "AB_Reserves");
    EXPECT_EQ(InterfaceSelectionHints::FindSelectionHintDefinition(0xA041)->m_HighlightColor, (Color{0, 0, 1, 1}));
}

/// The nineteen zone slots of a board, of which the test leaves one empty besides slot 0.
class ZoneLighting : public testing::Test {
protected:
    static constexpr std::size_t k_emptySlot = 4;

    ZoneLighting() {
        engine::SceneObject& banners = m_engine.CreateObject("banners");
        m_manager = &banners.AddComponent<DragManager>();
        for (std::size_t slot = 1; slot < DragManager::k_zoneSlotCount; ++slot) {
            if (slot == k_emptySlot)
                continue;
            engine::SceneObject& banner = banners.CreateChild("banner " + std::to_string(slot));
            auto& zone = banner.AddComponent<DragTargetZone>();
            engine::SceneObject& glow = banner.CreateChild("glow");
            glow.AddComponent<GlowColorAdjust>();
            zone.SetTargetGlowObject(&glow);
            m_manager->SetDragTargetZone(slot, &zone);
        }
    }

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
            if (zone && (zone->GetDragSelectionHint() != 0 || bGlows))
                lit[slot] = {zone->GetDragSelectionHint(), bGlows};
        }
        return lit;
    }

    test::TestEngine m_engine;
    OfferedOptions m_offered{m_engine};
    DragManager* m_manager = nullptr;
};

TEST_F(ZoneLighting, TheVisibleOptionsOfTheSelectionIdLightTheirZones) {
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
        m_manager->SetDragTargetZones(7);
        EXPECT_EQ(GetLit(), each.lit);
        for (const auto& [slot, lit] : each.lit)
            EXPECT_EQ(GetGlowColor(slot),
                      InterfaceSelectionHints::FindSelectionHintDefinition(lit.first)->m_HighlightColor);
    }
    m_manager->ClearDragTargetZones();
    EXPECT_THAT(GetLit(), IsEmpty());
    EXPECT_EQ(GetGlowColor(2), k_white);
}

TEST_F(ZoneLighting, HiddenOptionsLightNothing) {
    m_offered.Offer({{PlayEvent, 7}, {DiscardCard, 7}});
    m_offered.GetOptions().HideAllOtherOptions(DiscardCard, 7);
    m_manager->SetDragTargetZones(7);
    EXPECT_THAT(GetLit(), ElementsAre(Pair(16, Pair(0xA091, true))));
}

TEST_F(ZoneLighting, SlotZeroAndSlotsPastTheLastTakeNoZone) {
    DragTargetZone& stray = m_engine.CreateObject("stray").AddComponent<DragTargetZone>();
    m_manager->SetDragTargetZone(0, &stray);
    m_manager->SetDragTargetZone(19, &stray);
    EXPECT_EQ(m_manager->GetDragTargetZone(0), nullptr);
    EXPECT_EQ(m_manager->GetDragTargetZone(19), nullptr);
    EXPECT_EQ(m_engine.GetErrors().size(), 2u);
}

TEST_F(ZoneLighting, AZoneShowsItsSceneHintWhenItIsCreated) {
    engine::SceneObject& panel = m_engine.GetScenes().GetActiveScene().CreateObject("panel");
    panel.SetActive(false);
    auto& zone = panel.AddComponent<DragTargetZone>();
    engine::SceneObject& marker = panel.CreateChild("marker");
    marker.SetActive(false);
    zone.AddToActivateList(marker);
    zone.SetDragSelectionHint(0xA06D, k_yellow, 12);
    marker.SetActive(false);
    panel.SetActive(true);
    EXPECT_TRUE(marker.IsActiveSelf());
    EXPECT_EQ(zone.GetDragSelectionOverrideID(), 12);
}

} // namespace
} // namespace kestrovan
