/*
 * Shows one line of the back log: the talker, the text with its ruby readings, and the character's
 * face cut out by a mask. ApplyData fills in the text at once, while Load only requests the
 * sprites of the character's first pose. Update then waits until they are available and
 * ShowPictures places them. m_ADVCharaID remembers whose pictures the item holds, and the active
 * mask marks them as already shown.
 */
#include "story/ui/ADVBackLogItem.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "story/player/ADVPlayer.h"
#include "story/ui/ADVBackLogScroll.h"
#include "story/ui/ADVCalcText.h"
#include "story/ui/ADVRubyPool.h"
#include "system/GameSystem.h"

FIELDS(ADVBackLogItem, m_BodyImage, m_FaceImage, m_MaskImage, m_TalkerTextObj, m_TextObj, m_CalcText, m_TextScale);
REQUIRED(ADVBackLogItem, m_BodyImage, m_FaceImage, m_MaskImage, m_TalkerTextObj, m_TextObj, m_CalcText);

namespace {

// Without a picture the image is switched off and its size set to zero, so nothing of an earlier
// character's picture or size remains.
void Show(Image& image, const SpriteLease& picture) {
    image.SetSprite(picture ? picture->Obj() : nullptr);
    image.SetEnabled(static_cast<bool>(picture));
    image.GetNode()->SetSize(picture ? image.NativeSize() : Vector2());
}

} // namespace

Handle<ADVBackLogScroll> ADVBackLogItem::List() const {
    return m_Scroll.As<ADVBackLogScroll>();
}

void ADVBackLogItem::ApplyData() {
    Super::ApplyData();
    const auto entry = m_Data.As<ADVBackLogScrollItemData>();
    if (!entry) {
        return;
    }
    m_TalkerTextObj->SetText(entry->m_Talker);
    m_TextObj->SetText(entry->m_Text);
    // Has to follow SetText, since it measures the height of the new text.
    FitText();
    // The readings still belong to the line shown before, so they go back to the pool before new
    // ones are taken.
    ClearRuby();
    for (const RubyData& ruby : entry->m_RubyList) {
        AddRuby(ruby.m_Text, ruby.m_StartPos, ruby.m_EndPos);
    }
    // An item that gets another line of the same character keeps its pictures and loads nothing. A
    // line without a character has an empty id, so Load then only clears the former pictures.
    if (entry->m_ADVCharaID != m_ADVCharaID) {
        Load(entry->m_ADVCharaID);
    }
}

void ADVBackLogItem::FitText() {
    Node& node = *m_TextObj->GetNode();
    const float height = m_TextObj->PreferredHeight();
    // Text that is too tall is shrunk to fit its box, and shorter text is never enlarged: in a box
    // 60 high, a text 80 high is scaled by 0.75 on top of m_TextScale.
    node.SetLocalScale(Vector3::One() * m_TextScale * (height > node.Size().y ? node.Size().y / height : 1));
}

void ADVBackLogItem::AddRuby(const std::string& text, Vector2 startPos, Vector2 endPos) {
    const auto reading = List()->RubyPool()->ScoopRuby(text, m_TextObj->GetNode(), startPos, endPos);
    reading->SetColor(Color::White());
    m_RubyList.push_back(reading);
}

void ADVBackLogItem::ClearRuby() {
    if (!m_RubyList.empty()) {
        List()->RubyPool()->SinkRubies(m_RubyList);
    }
}

// Gives null for a line without a character, and for a character without a resource name or poses.
// Callers take null to mean that there is nothing to show.
const ADVCharacterListDB_Data* ADVBackLogItem::FirstPose() const {
    if (m_ADVCharaID.empty()) {
        return nullptr;
    }
    const ADVCharacterListDB_Param& chara = List()->Player()->GetADVCharacterParam(m_ADVCharaID);
    return chara.m_ResourceBaseName.empty() || chara.m_Datas.empty() ? nullptr : &chara.m_Datas.front();
}

void ADVBackLogItem::Load(const std::string& advCharaID) {
    // Must come before the id is stored, because Destroy clears m_ADVCharaID. It also turns the
    // mask off, which lets Update show the new pictures.
    Destroy();
    m_ADVCharaID = advCharaID;
    const ADVCharacterListDB_Data* pose = FirstPose();
    if (!pose) {
        return;
    }
    const std::string& resourceName = List()->Player()->GetADVCharacterParam(m_ADVCharaID).m_ResourceBaseName;
    SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
    // A dummy pose gets no body request, and IsBodyAvailable counts it as ready so that its face
    // can still appear.
    if (!pose->m_DummyStandPic) {
        m_BodySpriteHandler.Hold(sprites.LoadAsyncADVStandPic(resourceName, 0));
    }
    if (pose->m_FacePattern != ADVCharacterListDB_Data::NO_FACE_PATTERN) {
        m_FaceSpriteHandler.Hold(
            sprites.LoadAsyncADVFace(resourceName, pose->m_FacePattern, ToText(eADVFace::Default)));
        m_FaceImage->GetNode()->SetPivot({pose->m_FacePivotX, pose->m_FacePivotY});
        // The table's Y has the opposite sign to the node's: an m_FacePicY of 40 becomes -40.
        m_FaceImage->GetNode()->SetAnchoredPosition({pose->m_FacePicX, -pose->m_FacePicY});
    }
    // Those on stage are there already, and should not blink while the list scrolls.
    Update();
}

bool ADVBackLogItem::IsBodyAvailable() const {
    const ADVCharacterListDB_Data* pose = FirstPose();
    return pose && (pose->m_DummyStandPic || m_BodySpriteHandler.IsAvailable());
}

void ADVBackLogItem::Update() {
    // Once the mask is active there is nothing left to do. Before that, both pictures are awaited
    // so that they appear together, and an empty face handler means that no face was requested.
    if (!m_MaskImage->IsActiveSelf() && IsBodyAvailable() &&
        (!m_FaceSpriteHandler || m_FaceSpriteHandler.IsAvailable())) {
        // FirstPose cannot be null here, as IsBodyAvailable has just required a pose.
        ShowPictures(*FirstPose());
    }
}

void ADVBackLogItem::ShowPictures(const ADVCharacterListDB_Data& pose) {
    Show(*m_BodyImage, m_BodySpriteHandler);
    Show(*m_FaceImage, m_FaceSpriteHandler);
    // Both Show calls must come first, because BodyPosition reads the node sizes that they set.
    m_BodyImage->GetNode()->SetAnchoredPosition(BodyPosition(pose, *m_BodyImage->GetNode(), *m_FaceImage->GetNode()));
    m_MaskImage->SetActive(true);
}

/// Puts the face's anchor in the middle of the mask, measured on the standing picture or, where it is the reference, on
/// the face picture alone (a dummy pose has no standing picture). The body's pivot is the middle of its lower edge.
Vector2 ADVBackLogItem::BodyPosition(const ADVCharacterListDB_Data& pose, const Node& body, const Node& face) {
    const Vector3 scale = body.LocalScale();
    if (pose.m_FaceReferenceImageType == eADVCharaListPicType::StandPic) {
        const Vector2 stand = body.Size();
        // The face's anchor is taken relative to the middle of the lower edge, and the body is
        // moved by the opposite amount. For a picture of 400 by 800 with the anchor at (220, 150)
        // and a scale of 0.5, x is -(20 * 0.5) = -10 and y is -(650 * 0.5) = -325.
        return {-((pose.m_FaceX - stand.x * 0.5f) * scale.x), -((stand.y - pose.m_FaceY) * scale.y)};
    }
    const Vector2 picture = face.Size();
    const float x = -((pose.m_FacePicX - picture.x * pose.m_FacePivotX + pose.m_FaceX) * scale.x);
    const float y = -(pose.m_FacePicY + picture.y * (1 - pose.m_FacePivotY) - pose.m_FaceY);
    return Vector2(x, y) * scale.y;
}

void ADVBackLogItem::Destroy() {
    Super::Destroy();
    // With the id cleared, the next line that has a character loads its pictures again, even for
    // the same character.
    m_ADVCharaID.clear();
    m_BodySpriteHandler.Release();
    m_FaceSpriteHandler.Release();
    m_BodyImage->SetSprite(nullptr);
    m_FaceImage->SetSprite(nullptr);
    m_MaskImage->SetActive(false);
}
