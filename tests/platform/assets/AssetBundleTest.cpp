/*
 * Opens asset bundles from memory and from files, and loads or prefetches built-in resources,
 * checking what comes out, what is logged and how long it stays in memory. Where a reading should
 * run on a worker, lockstep is switched off just while it is asked for and on again before the
 * test waits with RunUntilInTime; the other tests simply run frames. Lifetimes are checked by
 * keeping a Weak, dropping the strong references, calling UnloadUnused and running frames before
 * looking at the Weak. Lockstep, the read tally and the installed device outlast a single call, so
 * a test that changes them has to put them back.
 */
#include "platform/assets/AssetBundle.h"

#include "platform/assets/AssetSet.h"
#include "platform/assets/BundleFormat.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/StoredPicture.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Json.h"
#include "platform/core/Threads.h"
#include "platform/crypto/Zlib.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/ReadTally.h"
#include "platform/render/Sprite.h"
#include "support/ProcessCosts.h"
#include "support/RealThreads.h"
#include "support/SparseFile.h"

#include <future>
#include <latch>

namespace {

/// Keeps every thread that opens bundles busy until it is let go, so that what is asked of them meanwhile waits.
class HeldOpeners {
public:
    // Has to match the number of threads that open bundles. Each job blocks its thread, so with
    // fewer threads the second job would not start and the constructor would wait forever; with
    // more, one would stay free to read.
    static constexpr int THREADS = 2;

    HeldOpeners() {
        // Both jobs wait on one promise, so each gets its own copy of a shared future. Once it has
        // counted down, a job uses that copy and nothing of this object.
        const std::shared_future<void> go = m_Go.get_future().share();
        for (int i = 0; i < THREADS; ++i) {
            EXPECT_TRUE(AssetBundle::RunOnOpeners([this, go] {
                m_Busy.count_down();
                go.wait();
            }));
        }
        // Returns once both jobs are running. Since neither can finish before the release, they
        // must be on different threads.
        m_Busy.wait();
    }
    ~HeldOpeners() { Release(); }

    void Release() {
        // A second call does nothing: the destructor calls this again after an early release, and
        // setting a promise twice throws.
        if (!std::exchange(m_IsReleased, true))
            m_Go.set_value();
    }

private:
    std::latch m_Busy{THREADS};
    std::promise<void> m_Go;
    bool m_IsReleased = false;
};

// The smallest useful bundle, one text asset. It is stored as "Note" but the tests load it as
// "note", so they lean on names being found whatever their case.
Bytes Note() {
    return BundleFormat::Write({{"Note", "TextAsset", ToValue(TextAsset("hello"))}});
}

TEST(AssetBundle, OpensOnAWorkerAndEndsOnALaterFrame) {
    AssetBundle::SetLockstep(false);
    const Bytes note = Note();
    const Ref<BundleRequest> request = AssetBundle::OpenMemory(note, BundleFormat::IntegrityOf(note));
    const Ref<ResourceRequest> picture = Resources::LoadAsync("Test/Frame");
    AssetBundle::SetLockstep(true);
    // Holds however fast the worker is, because a request ends on a frame and none has run yet.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(RunUntilInTime([&] { return request->IsDone() && picture->IsDone(); }));
    EXPECT_EQ(request->Bundle()->Load<TextAsset>("note")->GetText(), "hello");
    const Ref<Asset> loaded = picture->GetAsset();
    EXPECT_EQ(AssetAs<Texture>(loaded)->GetPixel(0, 15), Color(1, 0, 0));
    // Compares the references, not the pixels: both spellings of the name must lead to one loaded
    // object.
    EXPECT_EQ(loaded, Resources::LoadAsset("test/frame"));
}

// With no thread to read on, a bundle and a prefetch are read on the caller's thread, and what they were for goes on
// as usual: a story's or a menu's bundles open. The thread is asked for again with the next reading.
TEST(AssetBundle, AReadingWithNoThreadToRunOnIsDoneOnTheCallersThread) {
    const std::string path = Device::DataFolder() + "/note.bundle";
    ASSERT_TRUE(Files::Write(path, Note()));
    const CapturedLog log;
    AssetBundle::SetLockstep(false);
    // Two refusals for three readings: the first bundle and the prefetch are to meet them, and the
    // last bundle is to be read as usual again.
    Threads::RefuseNext(2);
    const Ref<BundleRequest> refused = AssetBundle::OpenFile(path);
    const Ref<ResourcePrefetch> prefetch = Resources::Prefetch("Test/Frame");
    const Ref<BundleRequest> next = AssetBundle::OpenFile(path);
    AssetBundle::SetLockstep(true);
    ASSERT_TRUE(RunUntilInTime([&] { return refused->IsDone() && prefetch->IsDone() && next->IsDone(); }));
    ASSERT_TRUE(refused->Bundle()) << refused->Error();
    EXPECT_EQ(refused->Bundle()->Load<TextAsset>("note")->GetText(), "hello");
    ASSERT_EQ(prefetch->Held().size(), 1u) << "read ahead all the same";
    EXPECT_EQ(AssetAs<Texture>(prefetch->Held().front())->GetPixel(0, 15), Color(1, 0, 0));
    ASSERT_TRUE(next->Bundle()) << next->Error();
    EXPECT_EQ(next->Bundle()->Load<TextAsset>("note")->GetText(), "hello");
    // The system's wording for EAGAIN differs between platforms, so the expected text is built
    // from the same kind of exception instead of being written out.
    const std::string reason = fmt::format("no thread can be started to read it ({})",
                                           std::system_error(EAGAIN, std::generic_category()).what());
    const std::string said = "Bundles and assets are read on the thread that asks for them: " + reason;
    // Taking the sentence out must shorten the log by exactly one length of it. If it were missing
    // nothing would go, and if it were said for both refusals twice the length would.
    EXPECT_EQ(Strings::Replace(log.Text(), said, "").size(), log.Text().size() - said.size())
        << "said once" << log.Text();
}

TEST(AssetSet, NamesAreFoundWhateverTheirCase) {
    std::vector<AssetData> assets;
    for (const char* name : {"Note", "QuestMap/QuestMap_3/MeshRoot_QuestMap_3"}) {
        assets.push_back({name, "TextAsset", ToValue(TextAsset(name))});
    }
    const AssetSet set("a set", std::move(assets));
    // The expected numbers are places in the list given to the set. The misses are near ones: a
    // stored name with one letter more, the empty name, and a long name that differs in its last
    // character.
    const std::vector<std::pair<std::string_view, std::optional<size_t>>> cases = {
        {"note", 0},
        {"NOTE", 0},
        {"questmap/questmap_3/meshroot_questmap_3", 1},
        {"QUESTMAP/QuestMap_3/MESHROOT_questmap_3", 1},
        {"notes", std::nullopt},
        {"", std::nullopt},
        {"questmap/questmap_3/meshroot_questmap_4", std::nullopt},
    };
    for (const auto& [name, index] : cases) {
        EXPECT_EQ(set.IndexOf(name), index) << name;
    }
}

TEST(AssetBundle, EveryDamageIsAnErrorThatNamesTheFile) {
    const Bytes sound = Note();
    std::vector<Bytes> damaged;
    // Each byte gives two damaged copies: the bundle cut off before it, and the whole bundle with
    // one bit of it flipped. A bundle of 100 bytes would give 200 cases, starting with an empty
    // one.
    for (size_t i = 0; i < sound.size(); ++i) {
        damaged.emplace_back(sound.begin(), sound.begin() + i);
        damaged.emplace_back(sound)[i] ^= 0x10;
    }
    const CapturedLog log;
    // Two failures that need no damaged bytes come first: a sound bundle with an integrity value
    // that is off by one, and a path that this test does not write.
    std::vector<Ref<BundleRequest>> requests{
        AssetBundle::OpenMemory(sound, BundleFormat::IntegrityOf(sound) + 1, "note.bin"),
        AssetBundle::OpenFile(Device::DataFolder() + "/note.bin")};
    for (const Bytes& bytes : damaged)
        requests.push_back(AssetBundle::OpenMemory(bytes, 0, "note.bin"));
    RunFrames();
    for (const Ref<BundleRequest>& request : requests) {
        EXPECT_FALSE(request->Bundle());
        EXPECT_THAT(request->Error(), testing::HasSubstr("note.bin"));
    }
}

TEST(AssetBundle, AFileThatClaimsHalfAGigabyteIsRefusedFromItsSize) {
    const std::string path = Device::DataFolder() + "/sparse.bin";
    ASSERT_TRUE(PlantSparse(path));
    const CapturedLog log;
    // Made before the file is opened, so that the growth measured below takes in the whole
    // attempt.
    const PeakMemory memory;
    const Ref<BundleRequest> request = AssetBundle::OpenFile(path);
    RunFrames();
    EXPECT_FALSE(request->Bundle());
    EXPECT_EQ(request->Error(),
              fmt::format("Cannot open {}: it holds {} bytes, more than any file of its kind (at most {})", path,
                          SPARSE_FILE_BYTES, BundleFormat::MAX_FILE_BYTES));
    // 64 << 20 is 67,108,864 bytes, far below the size of the file, so reading it whole before
    // refusing it would fail here.
    EXPECT_LT(memory.GrowthBytes(), int64_t{64} << 20);
}

TEST(AssetBundle, APictureWhosePixelsCannotFillItsSidesIsRefusedWithItsFileBeforeItIsUnpacked) {
    const auto picture = [](int width, int height, Bytes pixels) {
        StoredPicture stored;
        stored.width = width;
        stored.height = height;
        stored.pixels = std::move(pixels);
        return ToValue(stored);
    };
    // One colour packs as tightly as zlib can, so the largest of these is the most that so few bytes may claim.
    const auto plain = [](int width, int height) {
        return *Zlib::Compress(Bytes(sizeof(Color32) * width * height, 0x80), 9);
    };
    const Bytes few = plain(2, 2);
    // "Claims" and "Small" share one packed stream of four pixels. With sides of 4096 it would
    // have to fill 16,777,216 pixels and is refused; with sides of 2 it is right. So it is the
    // sides that condemn it, not the stream. "Plain" guards the other side: a true picture must
    // pass even when packed this tightly.
    AssetSet set("huge.bin", {{"Empty", StoredPicture::KIND, picture(8192, 8192, {})},
                              {"Claims", StoredPicture::KIND, picture(4096, 4096, few)},
                              {"Small", StoredPicture::KIND, picture(2, 2, few)},
                              {"Plain", StoredPicture::KIND, picture(2048, 2048, plain(2048, 2048))}});
    const CapturedLog log;
    // A refused asset leaves a null in its place, so the places in the result still match those in
    // the set.
    const std::vector<Ref<Asset>> made = set.Preload();
    ASSERT_EQ(made.size(), 4u);
    EXPECT_FALSE(made[0]);
    EXPECT_FALSE(made[1]);
    ASSERT_TRUE(made[2] && made[3]);
    // The last pixel of the last row shows that the picture was unpacked to its end.
    EXPECT_EQ(AssetAs<Texture>(made[3])->GetPixel(2047, 2047), Color::FromBytes(0x80, 0x80, 0x80, 0x80));
    for (const char* name : {"\"Empty\"", "\"Claims\""})
        EXPECT_THAT(log.Text(), testing::HasSubstr(fmt::format("huge.bin: cannot read {}", name))) << log.Text();
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("\"Plain\""))) << log.Text();
}

TEST(AssetBundle, ALayoutThatDoesNotFitIsRefusedWithItsFileAndBuildsNothing) {
    const auto tree = [](const char* text) { return *Json::Parse(text); };
    // Three misfits that come to light at different steps: an unknown component is logged while
    // its object is still built, an empty tree fails to load, and a rect of the wrong type loads
    // but fails when built.
    const Bytes bytes = BundleFormat::Write({
        {"Panel", LayoutAsset::TREE_KIND, tree(R"([{"name": "Panel", "components": {"NoSuchPart": {}}}])")},
        {"Empty", LayoutAsset::TREE_KIND, tree("[]")},
        {"Stage", LayoutAsset::SCENE_KIND, tree(R"([{"name": "Stage", "rect": "sideways"}])")},
    });
    const Ref<BundleRequest> request = AssetBundle::OpenMemory(bytes, BundleFormat::IntegrityOf(bytes), "old.bin");
    RunFrames();
    // The bundle itself opens and lists all three names, since its bytes are sound; the trouble
    // belongs to the single assets.
    ASSERT_TRUE(request->Bundle());
    EXPECT_EQ(request->Bundle()->AssetNames(), (std::vector<std::string>{"Panel", "Empty", "Stage"}));

    const CapturedLog log;
    const Ref<LayoutAsset> panel = request->Bundle()->Load<LayoutAsset>("Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Instantiate()->Name(), "Panel(Clone)");
    EXPECT_FALSE(request->Bundle()->Load<LayoutAsset>("Empty"));
    const auto stage = request->Bundle()->Load<LayoutAsset>("Stage")->Build();
    EXPECT_FALSE(stage);
    EXPECT_THAT(stage.Error(), testing::HasSubstr("old.bin"));
    for (const char* piece : {"\"Panel\"", "NoSuchPart", "\"Empty\"", "\"Stage\""})
        EXPECT_TRUE(log.Has(piece)) << piece << " in " << log.Text();
    EXPECT_THAT(log.Text(), testing::HasSubstr("old.bin"));
}

TEST(Resources, UnloadingFreesOnlyWhatNobodyHolds) {
    // The strong reference that Load returns is gone at the end of this line. The sprite then
    // lives on through the texture of the same picture, held below.
    const Weak<Sprite> sprite = Resources::Load<Sprite>("test/frame");
    Ref<Texture> texture = Resources::Load<Texture>("test/frame");
    const Ref<AsyncOperation> unloading = Resources::UnloadUnused();
    EXPECT_FALSE(unloading->IsDone());
    RunFrames();
    EXPECT_TRUE(unloading->IsDone());
    EXPECT_TRUE(sprite);

    texture = nullptr;
    Resources::UnloadUnused();
    RunFrames();
    EXPECT_FALSE(sprite);
    EXPECT_TRUE(Resources::Load<Sprite>("test/frame"));
    // This path climbs out of the resources and back to the very picture loaded above, so the
    // refusal is due to the path and not to a missing file.
    EXPECT_FALSE(Resources::LoadAsset("../resources/../../builtin/resources/test/frame"));
}

TEST(Resources, APrefetchReadsOnAWorkerWhatItsDataNamesAndHoldsItWhileItLives) {
    // Of the names in this data, the sprite is the one that leads to a picture. The other two must
    // neither stop the prefetch nor keep it from ending.
    const auto panel = MakeRef<AssetData>(AssetData{"Panel", LayoutAsset::TREE_KIND, *Json::Parse(R"([{
        "name": "Panel", "components": {"Image": {"sprite": "Test/Frame"}},
        "children": [{"name": "no/such/picture"}, {"name": "../../builtin/resources/test/frame"}]}])")});
    AssetBundle::SetLockstep(false);
    Ref<ResourcePrefetch> prefetch = Resources::Prefetch("", panel);
    AssetBundle::SetLockstep(true);
    ASSERT_TRUE(RunUntilInTime([&] { return prefetch->IsDone(); }));
    // Nothing here keeps a strong reference, so after the unloading below the prefetch alone
    // accounts for the sprite still being there.
    const Weak<Sprite> sprite = Resources::Load<Sprite>("test/frame");
    EXPECT_EQ(AssetAs<Texture>(sprite.Lock())->GetPixel(0, 15), Color(1, 0, 0));
    Resources::UnloadUnused();
    RunFrames();
    EXPECT_TRUE(sprite);

    prefetch = nullptr;
    Resources::UnloadUnused();
    RunFrames();
    EXPECT_FALSE(sprite);
}

TEST(AssetBundle, ReadsWithItTheBuiltInAssetsThatItsAssetsNameAndHoldsThemWhileOpen) {
    const Bytes bundleBytes = BundleFormat::Write({{"Panel", LayoutAsset::TREE_KIND, *Json::Parse(R"([{
        "name": "Panel", "components": {"Image": {"sprite": "Test/Frame"}}}])")}});
    AssetBundle::SetLockstep(false);
    const Ref<BundleRequest> request = AssetBundle::OpenMemory(bundleBytes);
    AssetBundle::SetLockstep(true);
    ASSERT_TRUE(RunUntilInTime([&] { return request->IsDone(); }));
    ASSERT_TRUE(request->Bundle());
    // Unloading before anything is built shows that the open bundle holds the picture: were it
    // freed here, the tally below would count a read.
    Resources::UnloadUnused();
    RunFrames();

    // Built on the main thread without a read of the disk: the picture that it names is loaded already.
    Files::StartTally();
    const Ref<LayoutAsset> panel = request->Bundle()->Load<LayoutAsset>("Panel");
    ASSERT_TRUE(panel);
    const std::vector<Handle<Node>> built = *panel->Build();
    const int reads = Files::Tally().files;
    Files::StopTally();
    EXPECT_EQ(reads, 0);
    const Weak<Sprite> sprite = Resources::Load<Sprite>("test/frame");
    ASSERT_TRUE(sprite);
    // The built nodes go first, so that they cannot be what keeps the picture. The layout in
    // `panel` stays held to the end, and the sprite must be freed all the same.
    for (const Handle<Node>& root : built)
        root->Destroy();
    RunFrames();

    request->Bundle()->Unload();
    Resources::UnloadUnused();
    RunFrames();
    EXPECT_FALSE(sprite);
}

TEST(Resources, AFolderPrefetchHoldsEveryAssetOfTheFolderAndNothingThatTheyName) {
    const Ref<ResourcePrefetch> prefetch = Resources::PrefetchAll("test");
    RunFrames();
    ASSERT_TRUE(prefetch->IsDone());
    std::vector<Weak<Asset>> held;
    for (const Ref<Asset>& asset : Resources::LoadAll("test"))
        held.emplace_back(asset);
    // all_of is true for an empty range, so without this check a folder that yielded nothing would
    // pass.
    ASSERT_FALSE(held.empty());
    // The root object of the tests names this picture.
    const Weak<Asset> named = Resources::LoadAsset("curtain/cloth");
    ASSERT_TRUE(named);
    Resources::UnloadUnused();
    RunFrames();
    EXPECT_TRUE(std::ranges::all_of(held, [](const Weak<Asset>& asset) { return static_cast<bool>(asset); }));
    EXPECT_FALSE(named);
}

// What is loaded already is not read again, but it is held all the same: its first holder's letting go frees it not.
TEST(Resources, APrefetchHoldsWhatItNamesThatWasLoadedAlready) {
    Ref<Sprite> first = Resources::Load<Sprite>("test/frame");
    ASSERT_TRUE(first);
    const Weak<Sprite> sprite = first;
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "the folder" : "the asset");
        Ref<ResourcePrefetch> prefetch =
            wholeFolder ? Resources::PrefetchAll("test") : Resources::Prefetch("test/frame");
        // Let go before any frame has run, so the prefetch must keep the sprite by itself from
        // here on.
        first = nullptr;
        RunFrames();
        ASSERT_TRUE(prefetch->IsDone());
        Resources::UnloadUnused();
        RunFrames();
        EXPECT_TRUE(sprite);
        // Taken back before the prefetch is dropped, so the sprite stays loaded between the rounds
        // and the second prefetch also meets an asset that is there already.
        first = sprite.Lock();
        prefetch = nullptr;
    }
    first = nullptr;
    Resources::UnloadUnused();
    RunFrames();
    EXPECT_FALSE(sprite);
}

// Prefetches share what they know of the loaded assets until it changes: one made after an asset was let go reads it.
TEST(Resources, APrefetchReadsWhatWasLetGoSinceTheLastOne) {
    Ref<Sprite> loaded = Resources::Load<Sprite>("test/frame");
    ASSERT_TRUE(loaded);
    Ref<ResourcePrefetch> before = Resources::Prefetch("test/frame");
    RunFrames();
    ASSERT_TRUE(before->IsDone());
    const Weak<Sprite> sprite = loaded;
    // Both holders must go, since either would keep the sprite loaded and leave the second
    // prefetch nothing to read.
    loaded = nullptr;
    before = nullptr;
    Resources::UnloadUnused();
    RunFrames();
    ASSERT_FALSE(sprite);

    const Ref<ResourcePrefetch> after = Resources::Prefetch("test/frame");
    RunFrames();
    ASSERT_TRUE(after->IsDone());
    // The tally starts after the prefetch has ended, so it counts what Load reads and not what the
    // prefetch did.
    Files::StartTally();
    EXPECT_TRUE(Resources::Load<Sprite>("test/frame"));
    const int reads = Files::Tally().files;
    Files::StopTally();
    EXPECT_EQ(reads, 0) << "the prefetch read it, and the frame did not";
}

TEST(Resources, APrefetchReadsFromTheFolderItStartedInWhenTheDeviceIsPutBackMeanwhile) {
    const DeviceSetup original = Device::Setup();
    const TemporaryFolder elsewhere;
    Ref<ResourcePrefetch> prefetch;
    {
        AssetBundle::SetLockstep(false);
        // With the openers busy, the prefetch is still waiting when the device is moved. They are
        // let go at the end of this block, after the new folder is installed, so the reading
        // itself happens after the move.
        HeldOpeners held;
        prefetch = Resources::Prefetch("test/frame");
        AssetBundle::SetLockstep(true);
        DeviceSetup moved = original;
        moved.builtInFolder = elsewhere.Path().string();
        Device::Install(std::move(moved));
    }
    // Kept in a variable and asserted further down, because a failing ASSERT leaves the test at
    // once and would skip putting the original device back for the tests that follow.
    const bool isDone = RunUntilInTime([&] { return prefetch->IsDone(); });
    // Only the prefetch can have put the picture there: the new folder has none.
    const Ref<Sprite> sprite = Resources::Load<Sprite>("test/frame");
    Device::Install(original);
    ASSERT_TRUE(isDone);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(AssetAs<Texture>(sprite)->GetPixel(0, 15), Color(1, 0, 0));
}

} // namespace
