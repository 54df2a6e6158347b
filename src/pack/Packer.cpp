/*
 * Turns source files into built-in files, bundles and a manifest. Steps registered by pattern
 * first collect assets in memory, grouped by the file that will hold them; then everything is
 * checked, and only if nothing was refused do workers write what changed. The manifest comes last,
 * because it lists the finished bundles. Mistakes are gathered as refusals with their place in the
 * sources, so one run can report many of them.
 */
#include "pack/Packer.h"

#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/BundleKeys.h"
#include "assets/bundles/Utility.h"
#include "pack/OutputFolder.h"
#include "platform/assets/AssetSet.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Json.h"
#include "platform/core/MessagePack.h"
#include "platform/crypto/Digest.h"

#include <fnmatch.h>

#include <atomic>
#include <thread>

namespace {

constexpr std::string_view BUILT_IN_PREFIX = "builtin/";
constexpr std::string_view BUNDLES_PREFIX = "bundles/";
constexpr std::string_view BUNDLE_FOLDER_MARK = ".bundle/";
constexpr const char* MANIFEST = "manifest";

// A local static, because PACK_STEP registers steps while other globals are still being set up,
// and the map must exist by the first call.
std::map<std::string, Packer::Step>& Steps() {
    static std::map<std::string, Packer::Step> steps;
    return steps;
}

Packer::Step StepFor(const std::string& path) {
    Packer::Step best = nullptr;
    size_t bestEnding = 0;
    for (const auto& [pattern, step] : Steps()) {
        if (fnmatch(pattern.c_str(), path.c_str(), 0) != 0)
            continue;
        // Counts the characters after the last star: "*.yaml" gives 5 and "*.model.yaml" gives 11,
        // so the second wins for "a.model.yaml". Without a star, rfind's npos plus 1 wraps to 0
        // and the whole pattern counts.
        const size_t ending = pattern.size() - (pattern.rfind('*') + 1);
        // On a tie the pattern that sorts first stays.
        if (best && ending <= bestEnding)
            continue;
        best = step;
        bestEnding = ending;
    }
    return best;
}

std::string LastName(const std::string& path) {
    // Without a slash, npos plus 1 is 0 and the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

std::string BuiltInFile(const std::string& path) {
    return fmt::format("{}{}", BUILT_IN_PREFIX, Resources::FileOf(path));
}

void RunInParallel(const std::vector<std::function<void()>>& tasks) {
    // Declared before the workers, so that it outlives them: the vector's end joins the threads,
    // and this function returns only when all tasks are done.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    // hardware_concurrency may be 0 when unknown, hence at least one worker, but never more
    // workers than tasks.
    for (size_t i = 0; i < std::min<size_t>(tasks.size(), std::max(1u, std::thread::hardware_concurrency())); ++i) {
        workers.emplace_back([&] {
            // Each index goes to one worker. A task must not let an exception out, since that
            // would end the program; Write wraps its tasks in Attempt.
            for (size_t task = next++; task < tasks.size(); task = next++)
                tasks[task]();
        });
    }
}

/// Enciphers the bundle, unless it is too short for that, and describes the result for the manifest.
OutputFolder::Contents Seal(Bytes bundle, const std::string& hashedName) {
    AssetBundles::AssetBundleVersionParam record;
    record.name = hashedName;
    // Taken from the plain bundle, before it is enciphered, whereas version and size below
    // describe the bytes that are stored.
    record.crc = BundleFormat::IntegrityOf(bundle);
    record.isEncrypt = bundle.size() >= AssetBundleCrypter::MIN_BUNDLE_SIZE;
    // The header's spare bytes come from the contents, so that the same sources give the same file.
    if (record.isEncrypt)
        bundle = AssetBundleCrypter().Encipher(bundle, record.crc).value();
    record.version = Digest::ToHex(Digest::Md5(bundle));
    record.size = std::ssize(bundle);
    return {std::move(bundle), ToValue(record)};
}

} // namespace

Destination Destination::Parse(const std::string& text, int place) {
    const bool isBuiltIn = text.starts_with(BUILT_IN_PREFIX);
    if ((!isBuiltIn && !text.starts_with(BUNDLES_PREFIX)) || Strings::Contains(text, "..") || text.ends_with('/')) {
        throw ValueError(fmt::format("\"{}\" is no path under builtin/ or bundles/", text), place);
    }
    const std::string path = text.substr(text.find('/') + 1);
    // "bundles/Foo.bundle/Bar" gives the path "foo" and the asset "Bar". "bundles/A/Foo" has no
    // mark, so it gives "a/foo" and "Foo". For a built-in file the whole path is the owner.
    const std::string owner = isBuiltIn ? path : path.substr(0, path.find(BUNDLE_FOLDER_MARK));
    return {isBuiltIn, Strings::ToLower(owner), LastName(path), place};
}

Destination Destination::Of(const SourceFile& file) {
    // Keeps the folder with its slash and puts the stem in place of the file's name.
    return Parse(file.Path().substr(0, file.Path().rfind('/') + 1) + file.Stem(), file.Place());
}

bool Packer::AddStep(std::string pattern, Step step) {
    // The first step for a pattern stays; a second one is not stored and gives false.
    return Steps().emplace(std::move(pattern), step).second;
}

// The sources and the cache read m_Options, not the parameter that was moved from, so m_Options
// must stay declared before them.
Packer::Packer(Options options)
    : m_Options(std::move(options)), m_Sources(m_Options.sources), m_Cache(m_Options.cache) {}

bool Packer::Run() {
    OutputFolder out(m_Options.out);
    // Covers the program, the sources and the keys; a change in one of them makes a run look at
    // every file again.
    const std::string stamp = HashOf(m_Options.programStamp + m_Sources.Stamp() + BundleKeys::Fingerprint());
    if (out.IsComplete(stamp))
        return true;

    RunSteps();
    Check();
    if (!m_Refusals.empty())
        return false;
    Write(out);
    m_WrittenCount = out.WrittenCount();
    // After a refusal while writing, the empty stamp keeps the next run from counting as complete,
    // though the list still spares it the files that succeeded.
    out.Finish(m_Refusals.empty() ? stamp : "");
    return m_Refusals.empty();
}

void Packer::RunSteps() {
    for (const SourceFile* file : m_Sources.Under("")) {
        if (const Step step = StepFor(file->Path())) {
            // A mistake in one file is noted and the next file still gets its step. Files outside
            // the two folders may go without a step.
            Attempt(file->Place(), [&] { step(*this, *file); });
        } else if (file->Path().starts_with(BUILT_IN_PREFIX) || file->Path().starts_with(BUNDLES_PREFIX)) {
            Refuse(file->Place(), "no step packs this kind of file");
        }
    }
    // Filled in once the bundles are written; known already, so that layouts can name it.
    AddAsset({true, MANIFEST, MANIFEST}, TextAsset::StaticType().Name(), Value::Map());
}

void Packer::AddAsset(const Destination& to, std::string kind, Value data) {
    // Data that knows its own line keeps it; other data gets the place of its source, so that a
    // failed check can point there.
    if (!data.Line())
        data.SetLine(to.place);
    Add(to, {{to.assetName, std::move(kind), std::move(data)}, to.place});
}

void Packer::AddAsset(const Destination& to, std::string kind, Value standIn, Costly<Value> data) {
    standIn.SetLine(to.place);
    Add(to, {{to.assetName, std::move(kind), std::move(standIn)}, to.place, std::move(data)});
}

void Packer::Add(const Destination& to, PackedAsset asset) {
    Group& group = (to.isBuiltIn ? m_BuiltIn : m_Bundles)[to.path];
    for (const PackedAsset& other : group) {
        // Names are compared without case, and the asset that came first stays.
        if (!Strings::EqualsIgnoreCase(other.stored.name, to.assetName))
            continue;
        return Refuse(to.place,
                      fmt::format("\"{}\" is also made by {}", to.assetName, m_Sources.Describe(other.place)));
    }
    // The asset named like its file goes to the front, whatever the order of the steps: in "a/foo"
    // that is "Foo". Check and Write take the front asset's data or place for the group.
    const bool isMain = Strings::EqualsIgnoreCase(to.assetName, LastName(to.path));
    group.insert(isMain ? group.begin() : group.end(), std::move(asset));
}

void Packer::AddFile(const std::string& path, Costly<Bytes> contents, int place) {
    if (!m_Files.emplace(path, RawFile{std::move(contents), place}).second)
        Refuse(place, fmt::format("{} is made twice", path));
}

void Packer::RequireBundle(const std::string& resourcePath, int place) {
    // Cuts the extension and lowers the case, to match the keys of m_Bundles. Only noted here,
    // because a later step may still add the bundle.
    m_RequiredBundles.emplace_back(Strings::ToLower(resourcePath.substr(0, resourcePath.rfind('.'))), place);
}

void Packer::Check() {
    for (const auto& [path, place] : m_RequiredBundles) {
        if (!m_Bundles.contains(path))
            Refuse(place, fmt::format("nothing makes bundles/{}", path));
    }
    const auto report = [this](const ValueError& mistake) { Refuse(mistake.line, mistake.what()); };
    std::vector<AssetData> byPath;
    // One asset stands for each path: with Parse, a built-in asset is named by the path's last
    // part, so a second one is refused as a duplicate.
    for (const auto& [path, group] : m_BuiltIn)
        byPath.push_back({path, group.front().stored.kind, group.front().stored.data});
    // Built before the bundles' sets, as each of them is checked with it.
    const auto builtIn = MakeRef<AssetSet>("builtin", std::move(byPath));
    builtIn->CheckOnly(report, builtIn.Get());

    // Held, so that a layout that many others name is built once.
    std::vector<Ref<Asset>> held;
    const auto check = [&](AssetSet& set) {
        for (size_t i = 0; i < set.Count(); ++i) {
            Attempt(set.DataAt(i).data.Line(), [&] {
                // Getting the asset loads it; a layout must also build its root, so that mistakes
                // in its tree show up now.
                const Ref<LayoutAsset> layout = held.emplace_back(set.Get(i)).As<LayoutAsset>();
                if (layout)
                    layout->Root();
            });
        }
    };
    check(*builtIn);
    for (const auto& [path, group] : m_Bundles) {
        std::vector<AssetData> assets;
        for (const PackedAsset& asset : group)
            assets.push_back(asset.stored);
        const auto set = MakeRef<AssetSet>(path, std::move(assets));
        set->CheckOnly(report, builtIn.Get());
        check(*set);
    }
}

void Packer::Write(OutputFolder& out) {
    std::vector<std::function<void()>> tasks;
    const auto plan = [&](int place, std::function<void()> write) {
        // Attempt turns a failure into a refusal, so the other files are still written.
        tasks.push_back([this, place, write] { Attempt(place, write); });
    };
    // Sounds and movies take longest, so they start first.
    for (const auto& entry : m_Files) {
        // The tasks refer to entries of the member maps, which must therefore stay unchanged until
        // RunInParallel returns.
        const Costly<Bytes>& contents = entry.second.contents;
        plan(entry.second.place, [&] {
            out.Provide(entry.first, contents.recipe,
                        [&] { return OutputFolder::Contents{m_Cache.Get(contents.recipe, contents.make)}; });
        });
    }
    // Drops the empty manifest that served the checks; WriteManifest provides the real one.
    m_BuiltIn.erase(MANIFEST);
    for (const auto& entry : m_BuiltIn) {
        plan(entry.second.front().place, [&] {
            out.Provide(BuiltInFile(entry.first), RecipeOf(entry.second),
                        [&] { return OutputFolder::Contents{Assemble(entry.second)}; });
        });
    }
    const std::string keys = BundleKeys::Fingerprint();
    for (const auto& entry : m_Bundles) {
        plan(entry.second.front().place, [&] {
            const std::string name =
                CorvelAssetBundlesUtilityExt::ToBundleHashName(AssetBundleNameUtility::Encode(entry.first));
            // With the keys in the recipe, new keys give new bundles even from the same assets.
            // Built-in files are not enciphered and do without.
            out.Provide(fmt::format("install/{}/{}", AssetBundles::Utility::SAVE_FOLDER, name),
                        keys + RecipeOf(entry.second), [&] { return Seal(Assemble(entry.second), name); });
        });
    }
    RunInParallel(tasks);
    // Needs the records of all bundles, so it cannot be one of the tasks.
    WriteManifest(out);
}

void Packer::WriteManifest(OutputFolder& out) {
    Value manifest;
    manifest.Set("list", Value::List(out.Records()));
    const TextAsset text(Json::Write(manifest));
    const Group group{{{MANIFEST, TextAsset::StaticType().Name(), ToValue(text)}}};
    // The text serves as its own recipe: the same list leaves the file alone.
    out.Provide(BuiltInFile(MANIFEST), text.GetText(), [&] { return OutputFolder::Contents{Assemble(group)}; });
}

std::string Packer::RecipeOf(const Group& group) const {
    std::string recipe;
    for (const PackedAsset& asset : group) {
        // A costly asset counts by its recipe, so whether its file is current is known without
        // making it.
        const std::string data = asset.costly ? HashOf(asset.costly->recipe)
                                              : HashOf(Strings::AsText(MessagePack::Write(asset.stored.data)));
        recipe += fmt::format("{} {} {}\n", asset.stored.name, asset.stored.kind, data);
    }
    return recipe;
}

Bytes Packer::Assemble(const Group& group) const {
    std::vector<AssetData> assets;
    for (const PackedAsset& asset : group) {
        assets.push_back(asset.stored);
        if (asset.costly)
            assets.back().data = Make(*asset.costly);
    }
    return BundleFormat::Write(std::move(assets));
}

Value Packer::Make(const Costly<Value>& data) const {
    const Bytes packed = m_Cache.Get(data.recipe, [&] { return MessagePack::Write(data.make()); });
    // Fresh data also goes through the packed form, so it comes out the same as data from the
    // cache.
    return std::move(*MessagePack::Parse(packed));
}

// The pointer leads into the group's vector, so adding another asset to that group can invalidate
// it. An asset that is there but not costly gives null.
const Costly<Value>* Packer::FindCostly(const Destination& at, std::string_view kind) const {
    const std::map<std::string, Group>& groups = at.isBuiltIn ? m_BuiltIn : m_Bundles;
    const auto group = groups.find(at.path);
    if (group == groups.end())
        return nullptr;
    for (const PackedAsset& asset : group->second) {
        if (asset.costly && asset.stored.kind == kind && Strings::EqualsIgnoreCase(asset.stored.name, at.assetName))
            return &*asset.costly;
    }
    return nullptr;
}

void Packer::Refuse(int place, const std::string& reason) {
    const std::lock_guard lock(m_RefusalMutex);
    // The set drops a repeated refusal and sorts by place, then by reason.
    m_Refusals.emplace(place, reason);
}

bool Packer::Attempt(int place, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const ValueError& mistake) {
        // A line below MAX_LINES does not count as a place, so the caller's place is used instead.
        Refuse(mistake.line >= SourceFile::MAX_LINES ? mistake.line : place, mistake.what());
    } catch (const std::exception& error) {
        Refuse(place, error.what());
    }
    return false;
}

// Reads without the lock, so call it once the workers are done.
std::vector<std::string> Packer::Refusals() const {
    std::vector<std::string> lines;
    for (const auto& [place, reason] : m_Refusals)
        lines.push_back(fmt::format("{}: {}", m_Sources.Describe(place), reason));
    return lines;
}
