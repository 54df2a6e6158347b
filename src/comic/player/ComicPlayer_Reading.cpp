/*
 * Handles the reader's input, the stage changes that commands ask for, and the teardown. A cell
 * change stays pending until the old cell is hidden; then the stage is cleared and the new picture
 * plays in. Jumps between cells run the script again from its first command, silently and without
 * waits, so the stage is built up as if read to that point. Sprites move between the pool and the
 * active list and are reused.
 */
#include "assets/ABResourceLoader.h"
#include "comic/ComicDBManager.h"
#include "comic/ComicDefine.h"
#include "comic/player/ComicPlayer.h"
#include "comic/stage/ComicCell.h"
#include "comic/stage/ComicSprite.h"
#include "comic/ui/ComicUI.h"
#include "data/player/UserDataManager.h"
#include "data/save/OfflineSaveData.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace {

using Wait = ComicPlayer::eWaitFlagType;
using CellState = ComicCell::eState;

bool IsCellChange(const ComicCommand& command) {
    return command.Name() == ComicDefine::COMMAND_CELLCHANGE;
}

} // namespace

// Takes the same way out as reading to the end, so a skipped story is recorded as read too.
void ComicPlayer::Skip() {
    if (m_State == eState::Idle)
        Destroy();
}

void ComicPlayer::Destroy() {
    if (m_State == eState::Destroy)
        return;
    m_UI->SetEnableInput(false);
    m_UI->SetSlideMenu(false);
    m_State = eState::Destroy;
    m_EffectPlayer.StopAllEffect();
    if (m_Loader)
        m_Loader->UnloadAll();
    m_ABHandler = nullptr;
    m_SoundPlayer.Destroy();
    ClearCell();
}

void ComicPlayer::RecordOccurred() {
    if (m_AdvId == -1 || UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(m_AdvId))
        return;
    OfflineSaveData::Inst()->GetUserAdvData()->AddOccurredAdvID(m_AdvId);
    OfflineSaveData::Inst()->Save();
    UserDataManager::Current().SetDataFromOfflineSaveData();
}

void ComicPlayer::OnClickTapButtonCallBack() {
    if (m_State != eState::Idle)
        return;
    // In auto mode a tap only ends auto mode; going on takes another one.
    if (m_IsAuto)
        SetAuto(false);
    else
        TapNext();
}

void ComicPlayer::TapNext() {
    if (m_State != eState::Idle)
        return;
    m_UI->SetSlideMenu(false);
    // The tap only hurries the old cell; UpdateCommand plays the new one in once the old one is
    // hidden.
    if (m_NextCellCommand) {
        SkipAny();
        return;
    }
    if (IsWaiting(Wait::Tap)) {
        // The first tap completes what moves; the next goes on.
        const bool wasPlaying = IsPlayingAnyWithoutSound();
        // Sounds stop here too but do not count as moving, so a tap while only a voice plays cuts
        // it off and goes on.
        SkipAny();
        if (!wasPlaying)
            ClearWait();
        return;
    }
    // Runs on to the next tap wait or cell change, silently.
    m_SoundPlayer.SetEnableSoundPlay(false);
    // From command 5 with a tap wait at 8, one tap runs 5 to 8 and leaves the index at 9. Waits
    // and movements are cleared before each command so that none is carried into the next.
    while (m_CurrentCommandIdx < Count(m_CommandList)) {
        ClearWait();
        SkipAny();
        ExecCommand(m_CurrentCommandIdx);
        if (IsWaiting(Wait::Tap) || m_NextCellCommand)
            break;
    }
    SkipAny();
}

void ComicPlayer::SetAuto(bool flag) {
    m_IsAuto = flag;
    m_UI->SetEnableAutoUI(flag);
}

// A cell already on its way out needs no call here: the stored command is picked up by
// UpdateCommand when the cell is hidden.
void ComicPlayer::ChangeBG(const ComicCommand& command) {
    m_NextCellCommand = command;
    const CellState state = m_Cell->GetState();
    if (state == CellState::In || state == CellState::Idle)
        m_Cell->PlayOut();
    else if (state == CellState::Hide)
        PlayInNextCell();
}

void ComicPlayer::PlayInNextCell() {
    if (!m_NextCellCommand)
        return;
    const ComicCommand command = *m_NextCellCommand;
    SkipAny();
    ClearCell();
    const float fadeSec = ComicCommandParser::ParseNumber(command.GetArg(3).value_or("")).value_or(0);
    m_Cell->SetupInOutAction(m_DBMng->GetComicAction(command.GetArg(1)), m_DBMng->GetComicAction(command.GetArg(2)),
                             fadeSec);
    m_Cell->SetBGSprite(FindPicture(m_DBMng->GetSpriteDBData(command.GetArg(0).value_or("")).m_ResourceName));
    m_Cell->GetNode()->SetActive(true);
    m_Cell->PlayIn();
    m_NextCellCommand.reset();
    UpdateCurrentCellText();
}

void ComicPlayer::ClearCell() {
    m_EffectPlayer.StopAllEffect();
    for (const Handle<ComicSprite>& sprite : std::exchange(m_ActiveSpriteList, {}))
        ReleaseSprite(sprite);
    m_Cell->Clear();
    m_Cell->GetNode()->SetActive(false);
}

void ComicPlayer::ReleaseSprite(const Handle<ComicSprite>& sprite) {
    if (!sprite)
        return;
    sprite->Clear();
    // PlaySprite hung it under the cell's body; back beside the template it no longer depends on
    // the cell.
    sprite->GetNode()->SetParent(m_SpriteOrig->GetNode()->Parent(), Keep::Local);
    sprite->GetNode()->SetActive(false);
    m_InactiveSpriteList.push_back(sprite);
}

// Reuses the sprite that has waited longest. With the pool empty it clones one more, which joins
// the pool on release, so the pool grows to what the fullest cell needed.
Handle<ComicSprite> ComicPlayer::TakeSprite() {
    if (!m_InactiveSpriteList.empty()) {
        const Handle<ComicSprite> sprite = m_InactiveSpriteList.front();
        m_InactiveSpriteList.erase(m_InactiveSpriteList.begin());
        return sprite;
    }
    const Handle<Node> copy = m_SpriteOrig->GetNode()->Clone(m_SpriteOrig->GetNode()->Parent());
    const Handle<ComicSprite> sprite = copy->GetComponent<ComicSprite>();
    sprite->Clear();
    return sprite;
}

Ref<Sprite> ComicPlayer::FindPicture(const std::string& resourceName) const {
    if (!m_ABHandler || resourceName.empty())
        return nullptr;
    for (const Ref<Asset>& object : m_ABHandler->Objs()) {
        if (const Ref<Sprite> picture = object.As<Sprite>(); picture && picture->Name() == resourceName)
            return picture;
    }
    return nullptr;
}

void ComicPlayer::PlaySprite(const std::string& refName, const std::optional<std::string>& actionName, float fadeSec) {
    const Handle<ComicSprite> sprite = TakeSprite();
    m_ActiveSpriteList.push_back(sprite);
    sprite->GetNode()->SetParent(m_Cell->GetBody(), Keep::Local);
    const ComicSpriteListDB_Data row = m_DBMng->GetSpriteDBData(refName);
    sprite->Setup(refName, FindPicture(row.m_ResourceName), m_DBMng->GetSpriteDataIdx(refName));
    // Shifts both axes by 512 and turns y over: a row at (612, 412) lands at (100, 100), one at
    // (0, 0) at (-512, 512).
    sprite->GetNode()->SetLocalPosition({row.m_X - 512, 512 - row.m_Y, 0});
    sprite->GetNode()->SetActive(true);
    sprite->PlayAction(m_DBMng->GetComicAction(actionName), fadeSec);
    RefreshSpritePriority();
}

Handle<ComicSprite> ComicPlayer::GetActiveSprite(const std::string& refName) const {
    const int index = FindIndex(m_ActiveSpriteList, [&](const auto& sprite) { return sprite->GetName() == refName; });
    return index < 0 ? Handle<ComicSprite>() : m_ActiveSpriteList[index];
}

void ComicPlayer::SetSpritePriorityTop(const std::string& refName) {
    // Removed first so that a name is listed once; raising it again puts it above the others.
    std::erase(m_PriorityChangeList, refName);
    m_PriorityChangeList.push_back(refName);
    RefreshSpritePriority();
}

// Sorts by priority, with equal sprites in the order they were played, then moves each raised name
// to the end. With A, B, C sorted and A then B raised, the order becomes B C A and then C A B.
void ComicPlayer::RefreshSpritePriority() {
    std::vector<Handle<ComicSprite>> order = m_ActiveSpriteList;
    std::ranges::stable_sort(order, std::less(), [](const auto& sprite) { return sprite->GetPriority(); });
    for (const std::string& name : m_PriorityChangeList) {
        const auto raised = std::ranges::find_if(order, [&](const auto& sprite) { return sprite->GetName() == name; });
        if (raised != order.end())
            std::rotate(raised, raised + 1, order.end());
    }
    for (const Handle<ComicSprite>& sprite : order)
        sprite->GetNode()->SetAsLastSibling();
}

void ComicPlayer::SetFade(Color startColor, Color endColor, float sec) {
    m_FadeSecCount = 0;
    m_FadeSec = sec;
    if (sec <= 0) {
        m_FadeSec = 0;
        m_FadeImage->SetColor(endColor);
        return;
    }
    m_FadeStartColor = startColor;
    m_FadeEndColor = endColor;
}

void ComicPlayer::PlayEffect(const std::string& effectId, bool isScreen, Vector2 position, float rotation, float scale,
                             bool isApplyScreenScale, bool isLoop) {
    const Handle<Node>& parent = isScreen ? m_ScreenEffectParent : m_Cell->GetBody();
    m_EffectPlayer.Play(effectId, parent, position, rotation, scale, isApplyScreenScale, isLoop);
}

eComicActionCurveType ComicPlayer::CurveNameStringToEnum(const std::optional<std::string>& name) {
    if (!name || name->empty())
        return eComicActionCurveType::Linear;
    // The position found is cast to the enum, so CURVE_NAME must keep the enum's order.
    const int index = FindIndex(ComicDefine::CURVE_NAME, [&](const char* curve) { return *name == curve; });
    return index < 0 ? eComicActionCurveType::None : static_cast<eComicActionCurveType>(index);
}

void ComicPlayer::UpdateCurrentCellText() {
    m_UI->SetCellCount(GetCurrentCellIdx(), m_CellMaxNum);
}

// The target command runs as well: a target of 7 runs 0 to 7 and leaves the index at 8. A target
// past the script falls back to 0.
void ComicPlayer::ForceJumpScript(int idx) {
    const int target = idx < Count(m_CommandList) ? idx : 0;
    ClearCell();
    StartCommand();
    // Only clears the reservation, which the replay fills again before the sound player's next
    // Update. If the same music command comes out last, its music plays on without a break.
    m_SoundPlayer.StopBGM(-1);
    m_SoundPlayer.StopSE();
    m_SoundPlayer.StopVoice();
    m_SoundPlayer.SetEnableSoundPlay(false);
    while (m_CurrentCommandIdx <= target && m_CurrentCommandIdx < Count(m_CommandList)) {
        ClearWait();
        SkipAny();
        if (m_NextCellCommand) {
            PlayInNextCell();
            SkipAny();
        }
        ExecCommand(m_CurrentCommandIdx);
    }
    UpdateCurrentCellText();
}

int ComicPlayer::GetNextBGIdx() const {
    for (int i = m_CurrentCommandIdx; i < Count(m_CommandList); ++i) {
        if (IsCellChange(m_CommandList[i]))
            return i;
    }
    return -1;
}

int ComicPlayer::GetLastWaitTapIdx() const {
    for (int i = Count(m_CommandList) - 1; i >= 0; --i) {
        if (m_CommandList[i].Name() == ComicDefine::COMMAND_WAITTAP)
            return i;
    }
    return 0;
}

// When the jump's last command has left the old cell playing out, this cuts that short so the new
// cell need not wait for it.
void ComicPlayer::SkipLeavingCell() {
    if (m_Cell->GetState() == CellState::Out)
        SkipAny();
}

void ComicPlayer::NextCell() {
    if (m_State != eState::Idle)
        return;
    int target = GetNextBGIdx();
    if (target < 0) {
        target = GetLastWaitTapIdx();
        // The last command that ran is at the index less one. With the last tap wait at 20, index
        // 15 jumps there, while index 21 has passed it and the call acts as a tap.
        if (m_CurrentCommandIdx - 1 >= target)
            return TapNext();
    }
    ForceJumpScript(target);
    SkipLeavingCell();
}

void ComicPlayer::PrevCell() {
    if (m_State != eState::Idle)
        return;
    int target = 0;
    int found = 0;
    // The first change met going back began the current cell, the second the cell before. With
    // changes at 0, 6 and 12 and index 14 it meets 12, then 6, and jumps to 6. In the first cell
    // there is no second one, so the target stays 0.
    for (int i = m_CurrentCommandIdx - 1; i >= 0 && m_CurrentCommandIdx >= 1; --i) {
        if (IsCellChange(m_CommandList[i]) && ++found == 2) {
            target = i;
            break;
        }
    }
    ForceJumpScript(target);
    SkipLeavingCell();
}
