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
    // Nor does a declaration before them, whatever its parts hold; read wrongly, it would hide the levels up to the
    // quotes in the comment after them, or show a tag that is none.
    const std::string declared =
        R"(<!DOCTYPE a [<!ELEMENT a ANY> <!-- say "> --> <?pi it's > ?> "<b>" <!ATTLIST a t CDATA '>> <b>'>]>)";
    const std::string after = R"(<!-- ' " -->)";
    for (const auto form : {XmlDocument::Form::File, XmlDocument::Form::Message}) {
        EXPECT_TRUE(XmlDocument::parse(declared + nested(XmlDocument::MAX_DEPTH) + after, form));
        EXPECT_FALSE(XmlDocument::parse(declared + nested(XmlDocument::MAX_DEPTH + 1) + after, form));
    }
}

/// A list of elements with one attribute each, and with `nodes` elements and attributes in all.
std::string nodes(int count) {
    std::string text = "<l>";
    for (int node = 1; node + 2 <= count; node += 2)
        text += "<e t=''/>";
    return text + (count % 2 == 0 ? "<e/></l>" : "</l>");
}

TEST(Xml, AMessageHoldsAtMostMaxMessageNodesElementsAndAttributesInAll) {
    EXPECT_TRUE(XmlDocument::parse(nodes(XmlDocument::MAX_MESSAGE_NODES), XmlDocument::Form::Message));
    EXPECT_FALSE(XmlDocument::parse(nodes(XmlDocument::MAX_MESSAGE_NODES + 1), XmlDocument::Form::Message));
    EXPECT_TRUE(XmlDocument::parse(nodes(XmlDocument::MAX_MESSAGE_NODES + 1), XmlDocument::Form::File));
}

/// Bytes asked for by the parser while a `ParserMemory` lives.
std::size_t parserAskedFor = 0;

struct ParserMemory {
    ParserMemory() {
        pugi::set_memory_management_functions(
            [](std::size_t size) {
                parserAskedFor += size;
                return std::malloc(size);
            },
            std::free);
    }
    ~ParserMemory() { pugi::set_memory_management_functions(allocate, deallocate); }

    pugi::allocation_function allocate = pugi::get_memory_allocation_function();
    pugi::deallocation_function deallocate = pugi::get_memory_deallocation_function();
};

TEST(Xml, AHostileMessageIsRefusedBeforeTheParserTakesAnyMemory) {
    constexpr int MILLION = 1'000'000;
    std::string deep, wide = "<l>", attributes = "<l";
    for (int count = 0; count < MILLION; ++count) {
        deep += "<a>";
        wide += "<e/>";
        attributes += " t=''";
    }
    wide += "</l>";
    attributes += "/>";

    const ParserMemory memory;
    for (const std::string& text : {deep, wide, attributes}) {
        parserAskedFor = 0;
        EXPECT_FALSE(XmlDocument::parse(text, XmlDocument::Form::Message)) << text.substr(0, 20);
        EXPECT_EQ(parserAskedFor, 0u) << text.substr(0, 20);
    }
    EXPECT_TRUE(XmlDocument::parse(nodes(1000), XmlDocument::Form::Message));
    EXPECT_GT(parserAskedFor, 0u) << "the parser's memory is counted";
}

TEST(Md5, GivesThePublishedDigest) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace vesko
