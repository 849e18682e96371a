// The serializer's files: where they go, what a missing or unreadable file gives, crash-safe replacement,
// the XML encoding, and the text cipher.
#include "game/core/save/serializer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/context.h"
#include "game/core/save/serializer_cipher.h"
#include "tests/game/core/save_test_records.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using testing::FullGarage;
using testing::GarageRecord;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so results can be compared exactly. A file that cannot
// be opened gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the file is complete on return. It
// does not create folders and reports no failure, so the folder must exist beforehand.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Gives each test its own data folder, context and log capture. The "data" folder is only named
// here; writing through the serializer creates it.
class SerializerTest : public ::testing::Test {
protected:
    SerializerTest() { engine::GetPaths().dataFolder = folder.Path() / "data"; }

    // With an empty name the path ends in a slash, and its parent_path() is then the data folder
    // itself; several tests get the folder that way.
    fs::path DataFile(const std::string& name) const { return folder.Path() / "data" / name; }

    // The order matters: the folder and context are ready when the constructor body sets the path,
    // and the log capture is destroyed before the context it listens to.
    testing_support::TempFolder folder;
    engine::Context context;
    engine::LogCapture log;
};

TEST_F(SerializerTest, PersistentDataOperationsAddressOneFile) {
    // The path ends in a slash, so a file name can be appended directly.
    EXPECT_EQ(Serializer::PersistentDataPath(), (folder.Path() / "data").string() + "/");
    EXPECT_FALSE(Serializer::FileExistsAtPDP("garage.dat"));
    Serializer::SerializeToPDP(FullGarage(), "garage.dat", SerializeType::Binary, "");  // creates the folder
    EXPECT_TRUE(fs::is_regular_file(DataFile("garage.dat")));
    EXPECT_TRUE(Serializer::FileExistsAtPDP("garage.dat"));
    EXPECT_EQ(Serializer::DeserializeFromPDP<GarageRecord>("garage.dat", SerializeType::Binary, "", true),
              FullGarage());
    Serializer::DeleteFileAtPDP("garage.dat");
    EXPECT_FALSE(Serializer::FileExistsAtPDP("garage.dat"));
    // The read above asked for a message about a missing file, but the file was there, so the
    // whole cycle stays silent.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SerializerTest, MissingFileGivesAFreshRecordAndLogsOnlyWhenAsked) {
    // The last argument says whether a missing file is logged; the result is a default record
    // either way.
    EXPECT_EQ(Serializer::DeserializeFromPDP<GarageRecord>("none.dat", SerializeType::Binary, "", false),
              GarageRecord{});
    EXPECT_TRUE(log.Lines().empty());
    const std::string path = DataFile("none.dat").string();
    Serializer::DeserializeFromPDP<GarageRecord>("none.dat", SerializeType::Binary, "", true);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "File at path : \"" + path + "\" does not exist."), 1);
    // The same message for XML comes as an error, where the binary read gives a warning.
    Serializer::DeserializeFromPDP<GarageRecord>("none.dat", SerializeType::Xml, "", true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "File at path : \"" + path + "\" does not exist."), 1);
}

TEST_F(SerializerTest, UnreadableFileGivesAFreshRecordAndIsKeptAside) {
    Serializer::SerializeToPDP(FullGarage(), "cut.dat", SerializeType::Binary, "");
    std::string cut = ReadText(DataFile("cut.dat"));
    // Half of a real file: the start is valid, so the reader gets past the header and runs out of
    // data inside a record.
    cut.resize(cut.size() / 2);
    struct Case {
        const char* file;
        std::string bytes;
        SerializeType type;
        const char* problem;
    };
    // One file without a valid start, one cut short, one with unclosed XML, and one that is well
    // formed but has a word where a number belongs. The message must give an offset or an element
    // to find the fault by.
    const std::array<Case, 4> cases = {{
        {"garbage.dat", "this is no save file", SerializeType::Binary, "offset 0x0: the file does not start"},
        {"cut.dat", cut, SerializeType::Binary, "the data ends inside"},
        {"bad.xml", "<GarageRecord><visits>", SerializeType::Xml, "offset"},
        {"word.xml", "<GarageRecord><visits>many</visits></GarageRecord>", SerializeType::Xml,
         "element GarageRecord/visits: \"many\" is not a 32-bit integer"},
    }};
    for (const Case& entry : cases) {
        log.Clear();
        fs::create_directories(DataFile("").parent_path());
        WriteText(DataFile(entry.file), entry.bytes);
        // False silences only the report of a missing file; an unreadable one is logged all the
        // same.
        EXPECT_EQ(Serializer::DeserializeFromPDP<GarageRecord>(entry.file, entry.type, "", false),
                  GarageRecord{});
        // Exactly one line, which must name the file, the problem and the place where the file was
        // put.
        ASSERT_EQ(log.Lines().size(), 1u) << entry.file;
        const std::string& line = log.Lines()[0].text;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(line.find(DataFile(entry.file).string()), std::string::npos) << line;
        EXPECT_NE(line.find(entry.problem), std::string::npos) << line;
        EXPECT_NE(line.find(".corrupt"), std::string::npos) << line;
        // Each case uses its own file name, so each is the first of its name to be put aside and
        // gets the number 1. The bytes must be unchanged so that the data can still be examined.
        EXPECT_EQ(ReadText(DataFile(std::string(entry.file) + ".corrupt-1")), entry.bytes) << entry.file;
        EXPECT_FALSE(fs::exists(DataFile(entry.file))) << "the file itself is moved, not copied";
    }
}

TEST_F(SerializerTest, AFailedWriteLeavesTheOldFileWhole) {
    GarageRecord first = FullGarage();
    Serializer::SerializeToPDP(first, "garage.dat", SerializeType::Binary, "");
    const std::string before = ReadText(DataFile("garage.dat"));
    // A file where the folder should be makes the write fail before the old file is touched (tests may
    // run as root, whom a read-only folder would not stop).
    const fs::path data = DataFile("").parent_path();
    // The real folder, with the old file in it, is moved out of the way, and a plain file takes
    // its name. The serializer can then neither create nor enter the folder.
    fs::rename(data, data.string() + ".away");
    WriteText(data, "not a folder");
    GarageRecord second;
    second.visits = 99;
    EXPECT_THROW(Serializer::SerializeToPDP(second, "garage.dat", SerializeType::Binary, ""),
                 SerializationError);
    fs::remove(data);
    fs::rename(data.string() + ".away", data);
    // After the folder is back in place, the old file must match byte for byte, not merely be
    // readable.
    EXPECT_EQ(ReadText(DataFile("garage.dat")), before);
    Serializer::SerializeToPDP(second, "garage.dat", SerializeType::Binary, "");
    EXPECT_EQ(
        Serializer::DeserializeFromPDP<GarageRecord>("garage.dat", SerializeType::Binary, "", false).visits,
        99);
    // Runs after one failed and two successful writes, so a temporary file left in this folder by
    // the later write would be found as well.
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename(), "garage.dat") << "no temporary file is left";
}

TEST_F(SerializerTest, XmlHasOneElementPerMemberAndReadsBack) {
    const GarageRecord garage = FullGarage();
    // Takes the folder and the file name as separate arguments, unlike XmlDeserializeFromPath
    // below, which takes one full path.
    Serializer::SerializeToPath(garage, DataFile("").parent_path().string(), "garage.xml",
                                SerializeType::Xml);
    const std::string text = ReadText(DataFile("garage.xml"));
    EXPECT_NE(text.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>"), std::string::npos) << text;
    EXPECT_NE(text.find("<GarageRecord xmlns:xsi="), std::string::npos) << text;
    // A number in a list gets an element named after its type, while a member such as enabled gets
    // one named after itself.
    EXPECT_NE(text.find("<int>-5</int>"), std::string::npos) << text;
    EXPECT_NE(text.find("<PartRecord>"), std::string::npos) << text;
    EXPECT_NE(text.find("<enabled>true</enabled>"), std::string::npos) << text;
    EXPECT_EQ(Serializer::DesirializeFromPath<GarageRecord>(DataFile("").parent_path().string(), "garage.xml",
                                                            SerializeType::Xml),
              garage);
    // Members the file lacks keep their defaults; members it has in another order are found.
    WriteText(DataFile("short.xml"), "<GarageRecord><label>x</label><visits>4</visits></GarageRecord>");
    // The file has label before visits and leaves out the other members, so this read covers both
    // order and absence.
    const GarageRecord read =
        Serializer::XmlDeserializeFromPath<GarageRecord>(DataFile("short.xml").string(), true);
    EXPECT_EQ(read.visits, 4);
    EXPECT_EQ(read.label, "x");
    // A list the file does not mention stays without a value, which is not the same as an empty
    // list.
    EXPECT_FALSE(read.parts.has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SerializerTest, ResourcesAreReadFromTheContentFolder) {
    engine::GetPaths().contentFolder = folder.Path() / "content";
    fs::create_directories(folder.Path() / "content" / "Resources");
    // Stored as "garage.bytes" but asked for below as "garage": the serializer adds the Resources
    // folder and the extension.
    Serializer::BinarySerializeToPath(FullGarage(),
                                      (folder.Path() / "content" / "Resources" / "garage.bytes").string());
    EXPECT_TRUE(Serializer::FileExistsAtResources("garage"));
    EXPECT_EQ(Serializer::DeserializeFromResourses<GarageRecord>("garage", SerializeType::Binary),
              FullGarage());
    // There is no flag for silence here. A missing resource gives a default record and is logged
    // as an error.
    EXPECT_EQ(Serializer::DeserializeFromResourses<GarageRecord>("missing", SerializeType::Binary),
              GarageRecord{});
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "File : \"missing\" does not exist at Resources folder. Maybe file located at "
                        "subsidiary folder."),
              1);
    EXPECT_FALSE(fs::exists(folder.Path() / "content" / "Resources" / "garage.bytes.corrupt"));
}

TEST_F(SerializerTest, AnUnknownEncodingIsReportedAndWrittenAsBinary) {
    // A value the serializer does not recognise. It logs the error and still writes the data, and
    // reading the file back as Binary shows which encoding it fell back to.
    Serializer::SerializeToPDP(FullGarage(), "garage.dat", static_cast<SerializeType>(7), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Serialization type is not found."), 1);
    EXPECT_EQ(Serializer::DeserializeFromPDP<GarageRecord>("garage.dat", SerializeType::Binary, "", false),
              FullGarage());
}

TEST_F(SerializerTest, CipherMatchesIndependentlyComputedVectors) {
    // From the format notes (.NET and openssl agree): salt 00..0c.
    const std::array<std::uint8_t, 13> salt = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The salt is passed in here, while Serializer::Encrypt uses a fixed one of its own. That is
    // why the same text and phrase give another result below. With a fixed salt the output is
    // repeatable and can be compared with constants.
    EXPECT_EQ(serializer_cipher::Encrypt("Hello, store", "pass phrase", salt),
              "9223+BkkMBxdHFe9nbnKaO66BEV5OORuRf5DAAn4BP8=");
    // The game's own salt, computed with `openssl kdf ... PBKDF2` and `openssl enc -aes-256-cbc`.
    EXPECT_EQ(Serializer::Encrypt("Hello, store", "pass phrase"),
              "Y4Y6VmIPE9Sz+fYEEfiCw99+SrcJktXQ3xntwc3qVJg=");
    // Covers a character outside ASCII, given as its two UTF-8 bytes.
    EXPECT_EQ(Serializer::Encrypt("Cardboard Rover \xc3\xa9", "pass phrase"),
              "CKdt5pPbixWefwPYSgOZttgCUkl4RhGyVw/MbWUFO3k/+394/fTYIbKPL0+waO1o");
    // The first vector with its two plus signs turned into spaces, as happens to Base64 text in
    // URL-encoded form data. Decrypt must read those spaces as plus signs.
    EXPECT_EQ(Serializer::Decrypt("Y4Y6VmIPE9Sz fYEEfiCw99 SrcJktXQ3xntwc3qVJg=", "pass phrase"),
              "Hello, store");
}

TEST_F(SerializerTest, CipherRoundTripsAndRefusesWhatItDidNotMake) {
    // Covers empty text, one byte, 15 bytes, and text with a four-byte and a three-byte UTF-8
    // character.
    for (const std::string text : {"", "a", "sixteen bytes!!", "\xf0\x9f\x9a\x97 rover \xe2\x9c\x93"}) {
        EXPECT_EQ(Serializer::Decrypt(Serializer::Encrypt(text, "phrase"), "phrase"), text);
    }
    // The round trips log nothing, so the two errors counted at the end belong to the two failures
    // below.
    EXPECT_TRUE(log.Lines().empty());
    // Failure gives an empty string and does not throw. Encrypted empty text also decrypts to an
    // empty string, so only the logged error tells the two apart.
    EXPECT_EQ(Serializer::Decrypt(Serializer::Encrypt("secret", "phrase"), "another phrase"), "");
    // The asterisk is not in the Base64 alphabet, so this fails before there is anything to
    // decrypt.
    EXPECT_EQ(Serializer::Decrypt("not*base64", "phrase"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Decrypt: "), 2);
}

}  // namespace
}  // namespace game
