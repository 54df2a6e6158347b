#pragma once

#include "comic/tables/ComicTables.h"
#include "story/tables/ADVListDB.h"

#include <set>

class Packer;
class SourceFile;

/// What the commands of every comic may name.
class ComicCatalogue {
public:
    explicit ComicCatalogue(Packer& packer);

    /// Throws ValueError for a name that the game does not have.
    void CheckAction(const std::string& name, int place) const;
    void CheckCue(const std::string& sheet, const std::string& cue, int place) const;
    /// The sheet in which the game looks for a sound effect.
    std::string SheetOfSound(const std::string& cue) const;
    bool IsEffect(const std::string& id) const { return m_Effects.contains(id); }
    /// Whether an SVG or a recipe makes the picture `out` ("bundles/x.bundle/name").
    bool IsPicture(const std::string& out) const;

private:
    const Packer& m_Packer;
    std::set<std::string> m_Actions;
    std::set<std::string> m_RecipeOuts;
    std::set<std::string> m_Effects;
    std::set<std::pair<std::string, std::string>> m_Cues;
    std::map<std::string, std::string> m_SheetBySound;
};

/// Turns one comic's source into its script, its sprite list and its row of the story list. Every mistake is
/// refused with its line.
class ComicCompiler {
public:
    ComicCompiler(Packer& packer, const SourceFile& file);

    const std::string& Group() const { return m_Group; }
    const ComicScriptDB_Param& Script() const { return m_Script; }
    const ComicSpriteListDB_Param& Sprites() const { return m_Sprites; }
    const ADVListDB_Param& ListRow() const { return m_Row; }

private:
    void ReadLine(const std::string& line, int place);
    void ReadHeading(const std::string& key, const std::string& value, int place);
    void ReadPicture(const std::vector<std::string>& words, int place);
    void ReadCommand(const std::vector<std::string>& words, int place);
    void CheckWord(int kind, const std::string& word, const std::string& previous, int place) const;

    Packer& m_Packer;
    const ComicCatalogue& m_Catalogue;
    std::string m_Group;
    ComicScriptDB_Param m_Script;
    ComicSpriteListDB_Param m_Sprites;
    ADVListDB_Param m_Row;
};
