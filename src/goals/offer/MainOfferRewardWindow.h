#pragma once

#include "goals/OfferData.h"
#include "ui/framework/UIGroup.h"

class OrbIcon;
class RoomObjectIcon;
class ScrollViewBase;
class Text;

/// What completing a main offer gives: an orb or a level of it, a room object, items and gold.
class MainOfferRewardWindow : public UIGroup {
    COMPONENT(MainOfferRewardWindow, UIGroup);

public:
    void Setup();
    /// With `requestTips` the tip of rewards follows the opening, once a player.
    void SetupParam(const OfferData& offer, bool requestTips);
    void OnClickCloseButton() { Close(); }
    void Destroy();

private:
    void OnFinishPlayIn() override;
    void OnFinishPlayOut() override;
    void OnDestroy() override;
    void SetupOrb(const std::vector<RewardSet>& rewards);
    void SetupRoomObject(const std::vector<RewardSet>& rewards);

    Handle<Node> m_OrbReward;
    Handle<Node> m_OrbBlank;
    Handle<Text> m_OrbBlankText;
    Handle<OrbIcon> m_OrbIcon;
    Handle<Text> m_OrbText;
    Handle<Node> m_RoomItemReward;
    Handle<Node> m_RoomItemBlank;
    Handle<Text> m_RoomItemBlankText;
    Handle<RoomObjectIcon> m_RoomItemIcon;
    Handle<Text> m_RoomItemText;
    Handle<ScrollViewBase> m_ScrollItem;
    Handle<Text> m_GoldText;
    bool m_RequestTips = false;
};
