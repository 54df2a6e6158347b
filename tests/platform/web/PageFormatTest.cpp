/*
 * Checks that a page answer survives being written to bytes and read back, and that the reader
 * turns down bytes it should not accept. The tests start from one small valid answer, which they
 * compare, cut, lengthen, alter through its fields or patch in its bytes, except the last, which
 * sends a failure instead. The writer passes on values that are out of bounds, so the altered
 * answers reach the reader as real bytes and the refusal is the reader's own.
 */
#include "platform/web/PageFormat.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

PageAnswer SmallAnswer() {
    PageAnswer answer;
    answer.height = 640;
    // Four bytes a pixel: 2 x 1 x 4 makes the 8 given here. The byte offset worked out for the
    // false item count further down relies on this length.
    answer.pictures.push_back({2, 1, Bytes{1, 2, 3, 4, 5, 6, 7, 8}});
    answer.items = {
        {.place = {0, 0, 1000, 640}, .color = Color::White()},
        {.place = {16, 20, 120, 38},
         .color = Color(0.2f, 0.1f, 0.3f),
         .text = "おしらせ",
         .fontSize = 36,
         .bold = true,
         .fixedWidth = true},
        {.place = {16, 60, 2, 1}, .picture = 0},
    };
    // Two links share a target but not a place, so areas that were merged by target would show up
    // as a wrong count.
    answer.links = {{{16, 100, 40, 20}, "message:more"}, {{16, 120, 80, 20}, "message:more"}, {{0, 0, 5, 5}, "#top"}};
    answer.missingStyleSheets = {"site.css"};
    answer.missingPictures = {"a.png", "b.png"};
    answer.warnings = {"c.png: not a usable PNG picture"};
    return answer;
}

TEST(PageAnswerReader, AnAnswerComesBackAsItWasWritten) {
    const Result<PageAnswer> read = ReadPageAnswer(WritePageAnswer(SmallAnswer()));
    ASSERT_TRUE(read) << read.Error();
    const PageAnswer expected = SmallAnswer();
    EXPECT_EQ(read->height, expected.height);
    // The loop indexes the items read by the expected count, so a difference in size has to end
    // the test here.
    ASSERT_EQ(read->items.size(), expected.items.size());
    for (size_t i = 0; i < expected.items.size(); ++i) {
        // The binding has to name every member of an item in the order of declaration, so a member
        // added to the type stops this from compiling until it is compared too.
        const auto& [place, color, picture, text, fontSize, bold, italic, fixedWidth] = read->items[i];
        const PageAnswer::Item& item = expected.items[i];
        EXPECT_EQ(std::tie(place, color, picture, text, fontSize, bold, italic, fixedWidth),
                  std::tie(item.place, item.color, item.picture, item.text, item.fontSize, item.bold, item.italic,
                           item.fixedWidth))
            << i;
    }
    ASSERT_EQ(read->pictures.size(), 1u);
    EXPECT_EQ(read->pictures[0].pixels, expected.pictures[0].pixels);
    ASSERT_EQ(read->links.size(), 3u);
    EXPECT_EQ(read->links[1].place, expected.links[1].place);
    EXPECT_EQ(read->links[1].target, "message:more");
    EXPECT_EQ(read->links[2].target, "#top");
    EXPECT_THAT(read->missingPictures, ElementsAre("a.png", "b.png"));
    EXPECT_EQ(read->warnings, expected.warnings);
}

TEST(PageAnswerReader, AnAnswerCutAnywhereOrWithMoreBehindIsRefused) {
    const Bytes whole = WritePageAnswer(SmallAnswer());
    // Runs from no bytes at all to one byte short of the whole; no shorter piece may pass for a
    // complete answer.
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(ReadPageAnswer(ByteView(whole).first(size))) << size;
    Bytes longer = whole;
    longer.push_back(0);
    EXPECT_THAT(ReadPageAnswer(longer).Error(), HasSubstr("1 bytes follow its end"));
}

TEST(PageAnswerReader, AnAnswerPastItsBoundsIsRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::function<void(PageAnswer&)> change;
        // Only a part of the error. A font size of -1, for example, comes back as 4294967295,
        // since it is read as an unsigned number, and so fails the upper bound.
        const char* reason;
    };
    const std::vector<Case> cases{
        {"an item that shows a picture that is not there", [](PageAnswer& a) { a.items[2].picture = 5; },
         "an item shows picture 5 of 1"},
        {"a place that is no number", [](PageAnswer& a) { a.items[1].place.x = NAN; }, "an item's place is nan"},
        {"a place far off the page", [](PageAnswer& a) { a.links[0].place.y = 1e9f; },
         "a link's area is 1000000000, outside"},
        {"a box of less than no width", [](PageAnswer& a) { a.items[0].place.width = -1; }, "is -1, outside 0"},
        {"a page higher than a page may be", [](PageAnswer& a) { a.height = 3e7f; }, "the page's height"},
        {"a colour past its channel's range", [](PageAnswer& a) { a.items[1].color.g = 2; }, "a colour is 2"},
        {"a font too large", [](PageAnswer& a) { a.items[1].fontSize = 500; }, "font size 500 is more than 200"},
        {"text with no font size", [](PageAnswer& a) { a.items[1].fontSize = 0; }, "has a picture or no font size"},
        {"a font size past an int's range", [](PageAnswer& a) { a.items[1].fontSize = -1; },
         "font size 4294967295 is more than 200"},
        {"a picture larger than one may be",
         [](PageAnswer& a) {
             // The pixels are given in full, 32 MiB of them, so that the size is refused and not a
             // lack of bytes.
             a.pictures[0] = {4096, 2048, Bytes(size_t{4096} * 2048 * 4)};
         },
         "a picture of 4096 x 2048 passes"},
        {"pictures past the page's share",
         [](PageAnswer& a) {
             // Each picture has 4194304 pixels, which one alone may have; together they make
             // 8388608, past the page's share of 6291456.
             a.pictures.assign(2, {2048, 2048, Bytes(size_t{2048} * 2048 * 4)});
         },
         "a picture of 2048 x 2048 passes"},
        {"a picture's pixels cut short", [](PageAnswer& a) { a.pictures[0].pixels.pop_back(); }, "refused"},
        {"more pictures than a page may show",
         [](PageAnswer& a) {
             // One pixel each keeps the total tiny, so that only the count of 65 can be at fault.
             a.pictures.assign(PageBounds::MAX_PICTURES + 1, {1, 1, Bytes(4)});
         },
         "65 pictures are more than the 64 allowed"},
        {"more items than the bytes can hold",
         [](PageAnswer& a) { a.items.resize(PageBounds::MAX_ITEMS + 1, a.items[0]); },
         "262145 items are more than the 262144 allowed"},
    };
    for (const Case& answer : cases) {
        // Each case changes a fresh answer, so that no earlier change can cause its refusal.
        PageAnswer changed = SmallAnswer();
        answer.change(changed);
        const Result<PageAnswer> read = ReadPageAnswer(WritePageAnswer(changed));
        ASSERT_FALSE(read) << answer.what;
        EXPECT_THAT(read.Error(), HasSubstr("the page process's answer is refused")) << answer.what;
        EXPECT_THAT(read.Error(), HasSubstr(answer.reason)) << answer.what;
    }

    // A count that claims more than the bytes that follow could hold is refused before anything is made for it.
    Bytes claims = WritePageAnswer(SmallAnswer());
    // The item count begins 16 + 8 + 8 = 32 bytes in, the last 8 being the picture's pixels. A
    // change to the format or to the small answer's picture moves it.
    const size_t countAt = 4 * sizeof(uint32_t) + 2 * sizeof(float) + 8;
    // The third byte of a little-endian count adds 65536 to the 3 items there. The 65539 that
    // result are under the limit of 262144, so it is the check against the bytes left that refuses
    // them.
    claims[countAt + 2] = 0x01;
    EXPECT_THAT(ReadPageAnswer(claims).Error(), HasSubstr("65539 items cannot fit"));
}

TEST(PageAnswerReader, TheProcessRefusalComesBackAsAShortPrintableReason) {
    // The line break and the escape character each come back as a space, and the 5024 bytes are
    // cut to exactly the longest reason allowed.
    const std::string reason = "the page is\ntoo deep\x1b[2J" + std::string(5000, 'x');
    const Result<PageAnswer> read = ReadPageAnswer(WritePageAnswer(Result<PageAnswer>(Failure{reason})));
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.Error().starts_with("the page is too deep [2J"));
    EXPECT_EQ(read.Error().size(), PageBounds::MAX_REASON_BYTES);
}

} // namespace
