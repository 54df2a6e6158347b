/*
 * Checks how the text of a comic becomes script rows, a sprite list and a list row, and how faulty
 * lines are refused. The fixture's constructor lays down a small content folder; each test adds
 * the comic to it and only then makes a Packer over it. One test hands the source to ComicCompiler
 * and reads the results, the other lets Packer::Run do the whole work. Both read the faults from
 * the packer, which gathers them.
 */
#include "pack/comic/ComicCompiler.h"

#include "pack/Packer.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

using testing::HasSubstr;

namespace {

/// Packs one comic among the least that a comic can name.
class ComicCompilerTest : public testing::Test {
protected:
    ComicCompilerTest() {
        // Gives the action "pop" that the BG and Sprite lines name; "fly" is left out, so it can
        // serve as an unknown one.
        Write("bundles/comic/comicactionlist.yaml", R"(
type: ComicActionListDB
m_Params: [{m_ActionName: pop, m_Datas: [[0.2, EaseOut, Scale, [1, 1]]]}]
)");
        // The two pictures come by different ways: cell lies in the bundle as a file, while star
        // is made there by the recipe in a.pictures.yaml.
        Write("bundles/comic/resource/a.bundle/cell.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
        Write("art/star.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
        Write("pictures/a.pictures.yaml", "- {out: bundles/comic/resource/a.bundle/star, svg: art/star.svg}\n");
        Write("sounds/sheets/BGM_adv.yaml", "cues: {bgm_a: tune}\n");
        Write("sounds/sheets/ADV.yaml", "cues: {adv_pop: {tracks: []}}\n");
        Write("tables/EffectList.csv", "m_PackName,m_EffectID\n,ef_spark\n");
        // Takes the id 7, so a comic with @id 7 clashes while @id 5 is free.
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

TEST_F(ComicCompilerTest, MakesTheScriptTheSpriteListAndTheListRow) {
    Write("comics/town/a.comic", R"(@id 5
@title 風
# A remark.
picture one cell
picture star star 100.5 200
BG one pop 無し 0.5
Sprite star pop
SpritePosition star 1 10 -20 加速
FadeOut 1 #ffcc00
PlayBGM bgm_a 0.5 1
PlaySE adv_pop
Effect ef_spark 0 0 0
)");
    Packer packer(Options());
    const ComicCompiler comic(packer, *packer.GetSources().Find("comics/town/a.comic"));
    EXPECT_THAT(packer.Refusals(), testing::IsEmpty());

    // Seven rows are left of twelve lines, as headings, the remark and the picture lines make
    // none.
    std::vector<std::string> rows;
    for (const ComicScriptDB_Data& row : comic.Script().m_Datas)
        rows.push_back(row.m_CommandName + " " + Strings::Join(row.m_Args, " "));
    EXPECT_THAT(rows, testing::ElementsAre("BG one pop 無し 0.5", "Sprite star pop",
                                           "SpritePosition star 1 10 -20 加速", "FadeOut 1 #ffcc00",
                                           "PlayBGM bgm_a 0.5 1", "PlaySE adv_pop", "Effect ef_spark 0 0 0"));
    EXPECT_EQ(comic.Script().m_ComicName, "a");
    ASSERT_EQ(comic.Sprites().m_Datas.size(), 2u);
    EXPECT_EQ(comic.Sprites().m_Datas[1].m_ResourceName, "star");
    EXPECT_FLOAT_EQ(comic.Sprites().m_Datas[1].m_X, 100.5f);
    EXPECT_FLOAT_EQ(comic.Sprites().m_Datas[1].m_Y, 200);
    EXPECT_EQ(comic.ListRow().m_AdvID, 5);
    // The group is the comic's folder and the name its file name without the ending:
    // comics/town/a.comic gives town and a.
    EXPECT_EQ(comic.ListRow().m_ComicGroupName, "town");
    EXPECT_EQ(comic.ListRow().m_ComicName, "a");
    EXPECT_EQ(comic.ListRow().m_Title, "風");
    EXPECT_TRUE(comic.ListRow().m_ScriptName.empty());
}

TEST_F(ComicCompilerTest, RefusesEveryMistakeWithItsLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"@id 7", "the id 7 is taken"},
        {"@colour red", "no heading @colour"},
        {"picture one cell", ""},
        {"picture one cell", "a picture \"one\" already"},
        {"picture two moon", "makes bundles/comic/resource/a.bundle/moon"},
        {"picture three cell 4", "a picture is written"},
        {"Dance", "no comic command \"Dance\""},
        {"Wait 1 2", "Wait takes at most 1"},
        {"Wait soon", "\"soon\" is not a number"},
        {"Wait 1,5", "Wait takes at most 1"},
        {"Sprite moon", "no picture \"moon\""},
        {"BG one fly", "no comic action \"fly\""},
        {"SpriteRotate one 1 90 ぐるり", "\"ぐるり\" is not a curve"},
        {"FadeIn 1 #zz0000", "\"#zz0000\" is not a colour"},
        {"EffectLoop ef_none", "no effect \"ef_none\""},
        {"PlayBGM bgm_b", "no cue \"bgm_b\""},
        {"PlaySE adv_none", "the sheet \"ADV\" has no cue \"adv_none\""},
        {"PlayVoice Voice_Mei voice_001", "the sheet \"Voice_Mei\" has no cue"},
    };
    std::string source;
    std::vector<testing::Matcher<std::string>> expected;
    int line = 0;
    for (const auto& [text, reason] : mistakes) {
        source += text + "\n";
        // Counts the passing line too, or the numbers after it would be one short.
        ++line;
        if (!reason.empty())
            expected.push_back(testing::AllOf(HasSubstr(fmt::format("a.comic:{}:", line)), HasSubstr(reason)));
    }
    Write("comics/town/a.comic", source);
    Packer packer(Options());
    EXPECT_FALSE(packer.Run());
    // Asks for one refusal per faulty line, in line order, so a fault must not end the reading.
    EXPECT_THAT(packer.Refusals(), testing::ElementsAreArray(expected));
}

} // namespace
