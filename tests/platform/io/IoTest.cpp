#include "platform/io/Md5.h"
#include "platform/io/PersistentRecord.h"
#include "platform/io/Xml.h"
#include "support/AppTest.h"

namespace vesko {
namespace {

using namespace std::string_literals;
using Stores = AppTest;

TEST_F(Stores, AFileIsReplacedWholeAndNoNameLeavesItsFolder) {
    const Folder notes = files().storage().sub("notes");
    EXPECT_EQ(notes.read("a"), std::nullopt);
    EXPECT_TRUE(notes.write("a", "a longer text"));
    EXPECT_TRUE(notes.write("a", "x\0y"s));
    EXPECT_EQ(notes.read("a"), "x\0y"s);

    for (const std::string& name : {""s, ".."s, "../b"s, folder.path().string() + "/b", "a\0b"s}) {
        EXPECT_FALSE(notes.write(name, "text")) << name;
        EXPECT_FALSE(notes.sub(name).write("b", "text")) << name;
    }
    EXPECT_FALSE(notes.sub("a").write("b", "a file stands where the folder should"));
    EXPECT_FALSE(files().storage().write("notes", "a folder stands where the file should"));
    EXPECT_EQ(files().storage().read("notes"), std::nullopt);

    const std::filesystem::recursive_directory_iterator everything(folder.path());
    EXPECT_EQ(std::distance(begin(everything), end(everything)), 3) << "storage, notes and a";
}

TEST_F(Stores, ARecordOutlivesTheAppWhateverItsKey) {
    EXPECT_TRUE(PersistentRecord("../../mia.sound").set("value", "off"));

    const Services nextRun;
    files().setDataDir(folder.path());
    EXPECT_EQ(PersistentRecord("../../mia.sound").get("value"), "off");
    EXPECT_EQ(PersistentRecord("mia.sound").get("value"), std::nullopt);
}

TEST(Xml, AMessageKeepsItsWhiteSpaceAndEscapedTextReadsBack) {
    const std::string text = "<\"Tom\" & 'Jo'>";
    const auto message =
        XmlDocument::parse(" <a t='" + escapeXml(text) + "'> <b/></a><c/>", XmlDocument::Form::Message);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->firstNode().type(), pugi::node_pcdata);
    EXPECT_EQ(message->root().attribute("t").value(), text);
    EXPECT_STREQ(message->root().first_child().value(), " ");
}

TEST(Xml, BadTextIsRefused) {
    std::string deep = "<a/>";
    for (int level = 0; level < 1000; ++level)
        deep = "<a>" + deep + "</a>";
    for (const std::string& text : {""s, "<a>"s, "<a></b>"s, "<a t='\xFF'/>"s, deep})
        EXPECT_FALSE(XmlDocument::parse(text)) << text.substr(0, 20);
}

TEST(Md5, GivesThePublishedDigest) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace vesko
