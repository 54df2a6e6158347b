#pragma once

// The IRoomScriptData family: IRoomScriptData, a key of a furniture action's script as the player reads it, and its
// kinds CActScriptKeyPlayAnim ... CActScriptKeyResetObjAnime, with eRoomScriptCommand, the kinds' numbers.

#include "platform/animation/AnimationClip.h"

class ActXlsKeyBase;

/// The kinds of a script's keys, as the script file numbers them.
enum class eRoomScriptCommand {
    AnimePlay,
    Wait,
    AnimeWait,
    Bind,
    NonBind,
    ViewMode,
    Move,
    PopupMsg,
    SePlay,
    Jump,
    FaceAnime,
    ProgramEvent,
    ObjectDir,
    Effect,
    BaseTrs,
    PosAnime,
    RotAnime,
    BindRot,
    FrameChange,
    CharaViewMode,
    ObjAnime,
    CharaCfg,
    CueSe,
    ObjCfg,
    ObjLinkActive,
    ReflectMoveFlg,
    ForceViewMode,
    ResetBaseRot,
    BaseTrsNonRev,
    ResetAnime,
    ResetObjAnime,
};

/// One key of a script: its kind and the second at which it fires. A face key is no more than that.
class IRoomScriptData : public Shareable {
public:
    /// How many kinds there are.
    static constexpr int KIND_NUM = 31;

    virtual ~IRoomScriptData() = default;
    /// A key of that kind; none for a number that names no kind.
    static Ref<IRoomScriptData> CreateScriptData(eRoomScriptCommand kind);
    /// Takes the file key's time in seconds and its fields.
    virtual void CopyDat(const ActXlsKeyBase& key);

    eRoomScriptCommand m_Command = eRoomScriptCommand::FaceAnime;
    float m_Time = 0;
};

/// A script counts in frames of this many a second.
inline constexpr float ROOM_SCRIPT_FPS = 30;

class CActScriptKeyPlayAnim : public IRoomScriptData {
public:
    enum class eAnimType { Idle, Walk, Enjoy, Rejoice, Lift, Event };
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_PlayAnimNo = 0;
    int m_SequenceNo = 0;
    uint32_t m_Category = 0;
    WrapMode m_Loop = WrapMode::ClampForever;
};

class CActScriptKeyWait : public IRoomScriptData {
public:
    enum class eWait { Non, Move, Popup };
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_DummyNo = 0;
    eWait m_WaitType = eWait::Non;
};

class CActScriptKeyAnimeWait : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    float m_OffsetTime = 0;
};

class CActScriptKeyBind : public IRoomScriptData {
public:
    enum class eNameAttach { Non, R, L };
    enum class eCalc { Chara, Non, LinkOffset, ChrTrs, LinkOffTrs, ChrTrsNonReverse, CharaNonReverse };
    void CopyDat(const ActXlsKeyBase& key) override;
    std::string m_BindHrcName;
    std::string m_TargetName;
    eNameAttach m_Attach = eNameAttach::Non;
    uint32_t m_CRCKey = 0;
    float m_LinkTime = 0;
    eCalc m_CalcType = eCalc::Chara;
};

class CActScriptKeyLinkCut : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    std::string m_BindHrcName;
    uint32_t m_CRCKey = 0;
    float m_LinkTime = 0;
};

/// Shows or hides a node of the piece (ViewMode), of the character (CharaViewMode), or of the piece whatever its
/// own choice (ForceViewMode).
class CActScriptKeyViewMode : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    std::string m_TargetName;
    bool m_View = false;
    uint32_t m_CRCKey = 0;
};
class CActScriptKeyCharaViewMode : public CActScriptKeyViewMode {};
class CActScriptKeyForceViewMode : public CActScriptKeyViewMode {};

class CActScriptKeyMove : public IRoomScriptData {
public:
    enum class eMoveType { TargetTime, TargetSpeed, BaseTime, BaseSpeed, BasePos, LocTarget };
    void CopyDat(const ActXlsKeyBase& key) override;
    eMoveType m_Func = eMoveType::TargetTime;
    float m_Speed = 0;
    float m_MoveTime = 0;
    Vector3 m_Offset;
};

class CActScriptKeyPopUp : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_PopUpID = 0;
    float m_PopUpTime = 0;
};

class CActScriptKeySE : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_SE = 0;
};

class CActScriptKeyJump : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_Randam = 0;
    int m_Offset = 0;
    bool m_FrameReset = false;
};

class CActScriptKeyProgramEvent : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_EventID = 0;
    int m_OptionKey = 0;
    float m_EvtTime = 0;
};

class CActScriptKeyObjectDir : public IRoomScriptData {
public:
    enum class eDirFunc { TargetDir, TargetRevDir, Left, Right };
    void CopyDat(const ActXlsKeyBase& key) override;
    eDirFunc m_Func = eDirFunc::TargetDir;
};

class CActScriptKeyEffect : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_EffectNo = 0;
    Vector3 m_OffsetPos;
    float m_Size = 0;
};

/// Puts a node of the piece at a place and turn of its own (BaseTrs) or, on a piece seen from the other side, without
/// mirroring them (BaseTrsNonRev).
class CActScriptKeyBaseTrs : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    std::string m_TargetName;
    uint32_t m_CRCKey = 0;
    Vector3 m_Pos;
    float m_Rot = 0;
};
class CActScriptKeyBaseTrsNonRev : public CActScriptKeyBaseTrs {};

class CActScriptKeyPosAnime : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    std::string m_TargetName;
    uint32_t m_CRCKey = 0;
    Vector3 m_Pos;
    float m_Frame = 0;
};

class CActScriptKeyRotAnime : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    std::string m_TargetName;
    uint32_t m_CRCKey = 0;
    float m_Rot = 0;
    float m_Frame = 0;
};

class CActScriptKeyBindRot : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    std::string m_TargetName;
    uint32_t m_CRCKey = 0;
    bool m_OnOff = false;
};

class CActScriptKeyFrameChg : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    float m_Frame = 0;
};

class CActScriptKeyObjPlayAnim : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_PlayAnimNo = 0;
    int m_AnimeKey = 0;
    std::string m_AnimeName;
    WrapMode m_Loop = WrapMode::ClampForever;
};

class CActScriptKeyCharaCfg : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_OffsetLayer = 0;
    float m_OffsetZ = 0;
};

class CActScriptKeyCueSe : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    std::string m_CueName;
    float m_Volume = 0;
};

class CActScriptKeyObjCfg : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_OffsetLayer = 0;
    float m_OffsetZ = 0;
    std::string m_TargetName;
    uint32_t m_CRCKey = 0;
};

/// Switches the link between character and piece (ObjLinkActive), or whether a walk of the script is carried over
/// to the character's cell (ReflectMoveFlg).
class CActScriptKeyObjLinkActive : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    bool m_active = false;
};
class CActScriptKeyReflectMoveFlg : public CActScriptKeyObjLinkActive {};

class CActScriptKeyResetBaseRot : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    std::string m_TargetName;
    uint32_t m_CRCKey = 0;
};

class CActScriptKeyResetAnim : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_PlayAnimNo = 0;
    int m_AnmType = 0;
};

class CActScriptKeyResetObjAnime : public IRoomScriptData {
public:
    void CopyDat(const ActXlsKeyBase& key) override;
    int m_PlayAnimNo = 0;
    std::string m_AnmName;
};
