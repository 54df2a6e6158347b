/*
 * Pins how an effect set turns one result of a skill into pop-up icons, a ring count and a list of
 * effect ids, and how SkillActionUtility places effects and rewrites generic ids. The effect set
 * tests that depend on grades put a threshold table in place, call one SetupTo_ method on a fresh
 * set and read the outcome back through IconDatas, EffectDatas and OverlayNum. Each table is held
 * in a local for the whole test though the local itself is never read. One test also plays a set
 * over several frames to check its timing.
 */
#include "battle/action/SkillActionEffectSet.h"
#include "battle/action/SkillActionUtility.h"
#include "platform/render/Camera.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"

namespace {

using Icon = ePopUpStateIconType;
using Combi = eSkillContentAndEffectCombiDB;

/// Every row 10, 20, 30, 40; the stat rows' luck group 5 to 20 and speed group as given.
TestTables Thresholds(std::vector<float> spdUp = {0.95f, 0.9f, 0.85f, 0.8f},
                      std::vector<float> spdDown = {1.05f, 1.1f, 1.15f, 1.2f}) {
    std::vector<SkillContentAndEffectCombiDB_Param> rows;
    // Each row's id equals its place in the vector, which is what lets the stat rows be replaced
    // by enum value further down.
    for (int i = 0; i < ToInt(Combi::Max); ++i) {
        rows.push_back({.m_ID = static_cast<uint8_t>(i), .m_Thresholds = {10, 20, 30, 40}});
    }
    const auto statRow = [](const std::vector<float>& spd) {
        // A stat row is three groups of four in a fixed order: the plain stats first, then luck,
        // then speed appended from the argument. Changing the order would grade luck or speed by
        // another group's numbers.
        std::vector<float> row{10, 20, 30, 40, 5, 10, 15, 20};
        row.insert(row.end(), spd.begin(), spd.end());
        return row;
    };
    rows[ToInt(Combi::StatusChange_Up)].m_Thresholds = statRow(spdUp);
    rows[ToInt(Combi::StatusChange_Down)].m_Thresholds = statRow(spdDown);
    return TestTables({MakeTable<SkillContentAndEffectCombiDB>("SkillContentAndEffectCombi", rows)});
}

// A set without an effect list reads as an empty list here, so a test that must tell "no list"
// from "empty list" has to ask EffectDatas itself.
std::vector<std::string> Ids(const SkillActionEffectSet& set) {
    std::vector<std::string> ids;
    for (const auto& entry : set.EffectDatas().value_or(std::vector<SkillActionEffectSet::EffectData>{})) {
        ids.push_back(entry.m_EffectID);
    }
    return ids;
}

std::pair<Icon, int> OnlyIcon(const SkillActionEffectSet& set) {
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns void.
    // The set must have an icon list, and at(0) throws if that list is empty.
    EXPECT_EQ(set.IconDatas()->size(), 1u);
    return {set.IconDatas()->at(0).m_IconType, set.IconDatas()->at(0).m_Grade};
}

} // namespace

// A grade is the index of the highest threshold reached by the size of the value: 25 passes 10 and
// 20 but not 30, so it is grade 1, and -40 reaches the last, so it is grade 3. A value of 5
// reaches none and still gives 0, the same grade as 10 would.
TEST(SkillActionEffectSet, GradeIsTheStrongestThresholdReachedWhateverTheSign) {
    const std::vector<float> thresholds{10, 20, 30, 40};
    for (const auto& [value, grade] :
         std::vector<std::pair<float, int>>{{25, 1}, {-25, 1}, {5, 0}, {45, 3}, {20, 1}, {-40, 3}, {0, 0}}) {
        EXPECT_EQ(SkillActionEffectSet::CalcGrade(value, thresholds), grade) << value;
    }
    // The number of rings shown stays from one to three: four are cut to three, and zero is raised
    // to one.
    EXPECT_EQ(SkillActionEffectSet::ClampOverlay(4), 3);
    EXPECT_EQ(SkillActionEffectSet::ClampOverlay(0), 1);
}

TEST(SkillActionEffectSet, StatChangesGradeEachStatAndStackRingsByTheStrongest) {
    const TestTables db = Thresholds();
    SkillActionEffectSet atk({});
    // The places in the list matter: as the icons in this test show, the first is attack, the
    // third defence, the fifth the speed ratio and the sixth luck. A zero leaves its stat out, so
    // only attack gets an icon. 20 reaches the second threshold, grade 1, and the ring count is
    // the grade plus one.
    atk.SetupTo_StatusChange_Up({20, 0, 0, 0, 0, 0});
    EXPECT_EQ(OnlyIcon(atk), std::pair(Icon::StatusAtkUp, 1));
    EXPECT_EQ(atk.OverlayNum(), 2);
    EXPECT_EQ(Ids(atk), (std::vector<std::string>{"ef_btl_buff_line", "ef_btl_buff_ring", "ef_btl_buff_ring"}));

    // Speed is a ratio: a raise is the stronger the smaller it is.
    for (const auto& [ratio, grade] : std::vector<std::pair<float, int>>{{0.82f, 2}, {0.8f, 3}, {0.97f, 0}}) {
        SkillActionEffectSet spd({});
        spd.SetupTo_StatusChange_Up({0, 0, 0, 0, ratio, 0});
        EXPECT_EQ(OnlyIcon(spd), std::pair(Icon::StatusSpdUp, grade)) << ratio;
        EXPECT_EQ(spd.OverlayNum(), grade + 1);
    }
    SkillActionEffectSet slow({});
    // Three stats at once, each graded by its own group: 15 reaches only 10 for grade 0, the ratio
    // 1.12 passes 1.05 and 1.1 for grade 1, and luck 12 passes 5 and 10 for grade 1. The plain
    // group would have given that luck grade 0.
    slow.SetupTo_StatusChange_Down({0, 0, 15, 0, 1.12f, 12});
    ASSERT_EQ(slow.IconDatas()->size(), 3u);
    EXPECT_EQ(slow.IconDatas()->at(0).m_IconType, Icon::StatusDefDown);
    EXPECT_EQ(slow.IconDatas()->at(0).m_Grade, 0);
    EXPECT_EQ(slow.IconDatas()->at(1).m_IconType, Icon::StatusSpdDown);
    EXPECT_EQ(slow.IconDatas()->at(1).m_Grade, 1);
    EXPECT_EQ(slow.IconDatas()->at(2).m_IconType, Icon::StatusLuckDown);
    EXPECT_EQ(slow.IconDatas()->at(2).m_Grade, 1);
    // The rings are shared by the whole set, so the count follows the highest of the three grades:
    // 1 plus one is two.
    EXPECT_EQ(slow.OverlayNum(), 2);
    EXPECT_EQ(Ids(slow).front(), "ef_btl_debuff_line");
}

TEST(SkillActionEffectSet, ResultsBuildTheirIconsAndEffects) {
    const TestTables db = Thresholds();
    struct Case {
        const char* name;
        // Run on a set of its own for each case, so nothing from one result can carry over into
        // the next.
        std::function<void(SkillActionEffectSet&)> build;
        // Empty when the result must have no icon list at all. A grade of -1 marks an icon that
        // carries no grade.
        std::optional<std::pair<Icon, int>> icon;
        // The count as OverlayNum reports it, before the clamp. A critical damage raise of 40 is
        // grade 3 and asks for four, while its id list holds only three rings.
        int overlay;
        std::vector<std::string> ids;
    };
    const std::string ring = "ef_btl_buff_ring";
    // The values sit on either side of a choice. A barrier of 100 is a full barrier, while 99.9 is
    // already a damage cut with another icon and effect. Recovery picks its effect by grade: 45 is
    // grade 3 and takes _02, 20 is grade 1 and takes _01, 3 is grade 0 and takes _00. A hate
    // change of 30 is grade 2 yet keeps a count of one, where an element resist raise of 30 turns
    // the same grade into three rings.
    const std::vector<Case> cases{
        {"barrier of 100",
         [](auto& s) { s.SetupTo_Barrier(true, 100); },
         std::pair(Icon::Barrier, -1),
         1,
         {"ef_btl_barrier_01"}},
        {"barrier of 99.9",
         [](auto& s) { s.SetupTo_Barrier(true, 99.9f); },
         std::pair(Icon::DamageCut, -1),
         1,
         {"ef_btl_barrier_00"}},
        {"recover grade 3", [](auto& s) { s.SetupTo_Recover(45); }, std::nullopt, 1, {"ef_btl_recover_02"}},
        {"recover grade 1", [](auto& s) { s.SetupTo_Recover(20); }, std::nullopt, 1, {"ef_btl_recover_01"}},
        {"recover grade 0", [](auto& s) { s.SetupTo_Recover(3); }, std::nullopt, 1, {"ef_btl_recover_00"}},
        {"weak bonus keeps one ring",
         [](auto& s) { s.SetupTo_WeakElementBonus(45); },
         std::pair(Icon::WeakElementBonus, 3),
         1,
         {"ef_btl_buff_line", ring}},
        {"hate keeps one effect",
         [](auto& s) { s.SetupTo_HateChange(false, 30); },
         std::pair(Icon::HateDown, 2),
         1,
         {"ef_btl_hate_down"}},
        {"grade 3 asks four, shows three",
         [](auto& s) { s.SetupTo_CriticalDamageUp(40); },
         std::pair(Icon::CriticalDamageUp, 3),
         4,
         {"ef_btl_buff_line", ring, ring, ring}},
        {"abnormal with its symbol",
         [](auto& s) { s.SetupTo_Abnormal(eStateAbnormal::Sleep); },
         std::pair(Icon::Sleep, -1),
         1,
         {"ef_btl_abnormal", "ef_btl_abnormal_symbol"}},
        {"probability raise without symbol",
         [](auto& s) { s.SetupTo_AbnormalAdditionalProbability(true); },
         std::pair(Icon::AbnormalAdditionalProbabilityUp, 0),
         1,
         {"ef_btl_abnormal"}},
        {"recast up is bad news",
         [](auto& s) { s.SetupTo_RecastChange(true); },
         std::pair(Icon::RecastUp, -1),
         1,
         {"ef_btl_debuff_line", "ef_btl_debuff_ring"}},
        {"element resist up",
         [](auto& s) { s.SetupTo_ElementResist_Up(eElementType::Wind, 30); },
         std::pair(Icon::ElementWindUp, 2),
         3,
         {"ef_btl_wind_up_line", "ef_btl_wind_up_option_0", "ef_btl_up_ring", "ef_btl_up_ring", "ef_btl_up_ring",
          "ef_btl_up_option_1"}},
        {"element resist down",
         [](auto& s) { s.SetupTo_ElementResist_Down(eElementType::Moon, 5); },
         std::pair(Icon::ElementMoonDown, 0),
         1,
         {"ef_btl_debuff_line", "ef_btl_debuff_ring", "ef_btl_down"}},
        {"element change",
         [](auto& s) { s.SetupTo_ElementChange(eElementType::Sun); },
         std::pair(Icon::ElementChangeSun, 0),
         1,
         {"ef_btl_sun_up_line", "ef_btl_sun_up_option_0", "ef_btl_up_ring", "ef_btl_up_option_1"}},
        {"reset of both",
         [](auto& s) { s.SetupTo_StatusChangeReset(true, false); },
         std::pair(Icon::StatusReset_Both, 1),
         1,
         {"ef_btl_abnormal_recover"}},
    };
    for (const Case& c : cases) {
        SkillActionEffectSet set({});
        c.build(set);
        if (c.icon) {
            EXPECT_EQ(OnlyIcon(set), *c.icon) << c.name;
        } else {
            // The list has to be absent, not merely empty; dereferencing it for a recovery would
            // be an error.
            EXPECT_FALSE(set.IconDatas()) << c.name;
        }
        EXPECT_EQ(set.OverlayNum(), c.overlay) << c.name;
        EXPECT_EQ(Ids(set), c.ids) << c.name;
    }
}

TEST(SkillActionEffectSet, AMissShowsOnlyItsPopUpAndAnEnemysBarrierIsMirrored) {
    const TestTables db = Thresholds();
    SkillActionEffectSet miss({});
    miss.SetupTo_AbnormalMiss();
    // A miss has no effect list at all, unlike the element of none below, whose list exists and is
    // empty.
    EXPECT_FALSE(miss.EffectDatas());
    EXPECT_TRUE(miss.IconDatas()->at(0).m_IsMiss);
    EXPECT_EQ(miss.OverlayNum(), 0);

    SkillActionEffectSet barrier({});
    barrier.SetupTo_Barrier(false, 100);
    // The first argument false puts the barrier on the enemy's side; turning only x negative flips
    // it left to right and keeps its size.
    EXPECT_EQ(barrier.EffectDatas()->at(0).m_Scale, Vector3(-1, 1, 1));

    // An element of none has nothing to play, so its icons never rise either.
    SkillActionEffectSet none({});
    none.SetupTo_ElementChange(eElementType::None);
    EXPECT_TRUE(none.EffectDatas()->empty());
}

// The rings of a raise take the element's colour; the closing effect of a raise and of a lowering alike shows the
// element's own part.
TEST(SkillActionEffectSet, ElementListsPickTheElementsColourAndPart) {
    const TestTables db = Thresholds();
    // Pairs each effect's part index with its colour index, in list order; -1 means the effect
    // sets neither.
    const auto params = [](const SkillActionEffectSet& set) {
        std::vector<std::pair<int, int>> found;
        for (const auto& entry : *set.EffectDatas()) {
            found.emplace_back(entry.m_ArgIndexCtrlParam_Visible, entry.m_ArgIndexCtrlParam_Color);
        }
        return found;
    };
    SkillActionEffectSet up({});
    up.SetupTo_ElementResist_Up(eElementType::Moon, 5);
    // 5 is grade 0, so there is one ring. The order is line, option, ring, closing effect: the
    // ring carries Moon's index 4 as its colour, and the closing effect carries the same 4 as the
    // part to show.
    EXPECT_EQ(params(up), (std::vector<std::pair<int, int>>{{-1, -1}, {-1, -1}, {-1, 4}, {4, -1}}));
    SkillActionEffectSet down({});
    down.SetupTo_ElementResist_Down(eElementType::Moon, 5);
    // A lowering has no coloured ring: only its closing effect names the element.
    EXPECT_EQ(params(down), (std::vector<std::pair<int, int>>{{-1, -1}, {-1, -1}, {4, -1}}));
}

TEST(SkillActionEffectSet, RingsWaitTheirDelaysAndTheIconsRiseWithTheFirstRing) {
    const TestTables db = Thresholds();
    struct View : BattlePopUpIconView {
        // Counts icons, not calls, so a pop-up with an empty list would leave the count at zero
        // and fail the test.
        void PopUpIcon(const std::vector<SkillActionEffectSet::IconData>& icons, const Handle<Node>&, float) override {
            popped += Count(icons);
        }
        // Never busy, so the set has no earlier pop-up to wait for and the timing below is its
        // own.
        bool IsPlayingPopUpIcon() const override { return false; }
        int popped = 0;
    } view;
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    // This component only runs the routine; the camera handed to Play is the other one.
    const auto holder = Node::Create("Holder")->AddComponent<Camera>();
    SkillActionEffectSet set({});
    // 20 is grade 1, so the set has a line and two rings. The icon must not be up at the start,
    // and must be up once 0.12 s have passed.
    set.SetupTo_CriticalDamageUp(20);
    const RoutineHandle play = holder->StartRoutine(set.Play(camera, {}, &view));
    EXPECT_EQ(view.popped, 0);
    RunSeconds(0.12f);
    EXPECT_EQ(view.popped, 1);
    // The icon has risen, but the set still counts as playing; its effects are done only by about
    // 0.42 s in all.
    EXPECT_TRUE(set.IsPlaying(false));
    RunSeconds(0.3f);
    EXPECT_TRUE(set.IsDoneEffectDatas());
    // No effect is loaded here, so nothing is left playing.
    EXPECT_FALSE(set.IsPlaying(true));
}

TEST(SkillActionUtility, EffectsSitInFrontOfTheCameraAndHitsNearer) {
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->GetNode()->SetPosition({1, 2, -10});
    camera->SetNearClip(0.5f);
    // With the camera at z -10 and a near clip of 0.5, a hit lands at -10 + 0.5 + 10 = 0.5, and
    // another effect at -10 + 0.5 + 20 = 10.5. The z of 99 passed in is overwritten, while x and y
    // stay. Hits also get the higher sorting order.
    for (const auto& [id, z, order] : std::vector<std::tuple<std::string, float, int>>{
             {"ef_btl_dmg_single_02", 0.5f, 1500}, {"ef_btl_buff_ring", 10.5f, 1000}}) {
        Vector3 position(3, 4, 99);
        int sortingOrder = 0;
        SkillActionUtility::CorrectEffectParam(*camera, id, position, sortingOrder);
        EXPECT_EQ(position, Vector3(3, 4, z)) << id;
        EXPECT_EQ(sortingOrder, order) << id;
    }
    // Turned round, the camera looks down -z.
    camera->GetNode()->SetEulerAngles({0, 180, 0});
    Vector3 position;
    int sortingOrder = 0;
    SkillActionUtility::CorrectEffectParam(*camera, "ef_btl_up_ring", position, sortingOrder);
    // The same distance taken the other way: -10 - 0.5 - 20 = -30.5. The comparison allows a
    // little slack because the direction now comes out of a rotation.
    EXPECT_NEAR(position.z, -30.5f, 1e-4f);
}

TEST(SkillActionUtility, GenericIdsBecomeTheActorsOwn) {
    const TestTables db({});
    using SkillActionUtility::ConvertDmgEffectID;
    using SkillActionUtility::ConvertEffectID;
    // Fixes the two numbers after the id at 1, leaving each case to vary only what it is about.
    const auto act = [](const std::string& id, eElementType element, eClassType classType, int anim = 0,
                        int8_t motion = 0, uint8_t grade = 0) {
        return ConvertEffectID(id, 1, 1, element, classType, anim, motion, grade);
    };
    // The x gives way to the class, and the element goes in just before the id's own closing
    // number.
    EXPECT_EQ(act("ef_btl_x_attack_03", eElementType::Water, eClassType::Knight), "ef_btl_knight_attack_water_03");
    // An animation number of 2 is added right after the class; 0, as above, adds nothing.
    EXPECT_EQ(act("ef_btl_x_attack_01", eElementType::Fire, eClassType::Knight, 2), "ef_btl_knight_2_attack_fire_01");
    // A skill id takes more parts: the motion in two digits, the element, the grade in two digits,
    // then its own number.
    EXPECT_EQ(act("ef_btl_x_skill_02", eElementType::Sun, eClassType::Magician, 0, 3, 1),
              "ef_btl_magician_skill_03_sun_01_02");
    // A class or element of none falls back to fighter and fire, so the id still has every part. A
    // motion of -1 is written out as it is.
    EXPECT_EQ(act("ef_btl_x_skill_02", eElementType::None, eClassType::None, 0, -1, 0),
              "ef_btl_fighter_skill_-01_fire_00_02");
    // A number in place of the class is final; an id with neither key stays as it is.
    EXPECT_EQ(act("ef_btl_3_attack_01", eElementType::Water, eClassType::Priest), "ef_btl_3_attack_01");
    EXPECT_EQ(act("ef_btl_buff_ring", eElementType::Water, eClassType::Priest), "ef_btl_buff_ring");
    EXPECT_EQ(ConvertEffectID("ef_Chara_Battle_x_01", 1, 2, eElementType::Fire, eClassType::Fighter, 0, 0, 0),
              "ef_Chara_Battle_x_01");

    // The grade replaces the closing 00. An enemy hit takes its shape from the effect type, and
    // the element plays no part.
    EXPECT_EQ(ConvertDmgEffectID("ef_btl_dmg_enemy_single_00", eElementType::Fire, 2, eDmgEffectType::EN_Claw),
              "ef_btl_dmg_enemy_attack_claw_02");
    // A player's effect type has no enemy shape of its own and falls back to slash.
    EXPECT_EQ(ConvertDmgEffectID("ef_btl_dmg_enemy_x_00", eElementType::Fire, 0, eDmgEffectType::PL_All),
              "ef_btl_dmg_enemy_attack_slash_00");
    EXPECT_EQ(ConvertDmgEffectID("ef_btl_dmg_single_00", eElementType::Moon, 3, eDmgEffectType::PL_Single),
              "ef_btl_dmg_single_03");
    // Only the all-target id carries an element: its fire is replaced by the attacker's moon,
    // while the single-target id above ignores moon.
    EXPECT_EQ(ConvertDmgEffectID("ef_btl_dmg_all_fire_00", eElementType::Moon, 1, eDmgEffectType::PL_All),
              "ef_btl_dmg_all_moon_01");
}
