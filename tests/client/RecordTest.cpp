#include "client/entity/AssetTag.h"
#include "client/entity/EntityFactory.h"
#include "client/entity/IMRoom.h"
#include "client/entity/User.h"
#include "client/register/RegisterInviteEntityConverter.h"
#include "client/shop/ShopEntityConverter.h"
#include "platform/io/Xml.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;

class Records : public AppTest {
protected:
    /// Valid until the test ends.
    pugi::xml_node node(std::string_view xml) {
        return _documents.emplace_back(XmlDocument::parse(xml, XmlDocument::Form::Message).value()).firstNode();
    }

    /// Reads the element as the kind that its tag names, and writes it again.
    OptionalText rewritten(const std::string& xml) {
        return EntityFactory::getInstance().parse(node("<w>" + xml + "</w>"))->toXMLString();
    }

    template <class Kind>
    void expectSameAfterReading(const std::string& xml) {
        EXPECT_EQ(Record<Kind>::readEntity(node(xml))->toXMLString(), xml);
    }

private:
    std::vector<XmlDocument> _documents;
};

const std::string AST = R"(<ast id="1" rar="2" pr="3" ecp="4" lvl="5" qt="6" url="/u" tp="HAIR" nm="n" gn="f" )"
                        R"(dn="&lt;&gt;&amp;&quot;&apos;" dtl="7" des="d" snm="s" sdx="8" sct="9" tmk="5" rq="10" )"
                        R"(rps="11" ></ast>)";
const std::string UST = R"(<ust id="1" ct="null" qt="2" ivc="1" puc="3" dt="" >)" + AST + "</ust>";
const std::string QST = R"(<qst name="a" des="b" typ="c" sta="d" rat="1" >)" + AST + "<map><k>v</k></map></qst>";
const std::string HSC = R"(<hsc x="1.5" y="1e+21" hp="1" g="a" te="2" sc="3" nm="b" hbh="true" ></hsc>)";
const std::string USR =
    R"(<usr id="a" gn="b" hc="c" fb="1" cm="d" bm="e" ipm="true" lvl="2" irbt="false" rot="f" rd="g" rk="h" idfn="i" )"
    R"(idfbn="j" epc="3" stpc="4" petnm="k" petda="l" petpx="-1" petpy="NaN" petlv="5" hoftsv="6" >)"
    R"(<ava id="1" nm="a" x="2" y="-3" gn="b" eye="4" st="5" >)" +
    UST + UST + R"(</ava><cre id="1" nm="a" x="2" y="3" gn="b" eye="4" >)" + UST +
    R"(</cre><uad tis="1" cta="true" ></uad><idci idfyn="a" idfbkn="b" idfp="1" idbp="2" ></idci></usr>)";

TEST_F(Records, WriteBackWhatTheyRead) {
    const std::string forms[] = {
        USR,
        "<ct >" + AST + AST + "</ct>",
        R"(<rm id="a" >)" + AST + "</rm>",
        R"(<rjs sts="1" rn="a" stx="b" ></rjs>)",
        R"(<ses id="a" ip="b" po="1" fs="2" sid="3" rg="c" ></ses>)",
        R"(<sbi srn="a" ><bnl>b</bnl><bnl>&amp;</bnl></sbi>)",
        R"(<bu un="a" bs="true" rm="b" cm="c" ></bu>)",
        R"(<dte yr="2012" mn="4" dy="5" hd="14" mi="30" ></dte>)",
        R"(<uc ct="a" cn="b" >)" + UST + "</uc>",
        R"(<ucl pm="true" ><ustl id="1" ivc="2" puc="3" dt="a" >)"
        R"(<astl id="1" nm="a" url="b" tp="c" al="2" tmk="3" ></astl></ustl></ucl>)",
        R"(<urs un="a" rm="b" pm="true" ></urs>)",
        R"(<irm id="a" inm="b" inc="1" ><usr>c</usr><mod>d</mod></irm>)",
        R"(<mgs id="a" oid="b" mxp="1" des="c" tes="2" bro="true" lul="d" ><usr>e</usr>)"
        R"(<mpu nm="a" gn="b" sl="1" tm="2" rob="true" ></mpu>)"
        R"(<ge1 x="1" y="2" s="3" c="4" m="5" n="a" h="6" ></ge1></mgs>)",
        R"(<xn1 mx="1" my="2" typ="a" tpn="b" evi="c" tme="3" >)" + HSC + "</xn1>",
        R"(<gme evi="a" uid="b" ><map></map></gme>)",
        R"(<chd cht="a" dia="b" typ="1" ftp="2" ></chd>)",
        R"(<pms rec="true" reca="false" cre="a" vun="b" ></pms>)",
        R"(<ig un="a" da="b" ></ig>)",
        R"(<rl ><ser id="a" ip="b" po="1" fs="2" ></ser></rl>)",
        R"(<upr src="a" tar="b" typ="1" rt="c" ></upr>)",
        R"(<uqst sto="a" coo="b" cod="true" sta="c" mst="d" >)" + QST + "<map><k></k></map></uqst>",
        R"(<roe nme="a" lvl="1" lum="0.25" desc="b" >)" + AST + "<map><z>1</z></map><map><a>2</a></map></roe>",
        R"(<serv nm="a" prt="1" dn="b" rg="c" ></serv>)",
        R"(<sfc pat="a" sen="b" ></sfc>)",
        "<sref ><adn>a</adn><ref></ref></sref>",
        HSC,
    };
    for (const std::string& form : forms)
        EXPECT_EQ(rewritten(form), form);

    // Kinds that their tag alone does not lead to.
    expectSameAfterReading<HighScore>(R"(<hsc s="1" u="a" t="b" g="c" l="2" ></hsc>)");
    expectSameAfterReading<MultiplayerGameScore>(R"(<mgs uid="a" srs="1" sts="2" ></mgs>)");
    expectSameAfterReading<AssetTag>(R"(<ast tgv="1" ><tag key="a" ></tag></ast>)");
    expectSameAfterReading<UserAssetCatalogInfo>(R"(<uaci astid="1" astnm="a" qt="2" ></uaci>)");
    expectSameAfterReading<UserAssetCatalogInfoPlus>(
        R"(<uaci uaid="1" astid="2" astnm="a" qt="3" tp="b" ptp="4" ></uaci>)");
    expectSameAfterReading<CatalogAssetPlus>(R"(<cap qtn="1" qtec="2" >)" + AST + "</cap>");
    expectSameAfterReading<CatalogDiscountInfo>(
        R"(<cdinf knm="a" ktp="b" qt="1" desc="c" drs="10%" dre="0.50" fps="2" fpe="3" ></cdinf>)");
    expectSameAfterReading<InviteItem>(R"(<iitm idx="1" ds="a" ></iitm>)");
    expectSameAfterReading<InvitationReward>(
        R"(<irw ityp="a" qt="1" nm="b" dnm="c" purl="d" astro="e" astrt="f" ></irw>)");
}

TEST_F(Records, SomeReadTheirBodyAndWriteAnAttribute) {
    EXPECT_EQ(rewritten(R"(<msg ty="1" rd="true" id="a" fi="b" sd="c">hi</msg>)"),
              R"(<msg ty="1" rd="true" id="a" fi="b" sd="c" body="hi" ></msg>)");
    EXPECT_EQ(rewritten(R"(<sm sd="a" body="not read"/>)"), R"(<sm sd="a" body="" ></sm>)");
    EXPECT_EQ(rewritten(R"(<ubn btp="1" bby="a" bt="b" bu="c"><![CDATA[<]]></ubn>)"),
              R"(<ubn btp="1" bby="a" bt="b" bu="c" body="&lt;" ></ubn>)");
    EXPECT_EQ(rewritten(R"(<wd id="1" wv="a" wy="b" or="2" rs="c" rg="d"><b/>late</wd>)"),
              R"(<wd id="1" wv="a" wy="b" or="2" rs="c" rg="d" body="null" ></wd>)");

    const auto asset = EntityFactory::parseAsset(node("<ast>red</ast>"));
    EXPECT_EQ(asset->data, "red");
    EXPECT_THAT(*asset->toXMLString(), testing::Not(testing::HasSubstr("red")));
}

TEST_F(Records, ANewUserWritesItsDefaultsAndEmptyChildren) {
    EXPECT_EQ(User().toXMLString(),
              R"(<usr id="null" gn="null" hc="null" fb="0" cm="null" bm="null" ipm="false" lvl="0" irbt="false" )"
              R"(rot="null" rd="null" rk="null" idfn="null" idfbn="null" epc="0" stpc="0" petnm="null" petda="null" )"
              R"(petpx="NaN" petpy="NaN" petlv="0" hoftsv="0" >)"
              R"(<ava id="0" nm="null" x="0" y="0" gn="null" eye="0" st="0" ></ava>)"
              R"(<cre id="0" nm="null" x="0" y="0" gn="null" eye="0" ></cre><uad tis="0" cta="false" ></uad>)"
              R"(<idci idfyn="null" idfbkn="null" idfp="0" idbp="0" ></idci></usr>)");
}

TEST_F(Records, FillTheFieldsThatScreensRead) {
    const auto user = EntityFactory::parseUser(node(USR));
    EXPECT_THAT(std::tie(user->id, user->gender, user->isPremiumMember, user->level, user->eyePurchaseType),
                testing::FieldsAre("a", "b", true, 2, 3));
    const Avatar& avatar = *user->avatar;
    EXPECT_THAT(std::tie(avatar.x, avatar.y, avatar.eyeType, avatar.skinTone), testing::FieldsAre(2, -3, 4, 5));
    EXPECT_EQ(avatar.userAssetsList.at(1)->setName(), "s");

    const Asset& asset = *avatar.userAssetsList.at(0)->asset;
    EXPECT_THAT(std::tie(asset.price, asset.ecoinPrice, asset.accessLevel, asset.name, asset.displayName),
                testing::FieldsAre(3, 4, 5, "n", "<>&\"'"));
    EXPECT_THAT(std::tuple(asset.luxury(), asset.limited(), asset.vintage()), testing::FieldsAre(true, false, true));
}

TEST_F(Records, AMissingChildIsAbsentAndCannotBeWritten) {
    const auto user = EntityFactory::parseUser(node(R"(<usr petpx=""><cre id="1"/><cre id="2"/></usr>)"));
    EXPECT_EQ(user->id, "undefined");
    EXPECT_EQ(user->petPosX, 0);
    EXPECT_TRUE(std::isnan(user->petPosY));
    EXPECT_EQ(user->creature->id, 1);
    EXPECT_EQ(user->avatar, nullptr);
    EXPECT_EQ(user->toXMLString(), std::nullopt);

    Avatar avatar;
    avatar.userAssetsList.push_back(nullptr);
    EXPECT_EQ(avatar.toXMLString(), std::nullopt);
    EXPECT_EQ(rewritten("<gme/>"), std::nullopt);
}

TEST_F(Records, IntegersAreCutAndWrapped) {
    const std::pair<std::string, int> cases[] = {
        {"12.9", 12}, {"-3.7", -3},  {"", 0},
        {"null", 0},  {"12abc", 0},  {"0x1F", 31},
        {" 42 ", 42}, {"1e3", 1000}, {"3674102975", -620864321},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(EntityFactory::parseUserAuxiliaryData(node("<uad tis='" + text + "'/>"))->timeSpent, value) << text;
}

TEST_F(Records, ListsOfTextsMayHoldAbsentEntries) {
    const auto room = EntityFactory::parseIMRoom(node("<irm><mod>Ann</mod><usr>b</usr><mod><x/></mod></irm>"));
    EXPECT_THAT(room->moderatorList, ElementsAre("Ann", std::nullopt));
    EXPECT_TRUE(room->isModerator("Ann"));
    EXPECT_FALSE(room->isModerator("ann"));
    EXPECT_THAT(*room->toXMLString(), testing::EndsWith("<usr>b</usr><mod>Ann</mod><mod>null</mod></irm>"));
}

TEST_F(Records, AnAbsentNodeIsNoFailureForRecordsListsAndBags) {
    const pugi::xml_node absent;
    EXPECT_EQ(EntityFactory::parseUser(absent), nullptr);
    EXPECT_TRUE(ShopEntityConverter::getInstance().parseListCatalogAssetPlus(absent).empty());
    EXPECT_TRUE(EntityFactory::parseObject(absent).empty());
    EXPECT_EQ(EntityFactory::parseListMap(absent), std::nullopt);
    EXPECT_EQ(EntityFactory::parseMap(absent), nullptr);
    EXPECT_EQ(EntityFactory::parseMap(node("<bag><a>1</a></bag>")), nullptr);
    EXPECT_EQ(EntityFactory::parseNumber(node("<n><a/></n>")), 0);
    EXPECT_EQ(EntityFactory::parseDouble(node("<n>2.5</n>")), 2.5);
    EXPECT_EQ(EntityFactory::parseInt(node("<n>2.5</n>")), 2);
}

TEST_F(Records, ReadsThatCannotBeDoneFail) {
    EXPECT_THROW(rewritten("<sref><adn>a</adn></sref>"), ReadError);
    EXPECT_THROW(rewritten(""), ReadError);
    EXPECT_THROW(EntityFactory::findNode({}, "a"), ReadError);
    EXPECT_THROW(EntityFactory::getString(std::nullopt), ReadError);
    // Not even a converter looks its own kinds up by tag.
    EXPECT_THROW(RegisterInviteEntityConverter::getInstance().parse(node("<w><iitm/></w>")), ReadError);
}

} // namespace
} // namespace vesko
