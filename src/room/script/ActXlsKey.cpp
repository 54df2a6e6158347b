/*
 * Reads and writes a script's keys through BinaryIO, with each SerializeCode serving both
 * directions. ActXlsKeyTag::ReadIO takes the script's head and a key count, then for each key a
 * kind number, from which CreateKey picks the class through kMakers before the key reads its own
 * fields. WriteIO lays down the same sequence. The kind stands twice in the data, in front of the
 * key and as the key's first field, and ReadIO accepts a key only if both lead to the same class.
 */
#include "room/script/ActXlsKey.h"

#include "data/binary/BinaryIO.h"

namespace {

// Three floats in the order x, y, z. The move, effect, place and position animation keys all use
// it, so a change here shifts the fields behind the vector in each of them.
void Vector(BinaryIO& io, Vector3& field) {
    io.Float(field.x);
    io.Float(field.y);
    io.Float(field.z);
}

// Passes an enum through the stream as a number and casts the result back. The cast does no range
// check, which is why ReadIO tests m_Type itself afterwards.
template <class E>
void EnumField(BinaryIO& io, E& field) {
    field = E(io.Enum(field));
}

/// The kinds that a key's class stores, by kind.
template <class Key>
std::unique_ptr<ActXlsKeyBase> Make() {
    return std::make_unique<Key>();
}

using Maker = std::unique_ptr<ActXlsKeyBase> (*)();

// Indexed by eRoomScriptCommand, so the order must follow that enum entry for entry. Slot 10,
// FaceAnime, repeats the wait's class because both kinds share one layout. An entry left out would
// move the later kinds to the wrong class and leave a null maker at the end.
constexpr std::array<Maker, IRoomScriptData::KIND_NUM> kMakers{
    &Make<ActXlsKeyPlayAnim>,
    &Make<ActXlsKeyWait>,
    &Make<ActXlsKeyAnimeWait>,
    &Make<ActXlsKeyBind>,
    &Make<ActXlsKeyLinkCut>,
    &Make<ActXlsKeyViewMode>,
    &Make<ActXlsKeyMove>,
    &Make<ActXlsKeyPopUp>,
    &Make<ActXlsKeySE>,
    &Make<ActXlsKeyJump>,
    &Make<ActXlsKeyWait>,
    &Make<ActXlsKeyProgramEvent>,
    &Make<ActXlsKeyObjectDir>,
    &Make<ActXlsKeyEffect>,
    &Make<ActXlsKeyBaseTrs>,
    &Make<ActXlsKeyPosAnime>,
    &Make<ActXlsKeyRotAnime>,
    &Make<ActXlsKeyBindRot>,
    &Make<ActXlsKeyFrameChg>,
    &Make<ActXlsKeyCharaViewMode>,
    &Make<ActXlsKeyObjPlayAnim>,
    &Make<ActXlsKeyCharaCfg>,
    &Make<ActXlsKeyCueSe>,
    &Make<ActXlsKeyObjectCfg>,
    &Make<ActXlsKeyObjectLinkActive>,
    &Make<ActXlsKeyReflectMoveFlg>,
    &Make<ActXlsKeyForceViewMode>,
    &Make<ActXlsKeyResetBaseRot>,
    &Make<ActXlsKeyBaseTrsNonRev>,
    &Make<ActXlsKeyResetAnime>,
    &Make<ActXlsKeyResetObjAnime>,
};

// Guards the index into kMakers: 0 to 30 pass, -1 and 31 do not.
bool IsKind(int kind) {
    return kind >= 0 && kind < IRoomScriptData::KIND_NUM;
}

} // namespace

std::unique_ptr<ActXlsKeyBase> ActXlsKeyBase::CreateKey(int kind) {
    auto key = IsKind(kind) ? kMakers[size_t(kind)]() : std::make_unique<ActXlsKeyWait>();
    // The number is kept even when it names no kind: CreateKey(40) gives a wait key whose m_Type
    // is 40. ReadIO therefore checks the kind before it calls this.
    key->m_Type = eRoomScriptCommand(kind);
    return key;
}

// Every override calls this first, so kind and time lead each key's fields. On reading, m_Type is
// replaced by the stored number and may then differ from the one CreateKey set.
void ActXlsKeyBase::SerializeCode(BinaryIO& io) {
    EnumField(io, m_Type);
    io.Int(m_Time);
}

void ActXlsKeyPlayAnim::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_PlayAnimNo);
    io.Int(m_SequenceNo);
    io.Bool(m_Loop);
    io.Int(m_AnmType);
}

// Run for wait keys and face keys alike, so a face key also takes up these two numbers in the
// file.
void ActXlsKeyWait::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_DummyNo);
    EnumField(io, m_WaitType);
}

// The offset is a float count of frames, unlike m_Time, and is turned into seconds when
// CActScriptKeyAnimeWait copies it.
void ActXlsKeyAnimeWait::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Float(m_OffsetTime);
}

// Both names come before the numbers, and the two enums close the key. Swapping the names would
// still read without failing but exchange the node and the target.
void ActXlsKeyBind::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.String(m_BindHrcName);
    io.String(m_TargetName);
    io.Int(m_LinkTime);
    EnumField(io, m_Attach);
    EnumField(io, m_CalcType);
}

void ActXlsKeyLinkCut::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.String(m_BindHrcName);
    io.Int(m_LinkTime);
}

// CharaViewMode and ForceViewMode keys inherit this layout. m_EntryTagID is not copied to the
// playing key, yet it has to be read here so that the next key starts at the right place.
void ActXlsKeyViewMode::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.String(m_TargetName);
    io.Bool(m_View);
    io.Int(m_EntryTagID);
}

// The time and speed come first and the move type last, while CopyDat takes them in another order;
// the order here is the one that counts for the file.
void ActXlsKeyMove::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_MoveTime);
    io.Float(m_Speed);
    Vector(io, m_Offset);
    io.Int(m_Func);
}

void ActXlsKeyPopUp::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_PopUpID);
    io.Int(m_PopUpTime);
}

void ActXlsKeySE::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_SE);
}

// m_Offset is stored as a plain whole number, and m_FrameReset follows it as the last field.
void ActXlsKeyJump::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_Randam);
    io.Int(m_Offset);
    io.Bool(m_FrameReset);
}

void ActXlsKeyProgramEvent::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_EventID);
    io.Int(m_OptionKey);
    io.Int(m_EvtTime);
}

void ActXlsKeyObjectDir::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_Func);
}

void ActXlsKeyEffect::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_EffectNo);
    Vector(io, m_OffsetPos);
    io.Float(m_Size);
}

// Also the layout of BaseTrsNonRev keys: one vector, then a single float for the turn.
void ActXlsKeyBaseTrs::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.String(m_TargetName);
    Vector(io, m_Pos);
    io.Float(m_Rot);
}

// The duration comes before the position here, whereas ActXlsKeyBaseTrs has the position straight
// after the name.
void ActXlsKeyPosAnime::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.String(m_TargetName);
    io.Int(m_Times);
    Vector(io, m_Pos);
}

void ActXlsKeyRotAnime::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.String(m_TargetName);
    io.Int(m_Times);
    io.Float(m_Rot);
}

void ActXlsKeyBindRot::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.String(m_TargetName);
    io.Bool(m_OnOff);
}

void ActXlsKeyFrameChg::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_Frame);
}

// The animation's name is the last field, behind the loop flag.
void ActXlsKeyObjPlayAnim::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_PlayAnimNo);
    io.Int(m_AnimeKey);
    io.Bool(m_Loop);
    io.String(m_AnmName);
}

void ActXlsKeyCharaCfg::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_OffsetLayer);
    io.Float(m_OffsetZ);
}

void ActXlsKeyCueSe::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.String(m_CueName);
    io.Float(m_Volume);
}

// Starts with the same two fields as ActXlsKeyCharaCfg and adds the name of the node they apply
// to.
void ActXlsKeyObjectCfg::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_OffsetLayer);
    io.Float(m_OffsetZ);
    io.String(m_TargetName);
}

// ReflectMoveFlg keys inherit this one flag as their layout.
void ActXlsKeyObjectLinkActive::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Bool(m_flg);
}

void ActXlsKeyResetBaseRot::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.String(m_TargetName);
}

void ActXlsKeyResetAnime::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_PlayAnimNo);
    io.Int(m_AnmType);
}

void ActXlsKeyResetObjAnime::SerializeCode(BinaryIO& io) {
    ActXlsKeyBase::SerializeCode(io);
    io.Int(m_PlayAnimNo);
    io.String(m_AnmName);
}

// Fills this script from the stream. When it returns false, the name and numbers are already
// overwritten and m_List may hold the keys read before the failure, so the result decides whether
// the script can be used. A count of 0 gives true and an empty list.
bool ActXlsKeyTag::ReadIO(BinaryIO& io) {
    io.String(m_KeyName);
    io.Int(m_AccessKey);
    io.Int(m_LinkKey);
    int count = 0;
    io.Int(count);
    // Clearing before the check keeps keys of an earlier read from outliving a failed one.
    m_List.clear();
    // A count past the file ends at the first key that is not there.
    if (io.HasFailed() || count < 0) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        int kind = 0;
        io.Int(kind);
        // The kind is tested before CreateKey, whose fallback to a wait key would otherwise read
        // the wrong number of fields and put every later key out of step.
        if (io.HasFailed() || !IsKind(kind)) {
            return false;
        }
        auto key = ActXlsKeyBase::CreateKey(kind);
        key->SerializeCode(io);
        // The key is converted as its own kind, which must be stored as the kind in front of it was read.
        const int own = ToInt(key->m_Type);
        if (io.HasFailed() || !IsKind(own)) {
            return false;
        }
        const auto made = ActXlsKeyBase::CreateKey(own);
        const ActXlsKeyBase& ownClass = *made;
        const ActXlsKeyBase& stored = *key;
        // Through references to a polymorphic base, typeid compares the real classes. A 1 in front
        // with a 10 inside passes, since wait and face are both ActXlsKeyWait; a 5 in front with a
        // 19 inside fails, although the two view classes share a layout.
        if (typeid(ownClass) != typeid(stored)) {
            return false;
        }
        m_List.push_back(std::move(key));
    }
    return true;
}

// Mirrors ReadIO field by field, so a change to one needs the same change in the other.
void ActXlsKeyTag::WriteIO(BinaryIO& io) {
    io.String(m_KeyName);
    io.Int(m_AccessKey);
    io.Int(m_LinkKey);
    int count = Count(m_List);
    io.Int(count);
    for (const auto& key : m_List) {
        // The kind in front is taken from m_Type, and SerializeCode writes it again. m_Type must
        // therefore match the key's class, as ReadIO chooses the layout by it. A key read with 1
        // in front and 10 inside is written back with 10 in both places.
        int kind = ToInt(key->m_Type);
        io.Int(kind);
        key->SerializeCode(io);
    }
}
