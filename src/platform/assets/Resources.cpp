#include "platform/assets/Resources.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetSet.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/Sprite.h"
#include "platform/scene/FrameAccount.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

#include <atomic>
#include <deque>
#include <memory>
#include <unordered_set>

namespace {

constexpr std::string_view FOLDER = "resources";
constexpr std::string_view EXTENSION = ".res";

class UnloadOperation : public AsyncOperation {
public:
    bool IsDone() const override { return isDone; }
    bool isDone = false;
};

bool IsUnused(const Ref<Asset>& asset);

/// The names of the loaded assets at one moment, which the workers' prefetches read and nobody changes.
using LoadedNames = std::shared_ptr<const std::unordered_set<std::string>>;

struct Loaded {
    /// By lower-case path. Changed only through Add and Sweep, which tell the names apart.
    std::unordered_map<std::string, Ref<Asset>> assets;
    Ref<UnloadOperation> pendingUnload;

    Ref<Asset>& Add(const std::string& path, Ref<Asset> asset) {
        Ref<Asset>& held = assets[path];
        if (!held)
            names.reset();
        return held = std::move(asset);
    }
    /// Freeing one asset can leave those that it held unused.
    void Sweep() {
        while (std::erase_if(assets, [](const auto& entry) { return IsUnused(entry.second); }) > 0)
            names.reset();
    }
    /// Made again only once the assets loaded have changed: a scene's load starts dozens of bundles in a frame, each
    /// with a prefetch that skips what is loaded, and a copy of the names for each cost the frame milliseconds.
    LoadedNames Names() {
        if (!names) {
            auto made = std::make_shared<std::unordered_set<std::string>>();
            made->reserve(assets.size());
            for (const auto& [path, asset] : assets)
                made->insert(path);
            names = std::move(made);
        }
        return names;
    }

private:
    LoadedNames names;
};
PerRun<Loaded> s_Loaded;

/// Nothing for a path that has no file, or that leaves the built-in folder. Each scene's load asks for its file, and
/// the built-in folder does not change as the game runs: a file looked at once is not looked at on the disk again.
std::optional<std::string> ExistingFile(std::string_view builtInFolder, std::string_view path) {
    const auto file = Files::Confine(builtInFolder, Resources::FileOf(path));
    return file && Files::ExistsAsLastSeen(*file) ? file : std::nullopt;
}

std::optional<std::string> ExistingFile(std::string_view path) {
    return ExistingFile(Device::BuiltInFolder(), path);
}

Result<Ref<Asset>> ReadAsset(const std::string& file) {
    const Result<Bytes> bytes = Files::ReadWithin(file, BundleFormat::MAX_FILE_BYTES);
    auto assets = bytes ? BundleFormat::Read(*bytes) : bytes.Failed();
    if (!assets || assets->empty()) {
        Log::Warning("Cannot open {}: {}", file, assets ? "it is empty" : assets.Error());
        return assets ? Failure{"it is empty"} : assets.Failed();
    }
    return MakeRef<AssetSet>(file, std::move(*assets))->Get(0);
}

bool IsUnused(const Ref<Asset>& asset) {
    if (asset.UseCount() > 1)
        return false;
    if (const auto* sprite = dynamic_cast<Sprite*>(asset.Get()))
        return sprite->GetTexture().UseCount() == 1;
    const auto* layout = dynamic_cast<LayoutAsset*>(asset.Get());
    return !layout || !layout->HasRoot();
}

/// Whether a text of stored data may be the path of a built-in asset, as a layout names a picture or a template.
bool MayNameAsset(const std::string& text) {
    constexpr size_t LONGEST = 200;
    return text.size() > 2 && text.size() < LONGEST && std::isalnum(static_cast<unsigned char>(text.front())) &&
           text.find('/') != std::string::npos &&
           std::ranges::none_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

template <class Found>
void ForEachName(const Value& data, const Found& found) {
    if (data.IsString()) {
        if (MayNameAsset(data.AsString()))
            found(data.AsString());
        return;
    }
    for (const Value& item : data.Items())
        ForEachName(item, found);
}

constexpr std::string_view SCENE_FOLDER = "scenes";

SceneRecipe FindSceneRecipe(std::string_view name) {
    const std::string_view stem = name.substr(name.rfind('/') + 1);
    if (const Ref<LayoutAsset> scene = AssetBundle::FindScene(stem).As<LayoutAsset>()) {
        return {.build = [scene] { return scene->Build(); },
                .prepare = [scene] { return Resources::Prefetch("", scene->Stored()); }};
    }
    const std::string path = fmt::format("{}/{}", SCENE_FOLDER, stem);
    if (!Resources::Exists(path))
        return {};
    const auto build = [path]() -> Result<std::vector<Handle<Node>>> {
        const Result<Ref<Asset>> read = Resources::Read(path);
        const Ref<LayoutAsset> scene = read ? AssetAs<LayoutAsset>(*read) : nullptr;
        if (!scene)
            return Failure{fmt::format("{} cannot be read", Resources::FileOf(path)), read ? Cause() : read.Why()};
        return scene->Build();
    };
    return {.build = build, .prepare = [path] { return Resources::Prefetch(path); }};
}

[[maybe_unused]] const bool s_OffersScenes = Scenes::AddSource(&FindSceneRecipe);

} // namespace

EVERY_FRAME_AS(End, "assets let go") {
    const Ref<UnloadOperation> operation = std::exchange(s_Loaded->pendingUnload, {});
    if (!operation)
        return;
    s_Loaded->Sweep();
    operation->isDone = true;
}

Ref<Asset> AssetAs(const Ref<Asset>& asset, const TypeInfo& type) {
    if (!asset || asset->GetType().IsA(type))
        return asset;
    const Ref<Sprite> sprite = asset.As<Sprite>();
    return sprite && &type == &Texture::StaticType() ? sprite->GetTexture() : nullptr;
}

ResourceRequest::ResourceRequest(std::string path) : m_Path(Strings::ToLower(path)), m_StartFrame(Time::FrameCount()) {
    if (s_Loaded->assets.contains(m_Path))
        return;
    if (const auto file = ExistingFile(m_Path))
        m_Opening = AssetBundle::OpenFile(*file);
}

bool ResourceRequest::IsDone() const {
    return m_Opening ? m_Opening->IsDone() : Time::FrameCount() != m_StartFrame;
}

Ref<Asset> ResourceRequest::GetAsset() const {
    if (!IsDone())
        return {};
    if (!m_Opening || s_Loaded->assets.contains(m_Path))
        return Resources::LoadAsset(m_Path);
    const Ref<AssetBundle> bundle = m_Opening->Bundle();
    const std::vector<Ref<Asset>> assets = bundle ? bundle->LoadAll() : std::vector<Ref<Asset>>();
    return assets.empty() ? nullptr : s_Loaded->Add(m_Path, assets.front());
}

struct ResourcePrefetch::Work {
    struct Fetched {
        std::string path;
        Ref<AssetSet> set;
        std::vector<Ref<Asset>> preloaded;
    };

    /// Read on the worker, in the order found.
    void Run() {
        std::deque<std::string> waiting;
        const auto consider = [&](const std::string& name) {
            std::string path = Strings::ToLower(name);
            if (!loaded->contains(path) && listed.insert(path).second)
                waiting.push_back(std::move(path));
        };
        for (const std::string& path : paths)
            consider(path);
        if (data)
            ForEachName(data->data, consider);
        for (size_t i = 0; namedBy && i < namedBy->Count(); ++i)
            ForEachName(namedBy->DataAt(i).data, consider);
        while (!waiting.empty() && !isAbandoned) {
            std::string next = std::move(waiting.front());
            waiting.pop_front();
            const auto file = ExistingFile(builtInFolder, next);
            const auto bytes =
                file ? Files::ReadWithin(*file, BundleFormat::MAX_FILE_BYTES) : Result<Bytes>(Failure{"it is missing"});
            auto assets = bytes ? BundleFormat::Read(*bytes) : bytes.Failed();
            if (!assets || assets->empty())
                continue;
            const auto set = MakeRef<AssetSet>(*file, std::move(*assets));
            std::vector<Ref<Asset>> preloaded = preloads ? set->Preload() : std::vector<Ref<Asset>>();
            for (size_t i = 0; followsNames && i < set->Count(); ++i)
                ForEachName(set->DataAt(i).data, consider);
            fetched.push_back({std::move(next), set, std::move(preloaded)});
        }
        isFinished = true;
    }

    /// A copy, since the device may be put back while this runs.
    std::string builtInFolder;
    std::vector<std::string> paths;
    Ref<const AssetData> data;
    /// The set whose assets name what is read, while the worker that read it runs this.
    const AssetSet* namedBy = nullptr;
    bool followsNames = true;
    /// What was loaded already as this was made, shared with the other prefetches of that moment.
    LoadedNames loaded;
    /// What is on the list.
    std::unordered_set<std::string> listed;
    bool preloads = true;
    /// Nobody waits for it any more: what is left is not read.
    std::atomic<bool> isAbandoned = false;
    std::atomic<bool> isFinished = false;
    // Written by the worker before isFinished.
    std::vector<Fetched> fetched;
};

ResourcePrefetch::~ResourcePrefetch() {
    if (m_Work)
        m_Work->isAbandoned = true;
}

void ResourcePrefetch::ReadNamedBy(const AssetSet& set) {
    m_Work->namedBy = &set;
    m_Work->Run();
    m_Work->namedBy = nullptr;
}

bool ResourcePrefetch::IsDone() const {
    if (m_IsDone || Time::FrameCount() == m_StartFrame || !m_Work->isFinished)
        return m_IsDone;
    m_IsDone = true;
    for (Work::Fetched& fetched : std::exchange(m_Work->fetched, {})) {
        auto found = s_Loaded->assets.find(fetched.path);
        if (found == s_Loaded->assets.end()) {
            Ref<Asset> asset = fetched.set->Get(0);
            if (!asset)
                continue;
            m_Held.push_back(s_Loaded->Add(fetched.path, std::move(asset)));
            continue;
        }
        m_Held.push_back(found->second);
    }
    return true;
}

bool Resources::Exists(std::string_view path) {
    return ExistingFile(path).has_value();
}

Ref<Asset> Resources::LoadAsset(std::string_view path) {
    Result<Ref<Asset>> asset = Read(path);
    return asset ? std::move(*asset) : nullptr;
}

Result<Ref<Asset>> Resources::Read(std::string_view path) {
    const std::string key = Strings::ToLower(path);
    if (const auto found = s_Loaded->assets.find(key); found != s_Loaded->assets.end())
        return found->second;
    const auto file = ExistingFile(key);
    if (!file)
        return Failure{Cause(Cause::Kind::Read, ENOENT)};
    Result<Ref<Asset>> asset = ReadAsset(*file);
    if (asset)
        s_Loaded->Add(key, *asset);
    return asset;
}

std::vector<Ref<Asset>> Resources::LoadAll(std::string_view folder) {
    std::vector<Ref<Asset>> assets;
    for (const std::string& path : PathsIn(folder)) {
        if (Ref<Asset> asset = LoadAsset(path))
            assets.push_back(std::move(asset));
    }
    return assets;
}

Ref<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    return MakeRef<ResourceRequest>(std::string(path));
}

Ref<ResourcePrefetch> Resources::Prefetch(std::string_view path, Ref<const AssetData> data) {
    const auto work = MakeRef<ResourcePrefetch::Work>();
    if (!path.empty())
        work->paths.emplace_back(path);
    work->data = std::move(data);
    return StartPrefetch(work);
}

Ref<ResourcePrefetch> Resources::PrefetchAll(std::string_view folder) {
    const auto work = MakeRef<ResourcePrefetch::Work>();
    work->paths = PathsIn(folder);
    work->followsNames = false;
    return StartPrefetch(work);
}

Ref<ResourcePrefetch> Resources::PrefetchNamedBy() {
    return MakePrefetch(MakeRef<ResourcePrefetch::Work>());
}

Ref<ResourcePrefetch> Resources::MakePrefetch(const Ref<ResourcePrefetch::Work>& work) {
    const auto prefetch = MakeRef<ResourcePrefetch>();
    prefetch->m_StartFrame = Time::FrameCount();
    prefetch->m_Work = work;
    work->builtInFolder = Device::BuiltInFolder();
    work->preloads = !AssetBundle::IsLockstep();
    work->loaded = s_Loaded->Names();
    // What it names that is loaded already is held as well, so that nobody's letting go of it frees what it holds.
    for (const std::string& path : work->paths) {
        if (const auto found = s_Loaded->assets.find(Strings::ToLower(path)); found != s_Loaded->assets.end())
            prefetch->m_Held.push_back(found->second);
    }
    return prefetch;
}

Ref<ResourcePrefetch> Resources::StartPrefetch(const Ref<ResourcePrefetch::Work>& work) {
    const Ref<ResourcePrefetch> prefetch = MakePrefetch(work);
    AssetBundle::ReadOnOpeners([work] { work->Run(); });
    return prefetch;
}

std::vector<std::string> Resources::PathsIn(std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& file :
         Files::ListFiles(fmt::format("{}/{}/{}", Device::BuiltInFolder(), FOLDER, Strings::ToLower(folder)))) {
        if (file.ends_with(EXTENSION))
            paths.push_back(fmt::format("{}/{}", folder, file.substr(0, file.size() - EXTENSION.size())));
    }
    return paths;
}

Ref<AsyncOperation> Resources::UnloadUnused() {
    if (!s_Loaded->pendingUnload)
        s_Loaded->pendingUnload = MakeRef<UnloadOperation>();
    return s_Loaded->pendingUnload;
}

std::string Resources::FileOf(std::string_view path) {
    return fmt::format("{}/{}{}", FOLDER, Strings::ToLower(path), EXTENSION);
}
