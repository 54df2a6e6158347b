/*
 * Feeds hand-built command rows to ADVCommandTable::Run and reads back what reached the command
 * object. A row goes through a lookup by name and argument count, then a check of its argument
 * types and texts, before a method is called on the recorder. A second test checks the lookup
 * itself over the whole table.
 */
#include "story/script/ADVCommandTable.h"

namespace {

using enum eADVArgType;

// Each override writes its converted arguments as text, so one string shows both which form ran
// and what values it got. It stays empty when no override is called.
struct Recorder : ADVScriptCommand {
    void Wait(float sec) override { heard = Format("wait {0}", sec); }
    void GoTo(uint32_t scriptID) override { heard = Format("goto {0}", scriptID); }
    void FillScreen(Color color) override { heard = color.ToHex(); }
    void CharaFace(Chara chara, eADVFace face) override { heard = Format("{0} {1}", chara.c_str(), EnumName(face)); }
    void WaitBGScroll() override { heard = "any layer"; }

    std::string heard;
};

struct Case {
    std::string name;
    std::vector<std::pair<eADVArgType, std::string>> arguments;
    /// Empty when the row does nothing.
    std::string heard;
};

TEST(ADVCommandTableTest, ARowRunsTheFormThatAcceptsItsTypes) {
    // Type and text must both fit. GoTo takes "7" as UInt16 but not as Int32, and refuses "256" as
    // UInt8 because that type ends at 255. An unreadable colour still runs, as zeros, and "#f008"
    // doubles its digits to FF000088.
    const Case cases[] = {
        {"Wait", {{Float, "1.5e0"}}, "wait 1.5"},
        {"Wait", {{Int64, "-2"}}, "wait -2"},
        {"Wait", {{Double, "2"}}, ""},
        {"Wait", {{String, "2"}}, ""},
        {"Wait", {{Float, "soon"}}, ""},
        {"Wait", {{eADVArgType(14), "2"}}, ""},
        {"Wait", {}, ""},
        {"GoTo", {{UInt16, "7"}}, "goto 7"},
        {"GoTo", {{Int32, "7"}}, ""},
        {"GoTo", {{UInt8, "256"}}, ""},
        {"GoTo", {{UInt32, "1.5"}}, ""},
        {"FillScreen", {{LastString, "#f008"}}, "FF000088"},
        {"FillScreen", {{String, "reddish"}}, "00000000"},
        {"CharaFace", {{String, "mei"}, {UInt16, "1"}}, "mei Joy"},
        {"CharaFace", {{String, "mei"}, {UInt32, "1"}}, ""},
        {"WaitBGScroll", {}, "any layer"},
        {"Dance", {}, ""},
    };
    for (const Case& test : cases) {
        ADVCommand row;
        row.param.FuncName = test.name;
        for (const auto& [type, text] : test.arguments) {
            // ArgNum serves as the write index and ends as the argument count that the row
            // reports.
            row.param.argParam[row.param.ArgNum++] = {ToInt(type), text};
        }
        Recorder commands;
        EXPECT_EQ(ADVCommandTable::Run(row, commands), !test.heard.empty()) << &test - cases;
        EXPECT_EQ(commands.heard, test.heard) << &test - cases;
    }
}

TEST(ADVCommandTableTest, NoFormHidesAnother) {
    for (const ADVSignature& signature : ADVCommandTable::All()) {
        // Compares addresses, not contents: two entries sharing a name and parameter count could
        // not both be found, and the one passed over fails here.
        EXPECT_EQ(ADVCommandTable::Find(std::string(signature.name), Count(signature.parameters)), &signature)
            << signature.name;
    }
}

} // namespace
