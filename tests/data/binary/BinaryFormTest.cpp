/*
 * Covers the binary and text forms that game data is kept in, largely by comparing exact bytes. A
 * type describes its layout once, in a Serialize that takes either a reader or a writer; errors
 * collect in the stream and are asked for at the end through HasFailed or the result of WriteFile.
 * The other tests feed hand-made bytes to the sheet table, the scrambled body, the name hash and
 * the comma-separated text, and then damage or shorten some of them to see the failure reported.
 */
#include "data/binary/BinaryFileUtil.h"
#include "data/binary/BinaryReader.h"
#include "data/binary/BinaryWrite.h"
#include "data/binary/CRC32.h"
#include "data/binary/CSVReader.h"
#include "data/binary/IXlsBinForm.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/Hex.h"

#include <gmock/gmock.h>

namespace {

enum class Colour { Red, Blue };

struct Sample {
    bool flag = false;
    Colour colour = Colour::Red;
    int64_t wide = 0;
    float ratio = 0;
    std::string name;
    std::vector<int16_t> shorts;

    bool operator==(const Sample&) const = default;
    // The order of these calls is the file layout, for reading and writing alike; swapping two of
    // them changes the format.
    void Serialize(BinaryIO& io) {
        io.Bool(flag);
        colour = io.Enum(colour);
        io.Long(wide);
        io.Float(ratio);
        io.String(name);
        io.ShortTable(shorts);
    }
};

// Little-endian, field by field: the flag in one byte, the colour in four, -2 in eight, 1.0f as
// 0x3F800000, a two-byte length and "ab", then a four-byte count and the shorts 1 and -1. That
// makes 29 bytes.
const Bytes SAMPLE_BYTES = Hex("01 01000000 feffffffffffffff 0000803f 0200 6162 02000000 0100 ffff");

BinaryReader ReaderOf(Bytes bytes) {
    BinaryReader reader;
    reader.SetBinary(std::move(bytes));
    return reader;
}

TEST(BinaryForm, OneRoutineWritesAndReadsAFile) {
    const std::string path = Device::DataFolder() + "/sample";
    Sample written{true, Colour::Blue, -2, 1, "ab", {1, -1}};
    BinaryFileWrite writer;
    ASSERT_TRUE(writer.CreateFile(path));
    written.Serialize(writer);
    ASSERT_TRUE(writer.WriteFile());
    EXPECT_EQ(Files::Read(path), SAMPLE_BYTES);

    Sample read;
    BinaryFileReader reader;
    ASSERT_TRUE(reader.OpenFile(path));
    read.Serialize(reader);
    EXPECT_EQ(read, written);
    EXPECT_TRUE(reader.IsEOF());
    EXPECT_FALSE(reader.HasFailed());
}

TEST(BinaryForm, ACutRecordOrANegativeCountFails) {
    // Cuts the record at each length from 0 to 28, so the end falls inside every field and between
    // fields.
    for (size_t size = 0; size < SAMPLE_BYTES.size(); ++size) {
        BinaryReader reader = ReaderOf({SAMPLE_BYTES.begin(), SAMPLE_BYTES.begin() + size});
        Sample().Serialize(reader);
        EXPECT_TRUE(reader.HasFailed()) << size;
    }
    // The length ffff reads as -1 and must not be taken for 65535.
    BinaryReader reader = ReaderOf(Hex("ffff 6162"));
    EXPECT_EQ(reader.GetString(), "");
    EXPECT_TRUE(reader.HasFailed());
}

TEST(BinaryForm, PatchesALengthBehindItsBody) {
    BinaryWrite writer;
    writer.SetByte(1);
    writer.Align(4);
    writer.SetByteTable({});
    // SetInt returns where it wrote, here 4: one byte padded to four, and an empty table that adds
    // nothing. The body starts at 8 and takes 4 bytes, which is the value patched in afterwards.
    const int length = writer.SetInt(0);
    writer.PushPoint();
    writer.SetString("ab");
    writer.Align(4);
    writer.SetInt(writer.OffsetPoint(), length);
    EXPECT_EQ(writer.PackToByte(), Hex("01000000 04000000 0200 6162"));

    writer.SetLong(0, length);
    EXPECT_TRUE(writer.HasFailed());
}

TEST(BinaryForm, AnOverlongTextFailsAndKeepsTheOldFile) {
    const std::string path = Device::DataFolder() + "/sample";
    ASSERT_TRUE(Files::WriteText(path, "old"));
    BinaryFileWrite writer;
    ASSERT_TRUE(writer.CreateFile(path));
    writer.SetString(std::string(BinaryIO::MAX_COUNT + 1, 'x'));
    EXPECT_FALSE(writer.WriteFile());
    // Neither CreateFile nor the failed WriteFile may touch what is on disk.
    EXPECT_EQ(Files::ReadText(path), "old");
}

struct NameSheets : IXlsBinForm {
    std::vector<std::string> seen;

    using IXlsBinForm::SheetDataTag;
    void SheetDataTag(const std::string& name, int rowCount, BinaryReader& reader) override {
        for (int row = 0; row < rowCount; ++row)
            seen.push_back(name + ":" + reader.GetMsgName());
    }
};

// The sheet count is at 12 and the sheet offsets follow at 16, counted from there: 16 + 8 gives
// the header at 24. The header's own offsets count from 24, so 20 leads to the rows at 44 and 16
// to the name at 40. Text offsets count from their own place: 40 + 12 is "tag" at 52, 44 + 12 is
// "hi" at 56, and the zero at 48 is an empty text.
const Bytes WORKBOOK = Hex("00000000 00000000 00000000 02000000 08000000 08000000" // two sheets at one header
                           "00000000 02000000 14000000 10000000"                   // two rows
                           "0c000000 0c000000 00000000 746167 00 6869 00");        // name, rows, "tag", "hi"

TEST(SheetTable, HandsEachSheetItsRows) {
    BinaryReader reader = ReaderOf(WORKBOOK);
    NameSheets sheets;
    EXPECT_TRUE(sheets.RealBinFile(reader));
    EXPECT_THAT(sheets.seen, testing::ElementsAre("tag:hi", "tag:", "tag:hi", "tag:"));
    // Reading jumps about in the file, but the position ends just behind the sheet offsets, at 24.
    EXPECT_EQ(reader.FilePoint(), 24);
}

TEST(SheetTable, AWildCountOrOffsetFails) {
    for (const int field : {12, 16, 28, 32, 36, 40, 44}) {
        for (const uint8_t topByte : {0x7F, 0x80}) {
            Bytes damaged = WORKBOOK;
            // The top byte of a little-endian field: 0x7F makes the number huge, 0x80 makes it
            // negative.
            damaged[field + 3] = topByte;
            BinaryReader reader = ReaderOf(damaged);
            EXPECT_FALSE(NameSheets().RealBinFile(reader)) << field;
        }
    }
}

TEST(ScrambledBody, RestoresTheBodyAndNoticesDamage) {
    const Bytes plain = Hex("aabb 0102030405");
    const uint16_t key = BinaryFileUtil::MakeCipherCode();
    Bytes file = plain;
    // The result equals the sum of the plain body as little-endian words: 0x0201 + 0x0403 + 0x0005
    // = 0x0609. The two bytes before the start offset stay as they are.
    EXPECT_EQ(BinaryFileUtil::CipherCode(file, 5, key, 2), 0x0609);
    for (size_t i = 0; i < file.size(); ++i)
        EXPECT_EQ(file[i] == plain[i], i < 2) << i;

    Bytes damaged = file;
    damaged[4] ^= 1;
    EXPECT_NE(BinaryFileUtil::DecodeCode(damaged, 5, key, 2), 0x0609);
    // Six bytes from offset 2 would pass the end of the seven-byte file. The call must fail before
    // changing anything, or the decode after it could not succeed.
    EXPECT_FALSE(BinaryFileUtil::DecodeCode(file, 6, key, 2));
    EXPECT_EQ(BinaryFileUtil::DecodeCode(file, 5, key, 2), 0x0609);
    EXPECT_EQ(file, plain);
}

TEST(ScrambledBody, EveryByteMovesByItsKeyByteTimesThreeOrFive) {
    // The factors follow bit 1 of the position; a key byte of 128 would leave bytes plain with an even factor.
    const std::pair<uint16_t, const char*> cases[] = {
        {0x0201, "030605 0a0306"}, {0x8080, "808080 808080"}, {0xFFFF, "fdfdfb fbfdfd"}};
    for (const auto& [key, scrambled] : cases) {
        // A body of zeros shows the shifts themselves. With key 0x0201 the key bytes alternate 01,
        // 02 and the factors run 3, 3, 5, 5, 3, 3, giving 03 06 05 0a 03 06. Products wrap at a
        // byte: ff * 3 leaves fd.
        Bytes body(6, 0);
        EXPECT_EQ(BinaryFileUtil::CipherCode(body, 6, key, 0), 0);
        EXPECT_EQ(body, Hex(scrambled)) << std::hex << key;
    }
}

TEST(NameHash, CountsForeignCharactersAsQuestionMarks) {
    EXPECT_EQ(CRC32::Calc("123456789"), 0xCBF43926);
    // Characters count as UTF-16 units: the first foreign one is one unit, the emoji two, hence
    // three question marks.
    EXPECT_EQ(CRC32::Calc("a集😀"), CRC32::Calc("a???"));
}

TEST(TextTable, SplitsAtEveryCommaAndEveryKindOfLineEnd) {
    const std::string path = Device::DataFolder() + "/table.csv";
    EXPECT_EQ(CSVReader(path).getRowSize(), 0);

    // The byte order mark is skipped, or the 7 would not parse. Quotes do not protect a comma, so
    // the first row has four cells. The \r\n is one ending and the lone \r closes an empty row of
    // one cell; the final \n opens no fourth row.
    ASSERT_TRUE(Files::WriteText(path, "\xEF\xBB\xBF"
                                       "7,,\"b,c\"\r\n\r 1.5,3x\n"));
    const CSVReader table(path);
    EXPECT_EQ(table.getRowSize(), 3);
    EXPECT_EQ(table.getColumnSize(0), 4);
    EXPECT_EQ(table.getColumnSize(1), 1);
    EXPECT_EQ(table.getInt(0, 0), 7);
    EXPECT_EQ(table.getFloat(2, 0), 1.5f);
    // A cell that is not wholly a number reads as 0, and a column past the row's end as empty
    // text.
    EXPECT_EQ(table.getInt(2, 1), 0);
    EXPECT_EQ(table.get(2, 2), "");
}

TEST(BuiltInText, IsFoundByNameOrReportedMissing) {
    ResourceFileReader reader;
    EXPECT_FALSE(reader.OpenFile("no such asset"));
    ASSERT_TRUE(reader.OpenFile("manifest"));
    EXPECT_EQ(reader.GetByte(), '{');
    EXPECT_FALSE(UnicodeCSVReader("no such asset").IsAvailable());
    EXPECT_GT(UnicodeCSVReader("manifest").getRowSize(), 0);
}

} // namespace
