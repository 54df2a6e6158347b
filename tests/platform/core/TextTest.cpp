TEST(Format, FillsPlaceholders) {
    const DateTime time(2021, 3, 7, 14, 5, 9);
    // In the first case 12,345 has six characters and gets one space to reach 7, while あ counts as
    // one and gets two to reach 3. Halves round away from zero, so 0.25 gives 0.3 and 2.5 gives 3,
    // and -0.01 loses its sign once it rounds to 0.0.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{0,7:#,0}|{1,-3}|", 12345, "あ"), " 12,345|あ  |"},
        {Format("{0:#,0} {1:#,0}", 0, INT64_MIN), "0 -9,223,372,036,854,775,808"},
        {Format("{1:D2}{0:D3}", -5, 7), "07-005"},
        {Format("{0:F1} {1:F1} {2:F0} {3:F1}", 0.25f, 9.96, 2.5, -0.01), "0.3 10.0 3 0.0"},
        {Format("{0} {1} {2:0.##} {3:0.0%}", 0.1f, 3.0, 1.5f, 0.256), "0.1 3 1.5 25.6%"},
        {Format("{0:+0;-0;±0}{1:+0;-0;±0}{2:+0;-0;±0}", 3, -3, 0), "+3-3±0"},
        {Format("{0:X4} {1:x} {2:00}", 255, -1, 4), "00FF ffffffff 04"},
        {Format("{0:yyyy/MM/dd HH:mm} {0:M月d日(ddd)}", time), "2021/03/07 14:05 3月7日(日)"},
        {Format("{{0}} {1} {x} {0,99999} {0", 1), "{0} {1} {x} {0,99999} {0"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(DateTime, ParsesAndStaysInRange) {
    EXPECT_EQ(DateTime::Parse("2020/1/31 4:00"), DateTime(2020, 1, 31, 4));
    EXPECT_EQ(DateTime::Parse("2020-01-31T00:00:00Z"), DateTime(2020, 1, 31));
    EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:00"), DateTime::Min());
    // A leap second is the last second of its minute, and of its day.
    EXPECT_EQ(DateTime::Parse("2016-12-31T23:59:60Z"), DateTime(2016, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::Parse("2017-01-01T08:59:60.5+09:00"), DateTime(2017, 1, 1, 8, 59, 59, 500));
    for (const char* bad : {"", "2021-02-29", "2020-01-01T25:00", "2020-01-01T00:00x", "2020-01-01T00:00:61"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime(2020, 1, 31).AddMonths(1), DateTime(2020, 2, 29));
    EXPECT_EQ(DateTime::Max().AddDays(1e30).Year(), 9999);
    RunSeconds(2);
    EXPECT_EQ(DateTime::Now().Second(), 2);
}

TEST(DateTime, ReadsAServersZonedTimeAndAPlainOneAlikeWhateverTheDevicesZone) {
    // Tokyo, UTC (or no TZ at all), Los Angeles in January, Kiritimati.
    for (const double hours : {9.0, 0.0, -8.0, 14.0}) {
        Clock::Simulate(DateTime(2024, 1, 10, 3), TimeSpan::FromHours(hours));
        const DateTime plain = DateTime::Parse("2024-01-10T12:00:00").value();
        // The offset is accepted but does not shift the hour: 12:00 stays 12:00 with any suffix.
        EXPECT_EQ(DateTime::Parse("2024-01-10T12:00:00+09:00"), plain) << hours;
        EXPECT_EQ(DateTime::Parse("2024-01-10T12:00:00-0800"), plain) << hours;
        EXPECT_EQ(DateTime::Parse("2024-01-10 12:00Z"), plain) << hours;
        EXPECT_EQ(plain, DateTime(2024, 1, 10, 12)) << hours;
    }
}

TEST(Utf16, CountsUnitsAndNeverSplitsACharacter) {
    const std::string text = "aあ𠮷b";
    EXPECT_EQ(Utf16::Length(text), 5);
    // The text takes 1 + 1 + 2 + 1 units. Units 0 to 2 end inside the pair of 𠮷, so it is left out
    // here, and the substring from 3 below starts inside the same pair and takes it whole.
    EXPECT_EQ(Utf16::Substring(text, 0, 3), "aあ");
    EXPECT_EQ(Utf16::Substring(text, 3), "𠮷b");
    EXPECT_EQ(Utf16::IndexOf(text, "b"), 4);
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(text)), text);
    EXPECT_EQ(Utf8::Decode("\xE3\x81"), U"\uFFFD\uFFFD");
}
