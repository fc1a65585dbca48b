/*
 * Tests the records service's request bodies and reply readers. Field lists become bodies through
 * fieldsBody (raw) or formBody (percent-encoded). Top-ten replies are "$"-led, "*"-ended records
 * closed by "#" and are parsed into TQivRecord rows. Write and count replies are read as optional
 * numbers.
 */
#include "online/records_requests.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kirra {
namespace {

// An unbuildable body is shown as a marker string, so a comparison names the failure.
std::string fields(const std::vector<BodyField>& list) { return fieldsBody(list).value_or("<unbuildable>"); }
std::string form(const std::vector<BodyField>& list) { return formBody(list).value_or("<unbuildable>"); }

TEST(RecordsRequests, BodiesCarryTheGameNumberAndTheRecord) {
    TQivRecord record;
    record.nick = "Ann";
    record.city = "Краснодар";
    record.country = "1-001";
    record.score = 412;
    record.r07 = "W";
    record.r09 = "#";
    record.r10 = "#";
    // The category count sends rgid while the others send gid. The Cyrillic city goes out as
    // Windows-1251 bytes, one per letter. R8 carries 5.7f although the test never sets r08, and
    // R10 gains a trailing "*".
    const std::vector<std::pair<std::string, std::string>> rows{
        {form(categoryCountFields(363)), "rgid=363"},
        {form(topTenFields(63)), "gid=63"},
        {fields(ownEntryFields(163, "Ann", "Sochi")), "gid=163&nick=Ann&city=Sochi"},
        {fields(writeRecordFields(63, record)),
         "gid=63&nick=Ann&city=\xCA\xF0\xE0\xF1\xED\xEE\xE4\xE0\xF0&country=1-001&score=412&R7=W&R8=5.7f&R9=#&R10=#*"},
    };
    for (const auto& [body, expected] : rows) EXPECT_EQ(body, expected);
}

// Each record's fields are place, an unread second field, score, nick, country, city and then r07
// to r10. The gid comes from the argument, and Cyrillic text is decoded from Windows-1251.
TEST(RecordsRequests, TopTenRowsInOrderAndDefaultsBehind) {
    const auto rows = readTopTenReply(
        "$1 17 980 Ann 1-001 Sochi W 5.7f # #*$2 3 870 \xC1\xEE\xF0\xE8\xF1 1-001 \xCC\xEE\xF1\xEA\xE2\xE0 M 5.7f # #*"
        "$3 9 -40 Cy 3-034 Austin M 5.7e # #*#",
        63);
    ASSERT_TRUE(rows);
    TQivRecord first;
    first.gid = 63;
    first.place = 1;
    first.score = 980;
    first.nick = "Ann";
    first.country = "1-001";
    first.city = "Sochi";
    first.r07 = "W";
    first.r08 = "5.7f";
    first.r10 = "#";
    EXPECT_EQ((*rows)[0], first);
    EXPECT_EQ((*rows)[1].nick, "Борис");
    EXPECT_EQ((*rows)[1].city, "Москва");
    EXPECT_EQ((*rows)[2].score, -40);
    EXPECT_EQ((*rows)[2].place, 3);
    // Rows after the three received ones keep the placeholders "#" and "#*" and still carry the
    // gid.
    for (std::size_t i = 3; i < rows->size(); ++i) {
        EXPECT_EQ((*rows)[i].nick, "#") << i;
        EXPECT_EQ((*rows)[i].r10, "#*") << i;
        EXPECT_EQ((*rows)[i].gid, 63) << i;
    }
}

// An eleventh record is dropped. A record with unreadable numbers still counts, with 0 for place
// and score. A "no" reply gives nullopt.
TEST(RecordsRequests, TopTenReadsTenRowsAtMostAndRefusals) {
    std::string eleven;
    for (int place = 1; place <= 11; ++place) {
        const auto number = std::to_string(place);
        eleven += "$" + number + " 0 " + std::to_string(1000 - place) + " N" + number + " 1-001 C M 5.7f # #*";
    }
    const auto rows = readTopTenReply(eleven + "#", 363);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->back().nick, "N10");

    const auto damaged = readTopTenReply("$x y z*#", 63);
    ASSERT_TRUE(damaged);
    EXPECT_EQ((*damaged)[0].place, 0);
    EXPECT_EQ((*damaged)[0].score, 0);
    EXPECT_FALSE(readTopTenReply("no#", 63));
}

// Both readers take the number after the last "$". Only the write reply is refused by a leading
// "no", and neither needs "ok".
TEST(RecordsRequests, WriteRecordAndCountReplies) {
    const std::vector<std::tuple<std::string, std::optional<int>, std::optional<int>>> rows{
        {"ok$3#", 3, 3},
        {"$120#", 120, 120},
        {"no#", std::nullopt, std::nullopt},
        {"no$3#", std::nullopt, 3},
        {"ok#", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& [reply, place, count] : rows) {
        EXPECT_EQ(readWriteRecordReply(reply), place) << reply;
        EXPECT_EQ(readCategoryCountReply(reply), count) << reply;
    }
}

}  // namespace
}  // namespace kirra
