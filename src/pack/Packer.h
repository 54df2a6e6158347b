#pragma once

#include "pack/BuildCache.h"
#include "pack/Sources.h"
#include "platform/assets/BundleFormat.h"

#include <mutex>
#include <set>

class OutputFolder;

/// Where an asset goes.
struct Destination {
    /// From "builtin/<path>", "bundles/<bundle>" or "bundles/<bundle>.bundle/<asset>". Throws ValueError.
    static Destination Parse(const std::string& text, int place);
    /// Where the file's own path says.
    static Destination Of(const SourceFile& file);

    bool isBuiltIn = false;
    /// The built-in path, or the bundle's, in lower case.
    std::string path;
    std::string assetName;
    /// The source that asks for it, for messages.
    int place = 0;
};

/// Something slow to make. It is made on a worker, and only when the cache has nothing for the same recipe.
template <class T>
struct Costly {
    /// Everything that the result depends on, with a version of the code that makes it.
    std::string recipe;
    std::function<T()> make;
};

/// One run over the sources: the steps say what there is, the assets are checked, then what changed is written.
class Packer {
public:
    struct Options {
        std::vector<std::string> sources;
        std::string out;
        std::string cache = BuildCache::DefaultFolder();
        /// Changes when the packer itself does. With the same one and untouched sources, a run does nothing.
        std::string programStamp = {};
    };
    /// Runs on the main thread, and may throw ValueError.
    using Step = void (*)(Packer& packer, const SourceFile& file);

    /// Of the patterns that match a file's path (`*` also crosses folders), the one with the longest ending wins.
    static bool AddStep(std::string pattern, Step step);

    explicit Packer(Options options);
    /// False after any refusal.
    bool Run();
    /// "file:line: reason", sorted.
    std::vector<std::string> Refusals() const;
    int WrittenCount() const { return m_WrittenCount; }

    // For steps.
    const Sources& GetSources() const { return m_Sources; }
    const BuildCache& Cache() const { return m_Cache; }
    /// What the steps of this run share: one T, made from the packer when first asked for.
    template <class T>
    T& Shared() {
        std::shared_ptr<void>& shared = m_Shared[typeid(T).name()];
        if (!shared)
            shared = std::make_shared<T>(*this);
        return *static_cast<T*>(shared.get());
    }
    /// The asset is checked by loading it as the game would.
    void AddAsset(const Destination& to, std::string kind, Value data);
    /// `standIn` is data of the same kind, cheap to load, with which the asset and the references to it are checked.
    void AddAsset(const Destination& to, std::string kind, Value standIn, Costly<Value> data);
    /// A costly asset that an earlier step has added, or null.
    const Costly<Value>* FindCostly(const Destination& at, std::string_view kind) const;
    /// From the cache when it is there. Any thread.
    Value Make(const Costly<Value>& data) const;
    /// A file in a format of its own; `path` starts with "builtin/" or "install/".
    void AddFile(const std::string& path, Costly<Bytes> contents, int place);
    /// Refuses `place` unless some step, earlier or later, makes the bundle that the game loads as `resourcePath`.
    void RequireBundle(const std::string& resourcePath, int place);
    /// Any thread. `place` is a SourceFile::Place or a Value's line.
    void Refuse(int place, const std::string& reason);
    /// Turns what `work` throws into a refusal, at `place` unless it knows better. Any thread.
    bool Attempt(int place, const std::function<void()>& work);

private:
    struct PackedAsset {
        AssetData stored;
        int place = 0;
        std::optional<Costly<Value>> costly = {};
    };
    using Group = std::vector<PackedAsset>;
    struct RawFile {
        Costly<Bytes> contents;
        int place;
    };

    void RunSteps();
    void Add(const Destination& to, PackedAsset asset);
    void Check();
    void Write(OutputFolder& out);
    void WriteManifest(OutputFolder& out);
    std::string RecipeOf(const Group& group) const;
    Bytes Assemble(const Group& group) const;

    Options m_Options;
    Sources m_Sources;
    BuildCache m_Cache;
    std::map<std::string, std::shared_ptr<void>> m_Shared;
    std::map<std::string, Group> m_BuiltIn;
    std::map<std::string, Group> m_Bundles;
    std::map<std::string, RawFile> m_Files;
    std::vector<std::pair<std::string, int>> m_RequiredBundles;
    std::mutex m_RefusalMutex;
    std::set<std::pair<int, std::string>> m_Refusals;
    int m_WrittenCount = 0;
};

/// `PACK_STEP("*.model.yaml", PackModel);` at namespace scope.
#define PACK_STEP(pattern, step)                                                                                       \
    [[maybe_unused]] static const bool UNIQUE_NAME(s_Step) = Packer::AddStep(pattern, &step)
