/*
 * Checks that a settings file is laid over the defaults key by key and that faults are reported by
 * file and key. A test writes a small JSON file and passes its path to Settings::load().
 */
#include <gmock/gmock.h>

#include "support/DataTest.h"

namespace framework {
namespace {

using SettingsTest = support::DataTest;
using testing::HasSubstr;

TEST_F(SettingsTest, AnOverlayChangesOnlyWhatItNames) {
    const auto laid = Settings::load(folder.write(
        "mine.json", R"({"server": "http://127.0.0.1:8080/", "links": {"site": "https://x/"}})"));
    // The closing slash is dropped. Naming one link leaves the others at their defaults, so nested
    // objects are merged and not replaced.
    EXPECT_EQ(laid.server, "http://127.0.0.1:8080");
    EXPECT_EQ(laid.time_server, "");
    EXPECT_EQ(laid.links.site, "https://x/");
    EXPECT_EQ(laid.links.youtube, "https://example.com/youtube");
}

TEST_F(SettingsTest, AFaultNamesItsFileAndKey) {
    // Misspelt keys such as "sever" are refused, at the top and inside links, instead of being
    // ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse error"},
        {"[]", "object"},
        {R"({"server": 5})", "server"},
        {R"({"time_server": "ftp://x"})", "time_server"},
        {R"({"sever": ""})", "sever"},
        {R"({"links": {"sight": ""}})", "sight"},
        {R"({"coupons": {"gems": {"A": "ten"}}})", "gems"},
    };
    for (const auto& [content, mention] : cases) {
        const auto file = folder.write("mine.json", content);
        EXPECT_THAT([&] { Settings::load(file); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(HasSubstr("mine.json"), HasSubstr(mention))));
    }
    EXPECT_THROW(Settings::load(folder.path() / "absent.json"), std::runtime_error);
}

}  // namespace
}  // namespace framework
