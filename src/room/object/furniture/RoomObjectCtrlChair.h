#pragma once

#include "room/object/RoomObjectModel.h"

/// A chair or bench: single seats "LOC_0" to "LOC_3" and a bench "ROC_0" whose children are its places; a character
/// takes the seat nearest to where it stands, or none when that one is taken. Held a second, it is picked up.
class RoomObjectCtrlChair : public RoomObjectModel {
    COMPONENT(RoomObjectCtrlChair, RoomObjectModel);

public:
    class LocaterInfoBase {
    public:
        virtual ~LocaterInfoBase() = default;
        virtual Handle<Node> GetTrs(int fsubindex) const { return {}; }
        /// The nearest place to the point, with its index.
        virtual Vector2 GetNearPos(int& fsubid, float fposx, float fposy) const {
            fsubid = 0;
            return {};
        }
        virtual bool IsBind() const { return false; }

        Handle<IRoomObjectControll> m_Link;
    };

    class LocaterInfoSingle : public LocaterInfoBase {
    public:
        void SetUpLoc(const Handle<Node>& node);
        Handle<Node> GetTrs(int) const override { return m_Trs; }
        Vector2 GetNearPos(int& fsubid, float, float) const override {
            fsubid = 0;
            return m_GridPos;
        }
        bool IsBind() const override { return bool(m_Trs); }

        Handle<Node> m_Trs;
        Vector2 m_GridPos;
    };

    class LocaterInfoMulti : public LocaterInfoBase {
    public:
        void SetUpRoc(const Handle<Node>& node);
        Handle<Node> GetTrs(int fsubindex) const override;
        Vector2 GetNearPos(int& fsubid, float fposx, float fposy) const override;
        bool IsBind() const override { return !m_Trs.empty(); }

        std::vector<Handle<Node>> m_Trs;
        std::vector<Vector2> m_GridPos;
        int m_DataNum = 0;
    };

    void SetUpObjectKey(const Handle<Node>& model) override;
    /// The locator nearest to the cell, or -1, with its place.
    int CalcAttachIndex(int& fsubindex, float fgridx, float fgridy) const;
    bool IsInRange(int gridX, int gridY, int fdir) override;
    Handle<Node> GetAttachTransform(Vector2 flinkpos) override;
    bool IsAction() const override { return m_ActionWait < m_EntryLocaterMax; }
    void ActivateLinkObject(bool flg) override;
    void SetLinkObject(const Handle<IRoomObjectControll>& plink, bool fattach) override;
    void LinkObjectParam(int forder, float fposz) override;
    bool TouchAction(eTouchStep fstep, const ObjTouchState& fgrid) override;
    void AbortLinkEventObj() override;
    int LocatorNum() const { return int(m_Locator.size()); }
    const LocaterInfoBase& Locator(int i) const { return *m_Locator.at(i); }

private:
    /// Seated characters.
    int m_ActionWait = 0;
    int m_EntryLocater = 0;
    int m_EntryLocaterMax = 0;
    std::vector<std::unique_ptr<LocaterInfoBase>> m_Locator;
    bool m_TouchStepUp = false;
    float m_TouchTime = 0;
};
