#pragma once

#include "story/script/ADVCommandTable.h"
#include "story/tables/ADVCharacterListDB.h"
#include "story/tables/ADVEmotionListDB.h"
#include "story/tables/ADVMotionListDB.h"
#include "story/tables/ADVTextTagArgDB.h"

#include <set>

class Packer;

/// What the words of one line are checked against.
struct StoryContext {
    int place = 0;
    /// The character named last, to whom a pose, a face or a voice belongs.
    std::string chara;
    /// The story's full-voice cue sheet, when it has one.
    std::string fullVoiceSheet;
};

/// Everything that a story may name. Each check throws ValueError for what the game does not have.
class StoryCatalogue {
public:
    explicit StoryCatalogue(Packer& packer);

    const ADVCharacterListDB_Param& Character(const std::string& id, int place) const;
    /// The text that a script row holds for a word of the source.
    std::string Encode(const ADVParameter& parameter, const std::string& word, StoryContext& context) const;
    void CheckName(eADVArgKind kind, const std::string& name, StoryContext& context) const;
    void CheckTags(const std::string& text, StoryContext context) const;

private:
    void ReadCues();
    int64_t EnumValue(const std::type_info& type, const std::string& word, const StoryContext& context) const;
    void CheckPose(const std::string& name, const StoryContext& context) const;
    void CheckCue(const std::string& sheet, const std::string& cue, int place) const;
    std::string VoiceSheetOf(const StoryContext& context) const;
    void CheckTag(const std::string& word, const std::vector<std::string>& arguments, StoryContext& context) const;

    Packer& m_Packer;
    ADVCharacterListDB m_Characters;
    ADVEmotionListDB m_Emotions;
    ADVMotionListDB m_Motions;
    ADVTextTagArgDB m_TagWords;
    std::set<std::string> m_Effects;
    /// Sheet and cue.
    std::set<std::pair<std::string, std::string>> m_Cues;
    std::map<std::string, std::string> m_SheetBySound;
    std::map<int64_t, std::string> m_VoiceSheetByPerson;
};
