/*
 * Checks how a lottery button dresses itself from one slot of data, and what it tells its
 * listeners when pressed. The fixture builds the button by hand, with a separate sprite behind
 * each picture field, so a wrong picture is told by comparing references. The tests fill a slot,
 * call Apply and read the images, the price text, the icon's place and the paid mark.
 */
#include "gacha/select/GachaButton.h"

#include "data/master/tables/ItemListDB.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/Interface.h"
#include "support/TestTables.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/VariableIcon.h"

namespace {

using GachaDefine::eFreeDrawType;
using GachaDefine::ePlayType;
using Slot = UIGachaData::UIGachaButtonData;

/// A button wired as its layout wires it, each sprite a texture of its own.
class GachaButtonTest : public testing::Test {
protected:
    // Wires by field name what a layout would otherwise supply, so a renamed field of the button
    // has to be renamed here too.
    void SetUp() override {
        const Handle<Node> node = MakeRect(root, {0, 0, 320, 96}, "GachaButton");
        button = node->AddComponent<GachaButton>();
        for (const char* name :
             {"m_SpriteButtonYellow", "m_SpriteButtonRed", "m_SpriteButtonPurple", "m_SpriteButtonGradation",
              "m_SpriteButtonCream", "m_SpriteLabelGem1", "m_SpriteLabelGem10", "m_SpriteLabelFirst10",
              "m_SpriteLabelDay", "m_SpriteLabelTicket", "m_SpriteLabelLimitTicket", "m_SpriteLabelFree1",
              "m_SpriteLabelFree10", "m_SpriteLabelDrawPoint"}) {
            // The same sprite goes into the button's field and into the map under the field's
            // name, so a case can name the picture it expects by the field that holds it.
            Field<Ref<Sprite>>(*button, name) = sprites[name] = MakeRef<Sprite>(MakeRef<Texture>(8, 8));
        }
        // Picture i stands for a draw of i + 1: index 0 for one, index 9 for ten.
        for (int i = 0; i < 10; ++i) {
            drawNums.push_back(MakeRef<Sprite>(MakeRef<Texture>(8, 8)));
        }
        Field<std::vector<Ref<Sprite>>>(*button, "m_SpriteLabelDrawNum") = drawNums;
        for (const char* name : {"m_ButtonImageNormal", "m_ButtonImagePush", "m_ButtonImageLabel",
                                 "m_ButtonImageDrawNum", "m_ButtonImageDrawSummon"}) {
            Field<Handle<Image>>(*button, name) = images[name] = MakeBox(node, {0, 0, 320, 96});
        }
        Field<Handle<CustomButton>>(*button, "m_CustomButton") = pressable = node->AddComponent<CustomButton>();
        iconRect = MakeRect(node, {0, 48, 40, 40}, "Icon");
        // The template stands under root, outside the button, and is switched off so that it
        // doesn't show as an icon itself.
        const Handle<Node> iconTemplate = MakeRect(root, {0, 0, 40, 40}, "IconTemplate");
        Field<Handle<Image>>(*iconTemplate->AddComponent<VariableIcon>(), "m_IconImage") =
            iconTemplate->AddComponent<Image>();
        iconTemplate->SetActive(false);
        const Handle<TemplateCloner> cloner = iconRect->AddComponent<TemplateCloner>();
        Field<Handle<Node>>(*cloner, "m_Template") = iconTemplate;
        Field<Handle<Node>>(*button, "m_VariableIconClonerRT") = iconRect;
        Field<Handle<TemplateCloner>>(*button, "m_VariableIconCloner") = cloner;
        Field<Handle<Node>>(*button, "m_UnlimitedGemObj") = paidMark = MakeRect(node, {0, 0, 24, 24}, "Paid");
        Field<Handle<Text>>(*button, "m_CostNumText") = cost = MakeRect(node, {0, 0, 200, 40})->AddComponent<Text>();
    }

    // A slot that exists and can be pressed. The free type and the extra condition keep their
    // defaults, and a test that needs them sets them on the result.
    Slot Gems(ePlayType type, int price, bool paidOnly = false, int drawNum = 1) {
        return {.m_PlayType = type,
                .m_Exist = true,
                .m_Interactable = true,
                .m_IsUnlimited = paidOnly,
                .m_CostNum = price,
                .m_DrawNum = drawNum};
    }

    // Built before SetUp runs, so the tables are there when the button is made. ItemList may stay
    // empty because no slot in these tests is paid for with an item.
    TestTables db{{Resources::Load<Asset>("tables/Text_Common"), MakeTable<ItemListDB>("ItemList", {})}};
    Handle<Node> root = MakeCanvas()->GetNode();
    Handle<GachaButton> button;
    std::map<std::string, Ref<Sprite>> sprites;
    std::vector<Ref<Sprite>> drawNums;
    std::map<std::string, Handle<Image>> images;
    Handle<CustomButton> pressable;
    Handle<Node> iconRect;
    Handle<Node> paidMark;
    Handle<Text> cost;
};

TEST_F(GachaButtonTest, ASlotGivesItsColourLabelAndPrice) {
    struct Case {
        const char* what;
        Slot slot;
        const char* buttonSprite;
        const char* labelSprite;
        const char* text;
        float iconX;
        bool paidMark;
    };
    // A free draw and a price of 0 are different things. With Free1 set, the button takes the
    // gradation, the free label and "0個"; the same slot without a free type keeps its yellow look
    // and reads "無料".
    Slot free1 = Gems(ePlayType::Gem1, 0);
    free1.m_FreeType = eFreeDrawType::Free1;
    Slot first10 = Gems(ePlayType::Gem10, 300);
    first10.m_ExCondition = UIGachaData::eExCondition::First10;
    const Case cases[] = {
        {"single", Gems(ePlayType::Gem1, 50), "m_SpriteButtonYellow", "m_SpriteLabelGem1", "50個", 32, false},
        {"paid-only ten", Gems(ePlayType::Gem10, 1500, true), "m_SpriteButtonRed", "m_SpriteLabelGem10", "1,500個", 68,
         true},
        {"first ten", first10, "m_SpriteButtonGradation", "m_SpriteLabelFirst10", "300個", 32, false},
        {"free single", free1, "m_SpriteButtonGradation", "m_SpriteLabelFree1", "0個", 32, false},
        {"a price of nothing", Gems(ePlayType::Gem1, 0), "m_SpriteButtonYellow", "m_SpriteLabelGem1", "無料", 32,
         false},
        {"daily paid draw", Gems(ePlayType::Unlimited, 100, true), "m_SpriteButtonRed", "m_SpriteLabelDay", "100個", 68,
         true},
    };
    // Read before the first Apply: the button may move the icon sideways, to 32 or to 68 when the
    // paid mark stands beside it, but its height must stay as laid out.
    const float iconY = iconRect->AnchoredPosition().y;
    for (const Case& c : cases) {
        // One button goes through all the cases, so each Apply must also undo the last: after the
        // paid-only ten, the first ten has to hide the paid mark and bring the icon back from 68
        // to 32. The pattern is Single throughout, even for the daily draw, so the look comes from
        // the slot and not from the pattern.
        button->Apply(eCostPattern::Single, &c.slot);
        EXPECT_TRUE(button->GetNode()->IsActiveSelf()) << c.what;
        EXPECT_EQ(images["m_ButtonImageNormal"]->GetSprite(), sprites[c.buttonSprite]) << c.what;
        EXPECT_EQ(images["m_ButtonImagePush"]->GetSprite(), sprites[c.buttonSprite]) << c.what;
        EXPECT_EQ(images["m_ButtonImageLabel"]->GetSprite(), sprites[c.labelSprite]) << c.what;
        EXPECT_FALSE(images["m_ButtonImageDrawNum"]->GetNode()->IsActiveSelf()) << c.what;
        EXPECT_EQ(cost->GetText(), c.text) << c.what;
        EXPECT_EQ(iconRect->AnchoredPosition(), Vector2(c.iconX, iconY)) << c.what;
        EXPECT_EQ(paidMark->IsActiveSelf(), c.paidMark) << c.what;
    }
}

TEST_F(GachaButtonTest, APaidDrawOfSeveralShowsItsCountAndAPressNamesTheSlot) {
    // More than one and not ten, so the type is the variable one: a picture of the count takes the
    // place of the label. A draw of 5 uses drawNums[4].
    const Slot five = Gems(ePlayType::Unlimited, 400, true, 5);
    button->Apply(eCostPattern::Day, &five);
    EXPECT_EQ(button->GetButtonType(), eGachaButtonType::UnlimitedVariable);
    EXPECT_TRUE(images["m_ButtonImageDrawNum"]->GetNode()->IsActiveSelf());
    EXPECT_EQ(images["m_ButtonImageDrawNum"]->GetSprite(), drawNums[4]);
    EXPECT_FALSE(images["m_ButtonImageLabel"]->GetNode()->IsActiveSelf());

    std::vector<eCostPattern> pressed;
    button->OnClickGachaButton() += Unowned([&](eCostPattern pattern) { pressed.push_back(pattern); });
    // The callback is called directly, without a press through the input. Listeners get the
    // pattern of the last Apply, here Day.
    button->OnClickButtonCallBack();
    EXPECT_EQ(pressed, std::vector{eCostPattern::Day});

    // The server's count past the pictures shows no count rather than another's.
    const Slot twelve = Gems(ePlayType::Unlimited, 400, true, 12);
    // The button still holds the picture of five from the Apply above, so a null sprite shows that
    // the old one was cleared and not just kept.
    button->Apply(eCostPattern::Day, &twelve);
    EXPECT_EQ(images["m_ButtonImageDrawNum"]->GetSprite(), nullptr);

    // Without a slot there is nothing to offer, and the whole button is hidden.
    button->Apply(eCostPattern::Day, nullptr);
    EXPECT_FALSE(button->GetNode()->IsActiveSelf());
}

} // namespace
