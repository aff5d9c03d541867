/*
 * Feeds lines to the text log's popup in a loaded game and reads back what its list holds. The
 * scripted library plays the other side of the log: when a line arrives with an index that does
 * not follow the list, the popup fetches the entries in between from it. The tests cover that
 * catching up, the conversion of names and links in a line, the hiding of some lines, and clicks
 * on a link. Each test rebuilds the list first, so that it starts from a known state.
 */
#include "decisions/log/Popup_TextLog.h"
#include "board/trays/TrayToggle.h"
#include "decisions/log/TextLogTextLine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/RichLabel.h"
#include "tests/decisions/DecisionSceneFixture.h"
#include "tests/support/ShownText.h"

#include <set>

namespace kestrovan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

GameEvent::OutputMessage Message(std::string_view text, std::uint32_t index) {
    GameEvent::OutputMessage message{};
    message.message.SetText(text);
    message.messageIndex = index;
    return message;
}

class TextLog : public DecisionSceneFixture {
protected:
    // The cast gives null if the scene holds another kind of popup there, which the first test
    // asserts against.
    TextLog() {
        OpenLoadedGame();
        m_log = dynamic_cast<Popup_TextLog*>(m_game->GetRefs().m_Popup_TextLog.Get());
    }

    /// Gives the library a log of these lines.
    void SetLibraryLog(const std::vector<std::string>& lines) {
        // The count and the entries are separate answers, and each entry is keyed by the index
        // that the popup asks for.
        m_standIn.SetAnswer(EntryPoint::GetOutputMessageLogCount, static_cast<std::uint32_t>(lines.size()));
        for (std::uint32_t index = 0; index < lines.size(); ++index)
            m_standIn.SetAnswer(EntryPoint::GetOutputMessageLogAtIndex, Message(lines[index], index), index);
    }

    std::vector<std::string> GetTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : m_log->GetLines())
            texts.push_back(line->GetComponent<TextLogTextLine>()->GetText()->GetText());
        return texts;
    }

    std::vector<std::uint32_t> GetIndexes() const {
        std::vector<std::uint32_t> indexes;
        for (const auto& line : m_log->GetLines())
            indexes.push_back(line->GetComponent<TextLogTextLine>()->GetIndex());
        return indexes;
    }

    Popup_TextLog* m_log = nullptr;
};

TEST_F(TextLog, AppendsALineInStepAndRebuildsOnlyTheEntriesBeforeOneOutOfStep) {
    ASSERT_NE(m_log, nullptr);
    // No log is scripted yet at this point, so the rebuild leaves an empty list and the next line
    // in step has index 0.
    m_log->RebuildTextList();
    SetLibraryLog({"zero", "one", "two", "three", "four"});
    // Index 0 fits the empty list, so this one line is added although the library already holds
    // five.
    m_log->AddTextLogLine("zero", 0);
    EXPECT_THAT(GetTexts(), ElementsAre("zero"));
    // The library's log is two entries ahead of the event: only those before it are fetched, and nothing repeats.
    m_log->AddTextLogLine("three", 3);
    EXPECT_THAT(GetIndexes(), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(GetTexts(), ElementsAre("zero", "one", "two", "three"));
    m_log->AddTextLogLine("four", 4);
    EXPECT_THAT(GetTexts(), ElementsAre("zero", "one", "two", "three", "four"));
    EXPECT_THAT(m_engine.GetLines(), Contains("Rebuilding Popup_TextLog due to unexpected index"));
}

TEST_F(TextLog, SkipsAndLogsAnEntryThatCannotBeFetched) {
    m_log->RebuildTextList();
    // Only index 0 has an answer. The line with index 2 then meets an empty list, entry 0 is
    // fetched, entry 1 fails, and the new line still goes in after the gap.
    m_standIn.SetAnswer(EntryPoint::GetOutputMessageLogAtIndex, Message("zero", 0), 0u);
    m_log->AddTextLogLine("two", 2);
    EXPECT_THAT(GetTexts(), ElementsAre("zero", "two"));
    EXPECT_THAT(m_engine.GetErrors(),
                Contains(HasSubstr("Popup_TextLog: Unable to retrieve output message at index 1")));
}

TEST_F(TextLog, ShowsTheLibrarysNamesAsTheyStandAndKeepsItsLinksWhole) {
    // A key outside a link is translated, so the first case begins with Turn, while a key inside a
    // link's text stays as written. Opening a second link closes the first, as in the last case,
    // and a closing tag with no open link is shown as plain text.
    const std::pair<const char*, const char*> cases[] = {
        {R"(${Key_Turn} <Card id="5"><b>Bold</Card> is played.)", "Turn [5:<b>Bold] is played."},
        {R"(<Card id="5">Ann</Card></Card> is played.)", "[5:Ann]</Card> is played."},
        {R"(${Key_Turn} <Card id="5">${Key_None}</Card>)", "Turn [5:${Key_None}]"},
        {R"(${Key_Turn} <Country id="7">${Key_Log}:}</Country>)", "Turn [c7:${Key_Log}:}]"},
        {R"(</Country>Eve <Card id="3">A<Card id="4">B)", "</Country>Eve [3:A][4:B]"},
    };
    m_log->RebuildTextList();
    std::uint32_t index = 0;
    for (const auto& [message, shown] : cases) {
        SCOPED_TRACE(message);
        // The index rises with the list, so every case is a line in step and its text is the last
        // one.
        m_log->AddTextLogLine(message, index++);
        EXPECT_EQ(::test::DescribeShownText(GetTexts().back()), shown);
    }
}

TEST_F(TextLog, HidesTheBotsLines) {
    m_log->RebuildTextList();
    m_log->AddTextLogLine("[BOT] thinks", 0);
    m_log->AddTextLogLine("Ann plays", 1);
    // The hidden line stays in the list and is only inactive, which keeps the number of lines
    // equal to the next index.
    ASSERT_EQ(m_log->GetLines().size(), 2u);
    EXPECT_FALSE(m_log->GetLines()[0]->IsActiveSelf());
    EXPECT_TRUE(m_log->GetLines()[1]->IsActiveSelf());
}

TEST_F(TextLog, OpensTheLinkUnderAClickOnEveryLineThatTheLinkCovers) {
    m_log->RebuildTextList();
    // The log shows in its tray, which the controller holds.
    m_game->GetRefs().m_Log_Tray->SetTrayState(true);
    // The long lead pushes the link towards the end of the row, so that its text has to wrap.
    const std::string words = "Ann sends cells from far away toward the land of ";
    m_log->AddTextLogLine(words + R"(<Country id="7">The Very Long Name Of A Faraway Country</Country> now)", 0);
    m_log->AddTextLogLine(R"(The US plays <Card id="12">Leak</Card>.)", 1);
    m_engine.Step(2);

    engine::SceneObject& line = *m_log->GetLines()[0];
    engine::RichLabel& label = *line.GetComponent<engine::RichLabel>();
    const engine::Rect bounds = engine::RectTransform::Of(line).GetScreenBounds();
    std::map<int, engine::Vector2> rowHits;
    // Probes the line on a grid of 3 pixels, starting 1 pixel inside its edge, because the places
    // of the link's glyphs are not known beforehand.
    for (float y = bounds.y + 1; y < bounds.y + bounds.height; y += 3) {
        for (float x = bounds.x + 1; x < bounds.x + bounds.width; x += 3) {
            const auto link = label.FindLink({x, y});
            if (link && link->id == "c7") {
                EXPECT_EQ(link->text, "The Very Long Name Of A Faraway Country");
                // Hits are grouped in bands one font size high, and try_emplace keeps the first
                // point of each band. At a font size of 20, for example, y values of 45 and 55
                // share band 2.
                rowHits.try_emplace(static_cast<int>(y / label.GetFontSize()), engine::Vector2{x, y});
            }
        }
    }
    ASSERT_GE(rowHits.size(), 2u) << "the link should wrap onto a second line";
    for (const auto& [row, point] : rowHits) {
        m_engine.Click(point);
        m_engine.Step();
    }
    // Every click must have logged the whole name, including a click on the wrapped part, so the
    // count equals the number of points clicked.
    EXPECT_EQ(std::ranges::count(m_engine.GetLines(),
                                 "Detected click on country name: The Very Long Name Of A Faraway Country"),
              static_cast<long>(rowHits.size()));
}

} // namespace
} // namespace kestrovan::test
