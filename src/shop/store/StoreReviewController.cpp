/*
 * Decides whether a battle's result should lead to a request for a review, and runs the window
 * that asks. CheckConditionFull combines the version, rank and quest checks, and Review opens the
 * window. Either button then stores the current version in the local save, which makes the version
 * check fail from then on, and clears the flag behind IsOpenWindow().
 */
#include "shop/store/StoreReviewController.h"

#include "data/master/DatabaseManager.h"
#include "data/master/WebDataListUtil.h"
#include "data/master/tables/MasterRankDB.h"
#include "data/save/LocalSaveData.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestRecords.h"
#include "system/GameSystem.h"
#include "system/Version.h"
#include "ui/framework/UIGroup.h"

FIELDS(StoreReviewController, m_Window);
REQUIRED(StoreReviewController, m_Window);
METHODS(StoreReviewController, OnWindowYes, OnWindowNo);

namespace {

/// The store's review page, a row of the web data.
constexpr int REVIEW_PAGE_ID = 1015;
/// How long the platform's own prompt is waited for.
constexpr float NATIVE_WAIT_SEC = 3.0f;

} // namespace

// The version must pass in any case; after that either a rank or the quest is enough, and the
// quest is not looked up when a rank has already matched.
bool StoreReviewController::CheckConditionFull(int prevLv, int currentLv, int questID) const {
    return CheckCondition_ReviewVersion() &&
           (CheckCondition_UserLv(prevLv, currentLv) || CheckCondition_Quest(questID));
}

bool StoreReviewController::CheckCondition_ReviewVersion() {
    return LocalSaveData::Inst()->StoreReviewAppVersion() != Version::CurrentVersion;
}

bool StoreReviewController::CheckCondition_UserLv(int prevLv, int currentLv) {
    if (currentLv <= prevLv) {
        return false;
    }
    const MasterRankDB& ranks = DatabaseManager::Current().GetMasterRankDB();
    // One battle may raise several levels, so the ranks in between are read too: a flagged rank 11
    // counts even when the player lands on 12.
    for (int lv = prevLv; lv <= currentLv; ++lv) {
        if (MasterRankDB_Ext::GetParam(ranks, lv).m_StoreReview == STORE_REIVEW_ON) {
            return true;
        }
    }
    return false;
}

bool StoreReviewController::CheckCondition_Quest(int questID) {
    const Ref<QuestData> quest = GameSystem::Inst()->QuestMng()->GetQuestData(questID);
    // A quest id without data counts as one that does not ask.
    return quest && quest->m_Param.m_StoreReview == STORE_REIVEW_ON;
}

// Only opens the window and returns at once; the answer arrives later through OnWindowYes or
// OnWindowNo.
bool StoreReviewController::Review() {
    GetNode()->SetActive(true);
    m_IsOpenWindow = true;
    m_IsNativeOpen = false;
    m_WorkTimer = 0.0f;
    m_Window->Open();
    return false;
}

void StoreReviewController::OnWindowYes() {
    OpenStoreReviewURL();
    // Either answer counts as asked: otherwise the window would come back after every battle of this version.
    SaveStoreReviewAppVersion();
    m_IsOpenWindow = false;
    m_Window->Close();
}

void StoreReviewController::OnWindowNo() {
    SaveStoreReviewAppVersion();
    m_IsOpenWindow = false;
    m_Window->Close();
}

void StoreReviewController::OpenStoreReviewURL() {
    Device::Services().OpenAddress(WebDataListUtil::GetIDToAdress(REVIEW_PAGE_ID));
}

// CheckCondition_ReviewVersion compares against this value, so the question can return only when
// the app's version differs from it.
void StoreReviewController::SaveStoreReviewAppVersion() {
    LocalSaveData& settings = *LocalSaveData::Inst();
    settings.SetStoreReviewAppVersion(Version::CurrentVersion);
    settings.Save();
}

void StoreReviewController::Update() {
    if (!m_IsOpenWindow || !m_IsNativeOpen) {
        return;
    }
    m_WorkTimer += Time::Delta();
    if (m_WorkTimer >= NATIVE_WAIT_SEC) {
        m_IsOpenWindow = false;
    }
}
