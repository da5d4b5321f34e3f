/*
 * Describes a joinable game: its settings as attributes, then player names, player records and
 * game objects.
 */
#pragma once

#include "client/entity/GameEntity.h"
#include "client/entity/MultiplayerUser.h"
#include "client/entity/Record.h"

namespace vesko {

/// One multiplayer game that players can join.
struct MultiplayerGameSession final : Record<MultiplayerGameSession> {
    // MultiplayerGameScore has this tag too, but this kind is registered later, so
    // EntityFactory::parse() builds a session.
    static constexpr std::string_view TAG = "mgs";

    OptionalText id;
    OptionalText ownerId;
    int maxPlayers = 0;
    OptionalText description;
    int teamSize = 0;
    bool broken = false;
    OptionalText lastUserLeft;
    TextList currentPlayerList;
    RecordList<MultiplayerUser> playerList;
    RecordList<GameEntity> gameEntityList;

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("oid", self.ownerId);
        form.attribute("mxp", self.maxPlayers);
        form.attribute("des", self.description);
        form.attribute("tes", self.teamSize);
        form.attribute("bro", self.broken);
        form.attribute("lul", self.lastUserLeft);
        form.texts("usr", self.currentPlayerList);
        // Players and game objects are children of the same element, told apart by their tags
        // "mpu" and "ge1".
        form.children(self.playerList);
        form.children(self.gameEntityList);
    }
};

} // namespace vesko
