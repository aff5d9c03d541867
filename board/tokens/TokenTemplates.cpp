/*
 * Fills the token manager's template arrays with closures that each build one counter's object
 * tree when they are called with an engine. Build takes the looks from token_art and passes them
 * to MakeToken, for two-sided pieces that can be dragged, or to MakeDisplay, for pieces with one
 * side; Put then stores the closure at the index that stands for it. No scene object exists until
 * an entry is called. Each closure owns copies of its name and looks, so it can outlive Build and
 * be called many times.
 */
#include "board/tokens/TokenTemplates.h"

#include "board/animation/KestrovanAnimationLocator.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/CounterGraphic.h"
#include "board/tokens/GlowRing.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanToken_EmbeddedCard.h"
#include "board/tokens/TokenArt.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "framework/animation/AnimateObject.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/widgets/ColorByFaction.h"

namespace kestrovan {
namespace {

using engine::ObjectTemplate;
using engine::SceneObject;

// The child is stretched over its parent, so a counter's size is set once, on its root. It takes
// no rays, which leaves the pointer to the clear image that MakeCounter puts on that root. The
// parent owns the child; the reference is only for wiring it into a component.
SceneObject& AddCounter(SceneObject& parent, std::string name, const CounterLook& look) {
    SceneObject& child = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(child).Stretch();
    child.AddComponent<CounterGraphic>(look).SetTakesRays(false);
    return child;
}

// The object comes back without a parent and owned by the caller, which adds the components and
// layers that make it a piece.
std::unique_ptr<SceneObject> MakeCounter(engine::Engine& engine, std::string name, float size) {
    auto object = std::make_unique<SceneObject>(engine, std::move(name));
    engine::RectTransform::Of(*object).SetSize({size, size});
    // The pointer meets the whole counter, whichever of its faces shows.
    object->AddComponent<engine::Image>(engine::Color::Clear());
    return object;
}

/// A piece of the board with both sides, its glow and, for a plot, its values and backlash marker.
ObjectTemplate MakeToken(std::string name, CounterLook face, CounterLook back, bool bPlot, bool bCarriesCard = false) {
    // Everything is captured by value because the closure runs after the arguments are gone. The
    // name is copied on each call and not moved out, or the second token made from the template
    // would have none.
    return [name = std::move(name), face, back, bPlot, bCarriesCard](engine::Engine& engine) {
        auto token = MakeCounter(engine, name, TokenTemplates::k_tokenSize);
        token->AddComponent<DragObject>();
        KestrovanToken& component =
            bCarriesCard ? token->AddComponent<KestrovanToken_EmbeddedCard>() : token->AddComponent<KestrovanToken>();
        // The travel mark lies behind the counter, a little wider, and is clear until a travel colour is set.
        SceneObject& travel = token->CreateChild("Travel");
        // The negative inset pushes each edge out by 3, so a token of 24 gets a mark of 30 that
        // shows as a rim around the counter.
        engine::RectTransform::Of(travel).Stretch(-3);
        travel.AddComponent<engine::Image>(engine::Color::Clear()).SetTakesRays(false);
        auto& colorizer = token->AddComponent<ColorByFaction>();
        // The travel image is the only one in this entry, so a travel colour never tints the
        // faces. The colours keep the order of palette::k_travel.
        colorizer.m_RecolorImageTextEntries.push_back(
            {.Faction_colors = {std::begin(palette::k_travel), std::end(palette::k_travel)},
             .images = {travel.GetComponent<engine::Image>()}});
        component.m_TravelColorizer = &colorizer;
        component.m_TokenImage = &AddCounter(*token, "Face", face);
        component.m_TokenImageFacedown = &AddCounter(*token, "Back", back);
        // A new token is face-up: both sides exist from the start, and turning it is a matter of
        // which one is active.
        component.m_TokenImageFacedown->SetActive(false);
        if (bPlot) {
            SceneObject& faces = token->CreateChild("Faces");
            engine::RectTransform::Of(faces).Stretch();
            // Faces are appended in order of value, so the index in m_TokenFaces is the plot value
            // itself: five entries, 0 to 4. Skipping or reordering a value here would make a plot
            // show the wrong number.
            for (int value = 0; value <= TokenTemplates::k_maxPlotValue; ++value) {
                SceneObject& valueFace = faces.CreateChild("Face" + std::to_string(value));
                engine::RectTransform::Of(valueFace).Stretch();
                // Value 0 gives a blank label, 2 gives "2", and 4, the highest, gives "W" in place
                // of its digit.
                const std::string text = value == 0                                ? ""
                                         : value == TokenTemplates::k_maxPlotValue ? "W"
                                                                                   : std::to_string(value);
                valueFace
                    .AddComponent<engine::PlainLabel>(text,
                                                      engine::LabelStyle{.fontSize = 15,
                                                                         .color = palette::k_paper,
                                                                         .alignment = engine::TextAlignment::Centered(),
                                                                         .wrapping = engine::TextWrapping::None})
                    .SetTakesRays(false);
                // Only the blank face starts active, so a fresh plot shows no value until another
                // face is switched on.
                valueFace.SetActive(value == 0);
                component.m_TokenFaces.emplace_back(&valueFace);
            }
            SceneObject& backlash = token->CreateChild("Backlash");
            // The marker is anchored to the top-right corner and shifted 2 right and 2 up; at 11
            // wide it leaves most of a 24-wide counter in view.
            engine::RectTransform::Of(backlash).Place({1, 1}, {2, 2}, {11, 11});
            backlash
                .AddComponent<CounterGraphic>(CounterLook{.shape = CounterShape::Circle,
                                                          .fill = engine::Color::FromBytes(0xF2, 0xC9, 0x4C),
                                                          .edge = palette::k_ink,
                                                          .symbol = CounterSymbol::None})
                .SetTakesRays(false);
            backlash.SetActive(false);
            component.m_PlotBacklashNodes.emplace_back(&backlash);
        }
        // Added after the faces so that it is drawn over them; it takes no rays and stays hidden
        // until the token is to glow.
        SceneObject& glow = token->CreateChild("Glow");
        engine::RectTransform::Of(glow).Stretch();
        glow.AddComponent<GlowRing>().SetTakesRays(false);
        glow.SetActive(false);
        component.m_WorkerGlow = &glow;
        if (bCarriesCard) {
            // The carried card's picture sits in the corner of the marker, at a tenth of its size.
            SceneObject& holder = token->CreateChild("Card Holder");
            engine::RectTransform::Of(holder).Place({1, 0}, {4, -4}, {12, 16});
            auto& locator = holder.AddComponent<KestrovanAnimationLocator>();
            locator.m_CardDisplayScaleDesktop = locator.m_CardDisplayScaleTablet = locator.m_CardDisplayScalePhone =
                0.06f;
            // The cast is unchecked and holds only because the same bCarriesCard chose
            // KestrovanToken_EmbeddedCard above. Keep the two conditions identical.
            static_cast<KestrovanToken_EmbeddedCard&>(component).m_cardHolder = &locator;
        }
        return token;
    };
}

/// A display piece with one side: the track markers and the governance, alignment and posture tokens, and dice.
ObjectTemplate MakeDisplay(std::string name, CounterLook look, float size) {
    // Only m_TokenImage is wired here. The back, glow, value faces, backlash marker and travel
    // colorizer stay unset, so code that handles these tokens can't count on them.
    return [name = std::move(name), look, size](engine::Engine& engine) {
        auto token = MakeCounter(engine, name, size);
        // KestrovanTrack::SetTrackPosition moves a marker through its AnimateObject and returns
        // before placing one that has none.
        token->AddComponent<AnimateObject>();
        token->AddComponent<KestrovanToken>().m_TokenImage = &AddCounter(*token, "Face", look);
        return token;
    };
}

// The list grows just far enough, and the gaps hold empty entries. Putting index 1 into an empty
// list gives two entries, with entry 0 empty. An index that is already filled is overwritten.
void Put(std::vector<ObjectTemplate>& list, std::size_t index, ObjectTemplate entry) {
    if (list.size() <= index)
        list.resize(index + 1);
    list[index] = std::move(entry);
}

} // namespace

// Lists whose numbers start at 1 keep an empty entry 0, so that callers can index with the number
// unchanged: tracks ends with 14 entries, governance with 5, alignment with 4 and posture with 3.
TokenTemplates TokenTemplates::Build() {
    TokenTemplates templates;
    // The types that the library's tokens take (standin/README.md), and the overlays' display tokens.
    std::vector<int> types{
        token_art::k_cell, token_art::k_troop, token_art::k_plot, token_art::k_cadre, 5, 6, 7, 37, 38, 39, 40};
    // These bounds are the ones that bMarker tests below. Change both together, or a new marker
    // type gets no card holder.
    for (int marker = 10; marker <= 32; ++marker)
        types.push_back(marker);
    for (const int type : types) {
        // The event markers may carry the card of their event; the library says which do.
        const bool bMarker = type >= 10 && type <= 32;
        // The type alone decides the extras: k_plot gets value faces and a backlash marker, 10 to
        // 32 get a card holder. The face is that of subtype 0.
        Put(templates.instanceTokens, static_cast<std::size_t>(type),
            MakeToken("Token " + std::to_string(type), token_art::FaceOf(type, 0), token_art::BackOf(type),
                      type == token_art::k_plot, bMarker));
    }
    // Both subtypes share one back, so a face-down cell doesn't give its subtype away.
    for (const int subtype : {0, 1}) {
        Put(templates.cells, static_cast<std::size_t>(subtype),
            MakeToken("Cell " + std::to_string(subtype), token_art::FaceOf(token_art::k_cell, subtype),
                      token_art::BackOf(token_art::k_cell), false));
    }
    Put(templates.troops, 0,
        MakeToken("Troop", token_art::FaceOf(token_art::k_troop, 0), token_art::BackOf(token_art::k_troop), false));
    for (int marker = 1; marker <= 13; ++marker) {
        Put(templates.tracks, static_cast<std::size_t>(marker),
            MakeDisplay("Track marker " + std::to_string(marker), token_art::Track(marker), k_tokenSize));
    }
    for (int governance = 1; governance <= 4; ++governance) {
        Put(templates.governance, static_cast<std::size_t>(governance),
            MakeDisplay("Governance " + std::to_string(governance), token_art::Governance(governance), k_tokenSize));
    }
    for (int alignment = 1; alignment <= 3; ++alignment) {
        Put(templates.alignment, static_cast<std::size_t>(alignment),
            MakeDisplay("Alignment " + std::to_string(alignment), token_art::Alignment(alignment), k_tokenSize));
    }
    for (int posture = 1; posture <= 2; ++posture) {
        Put(templates.posture, static_cast<std::size_t>(posture),
            MakeDisplay("Posture " + std::to_string(posture), token_art::Posture(posture), k_tokenSize));
    }
    // The side indexes the array directly, so dice[0] stays an empty list, and each side's list
    // has seven entries with entry 0 empty.
    for (int side = 1; side <= 2; ++side) {
        for (int value = 1; value <= 6; ++value) {
            Put(templates.dice[static_cast<std::size_t>(side)], static_cast<std::size_t>(value),
                MakeDisplay("Die " + std::to_string(value), token_art::Die(side, value), k_dieSize));
        }
    }
    return templates;
}

} // namespace kestrovan
