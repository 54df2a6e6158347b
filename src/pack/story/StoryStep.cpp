/*
 * Packs each story source into a script bundle and a text bundle, and supplies the story rows of
 * ADVList. Both paths fetch the story from the shared Stories cache, so it is compiled once,
 * whichever asks first.
 */
#include "pack/Packer.h"
#include "pack/TableStep.h"
#include "pack/Yaml.h"
#include "pack/story/StoryCompiler.h"
#include "story/ADVUtility.h"

namespace {

/// Compiles each story once, for its own bundles and for the story list.
class Stories {
public:
    explicit Stories(Packer& packer) : m_Packer(packer) {}

    const StoryCompiler& Of(const SourceFile& file) {
        // The compiler is built only for a new path; a second compile would report the same
        // mistakes again. References stay valid as the map grows, because std::map does not move
        // its elements.
        return m_Compiled.try_emplace(file.Path(), m_Packer, file).first->second;
    }

private:
    Packer& m_Packer;
    std::map<std::string, StoryCompiler> m_Compiled;
};

template <class T>
void AddBundle(Packer& packer, const std::string& path, const T& asset, const SourceFile& file) {
    const Destination to = Destination::Parse("bundles/" + path.substr(0, path.rfind('.')), file.Place());
    packer.AddAsset(to, T::StaticType().Name(), ToValue(asset));
}

void PackStory(Packer& packer, const SourceFile& file) {
    const StoryCompiler& story = packer.Shared<Stories>().Of(file);
    const ADVListDB_Param& row = story.ListRow();
    const ADVScriptPaths paths = ADVUtility::GetScriptPaths(row.m_Category, row.m_ScriptName, row.m_ScriptTextName);
    AddBundle(packer, paths.script, story.Script(), file);
    AddBundle(packer, paths.text, story.Lines(), file);
}

Value ListStories(Packer& packer) {
    Value rows = Value::List();
    for (const SourceFile* file : packer.GetSources().Under("stories/")) {
        if (file->Path().ends_with(".story"))
            rows.Add(AtPlace(ToValue(packer.Shared<Stories>().Of(*file).ListRow()), file->Place()));
    }
    return rows;
}

// The bool exists so that the registration runs during static initialisation.
[[maybe_unused]] const bool s_AreRowsAdded = AddRowSource("ADVList", &ListStories);

} // namespace

PACK_STEP("stories/*.story", PackStory);
