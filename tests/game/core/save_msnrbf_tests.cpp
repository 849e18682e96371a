// The binary codec: records through the writer and back, the runtime's layout rules, and hostile input.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "game/core/save/serializer.h"
#include "tests/game/core/save_test_records.h"

namespace game {
namespace {

using testing::FullGarage;
using testing::GarageRecord;
using Bytes = std::vector<std::uint8_t>;

// Counts the places where the text starts. The search resumes one byte after each hit, so
// overlapping matches count too.
std::size_t Occurrences(const Bytes& bytes, std::string_view text) {
    std::size_t count = 0;
    for (auto it = bytes.begin();
         (it = std::search(it, bytes.end(), text.begin(), text.end())) != bytes.end(); ++it) {
        ++count;
    }
    return count;
}

TEST(MsnrbfTest, EveryMemberKindReadsBackAsWritten) {
    engine::Context context;
    GarageRecord empty;
    // The second record covers the null list, next to the filled one in FullGarage.
    empty.parts.reset();
    for (const GarageRecord& garage : {FullGarage(), empty}) {
        const Bytes bytes = Serializer::ToBinary(garage);
        EXPECT_EQ(Serializer::FromBinary<GarageRecord>(bytes), garage);
    }
}

TEST(MsnrbfTest, FollowsTheRuntimesLayoutRules) {
    engine::Context context;
    const Bytes bytes = Serializer::ToBinary(FullGarage());
    // The library is announced once.
    EXPECT_EQ(Occurrences(bytes, GAME_LIBRARY), 1u);
    // The part class is named by the member's type ("...PartRecord[]"), the array's element type and the
    // first part; the second part refers to the first one's description (ClassWithId).
    EXPECT_EQ(Occurrences(bytes, "CardboardRover.PartRecord[]"), 1u);
    // The shorter name is also the start of "CardboardRover.PartRecord[]", so the three hits are
    // the member's type, the array's element type and the first part. A second part described in
    // full would make it four.
    EXPECT_EQ(Occurrences(bytes, "CardboardRover.PartRecord"), 3u);
    // Header: root id 1, then the library with the next id, then the root record.
    ASSERT_GE(bytes.size(), 23u);
    // The header is one byte for the record type, here 0, and then four 4-byte little-endian
    // integers, the first being the root id. So byte 1 is the low byte of that id.
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 1);
    // 1 + 4 * 4 = 17 header bytes put the next record at offset 17, with the low byte of its own
    // id at 18.
    EXPECT_EQ(bytes[17], nrbf::BinaryLibrary);
    EXPECT_EQ(bytes[18], 2);
    EXPECT_EQ(bytes.back(), nrbf::MessageEnd);
}

TEST(MsnrbfTest, MembersAreMatchedByName) {
    engine::Context context;
    const GarageRecord garage = FullGarage();
    // Encoding stops at the document, before any bytes are made, so the test can rearrange the
    // record and write it afterwards.
    nrbf::Document document;
    document.rootId = GarageRecord::Layout().Encode(garage, document).id;
    auto& root = std::get<nrbf::ClassObject>(document.objects.at(document.rootId));
    // The class description is held through a shared pointer, so a copy is reordered and then put
    // in its place.
    auto reversed = std::make_shared<nrbf::ClassMeta>(*root.meta);
    // Names, types and values are reversed together, which keeps each value with its own name and
    // type. A decoder that went by position would mix the members up.
    std::reverse(reversed->memberNames.begin(), reversed->memberNames.end());
    std::reverse(reversed->memberTypes.begin(), reversed->memberTypes.end());
    std::reverse(root.values.begin(), root.values.end());
    root.meta = reversed;
    EXPECT_EQ(Serializer::FromBinary<GarageRecord>(nrbf::Write(document)), garage);
}

// Writing or reading (whichever notices first) must fail with a message that names the problem.
void ExpectRefused(const std::function<Bytes()>& bytes, const std::string& problem) {
    try {
        // The bytes are produced inside the try, so an error thrown by the writer is caught just
        // like one from the reader.
        Serializer::FromBinary<GarageRecord>(bytes());
        ADD_FAILURE() << "read bytes that should be refused: " << problem;
    } catch (const SerializationError& error) {
        EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
    }
}

// For bytes that are ready made; only the reader can refuse these.
void ExpectRefused(const Bytes& bytes, const std::string& problem) {
    ExpectRefused([&bytes] { return bytes; }, problem);
}

// Puts off the writing until the common check runs it inside its try block.
void ExpectRefused(const nrbf::Document& document, const std::string& problem) {
    ExpectRefused([&document] { return nrbf::Write(document); }, problem);
}

TEST(MsnrbfTest, RefusesRecordsOfAnotherShape) {
    engine::Context context;
    // Builds a valid document and lets the callback spoil it. The callback gets a copy of the
    // class description, which is then put back, and the root's values themselves, which it
    // changes in place.
    auto encoded = [](auto change) {
        nrbf::Document document;
        document.rootId = GarageRecord::Layout().Encode(FullGarage(), document).id;
        auto& root = std::get<nrbf::ClassObject>(document.objects.at(document.rootId));
        auto meta = std::make_shared<nrbf::ClassMeta>(*root.meta);
        change(*meta, root.values);
        root.meta = meta;
        return document;
    };
    ExpectRefused(encoded([](nrbf::ClassMeta& meta, auto&) { meta.name = "CardboardRover.Other"; }),
                  "not \"CardboardRover.GarageRecord\"");
    // Only the name at index 1 changes; its type and value remain those of visits.
    ExpectRefused(encoded([](nrbf::ClassMeta& meta, auto&) { meta.memberNames[1] = "visitCount"; }),
                  "member \"visitCount\"");
    // Type and value change together, so the record agrees with itself and only the expected
    // layout can object to a float in visits.
    ExpectRefused(encoded([](nrbf::ClassMeta& meta, auto& values) {
                      meta.memberTypes[1] = {nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Single};
                      values[1] = 1.0f;
                  }),
                  "member visits");
    // Here the value alone changes. Its description still announces an object, so the document
    // contradicts itself.
    ExpectRefused(encoded([](nrbf::ClassMeta&, auto& values) { values[2] = nrbf::Value{std::int32_t{4}}; }),
                  "a primitive value stands where an object is expected");
}

TEST(MsnrbfTest, DeeplyNestedInlineRecordsAreRefusedWithoutExhaustingTheStack) {
    engine::Context context;
    // Each level: a class with one Object member whose value is the next class, written in place.
    Bytes bytes = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    // Each level adds 14 bytes, about 1.4 MB in all, and would cost a reader that simply recursed
    // one more nested call, 100000 deep at the end.
    for (int level = 1; level <= 100000; ++level) {
        // The object id is little-endian and needs three bytes: level 100000 is 0x0186a0, written
        // as a0 86 01 00. The class name 'X' and the member name 'm' each follow a length byte of
        // 1.
        const Bytes record = {nrbf::SystemClassWithMembersAndTypes,
                              static_cast<std::uint8_t>(level),
                              static_cast<std::uint8_t>(level >> 8),
                              static_cast<std::uint8_t>(level >> 16),
                              0,
                              1,
                              'X',
                              1,
                              0,
                              0,
                              0,
                              1,
                              'm',
                              static_cast<std::uint8_t>(nrbf::BinaryType::Object)};
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    // The innermost member is null and the end marker follows, so the data is complete and the
    // depth is the only thing to refuse.
    bytes.push_back(nrbf::ObjectNull);
    bytes.push_back(nrbf::MessageEnd);
    ExpectRefused(bytes, "nested too deeply");
}

TEST(MsnrbfTest, RefusesARunOfNullsLongerThanItsArray) {
    engine::Context context;
    // ArraySingleObject of 2 elements holding a run of 200 nulls (ObjectNullMultiple256).
    const Bytes bytes = {0,
                         1,
                         0,
                         0,
                         0,
                         0xff,
                         0xff,
                         0xff,
                         0xff,
                         1,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         nrbf::ArraySingleObject,
                         1,
                         0,
                         0,
                         0,
                         2,
                         0,
                         0,
                         0,
                         nrbf::ObjectNullMultiple256,
                         200,
                         nrbf::MessageEnd};
    // The array has 2 slots and the run claims 200, so the count has to be checked against the
    // slots left, not just against the end of the data.
    ExpectRefused(bytes, "a run of 200 nulls overflows the array");
}

}  // namespace
}  // namespace game
