#pragma once

class FieldBuildMap;
class FieldObjHandleChara;
class FldComPartyScript;
namespace UserScheduleData {
struct ListPack;
}

/// Replays the schedules of some field characters over a span of time, so that each stands where its day puts it at
/// the end, every move handed to the build map at the second its stretch began. Times are seconds of the day clock.
class CharaScheduleTimeSimulate {
public:
    struct ScheduleTimeKey {
        int m_CharaIndex = 0;
        /// The stretch in that character's day.
        int m_TimeIndex = 0;
        /// Its beginning, in seconds of the game day.
        int m_TimeKey = 0;
    };

    /// The beginnings of the stretches, kept in time order; equal times keep the order they came in.
    class ScheduleTimePack {
    public:
        explicit ScheduleTimePack(int max) : m_Max(max) { m_Table.reserve(max + 1); }
        void InsertSchedule(const UserScheduleData::ListPack& day, int charaIndex);
        void InsertTimeKey(int charaIndex, int timeIndex, int time);

        std::vector<ScheduleTimeKey> m_Table;
        int m_EntryNum = 0;
        int m_Max;
    };

    void CreateTable(int fnum);
    void AddSumilateState(const Ref<FieldObjHandleChara>& chara);
    /// One schedule change for each character, in the order entered.
    void SetUpPartyCom(FldComPartyScript& script) const;
    /// Every stretch that began after `fromTime` and by `toTime`, all characters together in time order.
    void CalcSimulate(int64_t fromTime, int64_t toTime, FieldBuildMap& map, bool frefresh);
    /// Each character from where it last played up to `nextTimeBase`. True when any took a stretch up, or with
    /// `frefresh`.
    bool CalcSimulate2(int64_t nowTimeBase, int64_t nextTimeBase, FieldBuildMap& map, bool frefresh,
                       bool isAllSimulate);

private:
    /// Plays the stretch; true when that made requests, which have been played at `timeSec`.
    bool TakeUp(FieldObjHandleChara& chara, int index, int64_t timeSec, FieldBuildMap& map, bool isSimulate);

    std::vector<Ref<FieldObjHandleChara>> m_EntryCharaTable;
    int m_EntryCharaNum = 0;
    int m_EntryCharaMax = 0;
};
