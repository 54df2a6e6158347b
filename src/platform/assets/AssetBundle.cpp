#include "platform/assets/AssetBundle.h"

#include "platform/assets/AssetSet.h"
#include "platform/assets/BundleFormat.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/core/Threads.h"
#include "platform/device/Files.h"
#include "platform/device/ReadTally.h"
#include "platform/device/ThreadPolicy.h"

#include <atomic>
#include <deque>
#include <semaphore>
#include <thread>

namespace {

/// The threads on which bundles are opened, in the order in which they were asked for. A system short of threads
/// leaves it fewer; a thread refused is asked for again with the next task, and a task with no thread at all to run on
/// is refused with the reason, for its caller to run itself. Made again for each run, so that a run starts its
/// threads afresh; those of the run before end on their own once they have done what it asked of them.
class Openers {
public:
    ~Openers() {
        int threads = 0;
        {
            const std::lock_guard lock(m_Shared->mutex);
            m_Shared->isEnding = true;
            threads = m_Shared->threads;
        }
        // One wake for each thread, which ends once no task is left.
        m_Shared->wake.release(threads);
    }

    /// Takes the task only when it has a thread to run it on.
    Status Run(std::function<void()>& task) {
        Shared& shared = *m_Shared;
        const std::lock_guard lock(shared.mutex);
        std::string refusal;
        while (shared.threads < COUNT) {
            try {
                Threads::Start([held = m_Shared] { Serve(*held); }).detach();
                ++shared.threads;
            } catch (const std::system_error& error) {
                refusal = error.what();
                break;
            }
        }
        if (shared.threads == 0)
            return Failure{fmt::format("no thread can be started to read it ({})", refusal)};
        shared.tasks.push_back(std::move(task));
        shared.wake.release();
        return {};
    }

private:
    static constexpr int COUNT = 2;

    /// Held by the threads as well, which may outlive the run.
    struct Shared {
        std::mutex mutex;
        /// A wake for each task queued and, at the end, for each thread. Not a condition variable: the frame's thread
        /// queues the tasks, and a condition variable's signal may wait there for threads woken earlier to run, which
        /// background threads on a busy machine may not do for tens of milliseconds. Releasing a semaphore waits for
        /// nobody.
        std::counting_semaphore<> wake{0};
        std::deque<std::function<void()>> tasks;
        int threads = 0;
        bool isEnding = false;
    };

    static void Serve(Shared& shared) {
        ThreadPolicy::Background();
        while (true) {
            shared.wake.acquire();
            std::unique_lock lock(shared.mutex);
            if (shared.tasks.empty()) {
                if (shared.isEnding)
                    return;
                continue;
            }
            std::function<void()> task = std::move(shared.tasks.front());
            shared.tasks.pop_front();
            lock.unlock();
            std::exchange(task, {})();
        }
    }

    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
};

PerRun<Openers> s_Openers;

bool s_IsLockstep = false;
/// Since the openers were refused a thread this run.
PerRun<bool> s_IsReadingOnCaller;
PerRun<std::vector<Weak<AssetBundle>>> s_BundlesWithScenes;

bool IsScene(const AssetData& asset) {
    return asset.kind == LayoutAsset::SCENE_KIND;
}

} // namespace

struct BundleRequest::Work {
    std::string name;
    std::atomic<bool> isFinished = false;
    // Written by the worker before isFinished.
    Ref<AssetSet> set;
    std::vector<Ref<Asset>> preloaded;
    std::string error;
    Cause why;
};

Ref<BundleRequest> BundleRequest::Start(std::string name, uint32_t integrity, std::function<Result<Bytes>()> read) {
    const auto request = MakeRef<BundleRequest>();
    request->m_StartFrame = Time::FrameCount();
    request->m_Work = MakeRef<Work>();
    request->m_Work->name = std::move(name);

    request->m_Named = Resources::PrefetchNamedBy();
    auto open = [work = request->m_Work, named = request->m_Named, integrity, read = std::move(read),
                 preloads = !s_IsLockstep] {
        const Result<Bytes> bytes = read();
        auto assets = bytes ? BundleFormat::Read(*bytes, integrity) : bytes.Failed();
        if (assets) {
            work->set = MakeRef<AssetSet>(work->name, std::move(*assets));
            if (preloads)
                work->preloaded = work->set->Preload();
            named->ReadNamedBy(*work->set);
        } else {
            work->error = fmt::format("Cannot open {}: {}", work->name, assets.Error());
            work->why = assets.Why();
        }
        work->isFinished = true;
    };
    AssetBundle::ReadOnOpeners(std::move(open));
    return request;
}

bool BundleRequest::IsDone() const {
    if (m_IsDone || Time::FrameCount() == m_StartFrame || !m_Work->isFinished)
        return m_IsDone;
    m_IsDone = true;
    const Ref<AssetSet> set = std::exchange(m_Work->set, {});
    if (!set) {
        Log::Warning("{}", m_Work->error);
        return true;
    }
    std::vector<Ref<Asset>> held = std::exchange(m_Work->preloaded, {});
    // Done in the same frame as the bundle, since the same worker read it, and held as long as the bundle is open.
    if (const Ref<ResourcePrefetch> named = std::exchange(m_Named, {}); named->IsDone())
        held.insert(held.end(), named->Held().begin(), named->Held().end());
    m_Bundle = MakeRef<AssetBundle>(set, std::move(held));
    for (size_t i = 0; i < set->Count(); ++i) {
        if (!IsScene(set->DataAt(i)))
            continue;
        std::erase_if(*s_BundlesWithScenes, [](const Weak<AssetBundle>& bundle) { return !bundle; });
        s_BundlesWithScenes->push_back(m_Bundle);
        break;
    }
    return true;
}

Ref<AssetBundle> BundleRequest::Bundle() const {
    return IsDone() ? m_Bundle : nullptr;
}

std::string BundleRequest::Error() const {
    return IsDone() ? m_Work->error : std::string();
}

Cause BundleRequest::Why() const {
    return IsDone() ? m_Work->why : Cause();
}

Ref<BundleRequest> AssetBundle::OpenFile(const std::string& path, uint32_t integrity) {
    return BundleRequest::Start(path, integrity,
                                [path] { return Files::ReadWithin(path, BundleFormat::MAX_FILE_BYTES); });
}

Ref<BundleRequest> AssetBundle::OpenMemory(Bytes bytes, uint32_t integrity, const std::string& name) {
    return BundleRequest::Start(name, integrity,
                                [bytes = std::move(bytes)]() mutable { return Result<Bytes>(std::move(bytes)); });
}

Status AssetBundle::RunOnOpeners(std::function<void()> task) {
    if (!s_IsLockstep)
        return s_Openers->Run(task);
    // Run in a worker's place: its reads are not the frame's.
    const Files::UntalliedReads asAWorker;
    task();
    return {};
}

void AssetBundle::ReadOnOpeners(std::function<void()> task) {
    if (!s_IsLockstep) {
        const Status started = s_Openers->Run(task);
        if (started)
            return;
        // A system with no thread to give still has the caller's: the reading is done there, and what it was for goes
        // on as usual, only the frame waits for it. Said once a run, since every reading asks again.
        if (!std::exchange(*s_IsReadingOnCaller, true))
            Log::Warning("Bundles and assets are read on the thread that asks for them: {}", started.Error());
    }
    // In a worker's place: its reads are not the frame's.
    const Files::UntalliedReads asAWorker;
    task();
}

void AssetBundle::SetLockstep(bool lockstep) {
    s_IsLockstep = lockstep;
}

bool AssetBundle::IsLockstep() {
    return s_IsLockstep;
}

Ref<Asset> AssetBundle::FindScene(std::string_view name) {
    for (size_t i = s_BundlesWithScenes->size(); i-- > 0;) {
        const Ref<AssetBundle> bundle = (*s_BundlesWithScenes)[i].Lock();
        const auto index = bundle && bundle->m_Set ? bundle->m_Set->IndexOf(name) : std::nullopt;
        if (index && IsScene(bundle->m_Set->DataAt(*index)))
            return bundle->LoadAt(*index);
    }
    return {};
}

AssetBundle::AssetBundle(Ref<AssetSet> set, std::vector<Ref<Asset>> preloaded)
    : m_Set(std::move(set)), m_Held(std::move(preloaded)) {}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (size_t i = 0; m_Set && i < m_Set->Count(); ++i)
        names.push_back(m_Set->DataAt(i).name);
    return names;
}

Ref<Asset> AssetBundle::LoadAsset(std::string_view name) {
    const auto index = m_Set ? m_Set->IndexOf(name) : std::nullopt;
    return index ? LoadAt(*index) : nullptr;
}

std::vector<Ref<Asset>> AssetBundle::LoadAll() {
    std::vector<Ref<Asset>> assets;
    for (size_t i = 0; m_Set && i < m_Set->Count(); ++i) {
        if (Ref<Asset> asset = LoadAt(i))
            assets.push_back(std::move(asset));
    }
    return assets;
}

void AssetBundle::Unload() {
    m_Set = nullptr;
    m_Held.clear();
}

Ref<Asset> AssetBundle::LoadAt(size_t index) {
    const Ref<Asset> asset = m_Set->Get(index);
    if (std::ranges::find(m_Held, asset) == m_Held.end())
        m_Held.push_back(asset);
    return asset;
}
