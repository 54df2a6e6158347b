#pragma once

#include "character/CharacterEnums.h"
#include "contentroom/controller/ContentRoomController.h"
#include "contentroom/scene/ContentRoomCharaOffers.h"
#include "system/scene/GameStateMain.h"

class ContentRoomMembers;
class ContentRoomPresetDB;
struct OfferData;

/// The content room scene: the room of one work. It fetches the work's offers and the room's members, builds the
/// room through its controller, and then shows the screen, whose member changes and offer effects it carries into the
/// room. It also keeps the tables of the work's character offers.
class ContentRoomMain : public GameStateMain {
    COMPONENT(ContentRoomMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_MAIN = 1;
    static constexpr int CALLBACK_ID_SET_ROOM_LEVEL = 1;
    static constexpr int CALLBACK_ID_SET_ROOM_CHARA = 2;

    ContentRoomMain();
    ~ContentRoomMain() override;

    eTitleType TitleType() const { return m_TitleType; }
    const Handle<ContentRoomController>& Controller() const { return m_ContentRoomController; }
    ContentRoomMembers& GetContentRoomMembers() const { return *m_ContentRoomMembers; }
    /// The members the room shows, by slot, -1 for empty.
    const std::vector<int64_t>& RoomMember() const { return m_RoomMember; }
    /// At least one of the item that ordering a character offer takes.
    bool IsHaveItem() const;

    void SetCharaHoldCallback(Callback<> callback);
    void SetCharaReleaseCallback(Callback<> callback);
    void SetFlgPlayScriptSoundForUI(bool flag);

    /// Builds the room for the work's level and puts the members in; the callback runs once both are done.
    void InitializeContentRoom(Callback<> finalCallback);
    /// The interior for the work's current level, in its ready form or not.
    void ReplaceRoomInterior(bool isReady, bool isSkip, Callback<int> callback);
    /// Sends the members and moves the room's characters as the answer says.
    void ReplaceRoomMember(const std::vector<int64_t>& charaMngId, Callback<> finalCallback);
    void CallSetRoomLevel(const ContentRoomPresetDB& db, int roomLevel, bool isReady, bool isSkip,
                          Callback<int> endCallback);
    void CallSetRoomChara(std::span<const ContentRoomController::RoomChara> roomCharas, Callback<int> endCallback,
                          bool isRandom);

    // The work's character offers, by person and by card.
    void CreateSubOfferDataList();
    const std::vector<eCharaNamedType>& GetNamedList() const { return m_CharaOffers.GetNamedList(); }
    int GetNamedIndex(eCharaNamedType namedType) const { return m_CharaOffers.GetNamedIndex(namedType); }
    std::vector<int> GetCharacterIDList(eCharaNamedType namedType) const {
        return m_CharaOffers.GetCharacterIDList(namedType);
    }
    std::vector<Ref<OfferData>> GetSubOfferDataList(int charaID) const {
        return m_CharaOffers.GetSubOfferDataList(charaID);
    }
    Ref<OfferData> GetSubOfferData(int64_t mngID) const { return m_CharaOffers.GetSubOfferData(mngID); }
    /// Offers to complete, and with the item offers to order.
    int GetBadgeCountNamed(eCharaNamedType namedType) const;
    int GetBadgeCountCharacter(int characterID, bool haveItem) const {
        return m_CharaOffers.GetBadgeCountCharacter(characterID, haveItem);
    }
    bool IsHaveCharacter(int charaID) const { return m_CharaOffers.IsHaveCharacter(charaID); }

    void Destroy() override;
    bool IsCompleteDestroy() override { return true; }

protected:
    Ref<GameStateBase> ChangeState(int stateID) override;

private:
    void OnStart() override;
    void SetRoomLevelCallback(int);
    void SetRoomCharaCallback(int);
    void OnResponse_SetAll();
    void OnComplete_SetRoomChara(int);

    Handle<ContentRoomController> m_ContentRoomController;
    std::unique_ptr<ContentRoomMembers> m_ContentRoomMembers;
    const ContentRoomPresetDB* m_ContentRoomDB = nullptr;
    eTitleType m_TitleType = eTitleType::None;
    std::vector<int64_t> m_RoomMember;
    ContentRoomCharaOffers m_CharaOffers;
    Callback<> m_FinalCallback;
};
