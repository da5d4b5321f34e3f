/*
 * Checks that `XmlDocument::parse` takes and refuses the right texts near its bounds on depth,
 * nodes and memory. `Markup` writes random documents, `disagreementOver` compares the outcome for
 * each with a separate reading, and `kindOf` sorts them for a tally. The other tests build large
 * texts by repetition: one counts what the parser allocates through `ParserMemory`, the other
 * parses on two threads at once.
 */
#include "platform/io/Xml.h"
#include "support/FuzzRun.h"
#include "support/LongTexts.h"
#include "support/ParserReading.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <map>
#include <thread>

namespace vesko {
namespace {

using Form = XmlDocument::Form;

/// Random markup near the bounds, dressed in everything that holds no element or only looks like one: declarations
/// with conditional sections, comments, CDATA sections, processing instructions, quoted values full of markup, and
/// text. Now and then it is spoiled.
class Markup {
public:
    // Keeps a reference, so the `Chance` must outlive this object. Every choice draws from it in
    // turn, so adding or reordering draws changes all the documents that follow.
    explicit Markup(Chance& chance) : _chance(chance) {}

    std::string document(Form form) {
        std::string text;
        if (one(0.2))
            text += one(0.8) ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" : "<?xml version='1.0'?>\n";
        if (one(0.3))
            text += dressing();
        if (one(0.4))
            text += declaration();
        if (one(0.3))
            text += dressing();
        // One draw shares out the body: 40% within three levels of the depth bound, 5% of some
        // hundreds or thousands of levels, 15% near the node bound, the rest small trees. Files
        // have no node bound to approach, so their 15% goes to trees as well.
        const double draw = _chance.random();
        if (draw < 0.4)
            text += deep(XmlDocument::MAX_DEPTH + _chance.between(-3, 3));
        else if (draw < 0.45)
            text += deep(_chance.between(200, 3000));
        else if (draw < 0.6 && form == Form::Message)
            text += wide(XmlDocument::MAX_MESSAGE_NODES);
        else
            text += tree(_chance.between(1, 6));
        if (one(0.3))
            text += dressing();
        // Damage comes last, so that it can fall in any part of the document, the declaration
        // included.
        if (one(0.1))
            text = spoiled(std::move(text));
        return text;
    }

private:
    /// `levels` elements each inside the last, dressed between their tags.
    std::string deep(int levels) {
        std::string text;
        std::vector<std::string> names;
        for (int level = 0; level < levels; ++level) {
            names.push_back(name());
            text += startTag(names.back());
            if (one(0.2))
                text += dressing();
        }
        // An innermost element adds a level: with `levels` equal to MAX_DEPTH, it takes the
        // document one past the bound.
        if (one(0.5))
            text += one(0.5) ? "<e/>" : "<e t='x'></e>";
        // End tags must name the open elements from the inside out, hence the walk backwards
        // through `names`.
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            if (one(0.1))
                text += dressing();
            text += "</" + *name + ">";
        }
        return text;
    }

    /// One element around a piece of markup said again and again, and a few empty elements, so that the parser builds
    /// about `bound` nodes, give or take a few pieces, or many more, for at most as many bytes as a message may have.
    std::string wide(int bound) {
        std::string piece;
        for (int count = _chance.between(1, 4); count > 0; --count)
            piece += one(0.6) ? tree(_chance.between(1, 2)) : dressing();
        // The cost of a piece is measured, not worked out. A piece of spaces may cost nothing, and
        // counting it as 1 keeps the loop below moving towards its target. The sum stays an
        // estimate, since text at the end of one copy can run into text at the start of the next.
        const long each = std::max(readAsTheParserDoes(piece, Form::Message).nodes, 1L);
        // One time in ten the target lies between one and five times the bound. Otherwise it
        // misses the bound by up to 3 nodes or up to 3 whole pieces: with 4 nodes to a piece, by
        // as many as 12.
        const long target = one(0.1) ? static_cast<long>(bound * (1 + _chance.random() * 4))
                                     : bound + _chance.between(-3, 3) * (one(0.5) ? each : 1);
        std::string text = "<l>";
        // The enclosing `l` is the first node.
        long nodes = 1;
        for (; nodes + each <= target && text.size() < MOST_BYTES; nodes += each)
            text += piece;
        // Single elements make up what is left when another whole piece would overshoot the
        // target.
        for (; nodes < target && text.size() < MOST_BYTES; ++nodes)
            text += "<e/>";
        return text + "</l>";
    }

    /// Elements in `levels` levels, with attributes, text and dressing among them.
    std::string tree(int levels) {
        const std::string tag = name();
        std::string text = startTag(tag);
        // On the last level an element may still have children, but only text and dressing: a draw
        // below 0.4 then falls through to `dressing`. This is what ends the recursion.
        if (levels > 1 || one(0.3)) {
            for (int child = _chance.between(0, 4); child > 0; --child) {
                const double draw = _chance.random();
                if (draw < 0.4 && levels > 1)
                    text += tree(levels - 1);
                else if (draw < 0.7)
                    text += dressing();
                else
                    text += textRun();
            }
        } else if (one(0.5)) {
            // `startTag` puts ">" last, so a slash before that character turns "<a>" into "<a/>".
            text.insert(text.size() - 1, "/");
            return text;
        }
        return text + "</" + tag + ">";
    }

    /// What holds no element: a comment, a CDATA section, a processing instruction or text.
    std::string dressing() {
        switch (_chance.below(5)) {
        case 0:
            return comment();
        case 1:
            return "<![CDATA[" + inner(CDATA_INNERS) + "]]>";
        case 2:
            return "<?" + pick(TARGETS) + (one(0.7) ? " " + inner(MARKUP) : "") + "?>";
        case 3:
            return textRun();
        default:
            return pick(SPACES);
        }
    }

    std::string comment() {
        // A comment that begins "<!-->" or "<!--->" is not closed there.
        const std::string start = one(0.2) ? pick(OPEN_COMMENTS) : "<!--";
        return start + inner(COMMENT_INNERS) + "-->";
    }

    /// A document type declaration, with an internal subset that may hold anything that the parser passes over in
    /// one: markup declarations with quoted parts, comments, processing instructions and conditional sections.
    std::string declaration() {
        std::string text = "<!DOCTYPE " + name();
        if (one(0.3))
            text += one(0.5) ? " SYSTEM \"a.dtd\"" : " PUBLIC '-//x//y' \"b>c.dtd\"";
        if (one(0.8)) {
            text += " [";
            for (int part = _chance.between(0, 5); part > 0; --part)
                text += subsetPart(2);
            text += "]";
        }
        return text + ">";
    }

    // `depth` is how many more INCLUDE sections may nest. At 0 the draw leaves out both
    // conditional sections, which ends the recursion; starting from 2, a section can hold a
    // section, but no third one.
    std::string subsetPart(int depth) {
        switch (_chance.below(depth > 0 ? 7 : 5)) {
        case 0:
            return "<!ELEMENT " + name() + " " + pick(CONTENT_MODELS) + ">";
        case 1:
            return "<!ATTLIST " + name() + " t CDATA " + quoted() + ">";
        case 2:
            return "<!ENTITY " + name() + " " + quoted() + ">";
        case 3:
            return one(0.5) ? comment() : "<?pi " + inner(MARKUP) + "?>";
        case 4:
            return pick(SPACES);
        case 5: {
            // In an ignored section quotes and tags mean nothing, but "<![" opens a further level
            // and "]]>" closes one. Some parts are written as pairs; a lone "<![CDATA[" from the
            // list leaves the section open.
            std::string section = "<![IGNORE[";
            for (int part = _chance.between(0, 3); part > 0; --part)
                section += one(0.3) ? "<![" + inner(MARKUP) + "]]>" : inner(IGNORED);
            return section + "]]>";
        }
        default: {
            std::string section = "<![INCLUDE[";
            for (int part = _chance.between(0, 3); part > 0; --part)
                section += subsetPart(depth - 1);
            return section + "]]>";
        }
        }
    }

    std::string spoiled(std::string text) {
        // The place may be the very end, where erasing removes nothing and cutting changes
        // nothing, so a spoiled document can still be well formed.
        const auto at = static_cast<std::size_t>(_chance.below(static_cast<int>(text.size()) + 1));
        switch (_chance.below(3)) {
        case 0:
            text.resize(at);
            break;
        case 1:
            text.erase(at, 1);
            break;
        default:
            text.insert(at, pick(MARKUP));
            break;
        }
        return text;
    }

    static constexpr std::size_t MOST_BYTES = 4 << 20;
    static constexpr std::array<std::string_view, 20> MARKUP = {
        "<b>",       "</b>",         "<b/>",  "<",   ">",     "'",         "\"",
        "<!--",      "-->",          "<!-->", "]]>", "]]",    "<![CDATA[", "<![",
        "<!DOCTYPE", "<!DOCTYPE a>", "<?",    "?>",  "&amp;", "\xC3\xA9"};
    static constexpr std::array<std::string_view, 8> CDATA_INNERS = {"",       "<b><c>", "]]",        "]>",
                                                                     "<!-- '", "\"",     "<![CDATA[", "x"};
    static constexpr std::array<std::string_view, 8> COMMENT_INNERS = {"",     " <b><c> it's ", "\"",  ">",
                                                                       "<!--", "]]>",           "- -", "<![IGNORE["};
    static constexpr std::array<std::string_view, 10> IGNORED = {"\"",   "'",  "<a><a>",    ">",   "<!",
                                                                 "<!--", "]>", "<![CDATA[", "-->", "<!DOCTYPE"};
    // The first two leave the comment open. The last two are complete, so whatever `comment` adds
    // after them stands outside, and tags in it count as real ones.
    static constexpr std::array<std::string_view, 4> OPEN_COMMENTS = {"<!-->", "<!--->", "<!---->", "<!-- -->"};
    static constexpr std::array<std::string_view, 4> TARGETS = {"pi", "go", "x-y", "xml-stylesheet"};
    static constexpr std::array<std::string_view, 4> CONTENT_MODELS = {"ANY", "EMPTY", "(#PCDATA)", "(a|b)*"};
    static constexpr std::array<std::string_view, 5> SPACES = {" ", "\n", "\t", "  \r\n", ""};
    static constexpr std::array<std::string_view, 6> NAMES = {"a", "b", "rm.us.mv", "usr", "x:y", "_1"};
    static constexpr std::array<std::string_view, 8> TEXTS = {"x",   "text", "a &amp; b", "&lt;b&gt;", "\xE2\x9C\xBF",
                                                              "]]>", "' \"", " "};

    bool one(double probability) { return _chance.random() < probability; }

    template <std::size_t N>
    std::string pick(const std::array<std::string_view, N>& list) {
        return std::string(list[_chance.below(static_cast<int>(N))]);
    }

    // Up to three pieces, or none, joined with nothing between them. Together they can form an end
    // that neither holds alone: "]]" and "]>" make "]]]>", which closes a CDATA section early and
    // leaves the rest as markup or text.
    template <std::size_t N>
    std::string inner(const std::array<std::string_view, N>& list) {
        std::string text;
        for (int part = _chance.between(0, 3); part > 0; --part)
            text += pick(list);
        return text;
    }

    std::string name() { return pick(NAMES); }
    std::string textRun() { return pick(TEXTS); }

    /// Between quotes of its own kind, anything but that quote.
    std::string quoted() {
        const char quote = one(0.5) ? '"' : '\'';
        std::string text(1, quote);
        for (int part = _chance.between(0, 4); part > 0; --part) {
            const std::string piece = pick(MARKUP);
            // The enclosing quote would end the value early, so a piece that holds it is dropped
            // and not replaced. The other kind of quote stays in.
            if (piece.find(quote) == piece.npos)
                text += piece;
        }
        return text + quote;
    }

    std::string startTag(const std::string& tag) {
        std::string text = "<" + tag;
        // Numbering the attributes keeps their names distinct within a tag.
        for (int count = one(0.6) ? _chance.between(1, 3) : 0; count > 0; --count)
            text += " t" + std::to_string(count) + "=" + quoted();
        return text + ">";
    }

    Chance& _chance;
};

/// For the tally of a run: which bound, if any, the document crosses or comes close to.
std::string kindOf(const ParserReading& reading, Form form) {
    // The order decides the name when several fit. A text that did not parse is judged on nothing
    // else, a declaration in a message outweighs its size, and depth comes before nodes. The node
    // bound refuses only messages, so a file past it is merely "large".
    if (!reading.parsed)
        return "malformed";
    if (reading.declared && form == Form::Message)
        return "declared";
    if (reading.depth > XmlDocument::MAX_DEPTH)
        return "too deep";
    if (reading.nodes > XmlDocument::MAX_MESSAGE_NODES)
        return form == Form::Message ? "too many nodes" : "large file";
    if (reading.depth >= XmlDocument::MAX_DEPTH - 3)
        return "just deep enough";
    return reading.nodes > XmlDocument::MAX_MESSAGE_NODES - 50 ? "just few enough nodes" : "taken";
}

/// Three seconds by default; VESKO_FUZZ_SECONDS runs it longer, and VESKO_FUZZ_SEED on other documents.
TEST(XmlBounds, TakeWhatTheParserReadsWithinTheBoundsAndNothingPastThem) {
    FuzzRun run("xml bounds", 3);
    SCOPED_TRACE(run.repeat());
    Markup markup(run.chance());
    std::map<std::string, int> seen;
    int documents = 0;
    // Ends at the first failure, so that its document is not buried under others.
    for (; !run.over() && !HasFailure(); ++documents) {
        const Form form = run.chance().random() < 0.7 ? Form::Message : Form::File;
        const std::string text = markup.document(form);
        if (const auto disagreement = disagreementOver(text, form))
            ADD_FAILURE() << *disagreement << ":\n" << text.substr(0, 2000);
        ++seen[kindOf(readAsTheParserDoes(text, form), form)];
    }
    std::string tally;
    for (const auto& [kind, count] : seen)
        tally += " " + kind + " " + std::to_string(count) + ",";
    std::fprintf(stderr, "xml bounds: %d documents without a disagreement:%s\n", documents, tally.c_str());
    EXPECT_GT(seen["too deep"] * seen["just deep enough"] * seen["malformed"], 0);
}

/// `piece` said again and again, at most `bytes` long in all, inside `start` and `end`.
std::string filled(std::string_view start, std::string_view piece, std::size_t bytes, std::string_view end) {
    // Adds a piece only while it and `end` still fit, so the result can fall short by less than
    // one piece: "<a>" in 600 bytes gives 200 of them. If `start` and `end` alone exceed `bytes`,
    // they are returned without a piece.
    std::string text(start);
    while (text.size() + piece.size() + end.size() <= bytes)
        text += piece;
    return text += end;
}

/// Bytes that the parser's memory functions gave it while a `ParserMemory` lives.
std::size_t parserTook = 0;

// Puts a counting function in front of pugixml's allocator, and the old one back at the end. The
// library takes plain function pointers, so the lambda can capture nothing and has to reach its
// state through statics. Only one may live at a time: a second would find the counting function
// installed and chain it to itself. The setting is global and the counter is not atomic, so no
// other thread may parse meanwhile.
struct ParserMemory {
    ParserMemory() {
        static pugi::allocation_function chained = nullptr;
        chained = allocate;
        pugi::set_memory_management_functions(
            [](std::size_t size) {
                void* memory = chained(size);
                // A running total of what was handed out: frees are not subtracted, and a failed
                // allocation adds nothing.
                parserTook += memory ? size : 0;
                return memory;
            },
            deallocate);
    }
    ~ParserMemory() { pugi::set_memory_management_functions(allocate, deallocate); }

    // Initialized before the constructor's body runs, so it holds the earlier function by the time
    // that body replaces it.
    pugi::allocation_function allocate = pugi::get_memory_allocation_function();
    pugi::deallocation_function deallocate = pugi::get_memory_deallocation_function();
};

TEST(XmlBounds, NoDressingLetsAMessagePastTheBoundsNorTheParserPastItsAllowance) {
    constexpr std::size_t SIZE = 4 << 20;
    // The lone quote lies in an ignored section. A reader that took it for the start of a quoted
    // value would pass over the elements that follow.
    const std::string ignoring = "<!DOCTYPE l [<![IGNORE[\"]]>]>";
    // 500,000 start tags of three bytes, then as many end tags of four, so the nesting is balanced
    // and only its depth is at fault.
    const std::string deep = filled("", "<a>", 1'500'000, "") + filled("", "</a>", 2'000'000, "");
    const std::string wide = filled("<l>", "<e/>", 3'200'000, "</l>");
    const std::string turns = filled("<l>", "<![CDATA[]]>x", SIZE, "</l>");
    const std::string hostile[] = {
        ignoring + deep,
        ignoring + wide,
        filled("<l>", "<![CDATA[]]>", SIZE, "</l>"),
        turns,
        filled("<rm.us.mv un=\"pip\" rn=\"\" x=\"100\" y=\"560\">", "<![CDATA[]]>x", SIZE, "</rm.us.mv>"),
        filled("<l>", "x<e/>", SIZE, "</l>"),
        filled("<l", " a=''", SIZE, "/>"),
    };
    // Each 13-byte turn costs two nodes, a CDATA section and a text, so about 322,600 turns fit in
    // SIZE and make some 645,000 nodes.
    EXPECT_GT(readAsTheParserDoes(turns, Form::Message).nodes, 640'000);

    const ParserMemory memory;
    for (const std::string& text : hostile) {
        ASSERT_LE(text.size(), SIZE);
        parserTook = 0;
        EXPECT_FALSE(XmlDocument::parse(text, Form::Message)) << text.substr(0, 40);
        // One copy of the text with its terminator, plus the allowance, is the most that a refused
        // message may cost. This is checked before `disagreementOver`, whose own parsing would add
        // to the count.
        EXPECT_LE(parserTook, text.size() + 1 + XmlDocument::MAX_MESSAGE_MEMORY) << text.substr(0, 40);
        EXPECT_EQ(disagreementOver(text, Form::Message), std::nullopt);
    }

    // A message of exactly the bound in nodes of the largest kind is taken, and so are the same text without its
    // declaration, and a file of one level behind one.
    parserTook = 0;
    // The elements are four bytes each, and the `l` around them is the last node that the bound
    // allows.
    const std::string fullest = "<l>" + repeatedTo("<e/>", 4 * (XmlDocument::MAX_MESSAGE_NODES - 1)) + "</l>";
    EXPECT_TRUE(XmlDocument::parse(fullest, Form::Message));
    EXPECT_GT(parserTook, XmlDocument::MAX_MESSAGE_MEMORY * 9 / 10) << "the allowance is not much larger than need";
    // Start tags fill the front of `deep` and end tags its back, so these two cuts give 128 of
    // each: a balanced message within the depth bound.
    EXPECT_TRUE(XmlDocument::parse(deep.substr(0, 3 * 128) + deep.substr(deep.size() - 4 * 128), Form::Message));
    const std::string ignoringLevels = "<!DOCTYPE l [<![IGNORE[" + filled("", "<a>", 600, "") + "]]>]>";
    for (const std::string& declared : {ignoring, ignoringLevels}) {
        EXPECT_TRUE(XmlDocument::parse(declared + "<l><e/></l>", Form::File)) << declared;
        EXPECT_FALSE(XmlDocument::parse(declared + "<l><e/></l>", Form::Message)) << declared;
    }
}

TEST(XmlBounds, AParseOnAnotherThreadIsNotCountedAgainstAMessage) {
    // Over 800,000 elements with an attribute each, far more nodes than a message may have, yet a
    // file is to be taken. A count shared between threads could mix these with the message's.
    const std::string file = filled("<l>", "<e t='x'/>", 8 << 20, "</l>");
    const std::string hostile = filled("<l>", "<e/>", 4 << 20, "</l>");
    std::atomic<bool> done = false;
    // Needs no atomic: the other thread alone writes it, and it is read only after `join`.
    int filesRefused = 0;
    std::thread other([&] {
        for (int count = 0; count < 5; ++count)
            filesRefused += !XmlDocument::parse(file);
        done = true;
    });
    int messages = 0;
    // At least one message is parsed, even if the other thread finishes first.
    while (!done || messages == 0) {
        // EXPECT lets the test go on to `join` after a failure; leaving early would destroy a
        // running thread's handle and end the program.
        EXPECT_FALSE(XmlDocument::parse(hostile, Form::Message));
        ++messages;
    }
    other.join();
    EXPECT_EQ(filesRefused, 0);
}

} // namespace
} // namespace vesko
