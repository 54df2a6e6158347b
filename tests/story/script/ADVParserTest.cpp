/*
 * Runs tagged story text through ADVParser in its two modes: step by step, as a line is uncovered,
 * and in one go, as it is measured. The step tests collect the text returned after each call until
 * the cursor reaches the end.
 */
#include "story/script/ADVParser.h"

namespace {

using Texts = std::vector<std::string>;

/// What each step shows; a step that breaks is marked with "!".
Texts Reveal(std::string text) {
    ADVParser parser;
    std::vector<ADVParser::EventType> ranges;
    std::vector<RubyData> rubies;
    Texts steps;
    // Parse moves the cursor, so the loop has no increment of its own. The length is in UTF-16
    // units: 𠮷 takes two of them yet is uncovered in one step.
    for (int cursor = 0; cursor < Utf16::Length(text);) {
        bool breaks = false;
        steps.push_back(parser.Parse(text, cursor, ranges, true, true, breaks, nullptr, rubies));
        steps.back() += breaks ? "!" : "";
    }
    return steps;
}

TEST(ADVParserTest, AStepUncoversOneCharacterOrARunOfTags) {
    // Open tags are closed in each returned text, so a partial line stays well formed. In
    // "a<page>\nb</page>c" the page tag clears "a" and breaks, and the newline right after it is
    // dropped. A shift drops the first line: "a\nb" becomes "b".
    const std::pair<std::string, Texts> cases[] = {
        {"あ𠮷<b>c</b>d", {"あ", "あ𠮷", "あ𠮷<b></b>", "あ𠮷<b>c</b>", "あ𠮷<b>c</b>", "あ𠮷<b>c</b>d"}},
        {"<strong><i>a", {"<size=72></size>!", "<size=72><i></i></size>", "<size=72><i>a</i></size>"}},
        {"a<se=x></se><face=y,z>b", {"a", "a", "ab"}},
        {"a<wait=1><b>", {"a", "a!", "a<b></b>"}},
        {"a<page>\nb</page>c", {"a", "!", "b", "!", "c"}},
        {"a\nb<shift>c", {"a", "a\n", "a\nb", "b!", "bc"}},
        {"a<shift>b", {"a", "!", "b"}},
        {"<ruby=x>a</ruby>", {"", "a", "a"}},
        // Not tags, and tags that cannot be read.
        {">_<", {">", ">_", ">_<"}},
        {"a<wait=soon><mov>b<se", {"a", "a", "ab", "ab"}},
    };
    for (const auto& [text, steps] : cases) {
        EXPECT_EQ(Reveal(text), steps) << text;
    }
}

TEST(ADVParserTest, MeasuringKeepsEveryPageAndClosesWhatIsOpen) {
    std::vector<RubyData> rubies;
    EXPECT_EQ(
        ADVParser().ParseAll("a<page>b<wait=1><shift><strong>c</strong><color=red>d", false, false, nullptr, rubies),
        "ab<size=72>c</size><color=red>d</color>");
}

} // namespace
