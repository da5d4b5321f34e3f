#pragma once

#include "devserver/Element.h"
#include "devserver/Feature.h"

namespace vesko::devserver {

/// Players reporting others to the moderators. Nobody is sanctioned: the reports are only kept.
class Reports final : public Feature {
public:
    struct Report {
        std::string from;
        std::string about;
        std::string reason;
    };

    explicit Reports(Server& server);

    const std::vector<Report>& reports() const { return _reports; }

private:
    void report(Session& session, const Element& request);

    std::vector<Report> _reports;
};

} // namespace vesko::devserver
