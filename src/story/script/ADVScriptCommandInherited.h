#pragma once

#include "story/ADVDefine.h"
#include "story/script/ADVScriptCommand.h"

class ADVBackGroundManager;
class ADVPlayer;
class ADVSoundManager;
class ADVSpriteManager;
class StandPicManager;

/// The commands as they act on the stage; commands/ has a file for each family. One that names a character without a
/// picture, a layer that is not shown, or no stand position changes nothing.
class ADVScriptCommandInherited : public ADVScriptCommand {
public:
    void Setup(const Handle<ADVPlayer>& player);

#define COMMAND(name, parameters) void name parameters override;
#include "story/script/ADVCommandList.inc"
#undef COMMAND

private:
    /// By stand position.
    using CharaIDs = std::array<std::string, ADVDefine::STAND_POSITION_NUM>;

    int FindBGMFadeOutMs() const;
    void PlayStoryBGM(const std::string& cueName, int fadeInMs);

    void CharaShotProcess(const std::vector<std::string>& charaIDs, float fadeSec);
    /// The target nearest to the middle when the group stands outside `side`; -1 without a target.
    int FindReferenceTarget(eADVSidePosition side) const;
    void ResetHighlightsAfterExit();

    void ShowTalkerFace(uint32_t textID, eADVFace face);
    void ShowTalkerEmotion(uint32_t textID, const std::string& emotion, eADVEmotionPosition pos);

    Handle<ADVPlayer> m_Player;
    Handle<StandPicManager> m_StandPicManager;
    Handle<ADVSpriteManager> m_SpriteManager;
    Handle<ADVBackGroundManager> m_BackGroundManager;
    Ref<ADVSoundManager> m_SoundManager;
    /// The group that enters and leaves together; empty entries are nobody.
    CharaIDs m_TargetADVCharaIDs;
    /// Where the first characters of the next shot stand. Any further one stands at the position of its own number.
    std::vector<eADVStandPosition> positions;
};
