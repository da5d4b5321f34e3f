/*
 * Reads and writes party and show records through the converters alone, without a connection.
 * node() turns a text into an element, a converter turns that into a record, and the tests look at
 * its fields. The writing tests go the other way, and the round trip feeds written text back
 * through node(). Reading and building by default fill gaps differently, which many of the
 * expected values depend on.
 */
#include "client/party/FashionShowEntityConverter.h"
#include "client/party/PartyEntityConverter.h"
#include "platform/io/Xml.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vesko {
namespace {

class ShowRecords : public AppTest {
protected:
    /// Valid until the test ends.
    pugi::xml_node node(std::string_view xml) {
        // A node is only a handle into its document, so the document is stored first and the node
        // taken from the stored one. value() throws on text that does not parse.
        return _documents.emplace_back(XmlDocument::parse(xml, XmlDocument::Form::Message).value()).firstNode();
    }

    PartyEntityConverter& parties = PartyEntityConverter::getInstance();
    FashionShowEntityConverter& shows = FashionShowEntityConverter::getInstance();

private:
    std::vector<XmlDocument> _documents;
};

TEST_F(ShowRecords, ABarePartyHasDefaultsAndNoChildren) {
    // An element without attributes still makes a party, with "undefined" for texts, 0 for numbers
    // and null for children. Only a null node makes no party at all.
    const std::shared_ptr<Party> party = parties.parseParty(node("<prt/>"));
    EXPECT_EQ(party->name, "undefined");
    EXPECT_EQ(party->roomName, "undefined");
    EXPECT_EQ(party->id, 0);
    EXPECT_EQ(party->occupied, 0);
    EXPECT_EQ(party->asset, nullptr);
    EXPECT_EQ(party->host, nullptr);
    EXPECT_EQ(party->partyData, nullptr);
    EXPECT_EQ(parties.parseParty(pugi::xml_node()), nullptr);
}

TEST_F(ShowRecords, APartyKeepsItsDataAndItsHost) {
    const std::shared_ptr<Party> party =
        parties.parseParty(node(R"(<prt id="7" oc="2" mx="8"><usr id="mia"/><map><a>1</a><b/></map></prt>)"));
    EXPECT_EQ(party->host->id, "mia");
    // An entry without text is kept with an empty value, not left out.
    EXPECT_EQ(party->partyData->entries, (TextBag{{"a", "1"}, {"b", ""}}));
    EXPECT_EQ(party->asset, nullptr);
    EXPECT_EQ(party->id, 7);
}

TEST_F(ShowRecords, TheFirstItemOfAShowIsAlsoItsFirstSound) {
    // The first ast fills the asset and also opens the sound list, so three ast elements give
    // three sounds. The usr between them goes to the users and does not end the list.
    const std::shared_ptr<FashionShowParty> show = shows.parseFashionShowParty(
        node(R"(<fsp id="Show" hst="mia" sts="READY_TO_START" lv="2"><ast nm="a"/><usr id="leo"/>)"
             R"(<ast nm="b" tp="SOND"/><ast nm="c"/></fsp>)"));
    EXPECT_EQ(show->asset->name, "a");
    ASSERT_EQ(show->soundAssetList.size(), 3u);
    EXPECT_EQ(show->soundAssetList[0]->name, "a");
    EXPECT_EQ(show->soundAssetList[1]->type, "SOND");
    EXPECT_EQ(show->soundAssetList[2]->name, "c");
    ASSERT_EQ(show->userList.size(), 1u);
    EXPECT_EQ(show->userList[0]->id, "leo");
    EXPECT_EQ(show->name, "Show");
    EXPECT_EQ(show->hostname, "mia");
    EXPECT_EQ(show->state, "READY_TO_START");
}

TEST_F(ShowRecords, ConvertAttributesByTheirTypes) {
    // NaN differs from itself, so isnan() is needed. Missing and unreadable averages both give
    // NaN, but an empty one gives 0.
    EXPECT_TRUE(std::isnan(shows.parseTheme(node("<tme/>"))->itemAvg));
    EXPECT_EQ(shows.parseTheme(node(R"(<tme ia=""/>)"))->itemAvg, 0);
    EXPECT_EQ(shows.parseTheme(node(R"(<tme ia="2.5"/>)"))->itemAvg, 2.5);
    EXPECT_TRUE(std::isnan(shows.parseTheme(node(R"(<tme ia="much"/>)"))->itemAvg));

    // Whole numbers are cut towards zero, so 12.9 becomes 12 and -3.7 becomes -3, and a word
    // becomes 0. 4294967297 is 2^32 + 1 and wraps to 1. An empty name stays empty and does not
    // become "undefined".
    const std::shared_ptr<FashionShowScore> score =
        shows.parseFashionShowScore(node(R"(<fss ts="12.9" os="-3.7" tsc="ten" un="" ps="4294967297"/>)"));
    EXPECT_EQ(score->themeScore, 12);
    EXPECT_EQ(score->originalityScore, -3);
    EXPECT_EQ(score->totalScore, 0);
    EXPECT_EQ(score->username, "");
    EXPECT_EQ(score->position, 1);

    // Only the exact lower-case "true" counts as true.
    const struct {
        const char* xml;
        bool leftEarly;
    } flags[] = {
        {R"(<jpt le="true"/>)", true}, {R"(<jpt le="TRUE"/>)", false}, {R"(<jpt le="1"/>)", false}, {"<jpt/>", false}};
    for (const auto& [xml, leftEarly] : flags)
        EXPECT_EQ(shows.parseJudgePoints(node(xml))->leftEarly, leftEarly) << xml;
}

TEST_F(ShowRecords, ListsTakeOnlyTheirOwnTag) {
    // The fss and the loose text are skipped. The nested ast belongs to the second theme's bonus
    // list.
    const RecordList<Theme> themes =
        shows.parseListTheme(node(R"(<thm><tme id="1"/><fss/><tme id="2"><ast/></tme>x<tme id="3"/></thm>)"));
    ASSERT_EQ(themes.size(), 3u);
    EXPECT_EQ(themes[1]->id, 2);
    EXPECT_EQ(themes[1]->bonusAssetList.size(), 1u);
    EXPECT_EQ(themes[2]->id, 3);
    EXPECT_TRUE(shows.parseListFashionShowTotalScore(pugi::xml_node()).empty());
    EXPECT_EQ(parties.parseListParty(node("<prt><prt/><rme/><prt/></prt>")).size(), 2u);
}

TEST_F(ShowRecords, WriteEveryAttributeWithABlankBeforeTheEnd) {
    // Unset texts are written as "null", whereas reading a missing attribute gives "undefined".
    EXPECT_EQ(FashionShowScore().toXMLString(),
              R"(<fss ts="0" os="0" tsc="0" un="null" stre="0" mpe="0" sr="0" bs="0" ps="0" bse="0" mtb="0" rsc="0" )"
              R"(pbs="0" ></fss>)");
    EXPECT_EQ(FashionShowTotalScore().toXMLString(),
              R"(<fts tsc="0" un="null" stre="0" mpe="0" bs="0" ps="0" bse="0" rbn="0" tps="0" ></fts>)");
    EXPECT_EQ(JudgePoints().toXMLString(), R"(<jpt ser="0" jpe="0" un="null" le="false" ></jpt>)");
    EXPECT_EQ(FashionSensePoints().toXMLString(), R"(<fsp ser="0" fsp="0" un="null" ></fsp>)");
    EXPECT_EQ(PartyEvent().toXMLString(), R"(<rme typ="null" ></rme>)");
    EXPECT_EQ(FashionShowEvent().toXMLString(), R"(<rme typ="null" ></rme>)");
    EXPECT_EQ(Theme().toXMLString(),
              R"(<tme id="0" nme="null" bc="0" gc="0" ia="NaN" df="null" desc="null" thc="0" dfid="0" ></tme>)");
}

TEST_F(ShowRecords, ReadBackWhatTheyWrite) {
    // A party built by default already has its host and data, which is why they can be filled
    // directly. One read from a bare element has neither.
    Party party;
    party.name = R"(Mia's "show" & <more>)";
    party.id = -7;
    party.level = 3;
    party.host->id = "mia";
    party.partyData->set("k", "v");
    const OptionalText written = party.toXMLString();
    ASSERT_TRUE(written);
    EXPECT_THAT(*written, testing::StartsWith(R"(<prt nm="Mia&apos;s &quot;show&quot; &amp; &lt;more&gt;" pr="0" )"
                                              R"(oc="0" mx="0" id="-7" rn="null" lv="3" ><ast )"));
    const std::shared_ptr<Party> again = parties.parseParty(node(*written));
    EXPECT_EQ(again->name, party.name);
    // The unset room name was written as "null" and comes back as that word, so the second writing
    // matches the first.
    EXPECT_EQ(again->roomName, "null");
    EXPECT_EQ(again->id, -7);
    EXPECT_EQ(again->host->id, "mia");
    EXPECT_EQ(again->partyData->get("k"), "v");
    EXPECT_EQ(again->toXMLString(), written);

    FashionShowParty show;
    show.asset->name = "stage";
    show.soundAssetList.push_back(Asset::make());
    show.soundAssetList[0]->name = "beat";
    show.userList.push_back(User::make());
    // One sound is written but two are read, because the stage asset is taken as the first sound
    // too.
    const std::shared_ptr<FashionShowParty> shown = shows.parseFashionShowParty(node(show.toXMLString().value()));
    ASSERT_EQ(shown->soundAssetList.size(), 2u);
    EXPECT_EQ(shown->soundAssetList[0]->name, "stage");
    EXPECT_EQ(shown->soundAssetList[1]->name, "beat");
    EXPECT_EQ(shown->userList.size(), 1u);
}

TEST_F(ShowRecords, AMissingChildCannotBeWritten) {
    // The bare party has null children, and writing it yields no text at all instead of a partial
    // one.
    EXPECT_EQ(parties.parseParty(node("<prt/>"))->toXMLString(), std::nullopt);
}

} // namespace
} // namespace vesko
