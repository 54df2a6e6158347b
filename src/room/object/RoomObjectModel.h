#pragma once

#include "room/RoomObjectResource.h"
#include "room/object/IRoomObjectControll.h"
#include "room/parts/RoomPartsActionPakage.h"

class CcatFileHelper;
class CorvelAnimCtrl;
class CsbHandler;
class Material;
class TweetListDB;

/// The base of every piece of furniture: a model from the room's templates, with the drawing order of each of its
/// renderers, its direction (mirrored, or its left and right meshes swapped), the points at which characters use it,
/// its motions, its colour, its footprint, its selection tint and hit mark, and the rules by which characters may
/// use it.
class RoomObjectModel : public IRoomObjectControll, public RoomObjectResModel::Owner {
    COMPONENT(RoomObjectModel, IRoomObjectControll);

public:
    static constexpr uint16_t OPTION_FLG_HIT = 1;
    static constexpr uint16_t OPTION_FLG_LOOP_ANIM = 2;
    static constexpr uint16_t OPTION_FLG_OBJ_HIDE = 4;
    static constexpr uint16_t OPTION_FLG_MESSAGE = 8;
    static constexpr int FIND_COUNT_S = 16;
    static constexpr int FIND_COUNT_M = 64;
    static constexpr int FIND_COUNT_L = 128;

    struct RoomModelGroup {
        std::vector<Handle<Node>> m_GroupModel;
        void SetView(bool fview) const;
    };

    /// Standing cells from which characters may use the piece, a bit each, around the footprint.
    union MarkMask {
        struct {
            uint8_t m_Down, m_Right, m_Up, m_Left;
        };
        uint32_t m_Mask = 0;
    };

    RoomObjectModel();
    ~RoomObjectModel() override;

    void SetupObj(eRoomObjectCategory category, int objID, CharacterDefine::eDir dir, int posX, int posY, int floorID,
                  int subkey);

    // The resource hands the model over through these.
    Key GetResourceKey() const override;
    void SetUpObjectKey(const Handle<Node>& hbase) override {}
    void AttachModel(const Handle<Node>& model) override;
    void AnimCtrlOpen() override;
    void AddAnim(const std::string& actionKey, const Handle<CorvelAnimClipHolder>& clip) override;
    void AnimCtrlClose() override;
    void SetUpAnimation() override {}
    void ClearAnimCtrl();

    bool IsInRange(int gridX, int gridY, int fdir) override;
    bool IsCharaCheck(RoomObjectCtrlChara& pbase) override;
    static bool IsPopMessage(const TweetListDB& tweets, int fid);
    void UpdateObj() override;
    void Destroy() override;
    bool CheckWithProcDestory() override;
    void SetBaseColor(Color fcolor) override;
    void PlayMotion(int fmotionid, WrapMode fmode, float fspeed) override;
    void PlayAnim(const std::string& actionKey, WrapMode fmode);
    void ResetAnim() override;
    void PauseAnime() override;
    void ResetAnimeFrame() override;
    std::vector<ModelRenderConfig>* GetSortKey() override;
    void SetSortKey(const std::string& ptargetname, int fsortkey, int fsortkeyOffset) override;
    void SetSortKey(const std::vector<ModelRenderConfig>& psort) override;
    bool IsLRAsymmetrical() const;
    void ReloadModel(int fobjid) {}

    // Selection and hit marks.
    void SetSeleting(bool flg, bool isDisable) override;
    virtual void SelectingEnableOn();
    virtual void SelectingDisableOn();
    void CreateHitAreaModel(bool fhitcolor) override;
    void DestroyHitAreaModel() override;
    void CreateCharaHitView(uint8_t fmask, int fposx, int fposy, int faddx, int faddy, int fpoint);
    void DestroyCharaHit(int fpoint);
    virtual void DrawCharaHitView(bool factive);

    virtual void UpDirToScale();
    virtual void UpDirToModelSwap();

    int SubKeyID() const { return m_SubKeyID; }
    const Handle<Node>& Model() const { return m_Obj; }
    int SelectingMode() const { return m_SelectingMode; }
    const Handle<Node>& HitMark() const { return m_HitMarkObj; }
    uint16_t OptionFlag() const { return m_OptionFlag; }
    const MarkMask& HitActionDir() const { return m_HitActionDir; }
    RoomPartsActionPakage& Actions() { return *m_Action; }
    const std::vector<ModelRenderConfig>& DefaultConfig() const { return m_DefaultConfig; }

protected:
    void CheckModelDirFunc();
    void LinkObjectNode();
    void MakeColliderLink(const Handle<Node>& model);
    void SortingOrderModel(float z, int order, bool isLinked);
    void SortingNonOrderModel(float z, int order, bool isLinked);
    void UpGridStateGroupUp(RoomGridState& grid, int state);
    void UpGridStateDepth(RoomGridState& grid, int state);
    void HideInitNodes(const Handle<Node>& from, int depth) const;
    /// A cell in the footprint's own frame, x and y exchanged when turned.
    Vector2 ToLocalCell(float fgridx, float fgridy) const;
    /// The use rule holds and the cell is one of the footprint's own.
    bool IsInRangeOnBlock(int gridX, int gridY, int fdir);
    /// What every seat and bed does first: the user's block takes the link flags.
    void ShareLinkFlags(const Handle<IRoomObjectControll>& plink, bool fattach) const;
    void ApplyOrders(int order, int offset) const;
    void ApplyColorTween(int mode, Color tint, Color markColor);

    /// Picks the model's variant in its path.
    int m_SubKeyID = 0;
    Handle<Node> m_Obj;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    Handle<CsbHandler> m_CsbHndl;
    Handle<CcatFileHelper> m_CabMap;
    /// 0 not selected, 1 where it may stand, 2 where it may not.
    int m_SelectingMode = 0;
    std::vector<ModelRenderConfig> m_DefaultConfig;
    /// The tweet a character must own to use the piece; 0 none.
    int m_MessageIDCheck = 0;
    std::unique_ptr<RoomPartsActionPakage> m_Action;
    /// The left and right meshes of a piece that is not mirrored; empty otherwise.
    std::vector<RoomModelGroup> m_DirMeshGroup;
    MarkMask m_HitActionDir;
    uint16_t m_OptionFlag = 0;
    std::vector<std::string> m_InitHideObjNames;
    /// The first motion played since the last reset.
    std::string m_strInitAnimName;
    Handle<Node> m_HitMarkObj;
    Ref<Material> m_HitMarkMtl;
};
