/*
 * Loads real story bundles and checks what is derived from them: the resource list of a script,
 * the command forms a story uses, the failure of an incomplete database, and the download count of
 * the offline manager. Loading is spread over frames, so the tests start it and then run the world
 * until it reports done. The fixture holds the tables and the script player, which must both be
 * prepared before a script is scanned.
 */
#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "assets/InstalledBundle.h"
#include "assets/OfflineResourceManager.h"
#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/AssetBundleVersionCache.h"
#include "platform/assets/BundleFormat.h"
#include "story/script/ADVCommandTable.h"
#include "story/script/ADVDataBase.h"
#include "story/script/OfflineScriptPlayer.h"
#include "support/Belongings.h"
#include "support/GameRoot.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

constexpr int LETTER_STORY = 9900001;

class StoryResourcesTest : public testing::Test {
protected:
    // Members are built before this body runs, so the tables and script player exist before the
    // game root does. Their loading is left to Load, which comes after it.
    StoryResourcesTest() { StartGameRoot(); }

    static bool RunUntil(const std::function<bool()>& isDone) {
        // The condition is tested before a frame is run, so one that already holds costs no frame.
        // The limit turns a load that hangs into a failed test.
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
        // Because of the short circuit, the script's UpdatePrepare is not called until the tables
        // report that they are done.
        return RunUntil([this] { return tables.UpdatePrepare() && script.UpdatePrepare(); });
    }

    ADVDataBase tables;
    OfflineScriptPlayer script;
};

TEST_F(StoryResourcesTest, ThePreScanListsEachResourceOnceInOrder) {
    ASSERT_TRUE(Load("test_letter"));
    // Scanned once here and again below: the second scan must give the same list, with nothing
    // added twice.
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
    // Holding pointers works because Find returns the address of the table's own entry, the same
    // address the loop below takes from All().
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

TEST_F(StoryResourcesTest, ADatabaseThatLacksOneOfItsTablesFailsAsOneThatDidNotLoad) {
    const InstalledBundle file(ADVDataBase::RESOURCE_PATH);
    const AssetBundleCrypter crypter;
    const Bytes plain = crypter.DecryptAsset(file.Path(), Files::Read(file.Path()).value()).value();
    std::vector<AssetData> assets = *BundleFormat::Read(plain);
    // erase_if returns how many it removed, so this also proves that the table was in the bundle
    // exactly once before.
    ASSERT_EQ(std::erase_if(assets, [](const AssetData& asset) { return asset.name == "ADVTextTagArg"; }), 1);
    const Bytes lacking = BundleFormat::Write(assets);
    std::filesystem::remove(file.Path());
    ASSERT_TRUE(crypter.EncryptAsset(lacking, file.Path()));
    // As the manifest would list the bundle so made.
    const std::string hashName = CorvelAssetBundlesUtilityExt::ToBundleHashName(ADVDataBase::RESOURCE_PATH);
    const auto listed = AssetBundleManager::GetBundleVersionParam(hashName, false);
    ASSERT_TRUE(listed);
    // The integrity value is computed from the rewritten bytes, while the version, size and
    // encryption flag are carried over from the listed entry.
    AssetBundleManager::assetBundleVersionCache().SetVersion(
        hashName, listed->version, BundleFormat::IntegrityOf(lacking), listed->size, false, listed->isEncrypt);

    // Loading the bundle directly first separates the causes: the file opens and still yields
    // another table, so the error below comes from the missing one.
    ABResourceLoader loader;
    const Ref<ABResourceObjectHandler> bundle = loader.Load(ADVDataBase::RESOURCE_PATH);
    ASSERT_TRUE(RunUntil([&] {
        loader.Update();
        return bundle->IsDone();
    }));
    ASSERT_FALSE(bundle->IsError()) << "the bundle itself loads";
    EXPECT_TRUE(bundle->FindObj("ADVCharacterList", true));

    tables.Init();
    tables.Prepare();
    // The wait ends on success or failure, so a wrong success shows up in the next two checks and
    // not as a timeout.
    EXPECT_TRUE(RunUntil([&] { return tables.UpdatePrepare() || tables.IsError(); }));
    EXPECT_TRUE(tables.IsError());
    EXPECT_FALSE(tables.IsDoneLoad());
    const auto& windows = GameSystem::Inst()->CmnMsgWindow()->WindowList();
    ASSERT_EQ(Count(windows), 1);
    EXPECT_THAT(windows[0].m_Text, testing::StartsWith("通信エラーが発生しました。"));
}

TEST_F(StoryResourcesTest, FetchingAheadPassesOverAnUnloadableStoryAndEndsWithItsLastRequest) {
    constexpr int STORY_BUNDLES = 5;
    constexpr int CARD_BUNDLES = 6;
    // Does one full run for the given list of seen stories and returns how many downloads it
    // counted. The count must reach the maximum even when a listed story cannot be loaded, or the
    // progress would never complete.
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
    // A baseline with no story seen and before the card is given, so the later total can be stated
    // as a difference.
    const int libraryOnly = fetch({});
    // An evolved card brings two pictures of its earlier form.
    GiveChara(9001, 10001);
    // Expects 5 + 6 + 2 = 13 more than the baseline. Story 12345 adds nothing, and the letter
    // story counts once though it is listed twice.
    EXPECT_EQ(fetch({12345, LETTER_STORY, LETTER_STORY}), libraryOnly + STORY_BUNDLES + CARD_BUNDLES + 2);
}

} // namespace
