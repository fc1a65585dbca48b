/*
 * Tests the two body styles. fieldsBody joins name=value pairs with "&" unescaped, and formBody
 * joins them with "&&" and percent-encodes. Both convert the text to Windows-1251, so either
 * returns nullopt for text it cannot carry.
 */
#include "online/request_body.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kirra {
namespace {

struct BodyCase {
    std::vector<BodyField> fields;
    std::optional<std::string> fieldsExpected;
    std::optional<std::string> formExpected;
};

// "~" and "." stay unescaped in a form, a space becomes %20, and a single field produces no
// separator.
TEST(RequestBody, FieldsAreRawAndFormsArePercentEncodedWithEmptyEntries) {
    const std::vector<BodyCase> cases{
        {{{"nick", "Ann"}, {"pw", "x1"}, {"label0", "0"}}, "nick=Ann&pw=x1&label0=0", "nick=Ann&&pw=x1&&label0=0"},
        {{{"gid", "63"}}, "gid=63", "gid=63"},
        {{}, "", ""},
        {{{"city", "Дом"}}, "city=\xC4\xEE\xEC", "city=%C4%EE%EC"},
        {{{"R10", "#*"}, {"chat", "a b.~"}}, "R10=#*&chat=a b.~", "R10=%23%2A&&chat=a%20b.~"},
        // The raw body would misplace the fields the service reads; the form escapes them.
        {{{"city", "A&B"}}, std::nullopt, "city=A%26B"},
        {{{"city", "x=y"}}, std::nullopt, "city=x%3Dy"},
        {{{"a=b", "1"}}, std::nullopt, "a%3Db=1"},
        // Neither can carry text outside Windows-1251.
        {{{"city", "東京"}}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each row is labelled by its first value, or by "(none)" for the empty list.
        const auto label = c.fields.empty() ? std::string("(none)") : c.fields.front().value;
        EXPECT_EQ(fieldsBody(c.fields), c.fieldsExpected) << label;
        EXPECT_EQ(formBody(c.fields), c.formExpected) << label;
    }
}

}  // namespace
}  // namespace kirra
