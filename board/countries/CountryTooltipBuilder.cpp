/*
 * Gives each country box a tooltip and a hidden target frame, and makes the one tooltip box that
 * the countries share. Build creates the canvas and the box, then calls AddTo for each country in
 * the manager's list. AddTo only hooks up a callback; the text is written by MakeText when a
 * tooltip starts, from the country's values and the tokens that lie on it at that moment. The
 * result is markup with localization keys still in it, not finished words.
 */
#include "board/countries/CountryTooltipBuilder.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/countries/TargetFrame.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/TokenArt.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/widgets/Tooltip_Location.h"
#include "framework/widgets/Tooltip_Object.h"

#include <fmt/format.h>

#include <array>

namespace kestrovan {
namespace {

using engine::SceneObject;

constexpr engine::Vector2 k_referenceResolution{1920, 1080};
/// Below and to the right of the pointer, clear of the arrow.
constexpr engine::Vector2 k_offset{16, -20};
// The space between the text and the edge of the dark base; the thin border around the base has
// its own padding in BuildBox.
constexpr float k_padding = 12;

// Indexed by the country's governance value, so the order of the entries is fixed. Entry 0 also
// serves as the fallback in ValueKey.
constexpr std::array<std::string_view, 5> k_governance = {"$[Tooltip_Untested]", "$[Tooltip_Good]", "$[Tooltip_Fair]",
                                                          "$[Tooltip_Poor]", "$[Tooltip_IslamistRule]"};
constexpr std::array<std::string_view, 4> k_alignment = {"$[Tooltip_Untested]", "$[Tooltip_Ally]", "$[Tooltip_Neutral]",
                                                         "$[Tooltip_Adversary]"};
constexpr std::array<std::string_view, 3> k_posture = {"$[Tooltip_Untested]", "$[Map_Soft]", "$[Map_Hard]"};

// Turns a value into its key and treats a value outside the table as 0. With the five governance
// keys, 2 gives "$[Tooltip_Fair]", while -1 and 7 both give "$[Tooltip_Untested]". The sign is
// tested before the cast, since a negative number would turn into a huge index.
template <std::size_t N>
std::string_view ValueKey(const std::array<std::string_view, N>& keys, std::int32_t value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? keys[static_cast<std::size_t>(value)] : keys[0];
}

// Facedown and revealed cells are kept apart because the tooltip gives each its own line.
struct Pieces {
    int hiddenCells = 0;
    int revealedCells = 0;
    int troops = 0;
    int plots = 0;
    int cadres = 0;
    int markers = 0;
};

// Counts what is on the country now by walking the direct children of its three token locators.
// Inactive children and children without a token, are passed over, and a missing locator adds
// nothing.
Pieces CountPieces(const KestrovanCountry& country) {
    Pieces pieces;
    for (const KestrovanAnimationLocator* locator :
         {country.GetLocatorTokenCells(), country.GetLocatorTokenTroops(), country.GetLocatorTokenPlots()}) {
        if (!locator)
            continue;
        for (const auto& child : locator->GetObject().GetChildren()) {
            const auto* token = child && child->IsActiveSelf() ? child->GetComponent<KestrovanToken>() : nullptr;
            if (!token)
                continue;
            // The token's own type decides, not the locator it lies in, because the plot locator
            // also holds cadres and other markers.
            switch (token->GetTokenType()) {
            // A cell is counted by the side it shows: two facedown cells and one face up give
            // hiddenCells 2 and revealedCells 1.
            case token_art::k_cell: ++(token->IsTokenFacedown() ? pieces.hiddenCells : pieces.revealedCells); break;
            case token_art::k_troop: ++pieces.troops; break;
            case token_art::k_plot: ++pieces.plots; break;
            case token_art::k_cadre: ++pieces.cadres; break;
            default: ++pieces.markers; break;
            }
        }
    }
    return pieces;
}

// The box sizes itself from the inside out: the text gives the preferred size, the base adds its
// padding, and the outer box adds the border.
SceneObject& BuildBox(SceneObject& canvas) {
    SceneObject& box = canvas.CreateChild("Tooltip Object");
    box.SetTag(std::string(Tooltip_Location::k_tooltipObjectTag));
    engine::RectTransform::Of(box).Place({0, 1}, {0, 0}, {0, 0});
    auto& tooltip = box.AddComponent<Tooltip_Object>();
    // The border is the box's own picture, and the base lies inside it.
    auto& border = box.AddComponent<engine::Image>(palette::k_paper);
    // None of the box's graphics takes rays, so the box cannot come between the pointer and the
    // country whose tooltip it shows.
    border.SetTakesRays(false);
    // These 2 units of padding are the border's width, since the paper colour shows only where the
    // base does not cover it.
    box.AddComponent<engine::LinearLayoutGroup>(
        engine::LinearLayout{.axis = engine::Axis::Vertical, .padding = engine::Padding::All(2)});
    box.AddComponent<engine::ContentSizeFitter>(engine::Fit::Preferred, engine::Fit::Preferred);
    SceneObject& base = box.CreateChild("Base");
    engine::RectTransform::Of(base);
    auto& baseImage = base.AddComponent<engine::Image>(palette::k_ink.WithAlpha(0.95f));
    baseImage.SetTakesRays(false);
    base.AddComponent<engine::LinearLayoutGroup>(
        engine::LinearLayout{.axis = engine::Axis::Vertical, .padding = engine::Padding::All(k_padding)});
    SceneObject& text = base.CreateChild("Text");
    engine::RectTransform::Of(text);
    // Without wrapping, lines break only at the "<br>" marks that MakeText writes, and the longest
    // line sets the width of the box.
    auto& label =
        text.AddComponent<engine::RichLabel>("", engine::LabelStyle{.fontSize = CountryTooltipBuilder::k_fontSize,
                                                                    .color = palette::k_paper,
                                                                    .wrapping = engine::TextWrapping::None});
    label.SetTakesRays(false);
    tooltip.m_displayText = label;
    tooltip.m_displayBase = baseImage;
    tooltip.m_displayBorder = border;
    return box;
}

} // namespace

// The country manager and its list must be filled before this runs: without a manager no canvas is
// made, and a country added later needs its own call to AddTo.
void CountryTooltipBuilder::Build(engine::Scene& scene, BoardRefs& refs) {
    KestrovanCountryManager* manager = refs.m_CountryManager.Get();
    if (!manager)
        return;
    SceneObject& canvas = scene.CreateObject(std::string(k_canvasPath.substr(1)));
    canvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = k_sortOrder, .referenceResolution = k_referenceResolution});
    SceneObject& box = BuildBox(canvas);
    for (const auto& country : manager->m_DefaultCountryList) {
        if (country)
            AddTo(*country, &box);
    }
}

// The frame is made even when tooltipBox is null; only the link to the box is then left out.
void CountryTooltipBuilder::AddTo(KestrovanCountry& country, SceneObject* tooltipBox) {
    SceneObject& object = country.GetObject();
    SceneObject& frame = object.CreateChild("Target Frame");
    engine::RectTransform::Of(frame).Stretch();
    // The frame stretches over the whole country box, so it has to let clicks through to the
    // country.
    frame.AddComponent<TargetFrame>().SetTakesRays(false);
    frame.SetActive(false);
    // The country switches and colours the frame through this handle in UpdateTargetFrame.
    country.m_TargetFrame = frame;

    auto& location = object.AddComponent<Tooltip_Location>();
    // Hangs the box from its top left corner, so it grows away from the pointer to the right and
    // downwards.
    location.m_tooltipPivot = {0, 1};
    location.m_tooltipOffset = k_offset;
    if (auto* tooltip = tooltipBox ? tooltipBox->GetComponent<Tooltip_Object>() : nullptr)
        location.m_tooltip = *tooltip;
    // Making the text here once would freeze the country's state at build time, so it is made anew
    // in the callback.
    location.GetOnStart().Add(country,
                              [&country](Tooltip_Location& started) { started.m_tooltipText = MakeText(country); });
}

std::string CountryTooltipBuilder::MakeText(const KestrovanCountry& country) {
    std::string text = fmt::format("<b><size={}>{}</size></b>", k_titleFontSize,
                                   KestrovanGame::GetCountryLocalizationString(country.GetCountryName()));
    // Each opening is a key with its argument still to come.
    const auto line = [&text](std::string_view opening, const auto& value) {
        // The last three braces are one placeholder's end and an escaped brace that closes the
        // key. "${Tooltip_Troops:" with 2 becomes "<br>${Tooltip_Troops:2}".
        text += fmt::format("<br>{}{}}}", opening, value);
    };
    // A Muslim country shows governance and alignment even while untested. Others show posture in
    // any case, but governance only when it is not 0.
    if (country.IsCountryMuslim()) {
        line("${Tooltip_Governance:", ValueKey(k_governance, country.GetCountryGovernance()));
        line("${Tooltip_Alignment:", ValueKey(k_alignment, country.GetCountryAlignment()));
    } else {
        if (country.GetCountryGovernance() != 0)
            line("${Tooltip_Governance:", ValueKey(k_governance, country.GetCountryGovernance()));
        line("${Tooltip_Posture:", ValueKey(k_posture, country.GetCountryPosture()));
    }
    const Pieces pieces = CountPieces(country);
    // The order here is the order of the lines. Zero counts are skipped, so two hidden cells and
    // one troop give just two lines.
    const std::pair<std::string_view, int> counts[] = {{"${Tooltip_HiddenCells:", pieces.hiddenCells},
                                                       {"${Tooltip_RevealedCells:", pieces.revealedCells},
                                                       {"${Tooltip_Cadres:", pieces.cadres},
                                                       {"${Tooltip_Troops:", pieces.troops},
                                                       {"${Tooltip_Plots:", pieces.plots},
                                                       {"${Tooltip_Markers:", pieces.markers}};
    bool bAny = false;
    for (const auto& [opening, count] : counts) {
        if (count > 0)
            line(opening, count);
        bAny = bAny || count > 0;
    }
    // Reached with no piece counted, so that the tooltip says the country is empty instead of just
    // ending.
    if (!bAny)
        text += "<br>${Tooltip_Empty}";
    return text;
}

} // namespace kestrovan
