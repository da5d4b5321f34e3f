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

/// `levels` elements, each inside the last, with `filler` at the start of each.
std::string nested(int levels, std::string_view filler = "") {
    std::string text;
    for (int level = 0; level < levels; ++level)
        (text += "<a>") += filler;
    for (int level = 0; level < levels; ++level)
        text += "</a>";
    return text;
}

TEST(Xml, ElementsNestAtMostMaxDepthDeepWhateverLiesBetweenThem) {
    // What holds no element, or only looks like one, adds no level; an element, empty or not, is one.
    const std::pair<std::string_view, int> fillers[] = {
        {"", 0},
        {" text ", 0},
        {"<!-- <b><c> it's -->", 0},
        {"<!--> <b><c> -->", 0},
        {"<!---> <b><c> -->", 0},
        {"<![CDATA[<b><c> it's]]>", 0},
        {"<?pi <b><c> it's?>", 0},
        {"<e t='>' u=\"<b>\" />", 1},
        {"<e/>", 1},
        {"<e></e>", 1},
    };
    for (const auto form : {XmlDocument::Form::File, XmlDocument::Form::Message}) {
        for (const auto& [filler, depth] : fillers) {
            EXPECT_TRUE(XmlDocument::parse(nested(XmlDocument::MAX_DEPTH - depth, filler), form)) << filler;
            EXPECT_FALSE(XmlDocument::parse(nested(XmlDocument::MAX_DEPTH - depth + 1, filler), form)) << filler;
        }
    }
    // Nor does a declaration before a file's elements, whatever its parts hold; read wrongly, it would hide the levels
    // up to the quotes in the comment after them, or show a tag that is none. A message holds no declaration.
    const std::string declared =
        R"(<!DOCTYPE a [<!ELEMENT a ANY> <!-- say "> --> <?pi it's > ?> "<b>" <!ATTLIST a t CDATA '>> <b>'>]>)";
    const std::string after = R"(<!-- ' " -->)";
    EXPECT_TRUE(XmlDocument::parse(declared + nested(XmlDocument::MAX_DEPTH) + after));
    EXPECT_FALSE(XmlDocument::parse(declared + nested(XmlDocument::MAX_DEPTH + 1) + after));
    for (const std::string& message : {declared + nested(1), "<!DOCTYPE a><a/>"s})
        EXPECT_FALSE(XmlDocument::parse(message, XmlDocument::Form::Message)) << message;
}

/// A list of `piece`, which the parser builds as two nodes, with `count` nodes in all.
std::string nodes(int count, std::string_view piece) {
    std::string text = "<l>";
    for (int node = 1; node + 2 <= count; node += 2)
        text += piece;
    return text + (count % 2 == 0 ? "<e/></l>" : "</l>");
}

TEST(Xml, AMessageHoldsAtMostMaxMessageNodesNodesInAll) {
    // Elements, attributes, text and CDATA sections each cost the parser a node.
    for (const std::string_view piece : {"<e t=''/>", "x<e/>", "<![CDATA[]]>x", "<![CDATA[a]]><![CDATA[]]>"}) {
        EXPECT_TRUE(XmlDocument::parse(nodes(XmlDocument::MAX_MESSAGE_NODES, piece), XmlDocument::Form::Message))
            << piece;
        EXPECT_FALSE(XmlDocument::parse(nodes(XmlDocument::MAX_MESSAGE_NODES + 1, piece), XmlDocument::Form::Message))
            << piece;
        EXPECT_TRUE(XmlDocument::parse(nodes(XmlDocument::MAX_MESSAGE_NODES + 1, piece), XmlDocument::Form::File))
            << piece;
    }
}

TEST(Md5, GivesThePublishedDigest) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace vesko
