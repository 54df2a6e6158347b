/*
 * Checks that JSON, MessagePack and XML all read into the same Value type and write back out of it
 * unchanged. Most expectations compare exact text or bytes, so the order of keys, the kind of a
 * number and its spelling all count. The refusal tests feed cut, lying or very deep input and
 * expect an empty result instead of a crash. Repeat builds the deep nests, and Hex turns spaced
 * digits into bytes.
 */
#include "platform/core/Json.h"
#include "platform/core/MessagePack.h"
#include "platform/core/Xml.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

namespace {

std::string Repeat(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(Json, KeepsOrderKindsAndExactNumbers) {
    const std::string text = R"({"z":9223372036854775807,"a":[-1,1.0,0.1,true,null,{}],"集":"\"\n"})";
    EXPECT_EQ(Json::Write(*Json::Parse(text)), text);
    EXPECT_EQ(Json::Write(Value::List({0.1f, std::nan(""), "\xFF"})), "[0.1,null,\"\uFFFD\"]");
    EXPECT_FALSE(Json::Parse("9223372036854775808")->IsInt());
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    for (const std::string& text : {std::string(), std::string("{\"a\":1"), std::string("1 2"), std::string("1e999"),
                                    Repeat("[", 100'000) + Repeat("]", 100'000)})
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
}

TEST(Json, CountsEveryValueAndTheBytesAgainstItsLimits) {
    // Keys are not counted as values. The first case holds the outer map, the list, 1, 2 and the
    // empty map, which is exactly 5. The second adds the 3 and makes 6, while its 23 bytes still
    // fit, so only the count can refuse it.
    const Json::Limits limits{.maxBytes = 24, .maxValues = 5};
    const struct {
        std::string_view text;
        const char* refusal;
    } cases[] = {
        {R"({"a":[1,2],"b":{}})", nullptr},
        // The containers count as well as what they hold.
        {R"({"a":[1,2],"b":{"c":3}})", "it holds more than 5 values"},
        {"[[[[[[]]]]]]", "it holds more than 5 values"},
        {R"(["a long text but one value"])", "it is longer than 24 bytes"},
    };
    for (const auto& [text, refusal] : cases) {
        const Result<Value> value = Json::Parse(text, limits);
        EXPECT_EQ(value ? "" : value.Error(), refusal ? refusal : "") << text;
    }
}

TEST(MessagePack, WritesAndReadsTheStandardForms) {
    Value value;
    value.Set("a", Value::List({1.0f, 1.0, INT64_MIN, 200, nullptr, true}));
    value.Set("b", Value::Binary(Bytes{7}));
    // 82 opens a map of two and 96 a list of six. The float stays four bytes (ca) and the double
    // eight (cb), while 200 takes the one-byte unsigned form, cc c8.
    Bytes packed = Hex("82 a161 96 ca3f800000 cb3ff0000000000000 d38000000000000000 ccc8 c0 c3 a162 c40107");
    EXPECT_EQ(MessagePack::Write(value), packed);

    const size_t size = packed.size();
    // Five zero bytes now follow the value. Parse must stop at its end and report the length used,
    // not refuse the rest.
    packed.resize(size + 5);
    size_t used = 0;
    EXPECT_EQ(*MessagePack::Parse(packed, &used), value);
    EXPECT_EQ(used, size);
    EXPECT_EQ(Json::Write(*MessagePack::Parse(Hex("81 ff 01"))), R"({"-1":1})");

    // Long enough to be reserved from its declared length, as a master table's rows are.
    Value rows = Value::List();
    for (int i = 0; i < 5000; ++i)
        rows.Add(Value::List({i, "row"}));
    EXPECT_EQ(*MessagePack::Parse(MessagePack::Write(rows)), rows);
}

TEST(MessagePack, RefusesLyingLengthsAndBottomlessData) {
    for (const char* digits :
         {"", "c1", "92 01", "dd ffffffff", "df ffffffff", "db ffffffff 61", "81 90 01", "d4 0000"})
        EXPECT_FALSE(MessagePack::Parse(Hex(digits))) << digits;
    // 91 is a list of one, so this is well formed down to its final 00, and only the depth can
    // refuse it.
    EXPECT_FALSE(MessagePack::Parse(Hex(Repeat("91", 100'000) + "00")));
}

TEST(Xml, FindsChildrenAndTheirText) {
    const std::string text = R"(<a k="1"><b>x&amp;<c>y</c></b><b>z</b></a>)";
    const Value root = *Xml::Parse(text);
    EXPECT_EQ(Xml::InnerText(Xml::Child(root, "b")), "x&y");
    EXPECT_TRUE(Xml::Child(Xml::Child(root, "c"), "d").IsNull());
    EXPECT_EQ(Xml::Write(root), text);
    EXPECT_FALSE(Xml::Parse("<a><b></a>"));
    EXPECT_FALSE(Xml::Parse(Repeat("<a>", 100'000) + Repeat("</a>", 100'000)));
}

} // namespace
