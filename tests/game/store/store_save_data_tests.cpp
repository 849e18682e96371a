// StoreData.dat against the files a real .NET runtime wrote (fixtures/, values in expected.txt).
#include "game/store/store_save_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "game/core/save/serializer.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened records a non-fatal failure with its name and still returns an
// empty vector, so the caller carries on. In the truncation test that failure is the only sign of
// a missing fixture, because its loop then runs zero times.
Bytes Fixture(const std::string& name) {
    std::ifstream file(std::string(STORE_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Expected {
    std::string file;
    StoreSaveData data;
};

// expected.txt: "<file> ids=1,2,3 selected=2" per line.
std::vector<Expected> ExpectedValues() {
    // If this file is missing the result is an empty list, not a failure here. The count assertion
    // in ReadsEveryFileTheRuntimeWrote is what notices.
    std::ifstream file(std::string(STORE_FIXTURES) + "/expected.txt");
    std::vector<Expected> values;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string name, ids, selected;
        // Extraction splits at whitespace, so the id list must be written without spaces after its
        // commas.
        words >> name >> ids >> selected;
        Expected expected{name, {}};
        // Dropping the four characters of "ids=" leaves "1,2,3", which the loop splits into 1, 2
        // and 3. A bare "ids=" leaves an empty string, so the loop adds nothing and the expected
        // list stays empty.
        std::istringstream list(ids.substr(4));
        for (std::string id; std::getline(list, id, ',');)
            expected.data.unlockedProductsIds.push_back(std::stoi(id));
        // Nine is the length of "selected=", so "selected=2" gives 2.
        expected.data.selectedEnvironmentSkinId = std::stoi(selected.substr(9));
        values.push_back(expected);
    }
    return values;
}

// Overwrites four bytes in place, lowest byte first whatever the host's byte order: 0x7fffffff
// becomes ff ff ff 7f. The cast to unsigned makes -1 come out as four ff bytes. Nothing checks the
// range, so offset + 4 must not exceed the size.
void PutInt32(Bytes& bytes, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

TEST(StoreSaveDataTest, ReadsEveryFileTheRuntimeWrote) {
    engine::Context context;
    const std::vector<Expected> expected = ExpectedValues();
    // Stops the test here, since an empty or short list would let the loop below pass with little
    // or nothing compared.
    ASSERT_EQ(expected.size(), 4u);
    for (const Expected& entry : expected) {
        const StoreSaveData read = Serializer::FromBinary<StoreSaveData>(Fixture(entry.file));
        EXPECT_EQ(read.unlockedProductsIds, entry.data.unlockedProductsIds) << entry.file;
        EXPECT_EQ(read.selectedEnvironmentSkinId, entry.data.selectedEnvironmentSkinId) << entry.file;
    }
}

TEST(StoreSaveDataTest, WritesTheRuntimesBytesExactly) {
    engine::Context context;
    for (const Expected& entry : ExpectedValues()) {
        const Bytes written = Serializer::ToBinary(entry.data);
        if (entry.file.starts_with("otherlib")) {
            // Another build's library name: our bytes differ there, the values read back the same.
            const StoreSaveData back = Serializer::FromBinary<StoreSaveData>(written);
            EXPECT_EQ(back.unlockedProductsIds, entry.data.unlockedProductsIds);
            EXPECT_EQ(back.selectedEnvironmentSkinId, entry.data.selectedEnvironmentSkinId);
        } else {
            // Comparing whole vectors covers the length as well, so a value that reads back
            // correctly is not enough: every byte must match.
            EXPECT_EQ(written, Fixture(entry.file)) << entry.file;
        }
    }
}

// Offsets in ids1_2_sel2.dat (ids 1,2; selected 2), as laid out in the format notes.
constexpr std::size_t ROOT_ID = 0x001, MAJOR_VERSION = 0x009, LIBRARY_ID = 0x012, CLASS_ID = 0x05d,
                      CLASS_NAME_LENGTH = 0x061, MEMBER_COUNT = 0x07e, CLASS_LIBRARY = 0x132,
                      LIST_REF = 0x137, LIST_ID = 0x140, ITEMS_REF = 0x1e4, LIST_SIZE = 0x1e8,
                      ARRAY_ID = 0x1f1, ARRAY_LENGTH = 0x1f5, SPARE_ITEMS = 0x202;

// One row of the table below: an edit to a copy of the fixture and the outcome it must have.
// Readable rows leave the problem text empty.
struct Variant {
    const char* name;
    std::function<void(Bytes&)> change;
    bool readable;
    const char* problem;  // part of the error message when not readable
};

TEST(StoreSaveDataTest, AcceptsWhatTheRuntimeAcceptsAndRefusesTheRest) {
    engine::Context context;
    const std::vector<Variant> variants = {
        {"renumbered ids",
         [](Bytes& b) {
             // Each id changes together with the place that refers to it: root and class to 9,
             // library to 7, list to 5, array to 11. The new numbers no longer follow file order,
             // so the reader has to match ids by value.
             PutInt32(b, ROOT_ID, 9), PutInt32(b, CLASS_ID, 9), PutInt32(b, LIBRARY_ID, 7);
             PutInt32(b, CLASS_LIBRARY, 7), PutInt32(b, LIST_REF, 5), PutInt32(b, LIST_ID, 5);
             PutInt32(b, ITEMS_REF, 11), PutInt32(b, ARRAY_ID, 11);
         },
         true, ""},
        {"spare capacity not zero",
         [](Bytes& b) { PutInt32(b, SPARE_ITEMS, 99), PutInt32(b, SPARE_ITEMS + 4, 98); }, true, ""},
        {"_size beyond capacity", [](Bytes& b) { PutInt32(b, LIST_SIZE, 5); }, false, "_size 5"},
        {"negative _size", [](Bytes& b) { PutInt32(b, LIST_SIZE, -1); }, false, "_size -1"},
        {"array longer than the file", [](Bytes& b) { PutInt32(b, ARRAY_LENGTH, 0x7fffffff); }, false,
         "array length 2147483647"},
        {"member count larger than the file", [](Bytes& b) { PutInt32(b, MEMBER_COUNT, 1 << 30); }, false,
         "member count"},
        {"string longer than the file", [](Bytes& b) { b[CLASS_NAME_LENGTH] = 0xff; }, false, "class name"},
        {"major version 2", [](Bytes& b) { PutInt32(b, MAJOR_VERSION, 2); }, false, "major version 2"},
        {"library id 0", [](Bytes& b) { PutInt32(b, CLASS_LIBRARY, 0); }, false, "library id 0"},
        {"root is the list", [](Bytes& b) { PutInt32(b, ROOT_ID, 3); }, false,
         "not \"CardboardRover.StoreSaveData\""},
        {"dangling reference", [](Bytes& b) { PutInt32(b, LIST_REF, 8); }, false, "object 8"},
        {"negative reference", [](Bytes& b) { PutInt32(b, LIST_REF, -3); }, false, "not positive"},
        {"byte after the end", [](Bytes& b) { b.push_back(0); }, false, "follow the end"},
        {"null list",
         [](Bytes& b) {
             // Removes five bytes, the record type before LIST_REF and its four-byte id, and puts
             // a single byte back. Everything after it moves four bytes forward, so later offsets
             // would no longer apply.
             b.erase(b.begin() + LIST_REF - 1, b.begin() + LIST_REF + 4);
             b.insert(b.begin() + LIST_REF - 1, 10);  // ObjectNull
         },
         false, "is null"},
        {"unknown record type", [](Bytes& b) { b[LIST_ID - 1] = 7 + 14; }, false, "MethodCall"},
    };
    for (const Variant& variant : variants) {
        // Loaded anew for each variant, so edits never add up and the offsets hold again.
        Bytes bytes = Fixture("ids1_2_sel2.dat");
        variant.change(bytes);
        // Only SerializationError counts as a refusal; another exception type escapes the loop and
        // fails the test.
        try {
            const StoreSaveData read = Serializer::FromBinary<StoreSaveData>(bytes);
            EXPECT_TRUE(variant.readable) << variant.name << " was read";
            EXPECT_EQ(read.unlockedProductsIds, (std::vector<std::int32_t>{1, 2})) << variant.name;
            EXPECT_EQ(read.selectedEnvironmentSkinId, 2) << variant.name;
        } catch (const SerializationError& error) {
            EXPECT_FALSE(variant.readable) << variant.name << ": " << error.what();
            // Matching the text shows that the intended check refused the bytes, not some other
            // one that happened to trip.
            EXPECT_NE(std::string(error.what()).find(variant.problem), std::string::npos)
                << variant.name << ": " << error.what();
        }
    }
}

TEST(StoreSaveDataTest, EveryTruncationIsRefused) {
    engine::Context context;
    const Bytes whole = Fixture("ids1to300_sel150.dat");
    // Starts at 0 to include empty input and stops one short of the full size, because the whole
    // file is valid.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(Serializer::FromBinary<StoreSaveData>(cut), SerializationError) << length << " bytes";
    }
}

}  // namespace
}  // namespace game
