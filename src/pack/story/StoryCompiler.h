#pragma once

#include "pack/story/StoryCatalogue.h"
#include "pack/story/StorySource.h"
#include "story/tables/ADVListDB.h"
#include "story/tables/ADVTextDB.h"
#include "story/tables/ScriptData.h"

/// Turns one story's source into its script, its lines and its row of the story list. Every mistake is refused.
class StoryCompiler {
public:
    StoryCompiler(Packer& packer, const SourceFile& file);

    const ScriptData& Script() const { return m_Script; }
    const ADVTextDB& Lines() const { return m_Lines; }
    const ADVListDB_Param& ListRow() const { return m_Row; }

private:
    void Compile(const StoryStatement& statement);
    void ReadHeading(const StoryStatement& heading);
    void AddTalk(const StoryStatement& talk);
    /// Gives the new line's id.
    std::string AddLine(const StoryStatement& statement, std::string talker = {});
    void AddCommand(const StoryStatement& command);
    void AddRow(const std::string& name, const std::vector<std::string>& words);

    const StoryCatalogue& m_Catalogue;
    StoryContext m_Context;
    /// The sections' names; a section's id is its place here.
    std::vector<std::string> m_SectionNames;
    ScriptData m_Script;
    ADVTextDB m_Lines;
    ADVListDB_Param m_Row;
};
