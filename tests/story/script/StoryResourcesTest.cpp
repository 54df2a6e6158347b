#include "assets/OfflineResourceManager.h"
#include "story/script/ADVCommandTable.h"
#include "story/script/ADVDataBase.h"
#include "story/script/OfflineScriptPlayer.h"
#include "support/Belongings.h"
#include "support/GameRoot.h"

namespace {

constexpr int LETTER_STORY = 9900001;

class StoryResourcesTest : public testing::Test {
protected:
    StoryResourcesTest() { StartGameRoot(); }

    static bool RunUntil(const std::function<bool()>& isDone) {
        for (int frame = 0; frame < 1000; ++frame) {
            if (isDone()) {
                return true;
            }
            World::RunFrame(Time::FIXED_STEP);
        }
        return false;
    }

    bool Load(const std::string& name) {
        tables.Prepare();
        script.Prepare(eADVCategory::Other, name, name);
        return RunUntil([this] { return tables.UpdatePrepare() && script.UpdatePrepare(); });
    }

    ADVDataBase tables;
    OfflineScriptPlayer script;
};

TEST_F(StoryResourcesTest, ThePreScanListsEachResourceOnceInOrder) {
    ASSERT_TRUE(Load("test_letter"));
    script.GetResourceList(tables);
    std::vector<std::string> paths;
    for (const auto& [path, type] : script.GetResourceList(tables)) {
        paths.push_back(type == OfflineScriptPlayer::eAdvResourceType::Sound_both ? "voice " + path : path);
    }
    EXPECT_THAT(paths,
                testing::ElementsAre("adv/background/bg_town.cuast", "adv/standpic/koharu/koharu_standpic_0.cuast",
                                     "adv/standpic/koharu/koharu_face_0_default.cuast",
                                     "adv/standpic/koharu/koharu_face_0_joy.cuast", "effect/ef_ADV_emo.cuast",
                                     "voice Voice_Koharu"));
    EXPECT_EQ(script.GetSkipLogTextList(), (std::vector{0, 1, 2, 3}));
}

TEST_F(StoryResourcesTest, TheCommandsStoryUsesEveryForm) {
    ASSERT_TRUE(Load("test_commands"));
    std::set<const ADVSignature*> used;
    for (const ScriptData_Param& section : script.ScriptDB().m_Params) {
        for (const ScriptData_FuncParam& row : section.FuncParam) {
            used.insert(ADVCommandTable::Find(row.funcName, row.argNum));
        }
    }
    for (const ADVSignature& signature : ADVCommandTable::All()) {
        EXPECT_TRUE(used.contains(&signature)) << signature.name << signature.declaration;
    }
}

TEST_F(StoryResourcesTest, FetchingAheadPassesOverAnUnloadableStoryAndEndsWithItsLastRequest) {
    constexpr int STORY_BUNDLES = 5;
    constexpr int CARD_BUNDLES = 6;
    const auto fetch = [](const std::vector<int>& seen) {
        UserDataManager::Current().GetUserAdvData()->SetAdvIDs(seen);
        OfflineResourceManager manager;
        manager.LoadFirstScript();
        EXPECT_TRUE(RunUntil([&] { return manager.UpdatePrepare(); }));
        EXPECT_TRUE(RunUntil([&] { return manager.Update(); }));
        EXPECT_EQ(manager.DownloadedNum(), manager.DownloadMax());
        manager.Dispose();
        return manager.DownloadedNum();
    };
    const int libraryOnly = fetch({});
    // An evolved card brings two pictures of its earlier form.
    GiveChara(9001, 10001);
    EXPECT_EQ(fetch({12345, LETTER_STORY, LETTER_STORY}), libraryOnly + STORY_BUNDLES + CARD_BUNDLES + 2);
}

} // namespace
