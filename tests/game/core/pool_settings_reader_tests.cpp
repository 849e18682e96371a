/*
 * Feeds inline JSON pool lists to the pool settings reader and checks both the settings it returns
 * and the errors collected by the ContentFile. The reader reports problems into the file it reads
 * from, so a test first reads the whole list and then looks at Errors(). One list has to be
 * accepted with its defaults filled in; in the other, each entry breaks a rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "game/core/pool/settings_reader.h"
#include "tests/game/core/pool_fixture.h"

using engine::ContentFile;
using game::PoolType;
using pool_testing::PoolFixture;

namespace {

using PoolContent = PoolFixture;

TEST_F(PoolContent, ReadsSingleAndMultiDescriptionsWithTheirDefaults) {
    ContentFile file = ContentFile::Parse("pools.json", R"([
        {"name": "Coin", "singlePoolTemplate": "Coin", "size": 30},
        {"name": "Props", "type": "Multi", "autoSizeIncrement": false,
         "multiPoolTemplatesList": [{"template": "Crate", "weight": 60},
                                    {"template": "Barrel", "weight": 40, "isWeightLocked": true}]}
    ])");
    const std::vector<game::PoolSettings> pools = game::ReadPoolSettingsList(file.Root());
    // Puts field names the reader does not know among the errors, so the empty list expected next
    // also covers the spelling of the keys above.
    file.ReportUnknownFields();
    EXPECT_EQ(file.Errors(), std::vector<std::string>{});
    // Stops the test here if an entry is missing, since the indexing below would run past the end
    // of the vector.
    ASSERT_EQ(pools.size(), 2u);

    EXPECT_EQ(pools[0].name, "Coin");
    // "Coin" gives neither type nor autoSizeIncrement, so Single and true are the defaults.
    EXPECT_EQ(pools[0].type, PoolType::Single);
    EXPECT_EQ(pools[0].singlePoolTemplate.Name(), "Coin");
    EXPECT_TRUE(pools[0].singlePoolTemplate.IsSet());
    EXPECT_EQ(pools[0].size, 30);
    EXPECT_TRUE(pools[0].autoSizeIncrement);

    EXPECT_EQ(pools[1].type, PoolType::Multi);
    // "Props" gives no size, so 10 is the default, where "Coin" replaced it with 30.
    EXPECT_EQ(pools[1].size, 10);
    EXPECT_FALSE(pools[1].autoSizeIncrement);
    ASSERT_EQ(pools[1].multiPoolTemplatesList.size(), 2u);
    EXPECT_EQ(pools[1].multiPoolTemplatesList[1].templateObject.Name(), "Barrel");
    EXPECT_EQ(pools[1].multiPoolTemplatesList[1].weight, 40);
    EXPECT_TRUE(pools[1].multiPoolTemplatesList[1].isWeightLocked);
    EXPECT_FALSE(pools[1].multiPoolTemplatesList[0].isWeightLocked);
}

TEST_F(PoolContent, EachProblemNamesTheFileAndTheField) {
    ContentFile file = ContentFile::Parse("pools.json", R"([
        {"name": "Coin", "singlePoolTemplate": "Coins"},
        {"name": "Coin", "type": "Several", "singlePoolTemplate": "Coin"},
        {"name": "Props", "type": "Multi", "multiPoolTemplatesList": [{"template": "Crate", "weight": 140}]},
        {"name": "Empty", "type": "Multi", "multiPoolTemplatesList": []},
        {"name": "Tape", "size": -1}
    ])");
    game::ReadPoolSettingsList(file.Root());
    // The vectors are compared whole, so the order counts as well: entry by entry, with [1].type
    // before [1].name and [4].size before the missing template. A bad entry does not stop the
    // reading of later ones.
    const std::vector<std::string> expected = {
        "pools.json: [0].singlePoolTemplate: unknown template \"Coins\"",
        "pools.json: [1].type: expected one of \"Single\", \"Multi\", found the text \"Several\"",
        "pools.json: [1].name: pool name \"Coin\" is used by an earlier pool",
        "pools.json: [2].multiPoolTemplatesList[0].weight: must be between 0 and 100, found 140",
        "pools.json: [3].multiPoolTemplatesList: needs at least 1 entry, found 0",
        "pools.json: [4].size: must be between 0 and 100000, found -1",
        "pools.json: [4].singlePoolTemplate: required field is missing",
    };
    EXPECT_EQ(file.Errors(), expected);
}

}  // namespace
