/*
 * Measures how far loading many enciphered picture bundles at once holds up a frame. One packed
 * picture is written to the disk cache under every name's hashed form, and the manifest of those
 * records goes to CorvelResourceManager before anything is requested. Each iteration then asks for
 * all the pictures in its first frame and runs frames until they are available or the limit is
 * reached, and its slowest frame becomes its time.
 */
#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/sprites/SpriteManager.h"
#include "engine/core/JobQueue.h"
#include "platform/assets/BundleFormat.h"
#include "platform/assets/StoredPicture.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Json.h"
#include "platform/crypto/Zlib.h"

#include <benchmark/benchmark.h>

#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int BUNDLE_COUNT = 200;
constexpr int PICTURE_SIDE = 256;
// At FRAME's pace this gives up after about 100 seconds: 3000 times 33.333 ms.
constexpr int MAX_FRAMES = 3000;
constexpr std::chrono::microseconds FRAME(33'333);

/// Noise in a few tones, which packs about as well as a drawn picture.
Bytes PackPicture() {
    // Seeded by default, so every run packs the same pixels.
    std::minstd_rand noise;
    Bytes pixels(PICTURE_SIDE * PICTURE_SIDE * 4);
    // The remainder is 0 to 3, so the bytes are 0, 85, 170 or 255.
    std::ranges::generate(pixels, [&] { return static_cast<uint8_t>(noise() % 4 * 85); });
    const StoredPicture picture{.width = PICTURE_SIDE, .height = PICTURE_SIDE, .pixels = *Zlib::Compress(pixels)};
    return BundleFormat::Write({{"face", StoredPicture::KIND, ToValue(picture)}});
}

/// Writes the enciphered bundles into the disk cache, and gives their manifest.
Ref<TextAsset> Install(const std::vector<std::string>& names) {
    const Bytes bundle = PackPicture();
    AssetBundles::AssetBundleVersion manifest;
    for (const std::string& name : names) {
        const auto record = manifest.list.emplace_back(MakeRef<AssetBundles::AssetBundleVersionParam>());
        record->name = CorvelAssetBundlesUtilityExt::ToBundleHashName(name);
        record->isEncrypt = true;
        if (const Status written =
                AssetBundleCrypter().EncryptAsset(bundle, AssetBundles::Utility::GetFilePath(record->name));
            !written)
            throw std::runtime_error(written.Error());
    }
    return MakeRef<TextAsset>(Json::Write(ToValue(manifest)));
}

/// The main thread's longest frame while 200 pictures, all asked for at once, are loaded. The goal is 8 ms.
void BundleLoadWorstFrame(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 0; i < BUNDLE_COUNT; ++i)
        names.push_back(Format("adv/standpic/bench/bench_face_0_{0}.cuast", i));
    JobQueue::Create();
    const Handle<Node> root = Node::Create("Resources");
    root->AddComponent<AssetBundleManager>();
    root->AddComponent<CorvelResourceManager>();
    CorvelResourceManager::SetAssetbundleServer("", Install(names));

    for (auto _ : state) {
        SpriteManager sprites;
        std::vector<Ref<SpriteHandler>> pictures;
        Clock::duration worst{};
        int frames = 0;
        do {
            const Clock::time_point start = Clock::now();
            // Fills up in the first frame only, so the cost of making all the requests counts
            // towards that frame.
            while (Count(pictures) < BUNDLE_COUNT)
                pictures.push_back(sprites.LoadAsync(SpriteManager::eSpriteType::ADVFace, names[pictures.size()]));
            sprites.Update();
            World::RunFrame(1.0f / 30);
            // Taken before the sleep, so that the idle rest of the frame is not measured.
            worst = std::max(worst, Clock::now() - start);
            std::this_thread::sleep_until(start + FRAME);
        } while (++frames < MAX_FRAMES && !std::ranges::all_of(pictures, &SpriteHandler::IsAvailable));

        if (frames == MAX_FRAMES || std::ranges::any_of(pictures, &SpriteHandler::IsDummySprite))
            state.SkipWithError("a picture did not load");
        // With manual time this replaces the loop's own duration: the result is the mean of the
        // iterations' worst frames, not the time to load.
        state.SetIterationTime(std::chrono::duration<double>(worst).count());
        state.counters["frames"] = frames;
    }
    JobQueue::Release();
    World::Reset();
}
BENCHMARK(BundleLoadWorstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
