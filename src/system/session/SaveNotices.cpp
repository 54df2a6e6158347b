/*
 * Tells the player about saves that fail and holds the game where playing on or quitting would
 * lose data. Refused writes arrive through the listener set in Listen, or from KeepAccount
 * directly, and both end in TellRefused. HoldQuit retries the credentials and asks before a quit
 * that would lose them. StopUntilUsable repeats WhyStopped after each press of OK until no reason
 * is left. The state shared by these functions lives in the three stores, apart from the flag that
 * keeps the quit question single.
 */
#include "system/session/SaveNotices.h"

#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "data/save/UnsavedRecords.h"
#include "net/APIUtility.h"
#include "platform/core/PerRun.h"
#include "platform/device/Device.h"
#include "platform/scene/QuitHold.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

constexpr const char* TITLE_REFUSED = "保存エラー";
constexpr const char* TITLE_STOPPED = "セーブデータエラー";
constexpr const char* TITLE_QUIT_UNSAVED = "アカウント情報が保存されていません";

// The order counts twice: LoadSaves loads in it, and WhyStopped reports the first unreadable store
// in it, so a player with two bad files hears of the settings before the credentials.
std::vector<SaveStore*> Stores() {
    return {LocalSaveData::Inst(), AccessSaveData::Inst(), OfflineSaveData::Inst()};
}

/// What the player calls a save.
const char* WhatIs(SaveKind kind) {
    switch (kind) {
    case SaveKind::Account: return "アカウント情報";
    case SaveKind::Records: return "プレイデータ";
    // Leaves the switch for the final return, which also gives a value outside the enum a name.
    case SaveKind::Settings: break;
    }
    return "設定";
}

} // namespace

namespace SaveNotices {

void LoadSaves() {
    for (SaveStore* store : Stores())
        store->Load();
}

void Listen() {
    UnsavedRecords::SetListener([](const SaveRefusal& refusal) {
        // A save as the game ends finds no window to tell it in; the log has it.
        if (GameSystem::Inst() && GameSystem::Inst()->CmnMsgWindow())
            TellRefused(refusal);
    });
}

void TellRefused(const SaveRefusal& refusal, Callback<> onClosed) {
    // Credentials that are not on the disk are lost with the game.
    const char* const advice = refusal.kind == SaveKind::Account ? "保存できるまでゲームを終了しないでください。"
                                                                 : "ゲームはこのまま続けられます。";
    APIUtility::ShowErrorWindowOk(
        TITLE_REFUSED,
        fmt::format("{}を保存できませんでした。\n保存先: {}\n理由: {}\n{}次に保存するときにもう一度保存します。",
                    WhatIs(refusal.kind), refusal.Folder(), refusal.cause.ForPlayer(), advice),
        std::move(onClosed));
}

// `next` is called on both paths, at once when the save succeeds and otherwise when the window
// closes, so a refused disk delays the caller but does not stop it.
void KeepAccount(std::string uuid, std::string accessToken, Callback<> next) {
    AccessSaveData& credentials = *AccessSaveData::Inst();
    if (credentials.SaveAccount(std::move(uuid), std::move(accessToken)))
        return next();
    TellRefused(*credentials.Refusal(), std::move(next));
}

bool HoldQuit() {
    AccessSaveData& credentials = *AccessSaveData::Inst();
    // The order of the tests matters: without an earlier refusal nothing is written, and the quit
    // goes ahead without waiting for the disk.
    if (!credentials.Refusal() || credentials.Save(SaveStore::Telling::Caller))
        return false;
    // A quit before the game's windows are up finds no one to ask; the log says what is lost.
    if (!GameSystem::Inst() || !GameSystem::Inst()->CmnMsgWindow())
        return false;
    const Handle<CommonMessageWindow>& messages = GameSystem::Inst()->CmnMsgWindow();
    // A second close while the player is asked adds no second window.
    static PerRun<bool> s_IsAsking;
    // The exchange returns the old value: the first close gets false and opens the window, a
    // second gets true and only keeps the quit held.
    if (std::exchange(*s_IsAsking, true))
        return true;
    const SaveRefusal refusal = *credentials.Refusal();
    messages->ChangeYesButtonText("終了する");
    messages->ChangeNoButtonText("ゲームに戻る");
    messages->Open(CommonMessageWindow::eType::YES_NO, TITLE_QUIT_UNSAVED,
                   fmt::format("アカウント情報をディスクに保存できないままです。\n保存先: {}\n理由: {}\n"
                               "いま終了すると、このアカウントは失われます。",
                               refusal.Folder(), refusal.cause.ForPlayer()),
                   "終了しますか？", Unowned([](int answer) {
                       *s_IsAsking = false;
                       // The flag is cleared for either answer, so after choosing to stay, a later
                       // close can ask again.
                       if (answer == CommonMessageWindow::ANSWER_YES)
                           QuitHold::QuitAnyway();
                   }));
    return true;
}

std::optional<std::string> WhyStopped() {
    // The folder is checked before the files, so while another game holds it the player is told to
    // end that game, not to repair a file.
    if (const Status claimed = Device::FolderClaim(); !claimed)
        return fmt::format(
            "ゲームはすでに起動しています。\n保存先: {}\nもう一方のゲームを終了してから OK を押してください。",
            Device::DataFolder());
    for (SaveStore* store : Stores()) {
        if (const std::optional<SaveRefusal>& unreadable = store->Unreadable()) {
            return fmt::format(
                "{}を読み込めません。\nファイル: {}\n理由: {}\nファイルはそのまま残してあります。読めるようにしてから "
                "OK を押してください。",
                WhatIs(unreadable->kind), unreadable->file, unreadable->cause.ForPlayer());
        }
    }
    return std::nullopt;
}

void StopUntilUsable(Callback<> onUsable) {
    const std::optional<std::string> why = WhyStopped();
    if (!why)
        return onUsable();
    APIUtility::ShowErrorWindowOk(TITLE_STOPPED, *why, Unowned([onUsable] {
                                      // A game that held the folder has ended, or a file can be read again.
                                      if (Device::ClaimFolderAgain())
                                          LoadSaves();
                                      // This also covers a claim that returned false, where
                                      // LoadSaves did not run: a file that the player has repaired
                                      // is read here, while stores without a read error are not
                                      // loaded again.
                                      for (SaveStore* store : Stores()) {
                                          if (store->Unreadable())
                                              store->Load();
                                      }
                                      // Looks again from the start: `onUsable` runs if no reason
                                      // is left, else a new window opens with the reason that
                                      // holds now.
                                      StopUntilUsable(onUsable);
                                  }));
}

} // namespace SaveNotices
