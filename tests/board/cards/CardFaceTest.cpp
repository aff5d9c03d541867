/*
 * Checks the card faces from their text form up to the built objects. Short literal tables cover
 * the parser and its messages, and the real asset is compared with the card script, so that
 * neither has a card the other lacks. The last test loads a full and a half face through the
 * resource cache and builds both without a game. One record serves both faces: the half is found
 * under the card's name with "_HH" added.
 */
#include "board/cards/CardFace.h"
#include "board/cards/CardTemplates.h"
#include "board/layout/BoardDataLoaders.h"
#include "engine/resources/Resources.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "framework/resources/ResourceManager.h"
#include "tests/board/support/BoardAssets.h"
#include "tests/board/support/HeadlessBoard.h"

#include <gmock/gmock.h>

#include <regex>

namespace kestrovan {
namespace {

using testing::HasSubstr;

TEST(CardFaceTest, ReadsAFaceAndItsHalf) {
    const auto table =
        CardFaceTable::Parse("face Card007 number 7 side us ops 2 title T7 text X7 fate removed half yes\n"
                             "face Card008 number 8 side automatic ops 3 title T8 text X8 fate lapsing half no\n");
    ASSERT_TRUE(table) << table.GetError().message;
    const auto full = table->Find("Card007");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->number, 7);
    EXPECT_EQ(full->side, CardFace::Side::US);
    EXPECT_EQ(full->operations, 2);
    EXPECT_EQ(full->titleKey, "T7");
    EXPECT_EQ(full->textKey, "X7");
    EXPECT_EQ(full->fate, CardFace::Fate::Removed);
    // "half yes" in the record only says that a half face exists too. What is found under the
    // plain name is still the full one.
    EXPECT_FALSE(full->bHalf);
    EXPECT_TRUE(table->Find("Card007_HH")->bHalf);
    EXPECT_EQ(table->Find("Card008")->fate, CardFace::Fate::Lapsing);
    EXPECT_FALSE(table->Find("Card008_HH")) << "a card without a half face";
    EXPECT_FALSE(table->Find("Card009"));
}

TEST(CardFaceTest, NamesTheLineOfABadRecord) {
    // The first and the last case also pin the line number, and the last shows that the second of
    // two equal names is blamed. The three cases that share a message have an unknown side, an
    // unknown fate and a record that ends before "half".
    const std::pair<const char*, const char*> cases[] = {
        {"card Card001\n", "line 1: every record is a \"face\""},
        {"face Card001_HH number 1 side us ops 1 title T text X fate none half yes\n", "does not end in \"_HH\""},
        {"face Card001 number 1 side red ops 1 title T text X fate none half yes\n", "needs number, side, ops"},
        {"face Card001 number 1 side us ops 1 title T text X fate gone half yes\n", "needs number, side, ops"},
        {"face Card001 number 1 side us ops 1 title T text X fate none\n", "needs number, side, ops"},
        {"face Card001 number 1 side us ops 1 title T text X fate none half yes\n"
         "face Card001 number 1 side us ops 1 title T text X fate none half yes\n",
         "line 2: the template is given twice"},
    };
    for (const auto& [text, message] : cases) {
        const auto table = CardFaceTable::Parse(text);
        ASSERT_FALSE(table) << text;
        EXPECT_THAT(table.GetError().message, HasSubstr(message));
    }
}

TEST(CardFaceTest, EveryCardOfTheScriptHasItsFaces) {
    const auto table = CardFaceTable::Parse(test::ReadSourceFile("assets/Cards/CardFaces.txt"));
    ASSERT_TRUE(table) << table.GetError().message;
    const std::string script = test::ReadSourceFile("assets/Lua/kestrovan_cards.lua");
    // The id must be the first field after the brace for an entry to match. The spacing is free,
    // and the digits are captured.
    const std::regex card(R"(card\s*\{\s*id\s*=\s*(\d+))");
    int cards = 0;
    for (auto it = std::sregex_iterator(script.begin(), script.end(), card); it != std::sregex_iterator(); ++it) {
        // Ids in the script are the card's number plus 100: 157 gives 57, which the padding to
        // three digits turns into "Card057".
        const int number = std::stoi((*it)[1]) - 100;
        const std::string name = fmt::format("Card{:03}", number);
        const auto face = table->Find(name);
        ASSERT_TRUE(face) << name;
        EXPECT_EQ(face->number, number);
        EXPECT_EQ(face->titleKey, name + "_Title");
        EXPECT_TRUE(table->Find(name + "_HH")) << name;
        ++cards;
    }
    // The loop has shown that each matched card has a face, so equal counts rule out a face left
    // over. Half faces do not add to the count, as GetFaces holds one entry for a record.
    EXPECT_EQ(table->GetFaces().size(), static_cast<std::size_t>(cards)) << "a face without a card";
}

TEST(CardFaceTest, TheResourceCacheServesBothFacesAndTheyBuild) {
    test::HeadlessBoard board(640, 480);
    test::TestEngine& engine = board.GetEngine();
    InstallBoardDataLoaders(engine.GetServices().Get<engine::Resources>());
    ResourceManager& cache = engine.CreateObject("ResourceManager - Startup").AddComponent<ResourceManager>();
    const auto full = cache.LoadResource<CardFace>("Cards/Card057");
    const auto half = cache.LoadResource<CardFace>("Cards/Card057_HH");
    ASSERT_TRUE(full && full->GetResource<CardFace>());
    ASSERT_TRUE(half && half->GetResource<CardFace>());
    EXPECT_FALSE(cache.LoadResource<CardFace>("Cards/Card999"));

    const auto built = CardTemplates::BuildFace(engine, *full->GetResource<CardFace>());
    // Nothing replaces the keys here, so the labels still hold them, which shows that each key
    // went to the right label.
    EXPECT_EQ(built->FindChild("Title")->GetComponent<engine::PlainLabel>()->GetText(), "${Card057_Title}");
    EXPECT_EQ(built->FindChild("Text")->GetComponent<engine::PlainLabel>()->GetText(), "${Card057_Text}");
    EXPECT_EQ(built->FindChild("Mark/Label")->GetComponent<engine::PlainLabel>()->GetText(), "${Key_CardRemoved}");
    const auto builtHalf = CardTemplates::BuildFace(engine, *half->GetResource<CardFace>());
    EXPECT_EQ(builtHalf->FindChild("Text"), nullptr) << "the half face has room for the title only";
    EXPECT_EQ(engine::RectTransform::Of(*builtHalf).GetSize(), CardTemplates::k_halfSize);
}

} // namespace
} // namespace kestrovan
