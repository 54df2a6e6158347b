#pragma once

#include "story/script/ADVCommand.h"

class ADVDataBase;
class ADVTextDB;

/// Goes through a script's rows without playing them, and reports what each will need. A row or tag whose text id or
/// face is not usable reports nothing for it.
class ScriptScanner {
public:
    ScriptScanner(const ADVTextDB& textDB, const ADVDataBase& tables) : m_TextDB(textDB), m_Tables(tables) {}
    virtual ~ScriptScanner() = default;

    void Scan(const ADVCommand& row);
    /// The cues of a text's sound tags, in order and with repeats.
    static std::vector<std::string> GetTagSEList(std::string_view text);

protected:
    virtual void NeedSE(const std::string& cueName) = 0;
    virtual void NeedVoice(const std::string& charaID) = 0;
    /// No pose name means the default pose.
    virtual void NeedStandPic(const std::string& charaID, const std::string& poseName) = 0;
    virtual void NeedFace(const std::string& charaID, int face) = 0;
    virtual void NeedEffect(const std::string& effectID) = 0;
    virtual void NeedEmotion(const std::string& emotionID) = 0;
    virtual void NeedSprite(int instId, const std::string& fileName) = 0;
    virtual void NeedBackGround(const std::string& fileName) = 0;
    /// The image of the captions that follow; empty for none.
    virtual void SetCaptionSprite(const std::string& fileName) = 0;
    virtual void PlayCaption() {}

    const ADVDataBase& Tables() const { return m_Tables; }

private:
    void ScanCharacters(const ADVCommand& row);
    void ScanEffects(const ADVCommand& row);
    void ScanLine(const ADVCommand& row);
    void ScanTags(std::string_view text);
    void ScanFace(const std::string& charaID, const std::string& face);

    const ADVTextDB& m_TextDB;
    const ADVDataBase& m_Tables;
};
