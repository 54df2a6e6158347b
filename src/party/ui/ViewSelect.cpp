/*
 * Lets the player pick which of a character's two looks is shown, before or after evolution, and
 * sends the choice to the server. Setup finds the evolution that ends at the character, gives each
 * card one side of it and jumps the animations to the look in use. A tap on a card goes through
 * Choose, which starts both cards and the panel moving and frees the decide button if the choice
 * differs from the look in use. Each Update advances a running timer until it reaches an end. A
 * successful answer updates the player's records and then runs the set callback.
 */
#include "party/ui/ViewSelect.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/convert/Converters.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "net/wire/Characters.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/marks/KindIcons.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(ViewSelectImage, m_imgCharaCard, m_imgLoading, m_animCurveScaling, m_animCurveImgColor, m_button, m_Velocity);
REQUIRED(ViewSelectImage, m_imgCharaCard);
METHODS(ViewSelectImage, OnClick);
FIELDS(ViewSelectPanel, m_moveAnimCurve, m_Velocity);
FIELDS(ViewSelectWindow, m_selectPanel, m_charaNormal, m_charaEvolution, m_charaName, m_elementIcon, m_classIcon,
       m_btnDecide);
REQUIRED(ViewSelectWindow, m_selectPanel, m_charaNormal, m_charaEvolution, m_btnDecide);
METHODS(ViewSelectWindow, OnClickNormalImage, OnClickEvoImage, OnClickDecideButton);

namespace {

/// Advances a timer of -1 to 1 and tells whether it reached an end.
bool Advance(float& timer, float velocity, float factor) {
    // With a velocity of 10 and a factor of 1, a step of 0.05 seconds adds 0.5, so the full way
    // from -1 to 1 takes 0.2 seconds.
    timer += Time::Delta() * velocity * factor;
    if (timer >= 1 || timer <= -1) {
        // A long frame can overshoot; the clamp keeps the curves from being read outside -1 to 1.
        timer = Clamp(timer, -1.0f, 1.0f);
        return true;
    }
    return false;
}

// Reduces a direction to -1, 0 or 1, so its size cannot change the speed: 0.3 gives 1 and -5 gives
// -1.
float SignOf(float value) {
    return static_cast<float>((value > 0) - (value < 0));
}

} // namespace

void ViewSelectImage::OnCreate() {
    m_ScalingFactor = 0;
    if (m_button) {
        m_button->OnClick() += Bind(this, &ViewSelectImage::OnClick);
    }
}

void ViewSelectImage::OnDestroy() {
    if (m_imgCharaCard) {
        m_imgCharaCard->Destroy();
    }
}

void ViewSelectImage::Apply(int charaID) {
    m_imgCharaCard->Apply(charaID, false, CharaIllust::eCharaIllustType::Card);
}

void ViewSelectImage::RequestScaling(float direction) {
    m_ScalingFactor = SignOf(direction);
}

void ViewSelectImage::SetAnimTimer(float timer) {
    m_AnimTimer = timer;
    // Applies the size and colour in this call, since Update does nothing for a card whose factor
    // is 0.
    UpdateScaling();
}

void ViewSelectImage::UpdateScaling() {
    // The timer moves first, so the curves below are read at its new value, the exact end
    // included.
    const bool ended = Advance(m_AnimTimer, m_Velocity, m_ScalingFactor);
    const float scale = m_animCurveScaling.Evaluate(m_AnimTimer);
    const float brightness = m_animCurveImgColor.Evaluate(m_AnimTimer);
    const Vector2 size = GetImageSize(scale);
    m_imgCharaCard->GetNode()->SetSizeDelta(size);
    // The loading image takes the same size, so the card does not jump when its picture arrives.
    if (m_imgLoading) {
        m_imgLoading->GetNode()->SetSizeDelta(size);
    }
    if (const auto image = m_imgCharaCard->GetImage()) {
        // One value for all three channels darkens the picture without tinting it; alpha stays 1.
        image->SetColor(Color(brightness, brightness, brightness, 1));
    }
    if (ended) {
        // Stops the run, so Update no longer recalculates a card that is at rest.
        m_ScalingFactor = 0;
    }
}

// Scales the picture's own size, or the base size while there is no picture: a scale of 0.5 then
// gives 375 by 500.
Vector2 ViewSelectImage::GetImageSize(float scale) const {
    const Ref<Sprite> sprite = m_imgCharaCard->GetSprite();
    const Vector2 size = sprite ? sprite->GetRect().Size() : IMAGE_SIZE_BASE;
    return size * scale;
}

void ViewSelectImage::Update() {
    if (m_ScalingFactor != 0) {
        UpdateScaling();
    }
    // Checked every frame, moving or not, because the picture can arrive while the card is at
    // rest.
    if (m_imgLoading) {
        m_imgLoading->GetNode()->SetActive(!m_imgCharaCard->GetSprite());
    }
}

void ViewSelectPanel::RequestMoving(float direction) {
    m_MovingFactor = SignOf(direction);
}

void ViewSelectPanel::SetAnimTimer(float timer) {
    m_AnimTimer = timer;
    UpdateMove();
}

void ViewSelectPanel::UpdateMove() {
    const bool ended = Advance(m_AnimTimer, m_Velocity, m_MovingFactor);
    // Only x comes from the curve; y and z keep the values that the node already has.
    Vector3 position = GetNode()->LocalPosition();
    position.x = m_moveAnimCurve.Evaluate(m_AnimTimer);
    GetNode()->SetLocalPosition(position);
    if (ended) {
        m_MovingFactor = 0;
    }
}

void ViewSelectPanel::Update() {
    if (m_MovingFactor != 0) {
        UpdateMove();
    }
}

void ViewSelectWindow::Setup(int64_t managedCharaId) {
    m_managedCharaID = managedCharaId;
    // Setting a callback replaces the one before, so unlike the listener below these can be set on
    // every visit.
    m_charaNormal->SetOnClickCallBack(Bind(this, &ViewSelectWindow::OnClickNormalImage));
    m_charaEvolution->SetOnClickCallBack(Bind(this, &ViewSelectWindow::OnClickEvoImage));
    // The screen is kept between visits: one listener, or a tap would send once for every visit.
    if (!std::exchange(m_IsDecideListening, true)) {
        m_btnDecide->AddListerner(Bind(this, &ViewSelectWindow::OnClickDecideButton));
    }
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(managedCharaId);
    if (!chara) {
        return;
    }
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    const CharacterParam& param = *chara->Param();
    // The search goes by the evolution's result, so it finds a recipe for the evolved character
    // and not for its source.
    const auto* recipe =
        CharacterEvolutionListDB_Ext::GetParamByDestCharaID(db.CharaEvolutionListDB(), param.CharaID());
    // A character at which no evolution ends has one look: there is nothing to decide.
    m_btnDecide->SetInteractable(false);
    if (recipe) {
        m_charaNormal->Apply(recipe->m_SrcCharaID);
        m_charaEvolution->Apply(recipe->m_DestCharaID);
        // Stays -1 when the shown look is neither end of the recipe; the timers and both view
        // types are then left as they were.
        int look = -1;
        if (param.ViewCharaID() == recipe->m_DestCharaID) {
            look = 1;
        } else if (param.ViewCharaID() == recipe->m_SrcCharaID) {
            look = 0;
        }
        if (look >= 0) {
            const float direction = look == 1 ? 1.0f : -1.0f;
            // The cards always go opposite ways: for the evolved look, direction 1 sends the
            // normal card to -1, and the evolved card and the panel to 1.
            m_charaNormal->SetAnimTimer(-direction);
            m_charaEvolution->SetAnimTimer(direction);
            m_selectPanel->SetAnimTimer(direction);
            // Both start out equal, so IsChangedViewCharaID is false until the other card is
            // tapped.
            m_baseCharaViewType = look;
            m_selectedCharaViewType = look;
        }
    }
    // Read by the character's own id and not by the chosen look, so name, element and class stay
    // the same when the choice changes.
    const CharacterListDB_Param& row = CharacterListDB_Ext::GetParam(db.CharaListDB(), param.CharaID());
    OptionalPart::Write(m_charaName, row.m_Name);
    if (m_elementIcon) {
        m_elementIcon->Apply(row.m_Element);
    }
    if (m_classIcon) {
        m_classIcon->Apply(row.m_Class);
    }
}

void ViewSelectWindow::Choose(int viewType) {
    m_selectedCharaViewType = viewType;
    const float direction = viewType == 1 ? 1.0f : -1.0f;
    m_selectPanel->RequestMoving(direction);
    m_charaNormal->RequestScaling(-direction);
    m_charaEvolution->RequestScaling(direction);
    // Going back to the look in use locks the button again: from a base of 1, choosing 0 frees it
    // and choosing 1 locks it.
    m_btnDecide->SetInteractable(IsChangedViewCharaID());
}

void ViewSelectWindow::OnClickNormalImage() {
    Choose(0);
}

void ViewSelectWindow::OnClickEvoImage() {
    Choose(1);
}

void ViewSelectWindow::OnClickDecideButton() {
    RequestSetCharaView({m_managedCharaID}, {m_selectedCharaViewType});
}

// The two lists run in parallel: the view at an index belongs to the managed id at that index, so
// they need the same length.
void ViewSelectWindow::RequestSetCharaView(const std::vector<int64_t>& managedIDs,
                                           const std::vector<int>& viewEvolutions) {
    APIUtility::RequestWithIndicator(
        PlayerRequest::Charactersetview({.managedCharacterIds = managedIDs, .viewEvolutions = viewEvolutions},
                                        Bind(this, &ViewSelectWindow::OnResponceRequestSetCharaView)));
}

void ViewSelectWindow::OnResponceRequestSetCharaView(const Ref<CorvelwwwParam>& param) {
    const auto response = PlayerResponse::Charactersetview(param);
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        return;
    }
    const UserDataManager& player = UserDataManager::Current();
    for (const auto& character : response->managedCharacters) {
        // A character that the player does not hold has no record to take the answer.
        if (const auto record = character ? player.GetUserCharaData(character->managedCharacterId) : nullptr) {
            APIUtility::wwwToUserData(character, record);
        }
    }
    // Runs last and only after success, so a listener that reads the records finds the new look in
    // them.
    m_callbackSet();
}
