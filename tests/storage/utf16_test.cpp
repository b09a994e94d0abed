#include "storage/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirvan {
namespace {

TEST(Utf16, MalformedUtf8BecomesOneReplacementPerBadByte) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    const std::vector<Case> cases = {
        {"ascii and Hebrew", "ab שלום", u"ab שלום"},
        {"a character outside the basic plane", "\xF0\x9D\x94\x9E", u"\U0001D51E"},
        {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"a truncated sequence at the end", "a\xD7", u"a\uFFFD"},
        {"a truncated sequence inside", "\xE2\x82z", u"\uFFFD\uFFFDz"},
        {"an overlong form of the slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a byte that never begins a sequence", "\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.name;
    }
}

TEST(Utf16, WellFormedTextRoundTripsAndLoneSurrogatesAreReplaced) {
    for (const std::string text : {"", "FloatData", "תשפה תשרי א", "(30)ל", "\xF0\x9D\x94\x9E!"}) {
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
    }
    EXPECT_EQ(Utf16ToUtf8(u"\xDC5A"
                          u"a"
                          u"\xD800"),
              "\xEF\xBF\xBD"
              "a"
              "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16Length("שרה"), 3u);
    EXPECT_EQ(Utf16Length("\xF0\x9D\x94\x9E"), 2u);
}

}  // namespace
}  // namespace zirvan
