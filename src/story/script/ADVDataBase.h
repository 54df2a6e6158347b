#pragma once

#include "story/tables/ADVCharacterListDB.h"
#include "story/tables/ADVEmotionListDB.h"
#include "story/tables/ADVMotionListDB.h"
#include "story/tables/ADVTextTagArgDB.h"

class ABResourceLoader;
class ABResourceObjectHandler;

/// Who speaks a line.
struct ADVTalker {
    /// None for somebody who is no story character.
    std::optional<std::string> charaID;
    std::string name;
};

/// The four tables that all stories share. Init, Prepare, and UpdatePrepare once a frame until it is loaded or has
/// failed; at the end Destroy, and UpdateDestroy until it is true.
class ADVDataBase {
public:
    enum class eADVDatabase { CharaList, EmotionList, MotionList, TextTagArg, Num };

    static constexpr const char* RESOURCE_PATH = "adv/advdatabase/advdatabase.cuast";
    static constexpr std::array<std::string_view, ToInt(eADVDatabase::Num)> OBJ_NAME = {
        "ADVCharacterList", "ADVEmotionList", "ADVMotionList", "ADVTextTagArg"};

    void Init() { m_IsDoneLoad = false; }
    /// `isFailureTold`: a failure opens the error window that returns to the title; a caller that tells the player the
    /// cause itself asks otherwise.
    void Prepare(bool isFailureTold = true);
    bool UpdatePrepare();
    bool IsDoneLoad() const { return m_IsDoneLoad; }
    bool IsError() const { return m_IsError; }
    /// Of an error that the system caused, refusing a file, that cause; otherwise none.
    const Cause& Why() const { return m_Why; }
    void Destroy();
    bool UpdateDestroy();

    // Empty tables while not loaded. Each finds a row by its key: `CharaList().Get(id)`.
    const ADVCharacterListDB& CharaList() const { return *m_CharaList; }
    const ADVEmotionListDB& EmotionList() const { return *m_EmotionList; }
    const ADVMotionListDB& MotionList() const { return *m_MotionList; }
    const ADVTextTagArgDB& TextTagArgList() const { return *m_TextTagArgList; }

    /// Reads the talker field of a line.
    ADVTalker ParseTalker(const std::string& charaName) const;

private:
    bool TakeTables();

    Ref<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_ResourceHandler;
    Ref<ADVCharacterListDB> m_CharaList = MakeRef<ADVCharacterListDB>();
    Ref<ADVEmotionListDB> m_EmotionList = MakeRef<ADVEmotionListDB>();
    Ref<ADVMotionListDB> m_MotionList = MakeRef<ADVMotionListDB>();
    Ref<ADVTextTagArgDB> m_TextTagArgList = MakeRef<ADVTextTagArgDB>();
    bool m_IsDoneLoad = false;
    bool m_IsError = false;
    Cause m_Why;
    bool m_IsFailureTold = true;
};
