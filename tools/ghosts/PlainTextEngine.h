/*
 * Answers text lookups with the caller's own string and reports the default language, "en".
 * Everything else is an inert stub: setters discard their arguments, and queries give an empty
 * string, false or an empty any.
 */
#pragma once

#include "module/party/halloween2011/host/ITEngine.h"

namespace vesko::halloween {

/// Knows one language: every text stays as the module wrote it.
class PlainTextEngine final : public ITEngine {
public:
    std::string getTextFromOldText(Text text) override { return std::string(text); }
    bool isDefaultLang() override { return true; }
    std::string currentLanguage() override { return "en"; }

    void replace(vg::Clip&, vg::Clip&) override {}
    std::string getPair(Text) override { return {}; }
    std::string getOriginURL(Text) override { return {}; }
    // The empty braces value-initialise the bool, so the answer is false.
    bool isOrigin(Text) override { return {}; }
    bool hasReplacement(Text) override { return {}; }
    bool hasSwap(Text) override { return {}; }
    // The callback is dropped, so start() never reports completion through it.
    void setOnConfigCompleted(Callback) override {}
    void start() override {}
    std::string getTextFromID(std::uint32_t) override { return {}; }
    void setCurrentLanguage(Text) override {}
    std::any replaceUIText(std::any) override { return {}; }
    void replaceDynamicText(std::any) override {}
    void setAppVer(Text) override {}
    void getLanguagePack(Text, Text, Text, Callback, std::any) override {}
};

} // namespace vesko::halloween
