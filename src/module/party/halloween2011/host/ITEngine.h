/*
 * Declares how a module asks its host for translated text and art. Texts go in as views and come
 * back as strings of their own, so a result outlives the argument it was made from.
 */
#pragma once

#include "platform/vg/Clip.h"

#include <any>

namespace vesko::halloween {

/// The host's text and language engine.
class ITEngine {
public:
    using Text = std::string_view;
    using Callback = std::function<void(std::any result)>;

    virtual ~ITEngine() = default;

    virtual void replace(vg::Clip& original, vg::Clip& replacement) = 0;
    virtual std::string getPair(Text text) = 0;
    virtual std::string getOriginURL(Text address) = 0;
    virtual bool isOrigin(Text address) = 0;
    virtual bool hasReplacement(Text address) = 0;
    virtual bool hasSwap(Text address) = 0;
    virtual bool isDefaultLang() = 0;
    // The callback's result is untyped, so the receiver must know which type to cast it to.
    virtual void setOnConfigCompleted(Callback callback) = 0;
    virtual void start() = 0;
    /// The text to show in place of one that is written in the module.
    virtual std::string getTextFromOldText(Text text) = 0;
    virtual std::string getTextFromID(std::uint32_t id) = 0;
    virtual std::string currentLanguage() = 0;
    virtual void setCurrentLanguage(Text language) = 0;
    virtual std::any replaceUIText(std::any object) = 0;
    virtual void replaceDynamicText(std::any object) = 0;
    virtual void setAppVer(Text version) = 0;
    // The views own no characters: an implementation that loads after returning must copy the
    // three texts first.
    virtual void getLanguagePack(Text address, Text language, Text name, Callback onLoaded, std::any context) = 0;
};

} // namespace vesko::halloween
