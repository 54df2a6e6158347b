#pragma once

// The ActXlsKey family: ActXlsKeyBase, a key of a furniture action's script as the script file stores it, its kinds
// ActXlsKeyPlayAnim ... ActXlsKeyResetObjAnime, and ActXlsKeyTag, one script of the file.

#include "room/script/IRoomScriptData.h"

class BinaryIO;

/// The head of every key: its kind and the frame at which it fires. Each kind reads and writes its own fields after
/// it, in the order of the file.
class ActXlsKeyBase {
public:
    virtual ~ActXlsKeyBase() = default;
    /// An empty key of the class that stores that kind; a number that names no kind gets the wait's.
    static std::unique_ptr<ActXlsKeyBase> CreateKey(int kind);
    virtual void SerializeCode(BinaryIO& io);

    eRoomScriptCommand m_Type = eRoomScriptCommand::Wait;
    int m_Time = 0;
};

class ActXlsKeyPlayAnim : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_PlayAnimNo = 0;
    int m_SequenceNo = 0;
    bool m_Loop = false;
    int m_AnmType = 0;
};

/// Also the face key's: a wait's two numbers, which it does not use.
class ActXlsKeyWait : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_DummyNo = 0;
    CActScriptKeyWait::eWait m_WaitType = CActScriptKeyWait::eWait::Non;
};

class ActXlsKeyAnimeWait : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    float m_OffsetTime = 0;
};

class ActXlsKeyBind : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    std::string m_BindHrcName;
    std::string m_TargetName;
    int m_LinkTime = 0;
    CActScriptKeyBind::eNameAttach m_Attach = CActScriptKeyBind::eNameAttach::Non;
    CActScriptKeyBind::eCalc m_CalcType = CActScriptKeyBind::eCalc::Chara;
};

class ActXlsKeyLinkCut : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    std::string m_BindHrcName;
    int m_LinkTime = 0;
};

/// The layout of the three view keys.
class ActXlsKeyViewMode : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    std::string m_TargetName;
    bool m_View = false;
    int m_EntryTagID = 0;
};
class ActXlsKeyCharaViewMode : public ActXlsKeyViewMode {};
class ActXlsKeyForceViewMode : public ActXlsKeyViewMode {};

class ActXlsKeyMove : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_MoveTime = 0;
    float m_Speed = 0;
    Vector3 m_Offset;
    int m_Func = 0;
};

class ActXlsKeyPopUp : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_PopUpID = 0;
    int m_PopUpTime = 0;
};

class ActXlsKeySE : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_SE = 0;
};

class ActXlsKeyJump : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_Randam = 0;
    int m_Offset = 0;
    bool m_FrameReset = false;
};

class ActXlsKeyProgramEvent : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_EventID = 0;
    int m_OptionKey = 0;
    int m_EvtTime = 0;
};

class ActXlsKeyObjectDir : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_Func = 0;
};

class ActXlsKeyEffect : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_EffectNo = 0;
    Vector3 m_OffsetPos;
    float m_Size = 0;
};

/// The layout of both place keys.
class ActXlsKeyBaseTrs : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    std::string m_TargetName;
    Vector3 m_Pos;
    float m_Rot = 0;
};
class ActXlsKeyBaseTrsNonRev : public ActXlsKeyBaseTrs {};

class ActXlsKeyPosAnime : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    std::string m_TargetName;
    int m_Times = 0;
    Vector3 m_Pos;
};

class ActXlsKeyRotAnime : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    std::string m_TargetName;
    int m_Times = 0;
    float m_Rot = 0;
};

class ActXlsKeyBindRot : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    std::string m_TargetName;
    bool m_OnOff = false;
};

class ActXlsKeyFrameChg : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_Frame = 0;
};

class ActXlsKeyObjPlayAnim : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_PlayAnimNo = 0;
    int m_AnimeKey = 0;
    bool m_Loop = false;
    std::string m_AnmName;
};

class ActXlsKeyCharaCfg : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_OffsetLayer = 0;
    float m_OffsetZ = 0;
};

class ActXlsKeyCueSe : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    std::string m_CueName;
    float m_Volume = 0;
};

class ActXlsKeyObjectCfg : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_OffsetLayer = 0;
    float m_OffsetZ = 0;
    std::string m_TargetName;
};

/// The layout of both switch keys.
class ActXlsKeyObjectLinkActive : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    bool m_flg = false;
};
class ActXlsKeyReflectMoveFlg : public ActXlsKeyObjectLinkActive {};

class ActXlsKeyResetBaseRot : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    std::string m_TargetName;
};

class ActXlsKeyResetAnime : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_PlayAnimNo = 0;
    int m_AnmType = 0;
};

class ActXlsKeyResetObjAnime : public ActXlsKeyBase {
public:
    void SerializeCode(BinaryIO& io) override;
    int m_PlayAnimNo = 0;
    std::string m_AnmName;
};

/// One script of the file: its name, the key by which a piece asks for it, which side links the other, and its keys.
class ActXlsKeyTag {
public:
    /// False for a script that cannot be played as stored: a count below 0 or past the file, a kind that names
    /// none, or a key whose own kind is stored by another class than the kind in front of it.
    bool ReadIO(BinaryIO& io);
    void WriteIO(BinaryIO& io);

    std::string m_KeyName;
    int m_AccessKey = 0;
    int m_LinkKey = 0;
    std::vector<std::unique_ptr<ActXlsKeyBase>> m_List;
};
