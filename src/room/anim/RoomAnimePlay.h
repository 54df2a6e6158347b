#pragma once

#include "assets/IDataBaseResource.h"
#include "data/binary/IXlsBinForm.h"
#include "room/anim/RoomAnimAccessMap.h"
#include "room/chara/RoomCharaActMode.h"

struct AnimSettings;
class CharacterHandler;
namespace CorvelResource {
class Handler;
}

/// One next act of an act mode and its chance.
struct RoomWakeUpKey {
    RoomCharaActMode::eMode m_Type = RoomCharaActMode::eMode::None;
    /// Percent.
    float m_Percent = 0;
};

/// The acts that may follow one act mode.
struct RoomAcitionWakeUp {
    RoomCharaActMode::eMode m_Key = RoomCharaActMode::eMode::None;
    std::vector<RoomWakeUpKey> m_Table;
};

/// The room's animation tag table: the animation groups of room characters and, for each act mode, the chances of
/// the acts that follow it. It is held while a room is built.
namespace RoomAnimePlay {

/// The two sheets of the table's file.
class XlsRoomAnimeTagData : public IXlsBinForm {
public:
    /// One animation group.
    struct XlsAnimaAccess {
        /// The CRC-32 of the group's name.
        uint32_t m_KeyCode = 0;
        /// 0: one facing, whose clips end in "_L"; else a left and a right clip.
        int16_t m_LR = 0;
        /// Character mask: 0 for everyone, else the characters whose key shares a bit with it.
        int16_t m_Type = 0;
        /// 1 or 2: one clip a facing; 3: start, loop and end clips; anything else: none.
        int32_t m_Num = 0;
        /// The base clip name, also the access key of an action loaded on demand.
        std::string m_BaseName;
    };

    /// What a tool that builds the game's clips needs of a group's clip.
    struct BuildUpSettings {
        std::string m_AnimationClipPath;
        std::string m_ActionKey;
        uint32_t m_Category = 0;
    };

    /// Appends the clips of one model part: the body (`partsIndex` not 0) or the head `foptioncode`.
    void CreateSetting(std::vector<AnimSettings>& settings, int partsIndex, int foptioncode, int fkey) const;
    void CreateDummySetting(std::vector<AnimSettings>& settings, int partsIndex, int foptioncode) const;
    /// Every group's clips, whatever its character mask: `fkey` is not read.
    void CreateDatbaseSetting(std::vector<BuildUpSettings>& settings, int partsIndex, int foptioncode, int fkey) const;

    std::vector<XlsAnimaAccess> m_AnimeAccess;
    std::vector<RoomAcitionWakeUp> m_ActionAccess;

protected:
    void SheetDataTag(const std::string& psheetname, int ftablenum, BinaryReader& pfiles) override;
};

/// The loadable package of the table.
class RoomAnimePlayTagList : public IDataBaseResource {
public:
    void SetUpResource(const Ref<Asset>& asset) override;
    /// Reads the file's bytes; false when they are damaged (the rows read before the damage stay).
    bool ReadBytes(ByteView bytes);

    XlsRoomAnimeTagData m_AnimeTag;
};

/// The clip names of a group in the order of RoomAnimAccessKey::m_KeyName.
std::vector<std::string> MapNames(const XlsRoomAnimeTagData::XlsAnimaAccess& row);
/// The clip names of a group as they are loaded: each facing's steps, left first.
std::vector<std::string> ClipNames(const XlsRoomAnimeTagData::XlsAnimaAccess& row);
/// The group exists for a character of key `fkey` (its body id + 1).
bool IsKept(const XlsRoomAnimeTagData::XlsAnimaAccess& row, int fkey);

/// Starts loading the table unless it is held already.
void DatabaseSetUp();
bool IsSetUp();
void DatabaseRelease();
/// Holds a table that is already read, as a room built by a test does.
void SetTable(Ref<RoomAnimePlayTagList> table);
/// None while no table is held.
const XlsRoomAnimeTagData* GetTable();

void GetRoomCharacterAnimSettings(std::vector<AnimSettings>& settings, int partsIndex, int foptioncode, int fkey);
RoomAnimAccessMap CreateAnimeMap(int fkey);
/// None when the mode has no row.
const RoomAcitionWakeUp* GetNextActionParam(RoomCharaActMode::eMode fmode);
/// Registers the clips that a loaded catalogue bundle lists with the body (1) or head (0) of a model, once the bundle
/// is done. `fkeycode` is not read.
void BodyAnimeUp(CharacterHandler& pchara, const Ref<CorvelResource::Handler>& phandle, int fkeycode);
void HeadAnimeUp(CharacterHandler& pchara, const Ref<CorvelResource::Handler>& phandle, int fkeycode);
/// The row of an action loaded on demand; none when no group has that base name.
const XlsRoomAnimeTagData::XlsAnimaAccess* FindAction(std::string_view baseName);

} // namespace RoomAnimePlay
