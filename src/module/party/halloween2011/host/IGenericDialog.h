/*
 * Lets a module fill the host's dialog with a title, a description and one display object, which
 * is fitted only on request.
 */
#pragma once

#include "platform/vg/DisplayObject.h"

namespace vesko::halloween {

/// The host's general dialog.
class IGenericDialog : public EventDispatcher {
public:
    virtual void setTitle(std::string_view title) = 0;
    virtual void setDescription(std::string_view description) = 0;
    virtual void setMainDisplayObject(std::shared_ptr<vg::DisplayObject> object, bool fit = false) = 0;
};

} // namespace vesko::halloween
