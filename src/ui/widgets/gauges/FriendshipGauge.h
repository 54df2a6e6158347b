/*
 * Declares a gauge that shows a state, counts up to another or previews one. Play stores the
 * target that Update counts towards. A preview is measured from the level last applied, so Apply
 * or Play has to come before SetSimulateGauge.
 */
#pragma once

class Image;
class ImageNumbers;
class LvupPopPlayer;
class Text;

/// The friendship with a person. Experience here is the total since level 1.
class FriendshipGauge : public Component {
    COMPONENT(FriendshipGauge, Component);

public:
    void Apply(int friendship, int64_t exp, int8_t expTableID);
    void Play(int friendship, int64_t exp, int afterFrendship, int64_t afterExp, int8_t expTableID);
    // Applies the target given to Play, which therefore has to come first, and fires
    // m_OnFinishPlay.
    void Skip(bool popup);
    bool IsPlaying() const { return m_Step != eStep::None; }
    void HidePop();

    void SetSimulateGauge(int afterFriendshipLv, int64_t afterExp);
    void SetSimulateOff();

    // Fires for each level that is counted up, but not for those that Skip passes over.
    Event<> m_OnLevelUp;
    Event<> m_OnFinishPlay;

private:
    enum class eStep { None, Play };

    void Update() override;
    void Finish();
    void PlayPop();
    int64_t CurrentExp(int friendship, int64_t exp) const;
    int64_t NextExp(int friendship) const;
    void ShowRemain(int64_t current, int64_t next);

    Handle<ImageNumbers> m_ImageNumber;
    Handle<Image> m_Gauge;
    Handle<Text> m_TextValue;
    Handle<LvupPopPlayer> m_LvPopPlayer;
    Handle<Image> m_ExtendGauge;
    Handle<Node> m_SimulateGaugeObj;
    Handle<Image> m_SimulateGauge;

    eStep m_Step = eStep::None;
    int m_Lv = 0;
    int64_t m_Exp = 0;
    int m_AfterLv = 0;
    int64_t m_AfterExp = 0;
    int8_t m_TableID = 0;
    int64_t m_NextExp = 0;
};
