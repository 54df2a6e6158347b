// The room scene's purchases: the builder's buy-and-place, and the processes that buy pieces and stock room.

#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/CorvelwwwParam.h"
#include "net/NetworkQueueManager.h"
#include "net/ResultCode.h"
#include "net/endpoints/RoomEndpoints.h"
#include "platform/core/Strings.h"
#include "room/UserRoomData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/builder/RoomBuilder.h"
#include "room/grid/RoomDefine.h"
#include "room/scene/RoomMainProcesses.h"
#include "room/shop/RoomObjShopList.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "room/ui/RoomUI.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/field/net/FieldNetUtil.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/ConnectingUI.h"

using RC = WWWTypes::ResultCode;

namespace {

GameSystem& Game() {
    return *GameSystem::Inst();
}

UserData& Player() {
    return *UserDataManager::Current().GetUserData();
}

// Does nothing when the icon does not exist.
void OpenConnecting() {
    if (const auto& icon = Game().ConnectingIcon()) {
        icon->Open();
    }
}

// Reads a number from the define table and cuts off its fraction, so 10.9 would give 10.
int Tunable(eVelkaDefineDB id) {
    return TruncToInt(VelkaDefineDB_Ext::GetValue(DatabaseManager::Current().GetVelkaDefineDB(), id));
}

std::string Message(eText_MessageDB id) {
    return DatabaseManager::Current().GetTextMessage(id);
}

} // namespace

// ---- The builder's purchase

void RoomMain::AddEditingObjNum() {
    // Moves on to the next piece of a multi-piece placement: with three pieces, the first call
    // goes from 1 of 3 to 2 of 3. The maximum is not checked here, so the caller must stop in
    // time.
    ++m_EditingObjNum;
    if (m_UI) {
        m_UI->SetEditingNumSuffix(m_EditingObjNum, m_EditingObjMax);
    }
}

void RoomMain::RequestBuySet(eRoomObjectCategory category, int objID, int amount, BuyResult callback,
                             RoomBuilder& builder) {
    BuySetProcess::Request(category, objID, amount, std::move(callback), &builder);
}

void RoomMain::MarkShopRefresh() {
    m_RoomObjShopList->MarkRefresh();
}

void RoomMain::OnResultBuy() {
    // In the tutorial the next step is worked out first and the room then goes idle, without
    // returning to the shop. Otherwise the shop is opened again through the same handler as its
    // button.
    if (Game().TutorialMng()->IsRoomTutorial()) {
        RefreshTutorialStep();
        ChangeStep(eStep::Idle);
        return;
    }
    if (m_UI) {
        m_UI->OnClickShopButtonCallBack();
    }
}

// ---- One purchase

void RoomMain::BuySetProcess::Request(eRoomObjectCategory category, int objID, int amount, BuyResult callback,
                                      RoomBuilder* builder) {
    // This reference ends with the method. The process lives on only because Request_BuySet
    // captures it in the handler of the request.
    const auto process = MakeRef<BuySetProcess>();
    process->m_OnResponseBuySet = std::move(callback);
    process->m_Builder = builder ? Handle<RoomBuilder>(builder) : Handle<RoomBuilder>();
    process->Request_BuySet(category, objID, amount);
}

void RoomMain::BuySetProcess::Request_BuySet(eRoomObjectCategory category, int objID, int amount) {
    // Kept as a member because the answer is matched to its object row by this key.
    m_ProcessingAccessKey = RoomObjectListUtil::CategoryIDToAccessKey(category, objID);
    // The ids stay -1 for a purchase outside a room. With a builder whose room has no user data,
    // the room id is sent but the floor stays -1 and no arrangement goes with it.
    RoomObjectRequestTypes::BuySet record{
        .roomObjectId = m_ProcessingAccessKey, .buyAmount = amount, .managedRoomId = -1, .floorId = -1};
    if (m_Builder) {
        record.managedRoomId = m_Builder->GetManageID();
        if (const auto room = UserRoomUtil::GetManageIDToUserRoomData(record.managedRoomId)) {
            record.floorId = room->FloorID();
            record.arrangeData = UserRoomUtil::CreateRoomDataString(*room);
        }
    }
    // The request holds the process until it has answered.
    const Ref<BuySetProcess> self = RefTo(this);
    NetworkQueueManager::Request(RoomObjectRequest::BuySet(
        record, Unowned([self](const Ref<CorvelwwwParam>& p) { self->OnResponse_BuySet(p); })));
    OpenConnecting();
}

void RoomMain::BuySetProcess::OnResponse_BuySet(const Ref<CorvelwwwParam>& param) {
    const auto response = RoomObjectResponse::BuySet(param, ResponseCommon::DialogType::None);
    // Nothing is settled without a readable answer: the callback is not called and the
    // placeholders stay, so a later answer finds them as they were.
    if (!response) {
        return;
    }
    const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(m_ProcessingAccessKey);
    // Null without a builder or without data for its room; the placeholder work below is then
    // skipped.
    const auto room = m_Builder ? UserRoomUtil::GetManageIDToUserRoomData(m_Builder->GetManageID()) : nullptr;
    // Removes pieces under the placeholder id until a search finds none, as a purchase may have
    // put down several. If three were placed and two ids came back, the third is taken out here.
    const auto dropPlaceholders = [&] {
        if (room) {
            room->RemovePlacement(RoomDefine::RESERVED_PLACEMENT_MANAGED_ID);
            while (room->GetPlacementManageID(RoomDefine::RESERVED_PLACEMENT_MANAGED_ID)) {
                room->RemovePlacement(RoomDefine::RESERVED_PLACEMENT_MANAGED_ID);
            }
        }
    };
    // No value tells the callback that the purchase was refused. Success sets a list even before
    // an id is read, so an empty list still differs from a refusal.
    std::optional<std::vector<int64_t>> ids;
    const auto refuse = [&](eText_MessageDB text) {
        Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::RoomShopBuyErrTitle, text);
    };
    switch (response->GetResult()) {
    case RC::SUCCESS: {
        // The player's data is updated before the callback runs, so the callback already sees the
        // state after the purchase.
        FieldNetUtil::CopyPlayer(response->player);
        ids.emplace();
        // Once no placeholder is left none comes back, so the room's pieces are not searched again for each of the
        // thousands of ids that an answer may name.
        bool mayHavePlaceholder = room != nullptr;
        for (const std::string& part : Strings::Split(response->managedRoomObjectIds, ',')) {
            const auto id = Strings::ParseInt64(part);
            // Each part of the answer keeps its place in the list: "101,x,103" gives 101, -1 and
            // 103. The unreadable part gets no owned record and takes no placeholder.
            ids->push_back(id ? *id : -1);
            if (!id) {
                continue;
            }
            auto owned = UserRoomUtil::GetUserRoomObjData(row.m_Category, row.m_ID);
            // The first piece of its kind makes the record, and the following ids find it again.
            // The list is a local copy, so it has to be set back for the new record to be kept.
            if (!owned) {
                owned = MakeRef<UserRoomObjectData>(row.m_Category, row.m_ID);
                owned->SetResourceID(m_ProcessingAccessKey);
                auto list = UserDataManager::Current().UserRoomObjDatas();
                list.push_back(owned);
                UserDataManager::Current().SetUserRoomObjDatas(std::move(list));
            }
            owned->SetServerData(*id, m_ProcessingAccessKey);
            // Each id takes one placeholder while there are some. With three ids and one
            // placeholder, the first id takes it, the second finds none and clears the flag, and
            // the third does not search.
            const auto placeholder =
                mayHavePlaceholder ? room->GetPlacementManageID(RoomDefine::RESERVED_PLACEMENT_MANAGED_ID) : nullptr;
            mayHavePlaceholder = placeholder != nullptr;
            if (placeholder) {
                // The placement gets its real id first, so the next search passes over it. Then
                // the owned record locks the id as in use and the builder links the standing
                // object to it. The builder needs no check, since a placeholder can only come from
                // a room found through it.
                placeholder->m_ManageID = *id;
                owned->LockLinkMngID(*id);
                m_Builder->LinkPlaceObjectToManageID(*id);
            }
        }
        Game().SoundMng()->PlaySE(eSoundSeListDB::SYS_PURCHASE);
        break;
    }
    // The three known refusals open their own message and then share the end of the method, where
    // the callback hears none and the placeholders go.
    case RC::ROOM_OBJECT_LIMIT: refuse(eText_MessageDB::RoomShopHaveNumOver); break;
    case RC::BUY_OUT_OF_PERIOD: refuse(eText_MessageDB::RoomShopBuyOutOfPeriod); break;
    case RC::BARGAIN_OUT_OF_PERIOD: refuse(eText_MessageDB::RoomShopBargainOutOfPeriod); break;
    default:
        // For any other result the callback runs before the error window opens, and the early
        // return keeps it from being called a second time below.
        m_OnResponseBuySet(std::nullopt);
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        dropPlaceholders();
        return;
    }
    // Placeholders that got no id are still in the room while the callback runs and are removed
    // right after it. Pieces that took an id are no longer placeholders and stay.
    m_OnResponseBuySet(ids);
    dropPlaceholders();
}

// ---- Stock-limit extensions

int RoomMain::LimitExtendProcess::ExtensionsFor(int deficientNum, int perExtension) {
    // Division rounded up: at 10 slots each, a deficit of 10 gives 9 / 10 + 1 = 1 extension, and
    // 11 gives 10 / 10 + 1 = 2. A size of zero or less gives 1 and avoids dividing by zero.
    return perExtension > 0 ? (deficientNum - 1) / perExtension + 1 : 1;
}

void RoomMain::LimitExtendProcess::Request(int deficientNum, Callback<bool> callback) {
    const auto process = MakeRef<LimitExtendProcess>();
    process->m_LimitExtendCallback = std::move(callback);
    process->m_LimitExtendNum = ExtensionsFor(deficientNum, Tunable(eVelkaDefineDB::RoomObjectLimitExtendNum));
    // RoomObjectLimitExtendAmount is used as the gem price of one extension, so two extensions at
    // 50 cost 100. The count is widened first so that the product is worked out in 64 bits.
    process->m_UseGem = int64_t(process->m_LimitExtendNum) * Tunable(eVelkaDefineDB::RoomObjectLimitExtendAmount);
    process->Open();
}

void RoomMain::LimitExtendProcess::Open() {
    const int perExtension = Tunable(eVelkaDefineDB::RoomObjectLimitExtendNum);
    const int maxCount = Tunable(eVelkaDefineDB::RoomObjectLimitExtendMax);
    const UserData& player = Player();
    // With 8 extensions bought of at most 10, asking for 3 more is over. At a limit of 100 and 10
    // slots each, the window then shows 130 together with 120, the highest that the 2 remaining
    // extensions can reach.
    const bool overMax = player.RoomObjectLimitCount() + m_LimitExtendNum > maxCount;
    const DatabaseManager& db = DatabaseManager::Current();
    // Past the most extensions the new limit is out of reach: it shows in red with the highest limit still reachable.
    std::string newLimit = std::to_string(player.RoomObjectLimit() + m_LimitExtendNum * perExtension);
    if (overMax) {
        newLimit +=
            db.GetTextCommon(eText_CommonDB::RoomLimitExtendOverNum,
                             player.RoomObjectLimit() + perExtension * (maxCount - player.RoomObjectLimitCount()));
        newLimit = UIUtility::GetNotEnoughString(newLimit);
    }
    // May be negative, and is then shown in the not-enough style. The offer opens all the same;
    // OnConfirm deals with the shortage after the player has agreed.
    const int64_t after = player.Gem() - m_UseGem;
    const std::string afterText = after < 0 ? UIUtility::GetNotEnoughString(UIUtility::GemValueToString(after, true))
                                            : UIUtility::GemValueToString(after, true);
    Game().CmnMsgWindow()->Open(
        CommonMessageWindow::eType::YES_NO, Message(eText_MessageDB::RoomLimitExtendTitle),
        db.GetTextMessage(eText_MessageDB::RoomLimitExtend, UIUtility::GemValueToString(m_UseGem, true),
                          UIUtility::ItemHaveNumToString(m_LimitExtendNum * perExtension, false)),
        db.GetTextMessage(eText_MessageDB::RoomLimitExtendSub, player.RoomObjectLimit(), newLimit,
                          UIUtility::GemValueToString(player.Gem(), true), afterText),
        Held(&LimitExtendProcess::OnConfirm));
}

void RoomMain::LimitExtendProcess::OnConfirm(int btn) {
    // Button 0 is the one that goes on; any other ends the offer with false.
    if (btn != 0) {
        Finish(false);
        return;
    }
    const UserData& player = Player();
    // The maximum is checked before the gems, so a player is not sent to the gem shop for an
    // extension that cannot be had.
    if (player.RoomObjectLimitCount() + m_LimitExtendNum > Tunable(eVelkaDefineDB::RoomObjectLimitExtendMax)) {
        Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::RoomLimitExtendTitle,
                                    eText_MessageDB::RoomLimitExtendErr, Held(&LimitExtendProcess::Refused));
        return;
    }
    if (!player.IsShortOfGem(m_UseGem)) {
        SendRequest();
        return;
    }
    Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::RoomLimitExtendTitle,
                                eText_MessageDB::RoomLimitGemIsShort, Held(&LimitExtendProcess::OnGemShortConfirm));
}

void RoomMain::LimitExtendProcess::OnGemShortConfirm(int btn) {
    // Turning down the gem shop still shows the shortage message, and closing that message reports
    // false.
    if (btn != 0) {
        ShowGemShort();
        return;
    }
    GemShopPlayer::Inst()->Open(0, Held(&LimitExtendProcess::OnGemShopEnd));
}

void RoomMain::LimitExtendProcess::OnGemShopEnd() {
    // The shop may close without enough gems bought, so the balance is checked again, against the
    // price worked out in Request.
    if (!Player().IsShortOfGem(m_UseGem)) {
        SendRequest();
        return;
    }
    ShowGemShort();
}

void RoomMain::LimitExtendProcess::ShowGemShort() {
    const DatabaseManager& db = DatabaseManager::Current();
    Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, Message(eText_MessageDB::RoomLimitExtendTitle),
                                db.GetTextMessage(eText_MessageDB::RoomLimitExtendGemIsShort, m_UseGem), "",
                                Held(&LimitExtendProcess::Refused));
}

void RoomMain::LimitExtendProcess::SendRequest() {
    // Only the number of extensions is sent, not the price shown to the player.
    NetworkQueueManager::Request(RoomObjectRequest::Limitadd(RoomObjectRequestTypes::Limitadd{.num = m_LimitExtendNum},
                                                             Held(&LimitExtendProcess::OnResponse_Limitadd)));
    OpenConnecting();
}

void RoomMain::LimitExtendProcess::OnResponse_Limitadd(const Ref<CorvelwwwParam>& param) {
    const auto response = RoomObjectResponse::Limitadd(param, ResponseCommon::DialogType::None);
    // No answer to read: a failed connection is sent again by its retry, which holds the process and answers here
    // once more; a return to the title drops the request and the process with it.
    if (!response) {
        return;
    }
    switch (response->GetResult()) {
    case RC::GEM_IS_SHORT: Finish(false); return;
    case RC::ROOM_OBJECT_EXT_LIMIT:
        Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::RoomLimitExtendTitle,
                                    eText_MessageDB::RoomLimitExtendErr, Held(&LimitExtendProcess::Refused));
        return;
    case RC::SUCCESS:
        // The raised limit is copied in before the message opens. The callback hears true only
        // when that message is closed, so it can rely on the new limit.
        FieldNetUtil::CopyPlayer(response->player);
        Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::RoomLimitExtendTitle,
                                    eText_MessageDB::RoomLimitExtendResult, Held(&LimitExtendProcess::Raised));
        return;
    default:
        // This window has no handler of the process, so the callback hears false at once and not
        // when the window closes.
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        Finish(false);
        return;
    }
}

// Nothing here guards against a second call, so a path that ends the offer must call this once and
// leave no other handler of the process waiting.
void RoomMain::LimitExtendProcess::Finish(bool isSuccess) {
    m_LimitExtendCallback(isSuccess);
}
