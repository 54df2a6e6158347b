/*
 * Checks how the text of a story becomes commands in numbered sections, spoken lines and a list
 * row, and how faulty lines are refused. The fixture writes one character, one face and one taken
 * id; each test adds stories/a.story before it makes its Packer. The first test reads the results
 * from StoryCompiler, the second runs the whole Packer and compares its refusals.
 */
#include "pack/story/StoryCompiler.h"

#include "pack/Packer.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

using testing::HasSubstr;

namespace {

/// Packs one story among the least that a story can name.
class StoryCompilerTest : public testing::Test {
protected:
    StoryCompilerTest() {
        Write("bundles/adv/advdatabase/advdatabase.bundle/ADVCharacterList.yaml", R"(
type: ADVCharacterListDB
m_Params: [{m_ADVCharaID: mei, m_ResourceBaseName: Mei, m_NamedType: 5, m_Datas: [{m_PoseName: default}]}]
)");
        // Empty, as only the file's name matters here: "Joy" finds it in small letters, while
        // "Shy" looks for mei_face_0_shy and fails.
        Write("bundles/adv/standpic/mei/mei_face_0_joy.txt", "");
        Write("tables/ADVList.csv", "m_AdvID\n7\n");
    }

    void Write(const std::string& path, std::string_view text) {
        ASSERT_TRUE(Files::Write(m_Folder + "/content/" + path, Strings::AsBytes(text)));
    }
    Packer::Options Options() const { return {{m_Folder + "/content"}, m_Folder + "/out", m_Folder + "/cache"}; }

private:
    // Set before the constructor's body runs, which already writes under it.
    std::string m_Folder = Device::CacheFolder();
};

TEST_F(StoryCompilerTest, MakesRowsLinesAndTheListRow) {
    // The indented line carries on mei's speech, so its colon does not name a new speaker.
    Write("stories/a.story", R"(@id 1
@persons mei
@friendship 2
"？" mei (Joy): {灯|ひ}
  だ: よ
GoTo end
== end
CharaShot - mei
)");
    Packer packer(Options());
    const StoryCompiler story(packer, *packer.GetSources().Find("stories/a.story"));
    EXPECT_THAT(packer.Refusals(), testing::IsEmpty());

    std::vector<std::string> rows;
    for (const ScriptData_Param& section : story.Script().m_Params) {
        for (const ScriptData_FuncParam& row : section.FuncParam)
            rows.push_back(fmt::format("{} {} {}:{} {}:{}", section.ScriptID, row.funcName, row.argType1, row.m_value1,
                                       row.argType2, row.m_value2));
    }
    // Rows before the first "==" belong to section 0, and "end" is section 1, so "GoTo end"
    // carries the number 1. A "-" in the source becomes 無し.
    EXPECT_THAT(rows, testing::ElementsAre("0 CharaTalk 7:0 3:1", "0 GoTo 7:1 0:", "1 CharaShot 11:無し 11:mei"));
    // The name shown comes first, then "$" and the id of the character who speaks.
    EXPECT_EQ(story.Lines().Get(0).m_charaName, "？$mei");
    EXPECT_EQ(story.Lines().Get(0).m_text, "<ruby=ひ>灯</ruby>\nだ: よ");
    // The limit is found through @persons: mei's m_NamedType in the character list is 5.
    EXPECT_THAT(story.ListRow().m_LimitNamedType, testing::ElementsAre(eCharaNamedType(5)));
}

TEST_F(StoryCompilerTest, RefusesEveryMistakeWithItsLine) {
    // Each line has one fault and is otherwise sound: "CharaIn mei Middle" names a known
    // character, so only the position can be refused.
    const std::pair<std::string, std::string> mistakes[] = {
        {"@id 7", "the id 7 is taken"},
        {"@colour red", "no heading @colour"},
        {"Dance", "no command \"Dance\""},
        {"Wait", "Wait takes (float sec)"},
        {"Wait soon", "is not a number"},
        {"CharaIn may Left", "no story character \"may\""},
        {"CharaIn mei Middle", "\"Middle\" does not fit"},
        {"CharaPose mei sit", "no pose \"sit\""},
        {"BGVisible 0 bg_moon", "nothing makes bundles/adv/background/bg_moon"},
        {"PlayBGM bgm_none", "no cue \"bgm_none\""},
        {"GoTo nowhere", "no section \"nowhere\""},
        {"may: hello", "no story character \"may\""},
        {"mei (Shy): hello", "mei_face_0_shy"},
        {"mei [voice_999]: hello", "no cue \"voice_999\""},
        {"mei: a<br>b", "<br> is not a tag"},
        {"mei: <mot=mei>", "<mot> takes 2"},
        {"> {a}", "a ruby is written"},
    };
    std::string source;
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [line, reason] : mistakes) {
        source += line + "\n";
        // The line number is taken from the reasons gathered so far, 0 + 1 for the first. This
        // holds only while each entry has a reason.
        expected.push_back(
            testing::AllOf(HasSubstr(fmt::format("a.story:{}:", expected.size() + 1)), HasSubstr(reason)));
    }
    Write("stories/a.story", source);
    Packer packer(Options());
    EXPECT_FALSE(packer.Run());
    // The order is checked as well: a GoTo may point ahead, yet the refusal of "GoTo nowhere" must
    // stand between those of its neighbours.
    EXPECT_THAT(packer.Refusals(), testing::ElementsAreArray(expected));
}

} // namespace
