/*
 * Creates the scene objects of the board from the map and layout data and wires them to each
 * other. The static Build loads the data and makes two canvases and an object for the managers;
 * the member Build then fills them with the map, the managers, the marker box, the tracks and the
 * plot boxes, and BuildCards adds the card places. Positions come from BoardLayout, and the pieces
 * that others need are handed out through BoardRefs. The drag manager goes the other way: it is
 * read from BoardRefs, so it has to be set there before the build.
 */
#include "board/layout/BoardPiecesBuilder.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/animation/KestrovanAnimationLocatorSorted.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/cards/CardRowLayout.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanCardStateIndicator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/layout/BoardDataLoaders.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/CounterGraphic.h"
#include "board/tokens/KestrovanMarkEventBox.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
#include "board/tracks/KestrovanTrack.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/animation/AnimationLayer.h"

namespace kestrovan {
namespace {

using engine::SceneObject;

// Both canvases use this resolution, so layout positions on the board canvas are in these units,
// and the map's starting scale is derived from its width.
constexpr engine::Vector2 k_referenceResolution{1920, 1080};

/// The marker types of each container, in the order of k_markerPlaces (standin/README.md).
const std::vector<std::int32_t> k_markerTypes[] = {
    {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24, 32}, {25, 26, 27}, {28, 29}, {30, 31}};

// The layout measures y downwards and the canvas upwards, hence the minus sign: a rectangle at
// (100, 40) is anchored at (100, -40) from the parent's top-left corner.
SceneObject& AddPlace(SceneObject& parent, std::string name, const engine::Rect& fromTopLeft) {
    SceneObject& place = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(place).Place(engine::anchor::k_topLeft, {fromTopLeft.x, -fromTopLeft.y},
                                           fromTopLeft.Size());
    return place;
}

// Makes a place that pieces can travel to. With the grid, counters that share the place are set
// out side by side instead of on top of each other: the margins and gaps add up so that three
// counters in a row need three token sizes plus 8 units. Cells that are themselves single
// positions do without it.
KestrovanAnimationLocator& AddLocator(SceneObject& parent, std::string name, const engine::Rect& rect,
                                      bool bGrid = true) {
    SceneObject& place = AddPlace(parent, std::move(name), rect);
    if (bGrid) {
        place.AddComponent<engine::GridLayoutGroup>(
            engine::GridLayout{.cellSize = {TokenTemplates::k_tokenSize, TokenTemplates::k_tokenSize},
                               .spacing = {2, 2},
                               .padding = engine::Padding::All(2)});
    }
    return place.AddComponent<KestrovanAnimationLocator>();
}

// The track's object covers its whole parent, so the cells keep the layout's coordinates without
// any conversion. The cells are added in layout order, which makes an index into m_LocatorsTrack
// the index of the cell in the file.
KestrovanTrack& AddTrack(SceneObject& parent, const TrackPlacement& placement) {
    SceneObject& object = parent.CreateChild("Track " + placement.name);
    engine::RectTransform::Of(object).Stretch();
    auto& track = object.AddComponent<KestrovanTrack>();
    for (std::size_t i = 0; i < placement.cells.size(); ++i)
        track.m_LocatorsTrack.emplace_back(&AddLocator(object, "Cell " + std::to_string(i), placement.cells[i], false));
    return track;
}

// Built like AddTrack, but each section keeps the grid, because a section holds a group of
// counters and not one marker.
KestrovanAvailableUnitTrack& AddUnitTrack(SceneObject& parent, const TrackPlacement& placement) {
    SceneObject& object = parent.CreateChild("Track " + placement.name);
    engine::RectTransform::Of(object).Stretch();
    auto& track = object.AddComponent<KestrovanAvailableUnitTrack>();
    for (std::size_t i = 0; i < placement.cells.size(); ++i)
        track.m_LocatorsTrackSections.emplace_back(
            &AddLocator(object, "Section " + std::to_string(i), placement.cells[i]));
    return track;
}

/// A place whose pivot is its middle: a card that is placed there, at the place's position, lands in the middle.
SceneObject& AddCentredPlace(SceneObject& parent, std::string name, const engine::Rect& fromTopLeft) {
    SceneObject& place = parent.CreateChild(std::move(name));
    auto& rect = engine::RectTransform::Of(place);
    // The position given is already the middle, to match the pivot set next: a rectangle at (100,
    // 40) of 200 by 80 is placed at (200, -80). With a pivot in a corner the same position would
    // shift the place by half its size.
    rect.Place(engine::anchor::k_topLeft, {fromTopLeft.Center().x, -fromTopLeft.Center().y}, fromTopLeft.Size());
    rect.SetPivot(engine::anchor::k_center);
    return place;
}

/// How a card place shows the cards that reach it.
KestrovanAnimationLocator& AddCardPlace(SceneObject& parent, std::string name, const engine::Rect& rect,
                                        ELocatorHiddenStatus status, ECardDisplayState state, float scale,
                                        bool bRow = false) {
    SceneObject& place = AddCentredPlace(parent, std::move(name), rect);
    // The row spreads out the cards that share the place; without it they lie on one spot, as on a
    // pile.
    if (bRow)
        place.AddComponent<CardRowLayout>();
    auto& locator = place.AddComponent<KestrovanAnimationLocator>();
    locator.m_HiddenStatus = status;
    // The three device variants get the same values, so a card looks alike in this place on a
    // desktop, a tablet and a phone.
    locator.m_CardDisplayStateDesktop = locator.m_CardDisplayStateTablet = locator.m_CardDisplayStatePhone = state;
    locator.m_CardDisplayScaleDesktop = locator.m_CardDisplayScaleTablet = locator.m_CardDisplayScalePhone = scale;
    return locator;
}

/// The badge of an announced card, a child of the card: one element for each state that the library names, each a
/// counter of its own.
engine::ObjectTemplate MakeBadgeTemplate() {
    // What is returned is a factory, not a badge: every call builds a new object with its own
    // indicator, and the caller owns it.
    return [](engine::Engine& engine) {
        auto badge = std::make_unique<SceneObject>(engine, "Card State");
        // Beside the card's top-right corner, where it covers neither the card's title and text nor its band.
        engine::RectTransform& rect = engine::RectTransform::Of(*badge);
        // The anchor is the card's top-right corner and the pivot the badge's top-left one, so
        // with the offset of 8 the badge covers the strip from 8 to 64 units right of the card,
        // level with its top.
        rect.SetAnchors(engine::anchor::k_topRight, engine::anchor::k_topRight);
        rect.SetPivot(engine::anchor::k_topLeft);
        rect.SetSize({56, 56});
        rect.SetAnchoredPosition({8, 0});
        auto& indicator = badge->AddComponent<KestrovanCardStateIndicator>();
        // The order matters: the looks are added to m_CardStateIndicators one after the other, so
        // a look's position here is its index there.
        const CounterLook looks[] = {
            {.shape = CounterShape::Circle,
             .fill = palette::k_paper,
             .edge = palette::k_ink,
             .symbol = CounterSymbol::Flag,
             .symbolColor = palette::k_ink},
            {.shape = CounterShape::Circle,
             .fill = palette::k_automatic,
             .edge = palette::k_ink,
             .symbol = CounterSymbol::Flag,
             .symbolColor = palette::k_paper},
            {.shape = CounterShape::Square,
             .fill = palette::k_neutral,
             .edge = palette::k_ink,
             .symbol = CounterSymbol::Block,
             .symbolColor = palette::k_paper},
            {.shape = CounterShape::Square,
             .fill = palette::k_paper,
             .edge = palette::k_ink,
             .symbol = CounterSymbol::Cross,
             .symbolColor = palette::k_automatic},
        };
        for (const CounterLook& look : looks) {
            SceneObject& element = badge->CreateChild("State");
            engine::RectTransform::Of(element).Stretch();
            // The badge is for looking at only, so it must not catch the pointer.
            element.AddComponent<CounterGraphic>(look).SetTakesRays(false);
            // Every state starts switched off, so a new badge shows none of them until one is
            // activated.
            element.SetActive(false);
            indicator.m_CardStateIndicators.emplace_back(&element);
        }
        return badge;
    };
}

} // namespace

// Makes the card manager, the limbo and every place where cards lie. It takes the animation
// manager as an argument because the two managers need pointers to each other, and it sets both
// ends. The places become children of the board canvas in the order of the calls.
void BoardPiecesBuilder::BuildCards(SceneObject& managers, SceneObject& boardCanvas, BoardRefs& refs,
                                    KestrovanAnimationManager& animation) {
    using Status = ELocatorHiddenStatus;
    using State = ECardDisplayState;
    // The limbo is where cards are kept while they are nowhere on the board. It sits under the
    // managers, outside both canvases, and is both marked as hidden and inactive.
    SceneObject& limboObject = managers.CreateChild("Card Limbo");
    auto& limbo = limboObject.AddComponent<KestrovanAnimationLocator>();
    limbo.m_HiddenStatus = Status::HIDDEN;
    limboObject.SetActive(false);
    auto& cards = managers.CreateChild("Card Manager").AddComponent<KestrovanCardManager>();
    cards.m_CardLimbo = &limbo;
    cards.m_AnimationManager = &animation;
    cards.m_DragManager = refs.m_DragManager;
    // Over a banner the card shrinks, so that the banner it is dropped on stays readable.
    cards.m_DragCardTargetScale = 0.6f;
    refs.m_CardManager = &cards;
    animation.m_CardManager = &cards;
    animation.m_AnnouncementCardStateTemplate = MakeBadgeTemplate();

    const auto place = [&](const char* name) { return m_layout->GetPlace(name); };
    // The hand is the one place here that also sets the flags for the local player's view and for
    // the icon on unplayable cards. Its cards lie in a row, as half faces slightly reduced.
    auto& hand = AddCardPlace(boardCanvas, "Hand", place("hand"), Status::VISIBLE, State::DISPLAY_HALF, 0.9f, true);
    hand.m_bVisibleToLocalPlayer = true;
    hand.m_bUnplayableIconVisible = true;
    refs.m_LocatorLocalPlayerHand = &hand;
    // The two piles show half faces at a quarter of their size and have no row, so their cards lie
    // on top of each other.
    refs.m_LocatorDiscardPile =
        &AddCardPlace(boardCanvas, "Discard Pile", place("discard-pile"), Status::VISIBLE, State::DISPLAY_HALF, 0.25f);
    refs.m_LocatorRemovedPile =
        &AddCardPlace(boardCanvas, "Removed Pile", place("removed-pile"), Status::VISIBLE, State::DISPLAY_HALF, 0.25f);
    refs.m_ResolvingCardsTray =
        &AddCardPlace(boardCanvas, "Resolving", place("resolving"), Status::VISIBLE, State::DISPLAY_FULL, 0.8f, true);
    refs.m_RevealedCardsTray =
        &AddCardPlace(boardCanvas, "Revealed", place("revealed"), Status::VISIBLE, State::DISPLAY_FULL, 0.8f, true);
    // The one card place whose hidden status is left undefined, so the place itself does not
    // settle whether a card in it is shown face up.
    refs.m_LocatorFirstPlotCards =
        &AddCardPlace(boardCanvas, "First Plot", place("first-plot"), Status::UNDEFINED, State::DISPLAY_HALF, 0.5f);
    refs.m_LocatorAnnounce =
        &AddCardPlace(boardCanvas, "Announce", place("announce"), Status::VISIBLE, State::DISPLAY_FULL, 1.2f);
    // The trays of the discarded and removed cards keep them in number order; they open over the board.
    for (auto [name, tray] :
         {std::pair{"Discard Tray", &refs.m_DiscardedCardsTray}, std::pair{"Removed Tray", &refs.m_RemovedCardsTray}}) {
        // Both trays take the same rectangle, and both start closed. The pair holds the address of
        // the field in refs, so the assignment through tray at the end of the loop body fills that
        // field.
        SceneObject& object = AddCentredPlace(boardCanvas, name, place("card-trays"));
        object.AddComponent<CardRowLayout>();
        auto& sorted = object.AddComponent<KestrovanAnimationLocatorSorted>();
        sorted.SetSortCompateFunction(&KestrovanCard::CustomSortCards);
        sorted.m_CardDisplayStateDesktop = State::DISPLAY_HALF;
        object.SetActive(false);
        *tray = &sorted;
    }
}

// Returns false when the board cannot be built. Everything that can fail comes before the first
// object is created, so in that case the scene and refs are left as they were.
bool BoardPiecesBuilder::Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs) {
    engine::Engine& engine = scene.GetEngine();
    auto* resources = engine.GetServices().Find<engine::Resources>();
    // A run without resources is logged as information, whereas data that cannot be read is logged
    // as an error.
    if (!resources) {
        engine.GetLog().Info("The board is missing: there are no resources to read it from.");
        return false;
    }
    // The loaders have to be in place before the two loads below, which depend on them.
    InstallBoardDataLoaders(*resources);
    const auto map = resources->Load<WorldMap>(WorldMap::k_resourcePath);
    const auto layout = resources->Load<BoardLayout>(BoardLayout::k_resourcePath);
    if (!map || !layout) {
        // One file is named even if both failed: the map comes first, and the layout is named only
        // when the map was read.
        engine.GetLog().Error("The board is missing: {} could not be read.",
                              !map ? WorldMap::k_resourcePath : BoardLayout::k_resourcePath);
        return false;
    }
    // The constant is a path from the root of the scene; dropping its first character gives the
    // object's name, as "/HUD Canvas" would give "HUD Canvas".
    SceneObject& mapCanvas = scene.CreateObject(std::string(std::string_view(k_mapCanvasPath).substr(1)));
    // The sort orders put the map at -2 beneath the board canvas at -1, so cards, tracks and
    // counters on their way are drawn over the map.
    mapCanvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = -2, .referenceResolution = k_referenceResolution});
    SceneObject& boardCanvas = scene.CreateObject(std::string(std::string_view(k_boardCanvasPath).substr(1)));
    boardCanvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = -1, .referenceResolution = k_referenceResolution});
    SceneObject& managers = scene.CreateObject("Board Managers");
    // The builder is a temporary that is gone after this call; whatever is needed later has to be
    // reached through the scene or refs.
    BoardPiecesBuilder(map, layout).Build(mapCanvas, boardCanvas, managers, game, refs);
    return true;
}

// Works in an order that later steps depend on: the map first, since its boxes and its coordinate
// conversion are used further down, then the managers, then the links between them, and the cards
// last. The managers point at each other, so all of them are created before they are joined up.
void BoardPiecesBuilder::Build(SceneObject& mapCanvas, SceneObject& boardCanvas, SceneObject& managers,
                               KestrovanGame& game, BoardRefs& refs) {
    SceneObject& map = m_mapBuilder.Build(mapCanvas);
    // The whole map across the reference width, until the player pans and zooms.
    const float scale = k_referenceResolution.x / m_map->GetSize().x;
    // The same factor serves both axes, which keeps the map's proportions: a map 3840 units wide
    // gets 0.5, whatever its height.
    map.GetTransform().SetLocalScale({scale, scale, 1});

    // Travelling pieces fly in a layer above the map, the places and the tracks.
    SceneObject& layerObject = boardCanvas.CreateChild("Animation Layer");
    engine::RectTransform::Of(layerObject).Stretch();
    auto& layer = layerObject.AddComponent<AnimationLayer>();

    auto& animation = managers.CreateChild("Animation Manager").AddComponent<KestrovanAnimationManager>();
    animation.SetDefaultAnimationLayer(&layer);
    auto& tokens = managers.CreateChild("Token Manager").AddComponent<KestrovanTokenManager>();
    auto& countries = managers.CreateChild("Country Manager").AddComponent<KestrovanCountryManager>();

    SceneObject& limboObject = managers.CreateChild("Token Limbo");
    auto& limbo = limboObject.AddComponent<KestrovanAnimationLocator>();
    // Like the card limbo, this is a parking place for counters that are not on the board: hidden,
    // inactive and outside the canvases.
    limbo.m_HiddenStatus = ELocatorHiddenStatus::HIDDEN;
    limboObject.SetActive(false);

    tokens.m_Templates = TokenTemplates::Build();
    tokens.m_TokenLimbo = &limbo;
    tokens.m_AnimationManager = &animation;
    tokens.m_KestrovanGame = &game;
    tokens.m_DragManager = refs.m_DragManager;

    SceneObject& markerBox = AddPlace(boardCanvas, "Event Markers", m_layout->GetPlace("event-markers"));
    auto& box = markerBox.AddComponent<KestrovanMarkEventBox>();
    // The index ties three lists together: container i gets the place k_markerPlaces[i] and the
    // marker types k_markerTypes[i]. A change to one list, or to the number of containers, has to
    // be made in the others too.
    for (std::size_t i = 0; i < KestrovanMarkEventBox::k_containerCount; ++i) {
        const engine::Rect& outer = m_layout->GetPlace("event-markers");
        engine::Rect inner = m_layout->GetPlace(k_markerPlaces[i]);
        // The layout gives every place from the corner of the screen, but these are children of
        // the marker box. With the box at (1500, 200), a container at (1510, 240) becomes (10, 40)
        // within it.
        inner.x -= outer.x;
        inner.y -= outer.y;
        box.m_Containers[i] = {.locator = &AddLocator(markerBox, std::string(k_markerPlaces[i]), inner),
                               .tokenIDs = k_markerTypes[i]};
    }

    countries.m_KestrovanGame = &game;
    countries.m_TokenManager = &tokens;
    countries.m_MarkEventBox = &box;
    // The country manager gets exactly the countries for which the map builder made a box.
    for (const auto& [name, parts] : m_mapBuilder.GetBoxes())
        countries.m_DefaultCountryList.emplace_back(parts.country);

    // The return half of the links: the token manager already points to the animation manager,
    // which now learns of the counters, the countries and the game.
    animation.m_TokenManager = &tokens;
    animation.m_CountryManager = &countries;
    animation.m_KestrovanGame = &game;
    // The off-screen places beyond the map's edges, level with the two countries that the wrap joins.
    const auto edge = [&](const char* name, const char* country, float x) -> KestrovanAnimationLocator& {
        const CountryBoxPlacement* placement = m_layout->FindCountry(country);
        // A country without a box in the layout is no error here; the place then falls back to
        // half the height of the map.
        const float y = placement ? placement->center.y : m_map->GetSize().y / 2;
        SceneObject& object = map.CreateChild(name);
        engine::RectTransform::Of(object).SetSize({TokenTemplates::k_tokenSize, TokenTemplates::k_tokenSize});
        // The point is in map units from the top-left corner and has to be converted to the map
        // object's own coordinates. As a child of the map, the place moves and scales with it when
        // the player pans or zooms.
        engine::RectTransform::Of(object).SetAnchoredPosition(m_mapBuilder.ToLocal({x, y}));
        return object.AddComponent<KestrovanAnimationLocator>();
    };
    // The two places lie 120 map units outside the left and right edges: x is -120 for one and, on
    // a map 3000 wide, 3120 for the other. A piece that crosses the wrap can so leave on one side
    // and come in on the other.
    animation.m_LocatorUsCellOffscreenTravel = &edge("US Offscreen Travel", "United States", -120);
    animation.m_LocatorPhilippinesCellOffscreenTravel =
        &edge("Philippines Offscreen Travel", "Philippines", m_map->GetSize().x + 120);

    refs.m_TokenManager = &tokens;
    refs.m_CountryManager = &countries;
    refs.m_AnimationManager = &animation;
    refs.m_MarkEventTokenBox = &box;
    refs.m_AvailablePlotBox = &AddLocator(boardCanvas, "Available Plots", m_layout->GetPlace("available-plots"));
    refs.m_PakistanArsenalPlotBox =
        &AddLocator(boardCanvas, "Pakistan Arsenal", m_layout->GetPlace("pakistan-arsenal"));
    refs.m_AdditionalWMDPlotBox = &AddLocator(boardCanvas, "Extra WMD", m_layout->GetPlace("extra-wmd"));
    // Units that are still available use the track with grids, since many share a section; the
    // tracks below mark a value with single cells. GetTrack insists on a known name, so a new
    // track must be added to k_tracks as well.
    refs.m_Tracks.m_AvailableCellTrack = &AddUnitTrack(boardCanvas, m_layout->GetTrack("AvailableCells"));
    refs.m_Tracks.m_AvailableTroopTrack = &AddUnitTrack(boardCanvas, m_layout->GetTrack("AvailableTroops"));
    refs.m_Tracks.m_TrackPrestige = &AddTrack(boardCanvas, m_layout->GetTrack("Prestige"));
    refs.m_Tracks.m_TrackJihadistFunding = &AddTrack(boardCanvas, m_layout->GetTrack("Funding"));
    refs.m_Tracks.m_TrackReservesJihadist = &AddTrack(boardCanvas, m_layout->GetTrack("ReservesJihadist"));
    refs.m_Tracks.m_TrackReservesUS = &AddTrack(boardCanvas, m_layout->GetTrack("ReservesUS"));
    refs.m_Tracks.m_TrackVictory = &AddTrack(boardCanvas, m_layout->GetTrack("Victory"));
    refs.m_Tracks.m_TrackPostureWorldSoft = &AddTrack(boardCanvas, m_layout->GetTrack("WorldPosture"));
    refs.m_Tracks.m_TrackPostureUSSoft = &AddTrack(boardCanvas, m_layout->GetTrack("USPosture"));
    // Called after the tracks and boxes are added, so that the card places are later children of
    // the board canvas and lie over them.
    BuildCards(managers, boardCanvas, refs, animation);
    // Drawn after every place and track, so that a card or a counter on its way passes over the counters at rest.
    layerObject.SetAsLastSibling();
}

} // namespace kestrovan
