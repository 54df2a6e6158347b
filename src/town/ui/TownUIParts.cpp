/*
 * Turns values handed in by the town's screens into texts, sprites, fill amounts and node
 * visibility. Image and text references are tested before use, so a template that lacks one just
 * shows less. The gauge and the arrow also work per frame in Update. SetUpView and
 * SetAfterTextActive find their nodes by name under a root instead of holding references.
 */
#include "town/ui/TownUIParts.h"

#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "town/TownUtility.h"
#include "town/scene/TownMain.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"

FIELDS(BuildGauge, m_Gauge, m_CompleteImage);
FIELDS(BuildBufPanel, m_TypeTextObj, m_ValueTextObj);
FIELDS(TownBuildArrow, m_Radius);
FIELDS(TownTrainingIcon, m_IconImage);
METHODS(TownTrainingIcon, OnClickIconCallBack);
FIELDS(TownObjectLivingIcon, m_IconImage);
FIELDS(TownObjectCommon);

namespace {

// Depth limit of the searches by name; a node placed deeper is not found, and its part of the view
// stays as it was.
constexpr int FIND_DEPTH = 4;

} // namespace

void BuildGauge::OnStart() {
    if (m_CompleteImage) {
        m_CompleteImage->GetNode()->SetActive(false);
    }
}

void BuildGauge::Apply(float value) {
    m_Value = value;
    if (m_Gauge) {
        m_Gauge->SetFillAmount(value);
    }
    // Until a first value arrives, Update leaves the complete picture hidden as OnStart set it;
    // afterwards the picture follows m_Value, so 0.99 hides it and 1.0 shows it.
    m_IsDirty = true;
}

void BuildGauge::Update() {
    if (m_CompleteImage && m_IsDirty) {
        m_CompleteImage->GetNode()->SetActive(m_Value >= 1.0f);
    }
}

void BuildBufPanel::Apply(const std::string& type, float value) {
    if (m_TypeTextObj) {
        m_TypeTextObj->SetText(type);
    }
    if (m_ValueTextObj) {
        // The fraction is cut, not rounded: 12.9 reads "+12%".
        m_ValueTextObj->SetText(Format("+{0}%", TruncToInt(value)));
    }
}

void TownBuildArrow::OnStart() {
    m_RectTransform = GetNode();
    m_ArrowPos = m_RectTransform->LocalPosition();
}

void TownBuildArrow::Update() {
    // The sine stays within -1 and 1, so a radius of 20 moves the arrow up to 20 units either way.
    // The offset is added to the stored rest place, not to the current position, which keeps the
    // arrow from drifting.
    m_WorkVec.y = std::sin(Time::Now()) * m_Radius;
    m_RectTransform->SetLocalPosition(m_ArrowPos + m_WorkVec);
}

void TownTrainingIcon::OnStart() {
    m_TownMain = World::FindComponent<TownMain>();
    m_CharaMngID = -1;
    if (m_IconImage) {
        m_IconImage->GetNode()->SetActive(false);
    }
}

void TownTrainingIcon::OnClickIconCallBack() {
    if (m_TownMain) {
        m_TownMain->OnClickTrainingIcon();
    }
}

void TownObjectLivingIcon::SetIcon(Ref<Sprite> sprite) {
    if (m_IconImage) {
        m_IconImage->SetSprite(std::move(sprite));
    }
}

Handle<TownObjectCommon> TownObjectCommon::CreateCommon(const Handle<Node>& obj) {
    return obj->GetOrAddComponent<TownObjectCommon>();
}

void TownObjectCommon::SetUpView(int fobjid) {
    const DatabaseManager& db = DatabaseManager::Current();
    // The object row and the icon both go by the content id, not by fobjid itself.
    const int contentID = TownUtility::CalcAreaToContentID(fobjid);
    const TownObjectListDB_Param& row = TownObjectListDB_Ext::GetParam(db.TownObjListDB(), contentID);
    const Handle<Node> root = GetNode();
    if (const Handle<Node> name = TownUtility::FindTransform(root, "BuildName", FIND_DEPTH)) {
        if (const auto text = name->GetComponent<Text>()) {
            text->SetText(row.m_ObjName);
        }
    }
    if (const Handle<Node> work = TownUtility::FindTransform(root, "ContentName", FIND_DEPTH)) {
        if (const auto text = work->GetComponent<Text>()) {
            // A title type of -1 stands for no work: it skips the title lookup and blanks the
            // text, so a name set earlier does not linger.
            const bool noWork = ToInt(row.m_TitleType) == -1;
            text->SetText(noWork ? "" : TitleListDB_Ext::GetParam(db.GetTitleListDB(), row.m_TitleType).m_DisplayName);
        }
    }
    if (const Handle<Node> point = TownUtility::FindTransform(root, "IconPoint", FIND_DEPTH)) {
        if (const auto cloner = point->GetComponent<TemplateCloner>()) {
            if (const auto icon = cloner->GetInst<TownObjectIconWithFrame>()) {
                icon->Apply(contentID, 1);
            }
        }
    }
}

void TownObjWindowUtil::SetAfterTextActive(const Handle<Node>& ptarget, bool factive) {
    if (const Handle<Node> text = TownUtility::FindTransform(ptarget, "TargetText", FIND_DEPTH)) {
        text->SetActive(factive);
    }
}
