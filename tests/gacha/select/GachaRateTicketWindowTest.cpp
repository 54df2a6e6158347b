/*
 * Checks the warning that the rate-ticket window shows before a draw. One window is wired by hand
 * and set up again for each case, so each text must replace the one before. An ordinary draw tells
 * the number of tickets used, while the high-rarity frame tells of one.
 */
#include "gacha/select/GachaRateTicketWindow.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "ui/framework/CustomButton.h"

namespace {

TEST(GachaRateTicketWindow, TheWarningSaysHowTheTicketsAreSpent) {
    StartGameRoot();
    const Handle<Node> root = Node::Create("RateTicket");
    root->MakeRect();
    const auto window = root->AddComponent<GachaRateTicketWindow>();
    const Handle<Text> warning = Node::Create("Warning", root)->AddComponent<Text>();
    Field<Handle<Text>>(*window, "m_WarningText") = warning;
    Field<Handle<CustomButton>>(*window, "m_DecideButtonTicket") =
        Node::Create("WithTicket", root)->AddComponent<CustomButton>();
    Field<Handle<CustomButton>>(*window, "m_DecideButton") = Node::Create("Plain", root)->AddComponent<CustomButton>();

    struct Case {
        int used;
        bool isHighRarity;
        std::string warning;
    };
    const Case cases[] = {
        {1, false, "この召喚ではチケットを1枚使います。"},
        // An unlimited draw may take any number.
        {3, false, "この召喚ではチケットを3枚使います。"},
        {10, false, "この召喚ではチケットを10枚使います。"},
        // The high-rarity frame takes its own one, whatever the draw.
        {1, true, "高レアリティの枠にチケットを1枚使います。"},
        {10, true, "高レアリティの枠にチケットを1枚使います。"},
    };
    for (const Case& c : cases) {
        // The 12 stays the same and appears in no expected text, so the number shown must come
        // from c.used or, for the high-rarity frame, be 1 even when c.used is 10.
        window->Setup("召喚", "召喚しますか？", "四つ葉の消印", 12, c.used, c.isHighRarity);
        EXPECT_EQ(warning->GetText(), c.warning) << c.used << (c.isHighRarity ? " high" : "");
    }
}

} // namespace
