/*
 * Compiles all comics into one list shared through the packer, which two consumers then read. The
 * pack step runs for a single file but writes only if that file is the first of its group; it then
 * gathers the scripts and sprite lists of the whole group into two bundles. The row source gives
 * one row for each compiled comic.
 */
#include "comic/ComicDBManager.h"
#include "pack/Packer.h"
#include "pack/TableStep.h"
#include "pack/Yaml.h"
#include "pack/comic/ComicCompiler.h"

namespace {

/// Compiles every comic once, for its group's tables and for the story list.
class Comics {
public:
    explicit Comics(Packer& packer) {
        // The order of this list decides which comic counts as the first of its group, and the
        // order of the entries in the group's tables.
        for (const SourceFile* file : packer.GetSources().Under("comics/")) {
            if (file->Path().ends_with(".comic"))
                m_Compiled.emplace_back(file, ComicCompiler(packer, *file));
        }
    }

    const std::vector<std::pair<const SourceFile*, ComicCompiler>>& All() const { return m_Compiled; }

private:
    std::vector<std::pair<const SourceFile*, ComicCompiler>> m_Compiled;
};

template <class T>
void AddBundle(Packer& packer, const std::string& stem, const std::string& group, const T& asset,
               const SourceFile& file) {
    std::string bundle = stem + group;
    packer.AddAsset(Destination::Parse("bundles/" + bundle, file.Place()), T::StaticType().Name(), ToValue(asset));
}

/// The first comic of a group brings the group's two tables.
void PackComic(Packer& packer, const SourceFile& file) {
    const auto& all = packer.Shared<Comics>().All();
    // Comics are matched by the address of their source file, not by path.
    const auto self = std::ranges::find_if(all, [&](const auto& comic) { return comic.first == &file; });
    if (self == all.end())
        return;
    const std::string& group = self->second.Group();
    const auto first = std::ranges::find_if(all, [&](const auto& comic) { return comic.second.Group() == group; });
    // With comics A and B in one group, the run for A writes both bundles and the run for B stops
    // here, so no bundle is added twice.
    if (first != self)
        return;
    ComicScriptDB scripts;
    ComicSpriteListDB sprites;
    for (const auto& [source, comic] : all) {
        if (comic.Group() != group)
            continue;
        // Both tables are filled in the same pass, so the same index in each belongs to the same
        // comic.
        scripts.m_Params.push_back(comic.Script());
        sprites.m_Params.push_back(comic.Sprites());
    }
    AddBundle(packer, ComicDBManager::SCRIPT_PATH_BASE, group, scripts, file);
    AddBundle(packer, ComicDBManager::SPRITELIST_PATH_BASE, group, sprites, file);
}

Value ListComics(Packer& packer) {
    Value rows = Value::List();
    for (const auto& [file, comic] : packer.Shared<Comics>().All())
        rows.Add(AtPlace(ToValue(comic.ListRow()), file->Place()));
    return rows;
}

[[maybe_unused]] const bool s_AreRowsAdded = AddRowSource("ADVList", &ListComics);

} // namespace

PACK_STEP("comics/*.comic", PackComic);
