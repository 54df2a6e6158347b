#pragma once

#include "character/CharacterEnums.h"
#include "platform/core/Property.h"

#include <array>
#include <cstdint>
#include <vector>

struct WeaponListDB_Param;

/// Flat stats, with the level and the experience that go with them.
class OutputCharaParam {
    PROPERTY(int, Lv);
    /// Gathered within the level.
    PROPERTY(int64_t, NowExp);
    /// From this level to the next.
    PROPERTY(int64_t, NextMaxExp);
    PROPERTY(int, Hp);
    PROPERTY(int, Atk);
    PROPERTY(int, Mgc);
    PROPERTY(int, Def);
    PROPERTY(int, MDef);
    PROPERTY(int, Spd);
    PROPERTY(int, Luck);

    std::array<int, 6> ToIntsForCharaStatus() const { return {Hp(), Atk(), Mgc(), Def(), MDef(), Spd()}; }
};

/// A value of 5 means five per cent more.
class OutputCharaPercentParam {
    PROPERTY(float, Hp);
    PROPERTY(float, Atk);
    PROPERTY(float, Mgc);
    PROPERTY(float, Def);
    PROPERTY(float, MDef);
    PROPERTY(float, Spd);
    PROPERTY(float, Luck);

    std::array<float, 6> ToFloatsForCharaStatusPercent() const { return {Hp(), Atk(), Mgc(), Def(), MDef(), Spd()}; }
};

/// The parts to include in a calculation; join them with |.
enum class eCharaParamCalc {
    Lv = 1,
    Weapon = 2,
    Arousal = 4,
    Ability = 8,
    Friendship = 16,
    Town = 32,
    Orb = 64,
    All = 127
};

constexpr eCharaParamCalc operator|(eCharaParamCalc a, eCharaParamCalc b) {
    return static_cast<eCharaParamCalc>(static_cast<int>(a) | static_cast<int>(b));
}

/// The one formula behind every stat that the game shows:
///
///     CharacterParamCalculator().SetCharaID(id).SetCharaLv(30).Calc(eCharaParamCalc::All)
class CharacterParamCalculator {
public:
    void Clear() { *this = {}; }

    CharacterParamCalculator& SetCharaID(int id) { return Set(m_srcCharaID, id); }
    CharacterParamCalculator& SetCharaLv(int lv) { return Set(m_srcCharaLv, lv); }
    CharacterParamCalculator& SetCharaExp(int64_t exp) { return Set(m_srcCharaExp, exp); }
    CharacterParamCalculator& SetFriendship(int lv) { return Set(m_srcFriendship, lv); }
    CharacterParamCalculator& SetArousalLv(int lv) { return Set(m_srcArousalLv, lv); }
    CharacterParamCalculator& SetWeaponID(int id) { return Set(m_srcWeaponID, id); }
    CharacterParamCalculator& SetWeaponLv(int lv) { return Set(m_srcWeaponLv, lv); }
    CharacterParamCalculator& SetOrbID(int id) { return Set(m_srcOrbID, id); }
    CharacterParamCalculator& SetOrbLv(int lv) { return Set(m_srcOrbLv, lv); }
    CharacterParamCalculator& SetAbilityEquipItemIDs(std::vector<int> ids) {
        return Set(m_srcAbilityEquipItemIDs, std::move(ids));
    }

    /// Level and experience are filled whatever the flags.
    OutputCharaParam Calc(eCharaParamCalc flags) const;

    static OutputCharaParam CalcCharaParamLevelOnly(int charaID, int currentLv);
    /// Zeros for no weapon, and for a default weapon.
    static OutputCharaParam CalcOutputWeaponParam(int weaponID, int weaponLv);
    /// The same for any row, a default weapon included.
    static OutputCharaParam CalcWeaponStatsAtLv(const WeaponListDB_Param& weapon, int weaponLv);
    static OutputCharaParam CalcArousalParam(eRare rare, int arousalLv);
    static OutputCharaParam CalcAbilityParam(const std::vector<int>& abilityEquipItemIDs);
    static OutputCharaPercentParam CalcFriendshipRate(int charaID, int friendship);
    static OutputCharaPercentParam CalcTownBuffRate(int charaID);
    /// An orb strengthens only the characters of its own work.
    static OutputCharaPercentParam CalcOrbBuffRate(int orbID, int orbLv, int targetCharaID);

    /// The three percentages compound on the level stats, each rounded up; the flat parts come after, unscaled.
    static OutputCharaParam CalcCharaParam(int currentLv, int64_t exp, const OutputCharaParam& lvBase,
                                           const OutputCharaParam& weapon, const OutputCharaParam& arousal,
                                           const OutputCharaParam& ability,
                                           const OutputCharaPercentParam& friendshipPercent,
                                           const OutputCharaPercentParam& townBuffPercent,
                                           const OutputCharaPercentParam& orbBuffPercent);

    /// Rounds up in single precision, so 7 per cent on 100 gives 108.
    static int CalcParamCorrect(int value, float percent);
    /// Linear between the two levels, rounded up; levels beyond them extrapolate.
    static int CalcParamCorrectLv(int initVal, int maxVal, int initLv, int maxLv, int currentLv);

private:
    template <class T>
    CharacterParamCalculator& Set(T& input, T value) {
        input = std::move(value);
        return *this;
    }

    int m_srcCharaID = -1;
    int m_srcCharaLv = -1;
    int64_t m_srcCharaExp = 0;
    int m_srcFriendship = 1;
    int m_srcArousalLv = 0;
    int m_srcWeaponID = -1;
    int m_srcWeaponLv = -1;
    int m_srcOrbID = -1;
    int m_srcOrbLv = -1;
    std::vector<int> m_srcAbilityEquipItemIDs;
};
