/*
 * Checks ClientReport, which collects a client command's results and gives the text to print from
 * Finish. Plain mode prints each value on its own line and leaves out the JSON-only fields. JSON
 * mode gathers the fields into one object on one line. Text arrives as the client's Windows-1252
 * bytes and is written in the output encoding, with JSON escaping non-ASCII characters.
 */
#include "common/client_report.h"

#include <gtest/gtest.h>

namespace lumivex::cli {
namespace {

TEST(ClientReport, PlainLinesOrOneJsonObject) {
    // The second subject holds a tab: plain output writes it as it is, and JSON escapes it.
    const std::vector<NumberedMailRow> rows = {{0, {"Bob", "hi"}}, {2, {"Ann", "a\tb"}}};
    struct Case {
        bool json;
        std::function<void(ClientReport&)> fill;
        std::string printed;
    };
    // An empty report prints nothing in plain mode but {} in JSON.
    const Case cases[] = {
        {false, [](ClientReport&) {}, ""},
        {true, [](ClientReport&) {}, "{}\n"},
        {false, [](ClientReport& r) { r.Text("caption", "Lumivex Lounge"); }, "Lumivex Lounge\n"},
        {true, [](ClientReport& r) { r.Text("caption", "Lumivex Lounge"); },
         "{\"caption\":\"Lumivex Lounge\"}\n"},
        // The client's line ends become the terminal's; JSON keeps the text as it is.
        {false, [](ClientReport& r) { r.Text("profile", "one\r\ntwo\rthree\r\n"); },
         "one\ntwo\nthree\n"},
        {true, [](ClientReport& r) { r.Text("profile", "one\r\ntwo"); },
         "{\"profile\":\"one\\r\\ntwo\"}\n"},
        {false,
         [](ClientReport& r) {
             // JsonNumber and JsonText add only to the JSON object; plain mode prints just the
             // names, one per line.
             r.JsonNumber("count", 2);
             r.Names("names", {"Bob", "Ann"});
         },
         "Bob\nAnn\n"},
        {true,
         [](ClientReport& r) {
             r.JsonNumber("count", 2);
             r.Names("names", {"Bob", "Ann"});
         },
         "{\"count\":2,\"names\":[\"Bob\",\"Ann\"]}\n"},
        {true, [](ClientReport& r) { r.Names("names", {}); }, "{\"names\":[]}\n"},
        {false, [&](ClientReport& r) { r.MailRows(rows); }, "0\tBob\thi\n2\tAnn\ta\tb\n"},
        {true,
         [&](ClientReport& r) {
             r.JsonText("list", "saved");
             r.MailRows(rows);
         },
         "{\"list\":\"saved\",\"rows\":[{\"row\":0,\"sender\":\"Bob\",\"subject\":\"hi\"},"
         "{\"row\":2,\"sender\":\"Ann\",\"subject\":\"a\\tb\"}]}\n"},
        {false, [](ClientReport& r) { r.Number("count", 7); }, "7\n"},
        {false, [](ClientReport& r) { r.Flag("master", false, "master", "not master"); },
         "not master\n"},
        {true, [](ClientReport& r) { r.Flag("master", true, "master", "not master"); },
         "{\"master\":true}\n"},
    };
    // Each case gets a fresh UTF-8 report, so no field carries over between cases.
    for (const auto& c : cases) {
        ClientReport report(c.json, Encoding::kUtf8);
        c.fill(report);
        EXPECT_EQ(report.Finish(), c.printed);
    }
}

TEST(ClientReport, WindowsAsAnIndentedTreeOrAJsonArray) {
    // depth sets the indent at two spaces per level. A window's text is printed, escaped, only
    // when it differs from its caption. nullopt prints (text: no answer) in plain mode and null in
    // JSON, and recognised names follow <-.
    const std::vector<ReportedWindow> windows = {
        {0, "AOL Frame25", "America Online", "America Online", {"main window"}},
        {1, "MDIClient", "", "", {"document area"}},
        {2, "AOL Child", "Town Square", "Town Square", {"chat room"}},
        {3, "RICHCNTL", "", "a\r\nb\tc", {"chat room conversation"}},
        {3, "RICHCNTL", "", std::nullopt, {}},
        {3, "_AOL_Icon", "Send", "Send", {}},
    };
    ClientReport plain(false, Encoding::kUtf8);
    plain.Windows(windows);
    EXPECT_EQ(plain.Finish(),
              "AOL Frame25 \"America Online\"  <- main window\n"
              "  MDIClient \"\"  <- document area\n"
              "    AOL Child \"Town Square\"  <- chat room\n"
              "      RICHCNTL \"\" text \"a\\r\\nb\\tc\"  <- chat room conversation\n"
              "      RICHCNTL \"\" (text: no answer)\n"
              "      _AOL_Icon \"Send\"\n");
    ClientReport json(true, Encoding::kUtf8);
    // JSON keeps every field, including text even where it equals the caption.
    json.Windows({windows[0], windows[4]});
    EXPECT_EQ(json.Finish(),
              "{\"windows\":[{\"depth\":0,\"class\":\"AOL Frame25\",\"caption\":\"America "
              "Online\",\"text\":\"America Online\",\"recognised\":[\"main window\"]},"
              "{\"depth\":3,\"class\":\"RICHCNTL\",\"caption\":\"\",\"text\":null,"
              "\"recognised\":[]}]}\n");
}

TEST(ClientReport, TextsAreTheCharactersTheClientsBytesStandFor) {
    // e acute and the euro sign, Windows-1252 bytes E9 and 80.
    ClientReport json(true, Encoding::kUtf8);
    json.Text("name", "J\xE9r\xF4me \x80");
    EXPECT_EQ(json.Finish(), "{\"name\":\"J\\u00e9r\\u00f4me \\u20ac\"}\n");  // ASCII only

    ClientReport utf8(false, Encoding::kUtf8);
    utf8.Text("name", "J\xE9r\xF4me \x80");
    EXPECT_EQ(utf8.Finish(), "J\xC3\xA9r\xC3\xB4me \xE2\x82\xAC\n");

    ClientReport windows(false, Encoding::kWindows1252);
    windows.Text("name", "J\xE9r\xF4me \x80");
    EXPECT_EQ(windows.Finish(), "J\xE9r\xF4me \x80\n");
}

}  // namespace
}  // namespace lumivex::cli
