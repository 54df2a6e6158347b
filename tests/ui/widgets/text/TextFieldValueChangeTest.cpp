/*
 * Runs each Apply form of TextFieldValueChange on one shared component and compares the strings
 * that its two Text components then hold. As the cases reuse the component, each must overwrite
 * what the one before it wrote, a colour tag included.
 */
#include "ui/widgets/text/TextFieldValueChange.h"

#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/WorldTest.h"

namespace {

struct Shown {
    std::string before, after;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.before << " | " << shown.after;
}

TEST(TextFieldValueChange, EachFormWritesBothValuesAndColoursTheAfterByTheChange) {
    const Handle<TextFieldValueChange> change = Node::Create("Change")->AddComponent<TextFieldValueChange>();
    const Handle<Text> before = Node::Create("Before")->AddComponent<Text>();
    const Handle<Text> after = Node::Create("After")->AddComponent<Text>();
    // The component is built in code, so its two text references are filled in by field name
    // before the first Apply; the names must match the members.
    Field<Handle<Text>>(*change, "m_BeforeValue") = before;
    Field<Handle<Text>>(*change, "m_AfterValue") = after;
    const std::string up = "<color=#00C882>", down = "<color=#FF4141>", end = "</color>";
    const struct {
        const char* what;
        std::function<void()> apply;
        Shown shown;
    } cases[] = {
        {"texts, a rise", [&] { change->Apply("3", "5", 2.0f); }, {"3", up + "5" + end}},
        {"texts, a fall", [&] { change->Apply("5", "3", -0.5f); }, {"5", down + "3" + end}},
        {"levels", [&] { change->Apply(12, 15); }, {"12", up + "15" + end}},
        {"equal levels stay plain", [&] { change->Apply(7, 7); }, {"7", "7"}},
        {"a level that falls", [&] { change->Apply(3, -1); }, {"3", down + "-1" + end}},
        {"a buff", [&] { change->ApplyBuff(10, 20); }, {"+10", up + "+20" + end}},
        {"percents", [&] { change->ApplyPercent(1.5f, 2.0f); }, {"1.5%", up + "2%" + end}},
        {"a buff in percent", [&] { change->ApplyBuffPercent(2.5f, 2.5f); }, {"+2.5%", "+2.5%"}},
    };
    // The float given with ready texts picks the colour by its sign: -0.5 turns the after text red
    // although 5 to 3 is a fall of 2. Equal values get no tag, and 2.0 percent is written as "2%".
    for (const auto& c : cases) {
        c.apply();
        EXPECT_EQ((Shown{before->GetText(), after->GetText()}), c.shown) << c.what;
    }
}

} // namespace
