#include "system/session/SaveNotices.h"

#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "net/APIUtility.h"
#include "platform/device/Device.h"
#include "system/GameSystem.h"

namespace {

constexpr const char* TITLE_REFUSED = "保存エラー";
constexpr const char* TITLE_STOPPED = "セーブデータエラー";

std::vector<SaveStore*> Stores() {
    return {LocalSaveData::Inst(), AccessSaveData::Inst(), OfflineSaveData::Inst()};
}

bool IsOf(const SaveStore& store, const std::string& file) {
    return file == store.SaveFile() || file == store.SaveFileBak();
}

/// What the player calls the save in a file.
std::string WhatIsIn(const std::string& file) {
    if (IsOf(*AccessSaveData::Inst(), file))
        return "アカウント情報";
    if (IsOf(*OfflineSaveData::Inst(), file))
        return "プレイデータ";
    return "設定";
}

} // namespace

namespace SaveNotices {

void LoadSaves() {
    if (!Device::FolderClaim())
        return;
    for (SaveStore* store : Stores())
        store->Load();
}

void Listen() {
    SaveStore::SetRefusalListener([](const SaveRefusal& refusal) {
        // A save as the game ends finds no window to tell it in; the log has it.
        if (GameSystem::Inst() && GameSystem::Inst()->CmnMsgWindow())
            TellRefused(refusal);
    });
}

void TellRefused(const SaveRefusal& refusal, Callback<> onClosed) {
    const std::string what = WhatIsIn(refusal.file);
    // Credentials that are not on the disk are lost with the game.
    const char* const advice =
        what == "アカウント情報" ? "保存できるまでゲームを終了しないでください。" : "ゲームはこのまま続けられます。";
    APIUtility::ShowErrorWindowOk(
        TITLE_REFUSED,
        fmt::format("{}を保存できませんでした。\n保存先: {}\n理由: {}\n{}次に保存するときにもう一度保存します。", what,
                    refusal.Folder(), refusal.cause.ForPlayer(), advice),
        std::move(onClosed));
}

void KeepAccount(std::string uuid, std::string accessToken, Callback<> next) {
    AccessSaveData& credentials = *AccessSaveData::Inst();
    if (credentials.SaveAccount(std::move(uuid), std::move(accessToken)))
        return next();
    TellRefused(*credentials.Refusal(), std::move(next));
}

std::optional<std::string> WhyStopped() {
    if (const Status claimed = Device::FolderClaim(); !claimed)
        return fmt::format(
            "ゲームはすでに起動しています。\n保存先: {}\nもう一方のゲームを終了してから OK を押してください。",
            Device::DataFolder());
    for (SaveStore* store : Stores()) {
        if (const std::optional<SaveRefusal>& unreadable = store->Unreadable()) {
            return fmt::format(
                "{}を読み込めません。\nファイル: {}\n理由: {}\nファイルはそのまま残してあります。読めるようにしてから "
                "OK を押してください。",
                WhatIsIn(unreadable->file), unreadable->file, unreadable->cause.ForPlayer());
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
                                      const bool wasClaimed = static_cast<bool>(Device::FolderClaim());
                                      if (Device::ClaimFolderAgain() && !wasClaimed)
                                          LoadSaves();
                                      for (SaveStore* store : Stores()) {
                                          if (store->Unreadable())
                                              store->Load();
                                      }
                                      StopUntilUsable(onUsable);
                                  }));
}

} // namespace SaveNotices
