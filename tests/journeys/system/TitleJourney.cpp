/*
 * Follows the title from the first frame of the boot to the menu, and back to the title after an
 * error. Tests that look at the boot load its scene and watch the bar, the logos and the intro go
 * by, while the others jump straight to the finished title or menu. Conditions are polled as the
 * game's frames run, and values gathered during the polling show what came and went in between.
 * Other tests change the window's size, take files away or replace them before the start, or open
 * the title's windows directly.
 */
#include "support/GameJourney.h"

#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundDefine.h"
#include "data/player/UserDataManager.h"
#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Files.h"
#include "platform/device/ReadTally.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectUtility.h"
#include "platform/web/HostsFile.h"
#include "support/ProcessCosts.h"
#include "support/SparseFile.h"
#include "system/session/LoginManager.h"
#include "system/title/TitleBG.h"
#include "system/title/TitleUI.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

TEST(TitleJourney, AColdStartReachesTheMenuWithoutARequest) {
    GameJourney game;
    // The server is in place before the first frame and is given no answers, and its list of
    // requests must still be empty once the menu is reached.
    game.Server();
    game.Start("Boot");
    const auto bar = game.Get<Image>("LoadingScreen/Progress/Fill");
    // A set keeps each value once, however many frames the bar rests on it. The bar must jump
    // between exactly these seven steps: a value in between would be an eighth entry and fail the
    // comparison. The order of the steps is not checked.
    std::set<float> progress;
    game.WaitUntil("the first logo", [&] {
        progress.insert(bar->FillAmount());
        return game.Shows("Logos/Works");
    });
    EXPECT_EQ(progress, (std::set{0.0f, 0.25f, 0.4f, 0.55f, 0.7f, 0.85f, 1.0f}));
    game.RunSeconds(0.6f);
    game.Screenshot("title/logos");
    game.WaitFor("Logos/Notice");
    EXPECT_FALSE(game.Shows("Logos/Works"));

    game.WaitFor("SkipIntro");
    const auto background = game.Get<TitleBG>("Title/Back");
    game.WaitFor("TitleUI/Logo");
    // The intro is tied to the background's own clock: the logo is due at 7.6 seconds and the
    // footer at 8.8, each within 0.15.
    EXPECT_NEAR(background->GetPlayTime(), 7.6f, 0.15f);
    EXPECT_EQ(Mixer::Main().SoundingCues("BGM"), std::vector<std::string>{"bgm_title"});
    game.WaitFor("TitleUI/Footer");
    EXPECT_NEAR(background->GetPlayTime(), 8.8f, 0.15f);
    // Being visible is not being usable: when the footer appears, its buttons still refuse
    // touches, hence the wait for Start.
    EXPECT_FALSE(game.CanTouch("DataTransfer"));
    game.WaitUntilTouchable("TitleUI/Start");
    EXPECT_FALSE(game.Shows("PlayerCode"));
    // Nothing can be downloaded again, so nothing is offered to be cleared or copied.
    for (const char* hidden : {"Footer/CacheClear", "Footer/OfflineData", "Footer/OfflineResources"}) {
        EXPECT_FALSE(game.Shows(hidden)) << hidden;
    }

    game.EnterMenu();
    // Taken after the menu is entered, so that the voice of the start is among the cues.
    const auto heard = AudioEngine::Get().TakeStartedCues();
    for (const auto& [cue, times] : {std::pair{"voice_logo", 2}, {"voice_title_call", 1}, {"voice_title_start", 1}}) {
        EXPECT_EQ(std::ranges::count(heard, cue), times) << cue;
    }
    EXPECT_TRUE(game.Server().Requests().empty());
    EXPECT_EQ(game.Root().UserDataMng()->UserCharaDatas().size(), 12);
    // Nor has a name been looked up, yet the system's hosts file has been read from the start: the first lookup waits
    // for no reading.
    const std::shared_ptr<HostsFile> hosts = HostsFile::Of("/etc/hosts");
    // The reading does not depend on the game's frames, so real time is waited for: up to 500
    // times 10 ms, about 5 seconds. Without such a file on the system, both the loop and the check
    // let the test pass.
    for (int wait = 0; std::filesystem::exists("/etc/hosts") && hosts->Readings() == 0 && wait < 500; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(hosts->Readings() > 0 || !std::filesystem::exists("/etc/hosts"));
}

TEST(TitleJourney, ATapDuringTheLogosSkipsThemAndTheIntro) {
    GameJourney game;
    game.Start("Boot");
    game.WaitFor("Logos/Works");
    game.Tap("Logos/Skip");
    // Collected at every poll, because a notice that came and went before Start became touchable
    // would be missed by a single look at the end.
    bool wasNoticeShown = false;
    game.WaitUntil(
        "the title after the skip",
        [&] {
            wasNoticeShown |= game.Shows("Logos/Notice");
            return game.CanTouch("TitleUI/Start");
        },
        45);
    EXPECT_FALSE(wasNoticeShown);
    EXPECT_TRUE(game.Shows("TitleUI/Logo"));
    EXPECT_FALSE(game.Shows("SkipIntro"));
}

TEST(TitleJourney, ATapSkipsTheIntro) {
    GameJourney game;
    game.Start("Boot");
    game.Tap("SkipIntro");
    game.WaitUntilTouchable("TitleUI/Start", 10);
    EXPECT_TRUE(game.Shows("TitleUI/Logo"));
    EXPECT_EQ(Scenes::Active()->Name(), "Title");
}

// The back key depends on what is open. With nothing open it asks about quitting, over the
// transfer window it closes just that window, and over the question itself it counts as a No. Only
// an explicit Yes sets the quit request.
TEST(TitleJourney, TheBackKeyAsksBeforeItQuits) {
    GameJourney game;
    game.StartToTitle();
    game.Back();
    EXPECT_EQ(game.AnswerMessage("No"), "ゲームの終了\nゲームを終了しますか？");

    game.Tap("DataTransfer");
    game.WaitUntilTouchable("Transfer/Close");
    game.Back();
    game.WaitUntilGone("Transfer");
    EXPECT_FALSE(game.Shows("MessageWindow/Box"));

    game.Back();
    game.WaitUntilTouchable("MessageWindow/Yes");
    game.Back();
    game.WaitUntilGone("MessageWindow/Box");
    EXPECT_FALSE(World::IsQuitRequested());

    game.Back();
    game.AnswerMessage("Yes");
    EXPECT_TRUE(World::IsQuitRequested());
}

TEST(TitleJourney, EveryCommunicationErrorLeadsBackToACleanTitle) {
    GameJourney game;
    game.StartToTitle();
    // Kept as an address, to show in each round that the same root object outlives the return to
    // the title.
    const GameSystem* root = &game.Root();
    std::vector<int> nodes;
    for (int round = 0; round < 3; ++round) {
        game.EnterMenu();
        // No answer has been scripted for this request, so it ends in the communication error.
        game.Root().GetLoginManager()->Request_PlayerMoveGet("password", {});
        EXPECT_EQ(game.AnswerMessage(), "通信エラー\n通信エラーが発生しました。\nタイトルに戻ります。");
        if (round == 0) {
            // Everything is prepared again, behind the bar.
            const auto bar = game.Get<Image>("LoadingScreen/Progress/Fill");
            std::set<float> progress;
            game.WaitUntil("the logos", [&] {
                progress.insert(bar->FillAmount());
                return game.Shows("Logos/Works");
            });
            EXPECT_EQ(progress, (std::set{0.0f, 0.25f, 0.4f, 0.55f, 0.7f, 0.85f, 1.0f}));
        }
        game.WaitForTitle();

        EXPECT_EQ(&game.Root(), root);
        EXPECT_EQ(Target("GameSystem").AllMatches().size(), 1);
        EXPECT_EQ(Scenes::Loaded().size(), 1);
        // An input block, a connecting icon or a curtain left over from the interrupted request
        // would make the new title unusable, so all three must be gone.
        EXPECT_FALSE(game.Root().InputBlock()->IsBlockInput());
        EXPECT_FALSE(game.Root().ConnectingIcon()->IsOpenConnecting());
        EXPECT_FALSE(game.Root().GetLoadingUI()->IsOverlay());
        nodes.push_back(World::NodeCount());
    }
    // The first round is not compared, as nodes made once on first use may still be added in it.
    // From the second round on the count must stand still; otherwise each error would leave nodes
    // behind.
    EXPECT_EQ(nodes[1], nodes[2]);
    game.Screenshot("title/after_error");
}

TEST(TitleJourney, ThePictureKeepsItsShapeOnEveryScreen) {
    GameJourney game;
    game.StartToTitle();
    // The first size has the picture's own shape, the second is narrower and the third wider.
    for (const auto& [width, height] : {std::pair{1334, 750}, {1024, 768}, {1500, 750}}) {
        game.Resize(width, height);
        game.RunFrames(3);
        // The smaller ratio wins, so the whole picture fits. At 1024x768 the ratios are about
        // 0.768 and 1.024, which gives a picture of about 1024x576.
        const float scale = std::min(width / 1334.0f, height / 750.0f);
        const Rect picture = RectUtility::ScreenRect(game.WaitFor("TitleUI/Main"));
        EXPECT_TRUE(IsNear(picture.Size(), Vector2(1334, 750) * scale, 1));
        const Vector2 bar = RectUtility::ScreenRect(game.WaitFor("Bars/Second")).Size();
        // The picture and two equal bars must cover the window without gap or overlap. At 1500x750
        // the picture takes 1334x750 and each bar 83x750, together 1,125,000 pixels. The tolerance
        // equals one row of pixels.
        EXPECT_NEAR(bar.x * bar.y * 2 + picture.width * picture.height, width * height, width);
        game.Screenshot(fmt::format("title/title_{}x{}", width, height));
    }
    // The curtain as the loading screen draws it over any other scene.
    game.EnterMenu();
    LoadingUI& loading = *game.Root().GetLoadingUI();
    for (const auto& [width, height] : {std::pair{1334, 750}, {1024, 768}, {1500, 750}}) {
        game.Resize(width, height);
        game.RunFrames(3);
        loading.Open();
        game.WaitUntil("the curtain to close", [&] { return loading.IsComplete(); });
        game.RunSeconds(0.5f);
        game.Screenshot(fmt::format("title/curtain_{}x{}", width, height));
        loading.Close();
        // The curtain has to be gone before the next size is set, so that each round closes it
        // anew at its own size.
        game.WaitUntil("the curtain to open", [&] { return !loading.IsOverlay(); });
    }
    // And when the window changes its shape under it.
    loading.Open();
    game.WaitUntil("the curtain to close", [&] { return loading.IsComplete(); });
    // Here the size changes while the curtain is already closed, unlike in the loop, where it
    // closes after the change.
    game.Resize(1024, 768);
    game.RunFrames(3);
    game.Screenshot("title/curtain_reshaped");
}

TEST(TitleJourney, TheGameStartsWithoutASaveAndNamesAMissingFile) {
    GameJourney game(GameJourney::Save::None);
    // Removed before the start, so the game meets the gap while it loads.
    Files::Remove(MediaFileInstaller::GetDestPath(SoundDefine::SCF_FILE_NAME));
    const CapturedLog log;
    game.StartToMenu();
    EXPECT_TRUE(game.Root().UserDataMng()->UserCharaDatas().empty());
    EXPECT_TRUE(log.Has(SoundDefine::SCF_FILE_NAME));
    // One line break means one line in the log: the missing file is reported once, and the missing
    // save adds no complaint.
    EXPECT_EQ(std::ranges::count(log.Text(), '\n'), 1) << log.Text();
}

TEST(TitleJourney, SavesThatClaimHalfAGigabyteAreRefusedAtTheStartAndTheirBackupsTaken) {
    GameJourney game;
    LocalSaveData settings;
    AccessSaveData account;
    OfflineSaveData player;
    // Loaded first because the loop below changes the level of an existing player.
    ASSERT_TRUE(player.Load());
    // Saving twice moves the first state into the backup: 41 ends up there and 42 in the main
    // file. Finding 41 later thus proves that the backup was read.
    for (const int mark : {41, 42}) {
        settings.SetSelectedPartyIndex(mark);
        account.SetMyCode(fmt::format("CODE{}", mark));
        player.GetUserData()->SetLv(mark);
        ASSERT_TRUE(settings.Save() && account.Save() && player.Save());
    }
    const std::vector<SaveStore*> saves{&settings, &account, &player};
    std::vector<Bytes> backups;
    for (SaveStore* save : saves) {
        // The backup is copied before the main file is replaced, to be compared byte by byte at
        // the end.
        backups.push_back(*Files::Read(save->SaveFileBak()));
        ASSERT_TRUE(PlantSparse(save->SaveFile()));
    }

    // The frame that loads the saves also makes every manager of the game, some 20 ms of the dev build, so its time is
    // bounded far above that, on this thread's processor clock, which the machine's other work does not make longer.
    // What the refused files would cost is counted too: the bytes that the frames read, and the memory that they took.
    using Milliseconds = std::chrono::duration<double, std::milli>;
    constexpr Milliseconds MAX_LOADING_FRAME{1000};
    Milliseconds loadingFrame{};
    const PeakMemory memory;
    Files::StartTally();
    const Ref<SceneOperation> boot = Scenes::Load("Boot");
    // Frames run one at a time until the backup's level shows up. The time is overwritten on each
    // pass, so what remains is that of the frame in which the saves were loaded.
    for (int frame = 0; OfflineSaveData::Inst()->GetUserData()->Lv() != 41; ++frame) {
        ASSERT_LT(frame, 600) << "the backups are never loaded";
        const auto start = Time::ThreadTime();
        game.RunFrames(1);
        loadingFrame = Time::ThreadTime() - start;
    }
    const int64_t read = Files::Tally().bytes;
    Files::StopTally();

    EXPECT_EQ(LocalSaveData::Inst()->SelectedPartyIndex(), 41);
    EXPECT_EQ(AccessSaveData::Inst()->MyCode(), "CODE41");
    EXPECT_LT(loadingFrame, MAX_LOADING_FRAME);
    // 64 << 20 is 67,108,864 bytes, about an eighth of half a gigabyte, so reading even one of the
    // planted files whole would break both limits.
    EXPECT_LT(memory.GrowthBytes(), int64_t{64} << 20);
    EXPECT_LT(read, int64_t{64} << 20) << "bytes that the frames read";
    game.WaitForTitle();
    // Compared only at the title, so that a later step of the start which overwrote a backup would
    // be noticed too.
    for (size_t i = 0; i < saves.size(); ++i) {
        EXPECT_EQ(Files::Read(saves[i]->SaveFileBak()), backups[i]) << saves[i]->SaveFileBak();
    }
}

TEST(TitleJourney, TheAgreementReportsEachAnswerOnce) {
    GameJourney game;
    game.StartToTitle();
    std::vector<bool> answers;
    for (const char* button : {"AgreeWindow/Agree", "AgreeWindow/Decline"}) {
        // The callback refers to the list outside the loop. One entry per round, true and then
        // false, shows that no button reports twice and that the first window's callback is not
        // called again by the second.
        game.Get<TitleUI>("TitleUI")->OpenAgreement(Unowned([&](bool agreed) { answers.push_back(agreed); }));
        game.WaitUntilTouchable(button);
        game.Screenshot("title/agreement");
        game.Tap(button);
        game.WaitUntilGone("AgreeWindow");
    }
    EXPECT_EQ(answers, (std::vector{true, false}));
}

TEST(TitleJourney, TheProgressWindowCountsEvenWhenThereIsNothingToFetch) {
    GameJourney game;
    game.StartToTitle();
    TitleUI& title = *game.Get<TitleUI>("TitleUI");
    title.OpenCreatingOfflineRes({});
    game.WaitUntilTouchable("ProgressWindow/Quit");
    const auto bar = game.Get<Image>("ProgressWindow/Gauge/Fill");
    // No total gives 0 % instead of a division by zero, 1 of 4 gives 0.25, and 5 of 4 is held at a
    // full bar and 100 % while the count still reads 5/4. These fractions are exact as floats, so
    // plain equality is enough below.
    const std::tuple<float, float, float, std::string> cases[] = {
        {0, 0, 0, "0/0 0 %"}, {1, 4, 0.25f, "1/4 25 %"}, {5, 4, 1, "5/4 100 %"}};
    for (const auto& [done, total, fill, line] : cases) {
        title.UpdateCreatingOfflineResState(done, total);
        game.RunFrames(1);
        EXPECT_EQ(bar->FillAmount(), fill) << line;
        EXPECT_EQ(game.TextOf("ProgressWindow/Count"), line);
    }
}

} // namespace
