/*
 * Checks which shared SVG definitions are picked for a piece of artwork. The links and classes in
 * its text lead to gradients, clip paths, filters and style rules, and these are followed in turn
 * for what they need themselves.
 */
#include "platform/vg/Definitions.h"

#include <gmock/gmock.h>

namespace vesko::vg {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Definitions, ArtworkTakesWhatItLinksToOrIsStyledByAndWhatThatNeedsInTurn) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"svg(<svg><defs>
        <linearGradient id="base"><stop offset="0" stop-color="#fff"/></linearGradient>
        <linearGradient id="shade" xlink:href="#base"/>
        <radialGradient id="berry"/>
        <radialGradient id="sun"/>
        <clipPath id="cut"><rect id="inner" width="4" height="4"/></clipPath>
        <filter id="blur"/>
        <style>
          /* the colour classes { } */
          .berry { fill: url(#berry); }
          .sun, .sky { fill: url(#sun); }
          .berry.thin { stroke-width: 2; }
          .thin { stroke-width: 2; }
          text { filter: url(#blur); }
        </style>
      </defs></svg>)svg"));
    const Definitions definitions(document.document_element());

    // `shade` brings in `base` through its link, and the class `berry` brings in its rule and then
    // the gradient of that name. The `text` rule names no class, so it is kept even without a text
    // element here, and `blur` with it.
    const std::string used = *definitions.usedBy(R"svg(<g class="berry flat"><rect fill="url(#shade)"/></g>)svg");
    for (const char* kept :
         {R"(id="base")", R"(id="shade")", R"(id="berry")", R"(id="blur")", ".berry { fill", "text { filter"}) {
        EXPECT_THAT(used, HasSubstr(kept));
    }
    // `.berry.thin` needs both classes, and the artwork has only one of them.
    for (const char* dropped : {R"(id="sun")", R"(id="cut")", ".sun, .sky", ".thin", "colour classes"}) {
        EXPECT_THAT(used, Not(HasSubstr(dropped)));
    }
    // A rule comes in for any one of its selectors, and a clip path for an id inside it.
    EXPECT_THAT(*definitions.usedBy(R"svg(<use xlink:href="#inner" class="sky"/>)svg"),
                testing::AllOf(HasSubstr(R"(id="cut")"), HasSubstr(".sun, .sky"), HasSubstr(R"(id="sun")")));
    EXPECT_THAT(*definitions.all(), HasSubstr(R"(id="sun")"));
}

} // namespace
} // namespace vesko::vg
