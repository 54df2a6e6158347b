#include "platform/assets/Resources.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetSet.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace {

constexpr std::string_view FOLDER = "resources";
constexpr std::string_view EXTENSION = ".res";

class UnloadOperation : public AsyncOperation {
public:
    bool IsDone() const override { return isDone; }
    bool isDone = false;
};

struct Loaded {
    /// By lower-case path.
    std::unordered_map<std::string, Ref<Asset>> assets;
    Ref<UnloadOperation> pendingUnload;
};
PerRun<Loaded> s_Loaded;

/// Nothing for a path that has no file, or that leaves the built-in folder.
std::optional<std::string> ExistingFile(std::string_view path) {
    const auto file = Files::Confine(Device::BuiltInFolder(), Resources::FileOf(path));
    return file && Files::Exists(*file) ? file : std::nullopt;
}

Ref<Asset> ReadAsset(const std::string& file) {
    auto assets = BundleFormat::Read(Files::Read(file).value_or(Bytes()));
    if (!assets || assets->empty()) {
        Log::Warning("Cannot open {}: {}", file, assets ? "it is empty" : assets.Error());
        return {};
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

SceneBuilder FindSceneBuilder(std::string_view name) {
    const std::string_view stem = name.substr(name.rfind('/') + 1);
    Ref<LayoutAsset> scene = AssetBundle::FindScene(stem).As<LayoutAsset>();
    if (!scene)
        scene = Resources::Load<LayoutAsset>(fmt::format("scenes/{}", stem));
    if (!scene)
        return {};
    return [scene] { return scene->Build(); };
}

[[maybe_unused]] const bool s_OffersScenes = Scenes::AddSource(&FindSceneBuilder);

} // namespace

EVERY_FRAME(End) {
    const Ref<UnloadOperation> operation = std::exchange(s_Loaded->pendingUnload, {});
    if (!operation)
        return;
    // Freeing one asset can leave those that it held unused.
    while (std::erase_if(s_Loaded->assets, [](const auto& entry) { return IsUnused(entry.second); }) > 0) {
    }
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
    return assets.empty() ? nullptr : s_Loaded->assets[m_Path] = assets.front();
}

bool Resources::Exists(std::string_view path) {
    return ExistingFile(path).has_value();
}

Ref<Asset> Resources::LoadAsset(std::string_view path) {
    const std::string key = Strings::ToLower(path);
    if (const auto found = s_Loaded->assets.find(key); found != s_Loaded->assets.end())
        return found->second;
    const auto file = ExistingFile(key);
    const Ref<Asset> asset = file ? ReadAsset(*file) : nullptr;
    if (asset)
        s_Loaded->assets[key] = asset;
    return asset;
}

std::vector<Ref<Asset>> Resources::LoadAll(std::string_view folder) {
    std::vector<Ref<Asset>> assets;
    for (const std::string& file :
         Files::ListFiles(fmt::format("{}/{}/{}", Device::BuiltInFolder(), FOLDER, Strings::ToLower(folder)))) {
        if (!file.ends_with(EXTENSION))
            continue;
        Ref<Asset> asset = LoadAsset(fmt::format("{}/{}", folder, file.substr(0, file.size() - EXTENSION.size())));
        if (asset)
            assets.push_back(std::move(asset));
    }
    return assets;
}

Ref<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    return MakeRef<ResourceRequest>(std::string(path));
}

Ref<AsyncOperation> Resources::UnloadUnused() {
    if (!s_Loaded->pendingUnload)
        s_Loaded->pendingUnload = MakeRef<UnloadOperation>();
    return s_Loaded->pendingUnload;
}

std::string Resources::FileOf(std::string_view path) {
    return fmt::format("{}/{}{}", FOLDER, Strings::ToLower(path), EXTENSION);
}
