#pragma once

#include "client/entity/Avatar.h"
#include "client/entity/IdCardInfo.h"
#include "client/entity/Record.h"
#include "client/entity/UserAuxiliaryData.h"
#include "client/entity/UserCreature.h"
#include "platform/core/Number.h"

namespace vesko {

/// One player.
struct User final : Record<User> {
    static constexpr std::string_view TAG = "usr";

    OptionalText id; ///< The user name, which is the player's identity everywhere.
    OptionalText gender; ///< "female" or "male".
    OptionalText homeCity;
    int fundBalance = 0;
    OptionalText chatMode;
    OptionalText busyMode;
    bool isPremiumMember = false;
    int level = 0;
    bool isRobot = false;
    OptionalText roomOpenType; ///< Who may enter the player's own room.
    OptionalText registeredDate; ///< Month/day/year, as the server formats it.
    OptionalText ranking;
    OptionalText idFoneTypeName;
    OptionalText idFoneBackgroundName;
    int eyePurchaseType = 0; ///< The currency paid: 0 stars, 1 eCoins.
    int skinTonePurchaseType = 0;
    OptionalText petName;
    OptionalText petDateAquired;
    double petPosX = NOT_A_NUMBER;
    double petPosY = NOT_A_NUMBER;
    int petLevel = 0;
    int hofTrendSetterValue = 0;
    std::shared_ptr<Avatar> avatar = Avatar::make();
    std::shared_ptr<UserCreature> creature = UserCreature::make();
    std::shared_ptr<UserAuxiliaryData> userAuxiliaryData = UserAuxiliaryData::make();
    std::shared_ptr<IdCardInfo> idCardInfo = IdCardInfo::make();

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("gn", self.gender);
        form.attribute("hc", self.homeCity);
        form.attribute("fb", self.fundBalance);
        form.attribute("cm", self.chatMode);
        form.attribute("bm", self.busyMode);
        form.attribute("ipm", self.isPremiumMember);
        form.attribute("lvl", self.level);
        form.attribute("irbt", self.isRobot);
        form.attribute("rot", self.roomOpenType);
        form.attribute("rd", self.registeredDate);
        form.attribute("rk", self.ranking);
        form.attribute("idfn", self.idFoneTypeName);
        form.attribute("idfbn", self.idFoneBackgroundName);
        form.attribute("epc", self.eyePurchaseType);
        form.attribute("stpc", self.skinTonePurchaseType);
        form.attribute("petnm", self.petName);
        form.attribute("petda", self.petDateAquired);
        form.attribute("petpx", self.petPosX);
        form.attribute("petpy", self.petPosY);
        form.attribute("petlv", self.petLevel);
        form.attribute("hoftsv", self.hofTrendSetterValue);
        form.child(self.avatar);
        form.child(self.creature);
        form.child(self.userAuxiliaryData);
        form.child(self.idCardInfo);
    }
};

} // namespace vesko
