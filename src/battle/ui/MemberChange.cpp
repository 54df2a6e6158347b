/*
 * Runs the panel on which the player swaps in a bench member or uses a master skill, from sliding
 * in to hiding again. MemberChange is a state machine: taps and window events move it between
 * states, and Update leaves a state once the animation, window or cut-in it waits for has
 * finished. A bench tap goes through BenchStatus to DecideMember and on to BattleUI. A master
 * skill goes through a confirmation, a target window if it needs a single target, and a cut-in
 * before BattleUI is told. The orb, commands and target slots must be stored before the panel
 * plays in, since the later steps only read them.
 */
#include "battle/ui/MemberChange.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "battle/BattleSystemData.h"
#include "battle/command/BattleCommandData.h"
#include "battle/cutin/BattleMasterSkillCutIn.h"
#include "battle/system/BattleTutorial.h"
#include "battle/ui/BattleMessage.h"
#include "battle/ui/BattleUI.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/tutorial/TutorialMessage.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIStateController.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/KindIcons.h"
#include "ui/widgets/pictures/CharaPictures.h"
#include "ui/widgets/pictures/GuidePictures.h"
#include "ui/widgets/skills/SkillIcon.h"

FIELDS(BenchStatus, m_BustImage, m_Frame, m_FrameSprites, m_ElementIcon, m_ClassIcon, m_RareStar, m_LvText,
       m_HPGaugeSub, m_HPGauge, m_OverHPGaugeSprite, m_HPText, m_MemberChange, m_ChangeDisable, m_ImageNumbersBase,
       m_ImageNumbers, m_UI, m_Button);
REQUIRED(BenchStatus, m_BustImage, m_Frame, m_ElementIcon, m_ClassIcon, m_RareStar, m_LvText, m_HPGaugeSub, m_HPGauge,
         m_HPText, m_MemberChange, m_ChangeDisable, m_ImageNumbersBase, m_ImageNumbers, m_UI, m_Button);
FIELDS(MasterSkillPanel, m_CustomButton, m_NameTextObj, m_DetailTextObj, m_SkillIcon, m_UsedText, m_CannotUseText,
       m_SealableObject);
REQUIRED(MasterSkillPanel, m_CustomButton, m_NameTextObj, m_DetailTextObj, m_SkillIcon, m_UsedText, m_CannotUseText);
FIELDS(MasterSkillTargetWindow, m_CharaIconImage, m_TypeIconObjs, m_CustomButton);
FIELDS(MemberChange, m_StateController, m_BenchStatus, m_BG, m_Anim, m_MasterSkillWindow, m_MasterOrbLevelTextObj,
       m_MasterOrbNameTextObj, m_MasterSkillPanel, m_MasterIllust, m_OrbNoticeText, m_CanvasGroup, m_MainGroup,
       m_ConfirmGroup, m_TargetWindow, m_CutIn, m_ConfirmSkillNameText, m_ExecuteSkillButton, m_BackButton);
REQUIRED(MemberChange, m_StateController, m_BG, m_MasterSkillWindow, m_MasterOrbLevelTextObj, m_MasterOrbNameTextObj,
         m_MasterIllust, m_OrbNoticeText, m_CanvasGroup, m_MainGroup, m_ConfirmGroup, m_TargetWindow, m_CutIn,
         m_ConfirmSkillNameText, m_ExecuteSkillButton, m_BackButton);
METHODS(BenchStatus, OnClickCallBack);
METHODS(MasterSkillTargetWindow, OnClickButtonCallBack, OnClickCancelButtonCallBack);
METHODS(MemberChange, OnClickMasterSkill, OnClickBackButtonCallBack, OnClickConfirmSkillButtonCallBack,
        OnClickCancelSkillButtonCallBack, OnClickTargetSelectFootButtonCallBack);
ENUM(MemberChange::eState, Hide, In, Wait, Out, MemberChange, SkillConfirm, TargetSelect, MasterCutIn, Num);

using BattleDefine::eJoinMember;
using BattleDefine::ePartyType;

namespace {

// Bench slots follow the active ones in eJoinMember, so this is subtracted to turn a join position
// into an index of m_BenchStatus.
constexpr int BENCH_FIRST_SLOT = static_cast<int>(eJoinMember::Bench_1);
/// The frame sprites start at three stars.
constexpr int FRAME_FIRST_RARE = static_cast<int>(eRare::Star3);
// IsTutorialLesson compares the battle tutorial's step with this number; on other steps the arrow
// and cover handling in this panel is skipped.
constexpr int TUTORIAL_OWNER_IMAGE_SLIDE = 8;

// The text is dropped without effect when there is no UI or it has no message window.
void ShowMessage(const Handle<BattleUI>& ui, const std::string& text) {
    if (ui && ui->GetBattleMessage()) {
        ui->GetBattleMessage()->SetMessage(text, false);
    }
}

} // namespace

// A bench member.

void BenchStatus::Setup(int idx) {
    m_Idx = idx;
}

// Element, class and rarity come from the character's table row, not from the caller, which is why
// the element argument has no name. The three flags and the nickname are kept because
// OnClickCallBack needs them later to explain a refusal.
void BenchStatus::SetupForOpenMemberChange(int charaID, int lv, int maxLv, int currentHp, int maxHp, eElementType,
                                           int recast, int, std::string_view, std::string_view turnOwnerNickName,
                                           bool isStateAbnormalIsolation, bool executedMemberChange,
                                           bool isTurnOwnerFriend) {
    m_IsStateAbnormalIsolation = isStateAbnormalIsolation;
    m_ExecutedMemberChange = executedMemberChange;
    m_IsTurnOwnerFriend = isTurnOwnerFriend;
    m_TurnOwnerNickName = turnOwnerNickName;
    m_BustImage->Apply(charaID, false, BustImage::eBustImageType::Chara);
    const CharacterListDB_Param& row = CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
    m_ElementIcon->Apply(row.m_Element);
    m_ClassIcon->Apply(row.m_Class);
    m_RareStar->Apply(row.m_Rare);
    // The frames start at three stars; a rarer-than-that member takes the first, as no frame of its own exists.
    if (!m_FrameSprites.empty()) {
        // The clamp holds at both ends: a rarity below three stars gives a negative difference and
        // takes the first frame, and one beyond the list takes the last.
        const int frame = std::clamp(static_cast<int>(row.m_Rare) - FRAME_FIRST_RARE, 0, Count(m_FrameSprites) - 1);
        m_Frame->SetSprite(m_FrameSprites[frame]);
    }
    m_LvText->SetText(fmt::format("{} / {}", lv, maxLv));
    // A maximum of 0 shows an empty bar rather than dividing by it.
    const float ratio = maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0.0f;
    // HP above the maximum is drawn as a second layer over the sub gauge. With 150 of 100 the
    // ratio is 1.5, so the sub gauge is shown and the main one fills to 0.5 in the over sprite.
    // Exactly 100 of 100 takes the plain branch.
    if (ratio > 1) {
        m_HPGauge->SetSprite(m_OverHPGaugeSprite);
        m_HPGaugeSub->GetNode()->SetActive(true);
        const float over = ratio - std::floor(ratio);
        // An exact multiple leaves no fraction: 200 of 100 gives 2.0 and a remainder of 0, which
        // would look empty, so it is drawn full.
        m_HPGauge->SetFillAmount(over == 0 ? 1.0f : over);
    } else {
        // The sub gauge keeps the normal sprite, so copying it undoes an over sprite left by an
        // earlier opening.
        m_HPGauge->SetSprite(m_HPGaugeSub->GetSprite());
        m_HPGaugeSub->GetNode()->SetActive(false);
        m_HPGauge->SetFillAmount(ratio);
    }
    m_HPText->SetText(std::to_string(currentHp));
    m_RecastValue = recast;
    // The same recast value drives the cover and both number images, so they appear and vanish
    // together; a recast of 0 hides them and leaves their old digits untouched.
    const bool waiting = recast >= 1;
    m_ChangeDisable->SetActive(waiting);
    m_ImageNumbersBase->GetNode()->SetActive(waiting);
    m_ImageNumbers->GetNode()->SetActive(waiting);
    if (waiting) {
        m_ImageNumbersBase->SetValue(recast);
        m_ImageNumbers->SetValue(recast);
    }
    // Any one of the four reasons is enough to disable the button; OnClickCallBack tests the same
    // four again.
    m_Button->SetInteractable(recast <= 0 && !isStateAbnormalIsolation && !executedMemberChange && !isTurnOwnerFriend);
}

// The first reason that applies picks the message: a friend's turn, then a change already made,
// then isolation. A member still in recast is ignored without a message, and only one with no
// reason against it reaches DecideMember.
void BenchStatus::OnClickCallBack() {
    if (!m_IsEnableInput) {
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    if (m_IsTurnOwnerFriend) {
        ShowMessage(m_UI, db.GetTextCommon(eText_CommonDB::BattleNoticeFriendCantUseMemberChange));
    } else if (m_ExecutedMemberChange) {
        ShowMessage(m_UI, db.GetTextCommon(eText_CommonDB::BattleNoticeExecutedMemberChange));
    } else if (m_IsStateAbnormalIsolation) {
        ShowMessage(m_UI, db.GetTextCommon(eText_CommonDB::BattleNoticeIsolation, m_TurnOwnerNickName));
    } else if (m_RecastValue < 1) {
        m_MemberChange->DecideMember(m_Idx);
    }
}

void BenchStatus::Destroy() {
    m_BustImage->Destroy();
}

// A master skill panel.

void MasterSkillPanel::SetData(const BattleCommandData* command, std::string_view text, std::string_view detail) {
    m_NameTextObj->SetText(text);
    m_DetailTextObj->SetText(detail);
    // An empty slot passes a null command: its texts are still written, but the icon is left as it
    // was.
    if (command) {
        m_SkillIcon->GetInst<SkillIcon>()->Apply(SkillIcon::eSkillDBType::Master, command->SkillID(),
                                                 eElementType::None);
    }
}

void MasterSkillPanel::SetInteractable(bool flag) {
    m_CustomButton->SetInteractable(flag);
}

// The two marks exclude each other. Under OnceInTotal, once one skill is used, its own panel shows
// the used text and the others show that they cannot be used. Under OnceForEach an unused panel
// shows neither.
void MasterSkillPanel::SetExecuted(bool isExecuted, bool isAnyUsed, eMasterOrbSkillUseType skillUseType) {
    m_UsedText->SetActive(isExecuted);
    m_CannotUseText->SetActive(!isExecuted && skillUseType == eMasterOrbSkillUseType::OnceInTotal && isAnyUsed);
}

void MasterSkillPanel::SealPanels() {
    for (const auto& node : m_SealableObject) {
        node->SetActive(false);
    }
}

// The target window.

void MasterSkillTargetWindow::Open() {
    UIGroup::Open();
}

// Each button is moved to the end in turn, so the order of the calls becomes the order of the
// siblings. With three buttons, Player gives 0, 1, 2 and any other mode gives 2, 1, 0. The indices
// passed to OnDecide do not change.
void MasterSkillTargetWindow::SetMode(eMode mode) {
    const int count = Count(m_CustomButton);
    for (int i = 0; i < count; ++i) {
        const int slot = mode == eMode::Player ? i : count - 1 - i;
        m_CustomButton[slot]->GetNode()->SetAsLastSibling();
    }
}

// This also switches the type icon off, whatever the flag, so it has to run before the slot's icon
// is set: LoadIcon is what turns the type icon on for an enemy.
void MasterSkillTargetWindow::SetActive(int idx, bool flg) {
    if (HasIndex(m_CharaIconImage, idx)) {
        m_CharaIconImage[idx]->GetNode()->SetActive(flg);
    }
    if (HasIndex(m_TypeIconObjs, idx)) {
        m_TypeIconObjs[idx]->SetActive(false);
    }
}

// Starts a slot's new picture and gives up the old one. The picture arrives later, so the image is
// emptied and disabled here and Update fills it in.
void MasterSkillTargetWindow::LoadIcon(int idx, Ref<SpriteHandler> handle, bool isEnemy) {
    if (!HasIndex(m_CharaIconImage, idx) || idx >= Count(m_SpriteHandler)) {
        return;
    }
    // The image lets go of the old sprite before its handler is unloaded. The empty sprite is also
    // what Update looks for when it decides that a slot still needs its picture.
    m_CharaIconImage[idx]->SetSprite({});
    m_CharaIconImage[idx]->SetEnabled(false);
    if (m_SpriteHandler[idx]) {
        GameSystem::Inst()->SpriteMng()->Unload(m_SpriteHandler[idx]);
    }
    m_SpriteHandler[idx] = std::move(handle);
    if (HasIndex(m_TypeIconObjs, idx)) {
        m_TypeIconObjs[idx]->SetActive(isEnemy);
    }
}

void MasterSkillTargetWindow::SetPlayerIcon(int idx, int charaID) {
    LoadIcon(idx, GameSystem::Inst()->SpriteMng()->LoadAsyncPLOrderIcon(charaID), false);
}

void MasterSkillTargetWindow::SetEnemyIcon(int idx, int resourceID) {
    LoadIcon(idx, GameSystem::Inst()->SpriteMng()->LoadAsyncENOrderIcon(resourceID), true);
}

void MasterSkillTargetWindow::SetInteractable(int idx, bool flg) {
    if (HasIndex(m_CustomButton, idx)) {
        m_CustomButton[idx]->SetInteractable(flg);
    }
}

void MasterSkillTargetWindow::OnClickButtonCallBack(int idx) {
    OnDecide(idx);
}

// The cancel goes through the same event as a choice, with -1 in place of a slot index.
void MasterSkillTargetWindow::OnClickCancelButtonCallBack() {
    OnDecide(-1);
}

void MasterSkillTargetWindow::Update() {
    UIGroup::Update();
    for (size_t i = 0; i < m_SpriteHandler.size() && i < m_CharaIconImage.size(); ++i) {
        const Ref<SpriteHandler>& handle = m_SpriteHandler[i];
        // The check for an empty sprite makes the assignment happen once per load rather than on
        // every frame.
        if (handle && handle->IsAvailable() && !m_CharaIconImage[i]->GetSprite()) {
            // A picture's image stays off until its picture is there.
            m_CharaIconImage[i]->SetSprite(handle->Obj());
            m_CharaIconImage[i]->SetEnabled(true);
        }
    }
}

// Icons are released only after the closing animation, so they stay visible while the window
// leaves.
void MasterSkillTargetWindow::OnFinishPlayOut() {
    UIGroup::OnFinishPlayOut();
    ReleaseIcons();
}

void MasterSkillTargetWindow::ReleaseIcons() {
    // All images drop their sprites first, so that none still refers to a picture when the
    // handlers are unloaded below.
    for (const auto& image : m_CharaIconImage) {
        image->SetSprite({});
    }
    const auto system = GameSystem::Inst();
    for (Ref<SpriteHandler>& handle : m_SpriteHandler) {
        // The game system may already be gone, in which case nothing is unloaded. The exchange
        // empties the slot as it unloads, so a second call finds nothing left to release.
        if (handle && system) {
            system->SpriteMng()->Unload(std::exchange(handle, {}));
        }
    }
}

// The panel.

void MemberChange::Setup(int masterOrbID, const Handle<BattleUI>& ui) {
    m_UI = ui;
    for (int i = 0; i < Count(m_BenchStatus); ++i) {
        m_BenchStatus[i]->Setup(i);
    }
    GetNode()->SetActive(false);
    // Every change is allowed: the panel's touch blocking keeps taps out of the states that take none.
    m_StateController->Setup(static_cast<int>(eState::Num), static_cast<int>(eState::Hide), true);
    m_TargetWindow->OnDecide += Bind(this, &MemberChange::OnDecideTarget);
    m_PlayerTargetState = {};
    m_EnemyTargetState = {};
    // Without an orb there is no master skill to show and no orb icon to load, which would keep the preparation
    // waiting for ever; the panel then opens without it.
    m_IsCutInRequested = masterOrbID != -1;
    if (m_IsCutInRequested) {
        m_CutIn->Prepare(masterOrbID, 0);
    }
    m_ConfirmGroup->OnEnd() += Bind(this, &MemberChange::OnEndConfirmWindow);
}

MemberChange::eState MemberChange::State() const {
    return static_cast<eState>(m_StateController->NowState());
}

// Sets the state and the panel's visibility and input to match. The states under default change
// neither, so SkillConfirm, entered from Wait, keeps the panel shown and its input on.
void MemberChange::ChangeState(eState state) {
    m_StateController->ChangeState(static_cast<int>(state));
    switch (state) {
    case eState::Hide:
        GetNode()->SetActive(false);
        SetEnableInput(false);
        break;
    case eState::In:
    case eState::Out:
        GetNode()->SetActive(true);
        SetEnableInput(false);
        break;
    case eState::Wait:
        GetNode()->SetActive(true);
        SetEnableInput(true);
        m_MainGroup->SetEnableInput(true);
        break;
    default: break;
    }
}

// Stores a slot for the target window to show later; nothing on screen changes here. A party other
// than Player or Enemy is ignored.
void MemberChange::SetTarget(ePartyType party, eJoinMember join, int id, bool isInteractable) {
    if (party == ePartyType::Player) {
        SetPlayerTargetState(join, id, isInteractable);
    } else if (party == ePartyType::Enemy) {
        SetEnemyTargetState(join, id, isInteractable);
    }
}

// An id of -1 marks the slot as empty, which hides it in the target window. A join position
// outside the array is ignored.
void MemberChange::SetPlayerTargetState(eJoinMember join, int charaID, bool isInteractable) {
    const int slot = static_cast<int>(join);
    if (slot >= 0 && slot < Count(m_PlayerTargetState)) {
        m_PlayerTargetState[slot] = {.isActive = charaID != -1, .id = charaID, .isInteractable = isInteractable};
    }
}

void MemberChange::SetEnemyTargetState(eJoinMember join, int resourceID, bool isInteractable) {
    const int slot = static_cast<int>(join);
    if (slot >= 0 && slot < Count(m_EnemyTargetState)) {
        m_EnemyTargetState[slot] = {.isActive = resourceID != -1, .id = resourceID, .isInteractable = isInteractable};
    }
}

// Fills the orb's name, level and skill panels from the battle's current state. It has to run
// before PlayIn, which draws the illustration from the orb ID kept here, and the kept commands are
// what the confirmation and target steps look up by index.
void MemberChange::SetMasterOrb(int orbID, int orbLv, const std::vector<Ref<BattleCommandData>>& commands,
                                const BattleSystemData& bsd) {
    m_OrbID = orbID;
    m_Commands = commands;
    // All panels are hidden first, so with no orb the early return leaves none on show.
    for (const auto& panel : m_MasterSkillPanel) {
        panel->GetNode()->SetActive(false);
    }
    const DatabaseManager& db = DatabaseManager::Current();
    if (orbID == -1) {
        m_MasterOrbLevelTextObj->GetNode()->SetActive(false);
        m_MasterOrbNameTextObj->SetText(db.GetTextCommon(eText_CommonDB::BattleMasterNoOrb));
        return;
    }
    const MasterOrbListDB_Param& orb = MasterOrbListDB_Ext::GetParam(db.GetMasterOrbListDB(), orbID);
    const eMasterOrbSkillUseType rule = MasterOrbListDB_Ext::GetMasterOrbSkillUseType(orb);
    m_MasterOrbNameTextObj->SetText(orb.m_Name);
    m_MasterOrbLevelTextObj->GetNode()->SetActive(true);
    if (rule == eMasterOrbSkillUseType::OnceForEach) {
        // Levels are padded to two columns, so 5 becomes a space and a 5 and lines up with 10.
        m_MasterOrbLevelTextObj->SetText(db.GetTextCommon(eText_CommonDB::MasterOrbLevel, fmt::format("{:>2}", orbLv),
                                                          fmt::format("{:>2}", orb.m_LimitLv)));
        m_OrbNoticeText->SetText(db.GetTextCommon(eText_CommonDB::BattleMasterContentSkillNotice));
    } else {
        m_MasterOrbLevelTextObj->SetText(db.GetTextCommon(eText_CommonDB::MasterOrbLevelInvalid));
        m_OrbNoticeText->SetText(db.GetTextCommon(eText_CommonDB::BattleMasterClassSkillNotice));
    }
    const SkillListDB& skills = db.SkillListDB_MST();
    for (int i = 0; i < MASTER_SKILL_MAX && i < Count(m_MasterSkillPanel); ++i) {
        const Handle<MasterSkillPanel>& panel = m_MasterSkillPanel[i];
        panel->GetNode()->SetActive(true);
        const BattleCommandData* command = i < Count(commands) ? commands[i].Get() : nullptr;
        // A slot without a command still shows its panel, but disabled, with blank texts and its
        // sealable parts hidden.
        if (!command) {
            panel->SetInteractable(false);
            panel->SetExecuted(false, false, rule);
            panel->SetData(nullptr, "", "");
            panel->SealPanels();
            continue;
        }
        const bool own = bsd.GetMasterSkillFlg(i);
        // Under OnceForEach only the skill's own flag blocks it. Under another rule one use blocks
        // every panel: if skill 0 was used, skill 1 has own false but used true, and its button is
        // disabled too.
        const bool used = rule == eMasterOrbSkillUseType::OnceForEach ? own : bsd.WasMasterSkillUsed();
        panel->SetInteractable(!used);
        panel->SetExecuted(own, bsd.WasMasterSkillUsed(), rule);
        const SkillListDB_Param& row = SkillListDB_Ext::GetParam(skills, command->SkillID());
        panel->SetData(command, row.m_SkillName, row.m_SkillDetail);
    }
}

// Opens the groups and starts the slide; the panel stays in the In state until Update sees the
// animations finished and the cut-in prepared.
void MemberChange::PlayIn() {
    m_MainGroup->Open();
    ChangeState(eState::In);
    m_MasterSkillWindow->Open();
    m_MasterIllust->Apply(m_OrbID);
    m_BG->GetNode()->SetActive(true);
    for (const auto& anim : m_Anim) {
        anim->PlayIn();
    }
    // The cut-in is drawn in the canvas's own pixels, so it only undoes the root's scale; the model-unit factor of
    // 5 / 3.75 has nothing to convert here. It is flattened to a sheet as the panel is.
    const Vector3 root = m_UI ? m_UI->GetNode()->LocalScale() : Vector3{1, 1, 1};
    // A root scale of 0.5 gives the cut-in a local scale of 2, so the two multiply back to 1.
    m_CutIn->GetNode()->SetLocalScale({1 / root.x, 1 / root.y, 0.01f});
    // The main group's own input is switched off as well as the canvas group's; ChangeState turns
    // both on again at Wait.
    m_MainGroup->SetEnableInput(false);
}

// Sends the panel away and leaves it in the Out state, which ends in Hide once the animations are
// done. PlayCutIn replaces that state straight afterwards.
void MemberChange::PlayOutOnCutIn() {
    ChangeState(eState::Out);
    m_BG->GetNode()->SetActive(false);
    for (const auto& anim : m_Anim) {
        anim->PlayOut();
    }
    m_MasterSkillWindow->Close();
}

void MemberChange::Destroy() {
    for (const auto& bench : m_BenchStatus) {
        bench->Destroy();
    }
    m_CutIn->Destroy();
    m_MasterIllust->Destroy();
}

// Bench_1 gives index 0. A position before it gives a negative index and so an empty handle, which
// the caller must be ready for.
Handle<BenchStatus> MemberChange::GetBenchStatus(eJoinMember member) const {
    const int index = static_cast<int>(member) - BENCH_FIRST_SLOT;
    return HasIndex(m_BenchStatus, index) ? m_BenchStatus[index] : Handle<BenchStatus>{};
}

Handle<MasterSkillPanel> MemberChange::GetMasterSkillPanel(int index) const {
    return HasIndex(m_MasterSkillPanel, index) ? m_MasterSkillPanel[index] : Handle<MasterSkillPanel>{};
}

void MemberChange::SetEnableInput(bool flag) {
    m_CanvasGroup->SetInteractable(flag);
}

// With no animations in the list this is false, so the waiting states do not hang on it.
bool MemberChange::IsAnimPlayingIn() const {
    return std::ranges::any_of(m_Anim, [](const auto& anim) { return anim->State() == AnimUIPlayer::STATE_IN; });
}

bool MemberChange::IsAnimPlayingOut() const {
    return std::ranges::any_of(m_Anim, [](const auto& anim) { return anim->State() == AnimUIPlayer::STATE_OUT; });
}

bool MemberChange::IsAnimPlaying() const {
    return IsAnimPlayingIn() || IsAnimPlayingOut();
}

void MemberChange::UpdateAndroidBackKey() {
    UIUtility::UpdateAndroidBackKey(m_BackButton);
}

void MemberChange::CloseSkillConfirm() {
    m_ConfirmGroup->Close();
}

void MemberChange::Update() {
    switch (State()) {
    case eState::In:
        // Both conditions are needed: taps taken before the cut-in is prepared could lead to
        // playing one that is not ready.
        if (!IsAnimPlayingIn() && IsCutInReady()) {
            if (IsTutorialLesson()) {
                PointTutorialAtFirstSkill();
            }
            ChangeState(eState::Wait);
        }
        break;
    case eState::Wait: UpdateAndroidBackKey(); break;
    case eState::SkillConfirm:
        // Once the confirmation stands still, the lesson points at its button.
        if (m_IsTutorialWaitConfirmIdle && m_ConfirmGroup->IsIdle()) {
            // Cleared first so that the arrow is placed once per confirmation. It takes the
            // button's position at this moment, and reading it while the window still moved would
            // leave the arrow off the button.
            m_IsTutorialWaitConfirmIdle = false;
            const Handle<Node> execute = m_ExecuteSkillButton->GetNode();
            if (const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage()) {
                message->SetArrowPosition(execute->Position());
                message->SetArrowDirection(TutorialMessage::eArrowDirection::RightBottom);
            }
            BattleUI::LiftAboveTutorialCover(execute, true);
        }
        break;
    case eState::Out:
        if (!IsAnimPlayingOut()) {
            ChangeState(eState::Hide);
        }
        break;
    case eState::TargetSelect:
        // The choice is acted on only after the window has finished closing. A target of None
        // returns to Wait, where another skill or a member can be picked; any other target starts
        // the cut-in.
        if (m_TargetWindow->IsDonePlayOut()) {
            if (m_SelectMasterSkillTarget == eJoinMember::None) {
                ChangeState(eState::Wait);
            } else {
                PlayCutIn();
            }
        }
        break;
    case eState::MasterCutIn:
        // The cut-in and the panel's own slide run side by side, so both must end before the
        // result is reported and the panel hidden.
        if (m_CutIn->IsCompletePlay() && !IsAnimPlaying()) {
            m_UI->DecideMasterSkill(m_SelectMasterSkillCommandIndex, m_SelectMasterSkillTarget);
            ChangeState(eState::Hide);
        }
        break;
    default: break;
    }
}

// The state is changed before the UI is told, so a state the UI sets during its call is not
// overwritten. Update does nothing in the MemberChange state; the panel stays as it is until the
// state is changed again.
void MemberChange::DecideMember(int idx) {
    ChangeState(eState::MemberChange);
    m_UI->DecideMemberChange(idx);
}

// Outside Wait the press is ignored, so a change cannot be cancelled while the panel slides,
// confirms or plays a cut-in.
void MemberChange::OnClickBackButtonCallBack() {
    if (State() == eState::Wait) {
        m_UI->CancelMemberChange();
    }
}

bool MemberChange::IsTutorialLesson() const {
    return m_UI && m_UI->BattleTutorial() == TUTORIAL_OWNER_IMAGE_SLIDE;
}

// Takes the owner image back down from above the tutorial's cover and points at the first skill.
// It uses m_UI unchecked, relying on IsTutorialLesson having been true.
void MemberChange::PointTutorialAtFirstSkill() {
    BattleUI::LiftAboveTutorialCover(m_UI->GetOwnerImageObject(), false);
    const Handle<MasterSkillPanel> first = GetMasterSkillPanel(0);
    BattleUI::PointTutorialAt(eTutorialMessageListDB::BTL_SKILL_ICON, first ? first->GetNode() : nullptr,
                              TutorialMessage::eArrowDirection::RightBottom);
}

// Remembers the skill and opens its confirmation. In the lesson the first panel goes back under
// the cover and Update is left to point at the execute button once the window is still.
void MemberChange::OnClickMasterSkill(int idx) {
    if (IsTutorialLesson()) {
        const Handle<MasterSkillPanel> first = GetMasterSkillPanel(0);
        BattleUI::LiftAboveTutorialCover(first ? first->GetNode() : nullptr, false);
        m_IsTutorialWaitConfirmIdle = true;
    }
    ChangeState(eState::SkillConfirm);
    m_SelectMasterSkillCommandIndex = idx;
    const BattleCommandData* command = HasIndex(m_Commands, idx) ? m_Commands[idx].Get() : nullptr;
    const SkillListDB& skills = DatabaseManager::Current().SkillListDB_MST();
    m_ConfirmSkillNameText->SetText(command ? SkillListDB_Ext::GetParam(skills, command->SkillID()).m_SkillName : "");
    m_ConfirmGroup->Open();
}

void MemberChange::OnClickConfirmSkillButtonCallBack() {
    if (IsTutorialLesson()) {
        // The button may be pressed before the window came to rest; without this reset Update
        // could lift it again after it has been lowered here.
        m_IsTutorialWaitConfirmIdle = false;
        BattleUI::LiftAboveTutorialCover(m_ExecuteSkillButton->GetNode(), false);
        if (const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage()) {
            message->Clear();
        }
        m_UI->GetTutorial()->ApplyNextSeq();
    }
    m_ConfirmGroup->Close();
}

// An index of -1 is the mark for a cancelled choice. The window is closed just as for a
// confirmation, and OnEndConfirmWindow tells the two apart by the index.
void MemberChange::OnClickCancelSkillButtonCallBack() {
    m_SelectMasterSkillCommandIndex = -1;
    m_ConfirmGroup->Close();
}

// This works on the confirmation window: footer button 0 keeps the chosen skill, and any other
// button clears it before closing.
void MemberChange::OnClickTargetSelectFootButtonCallBack() {
    if (m_ConfirmGroup->LastPressedFooterButtonID() != 0) {
        m_SelectMasterSkillCommandIndex = -1;
    }
    m_ConfirmGroup->Close();
}

// Runs when the confirmation window ends and picks the next step: back to Wait after a cancel,
// target selection for a skill on a single ally or enemy, or straight to the cut-in.
void MemberChange::OnEndConfirmWindow() {
    if (m_SelectMasterSkillCommandIndex == -1) {
        ChangeState(eState::Wait);
        return;
    }
    const BattleCommandData* command = HasIndex(m_Commands, m_SelectMasterSkillCommandIndex)
                                           ? m_Commands[m_SelectMasterSkillCommandIndex].Get()
                                           : nullptr;
    // A missing command counts as Self, so it never reaches OpenTargetWindow, which uses the
    // command without checking it.
    const eSkillTargetType target = command ? command->MainSkillTargetType() : eSkillTargetType::Self;
    if (target == eSkillTargetType::TgtSingle || target == eSkillTargetType::MySingle) {
        ChangeState(eState::TargetSelect);
        OpenTargetWindow();
        return;
    }
    PlayCutIn();
}

// Fills the window from the stored slots of the side the skill aims at. Needs a valid selected
// command, which OnEndConfirmWindow has made sure of.
void MemberChange::OpenTargetWindow() {
    const BattleCommandData* command = m_Commands[m_SelectMasterSkillCommandIndex].Get();
    const bool onPlayers = command->MainSkillTargetType() == eSkillTargetType::MySingle;
    m_TargetWindow->SetMode(onPlayers ? MasterSkillTargetWindow::eMode::Player : MasterSkillTargetWindow::eMode::Enemy);
    const auto& states = onPlayers ? m_PlayerTargetState : m_EnemyTargetState;
    for (int i = 0; i < Count(states); ++i) {
        const TargetState& state = states[i];
        if (!state.isActive) {
            m_TargetWindow->SetActive(i, false);
        } else {
            m_TargetWindow->SetActive(i, true);
            if (onPlayers) {
                m_TargetWindow->SetPlayerIcon(i, state.id);
            } else {
                m_TargetWindow->SetEnemyIcon(i, state.id);
            }
        }
        m_TargetWindow->SetInteractable(i, state.isInteractable);
    }
    m_TargetWindow->Open();
}

// Only stores the choice and starts closing the window; Update carries on from the TargetSelect
// state when the window is gone.
void MemberChange::OnDecideTarget(int target) {
    m_SelectMasterSkillTarget = static_cast<eJoinMember>(target);
    m_TargetWindow->Close();
}

bool MemberChange::IsCutInPrepareError() const {
    return m_CutIn->IsPrepareError();
}

// Without an orb no preparation was started, so there is nothing to wait for and this is true at
// once.
bool MemberChange::IsCutInReady() const {
    return !m_IsCutInRequested || m_CutIn->IsCompletePrepare();
}

void MemberChange::PlayCutIn() {
    m_CutIn->Play(m_SelectMasterSkillCommandIndex);
    PlayOutOnCutIn();
    // Must come after PlayOutOnCutIn, which sets Out. Left in Out, the panel would hide once its
    // animations ended and the chosen skill would not be reported to the UI.
    m_StateController->ChangeState(static_cast<int>(eState::MasterCutIn));
}
