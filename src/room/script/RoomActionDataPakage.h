#pragma once

// The RoomActionDataPakage family: RoomActionDataPakage, every furniture action's script of the game, and
// RoomActionScriptDB, one of them as the player reads it.

#include "assets/IDataBaseResource.h"
#include "room/script/IRoomScriptData.h"

class ActXlsKeyTag;

/// One script: its name, the key by which a piece asks for it, which side links the other while it runs (0 the piece
/// links the character, 1 the character the piece), and its keys in the order they fire.
class RoomActionScriptDB : public Shareable {
public:
    std::string m_Name;
    int m_AccessKey = 0;
    int m_LinkDir = 0;
    std::vector<Ref<IRoomScriptData>> m_Table;
};

/// The scripts of the room's action-script file, read in one go when it arrives. A script handed out lives on after
/// the package is released.
class RoomActionDataPakage : public IDataBaseResource {
public:
    /// Asks for the file, once until it is released.
    static void ReadPakage();
    static bool IsSetUp();
    static void DataRelease();
    /// Holds a package that is already read, as a room built by a test does.
    static void SetPakage(Ref<RoomActionDataPakage> pakage);
    static void DataMakeToActionScript(RoomActionScriptDB& db, const ActXlsKeyTag& tag);
    /// The first script with that key, or none.
    static Ref<RoomActionScriptDB> GetActionScript(int accessKey);
    static const std::vector<Ref<RoomActionScriptDB>>& GetAllActionScript();

    void SetUpResource(const Ref<Asset>& data) override;
    /// Reads a whole file. A script that cannot be played as stored is left out, with a warning that names it; the
    /// result says whether every script was read.
    bool ReadBytes(ByteView bytes);

    std::vector<Ref<RoomActionScriptDB>> m_TagTable;
};
