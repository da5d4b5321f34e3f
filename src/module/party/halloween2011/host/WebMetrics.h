/*
 * Declares the events that the host counts, such as page views, games played and purchases. The
 * calls return nothing, so a module learns of no failure through them, and an implementation that
 * sends later must copy the texts, which are only views.
 */
#pragma once

#include "client/entity/User.h"

namespace vesko::halloween {

/// The host's usage reports.
class WebMetrics {
public:
    virtual ~WebMetrics() = default;

    virtual void setUser(std::shared_ptr<User> user) = 0;
    virtual void trackPageView(std::string_view page) = 0;
    virtual void roomLoaded(std::string_view room) = 0;
    virtual void itemPurchase(std::string_view item) = 0;
    virtual void gamePlayed(std::string_view game) = 0;
    virtual void logout(std::string_view userId) = 0;
    virtual void itemList(std::string_view list) = 0;
    virtual void multiplayerGamePlayed(std::string_view game) = 0;
    virtual void userChat(int lines) = 0;
    virtual void itemView(std::string_view item) = 0;
    virtual void idCardViewed(std::string_view userId) = 0;
    virtual void registerOk(std::string_view userId) = 0;
};

} // namespace vesko::halloween
