#include "data/save/StarterSave.h"

#include "data/save/OfflineSaveData.h"
#include "platform/device/Files.h"

namespace {

TEST(StarterSaveTest, ItLoadsAsACompleteSave) {
    ASSERT_TRUE(*StarterSave::Install());
    OfflineSaveData save;
    ASSERT_TRUE(save.Load());
    EXPECT_EQ(std::ranges::count_if(save.UserCharaDatas(), [](const auto& owned) { return owned->IsNew(); }), 1);
    for (const auto& owned : save.UserCharaDatas()) {
        const CharacterParam& card = *owned->Param();
        EXPECT_GT(card.Hp(), 0) << card.CharaID();
        EXPECT_TRUE(save.UserNamedDatas().Contains(card.NamedType())) << card.CharaID();
    }
    EXPECT_TRUE(save.SubOffers());
    EXPECT_FALSE(save.GetUserAdvData()->GetOccurredAdvIDs().empty());
}

TEST(StarterSaveTest, ItNeverReplacesASaveOrItsBackup) {
    const OfflineSaveData save;
    for (const std::string& path : {save.SaveFile(), save.SaveFileBak()}) {
        const Bytes damaged{1, 2, 3};
        ASSERT_TRUE(Files::Write(path, damaged));
        EXPECT_FALSE(*StarterSave::Install());
        EXPECT_EQ(Files::Read(path), damaged);
        Files::Remove(path);
    }
}

} // namespace
