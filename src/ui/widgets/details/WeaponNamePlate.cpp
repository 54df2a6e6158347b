/*
 * Fills a weapon's plate in one of two looks: the one character who can hold it, with face and job
 * text, or the class that can. Apply picks the look and leaves it to ShowOwner or HideOwner, which
 * switch the class icon and the face icon in opposite directions. Destroy goes back to the class
 * look with default values.
 */
#include "ui/widgets/details/WeaponNamePlate.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/KindIcons.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(WeaponNamePlate, m_ClassIcon, m_FaceIcon, m_RareStar, m_ClassText, m_NameText, m_JobText);

void WeaponNamePlate::Apply(const WeaponListDB_Param& weapon, std::string_view replaceName) {
    const DatabaseManager& db = DatabaseManager::Current();
    // The class texts follow one another from ClassFighter in the order of the class types, so the
    // type's number serves as the offset.
    const std::string& className =
        db.GetTextCommon(static_cast<eText_CommonDB>(ToInt(eText_CommonDB::ClassFighter) + ToInt(weapon.m_ClassType)));
    // The stars come first because ShowOwner measures their width to place the job text.
    if (m_RareStar) {
        m_RareStar->Apply(weapon.m_Rare);
    }
    // An ID of -1 means that no single character owns the weapon. A plate without a face icon
    // shows an owned weapon by its class, which is why ShowOwner can use the icon unchecked.
    if (m_FaceIcon && weapon.m_EquipableCharaID != -1) {
        ShowOwner(weapon.m_EquipableCharaID, className);
    } else {
        HideOwner();
        if (m_ClassIcon) {
            m_ClassIcon->Apply(weapon.m_ClassType);
        }
        OptionalPart::Write(m_ClassText, db.GetTextCommon(eText_CommonDB::WeaponEquipClass, className));
    }
    OptionalPart::Write(m_NameText, replaceName.empty() ? weapon.m_WeaponName : replaceName);
}

void WeaponNamePlate::ShowOwner(int charaID, const std::string& className) {
    const DatabaseManager& db = DatabaseManager::Current();
    OptionalPart::Show(m_ClassIcon, false);
    OptionalPart::Show(m_FaceIcon, true);
    m_FaceIcon->Apply(charaID);
    OptionalPart::Write(m_ClassText, db.GetTextCommon(eText_CommonDB::WeaponNamePlateCharacterWeaponFormat));
    OptionalPart::Write(m_JobText, db.GetTextCommon(eText_CommonDB::WeaponNamePlateJobNameFormat, className));
    if (m_JobText && m_RareStar) {
        Node& job = *m_JobText->GetNode();
        // The job text starts where the stars end: stars at x 10 that are 60 wide put it at 70.
        const float x = m_RareStar->GetNode()->AnchoredPosition().x + m_RareStar->CalcWidth();
        job.SetAnchoredPosition({x, job.AnchoredPosition().y});
    }
}

void WeaponNamePlate::HideOwner() {
    OptionalPart::Show(m_ClassIcon, true);
    OptionalPart::Show(m_FaceIcon, false);
    OptionalPart::Write(m_JobText, "");
    if (m_FaceIcon) {
        m_FaceIcon->Destroy();
    }
}

void WeaponNamePlate::Destroy() {
    HideOwner();
    if (m_ClassIcon) {
        m_ClassIcon->Apply(eClassType::Fighter);
    }
    if (m_RareStar) {
        m_RareStar->Apply(eRare::Star1);
    }
    OptionalPart::Write(m_ClassText, "");
    OptionalPart::Write(m_NameText, "");
}
