/*
 * Looks up the qualified name and the direct base of a display object in a fixed table keyed by
 * run-time type. The table is built on the first call and shared by later ones. An object that
 * carries a class name of its own is reported under that name, and its C++ class then takes the
 * place of the base.
 */
#include "module/party/halloween2011/ModuleClasses.h"

#include "module/party/halloween2011/Halloween2011mg2.h"
#include "module/party/halloween2011/game/HalloweenKid.h"
#include "module/party/halloween2011/ui/HalloweenGameUI.h"
#include "module/party/halloween2011/ui/HalloweenStagePopup.h"
#include "module/party/halloween2011/web/ExternalInventory.h"
#include "module/party/halloween2011/web/Module.h"
#include "platform/vg/Button.h"
#include "platform/vg/Lightning.h"
#include "platform/vg/Picture.h"
#include "platform/vg/Shape.h"
#include "platform/vg/Stage.h"
#include "platform/vg/TextField.h"

#include <typeindex>
#include <unordered_map>

namespace vesko::halloween {

namespace {

/// Every class of display object that the module and its runtime make, with the one that each derives from.
const std::unordered_map<std::type_index, ClassNames>& knownClasses() {
    // The keys are exact types and the lookup does not climb to a base, so a new display class
    // needs a row here even when its base has one.
    static const std::unordered_map<std::type_index, ClassNames> classes{
        {typeid(vg::Container), {"vesko::vg::Container", "vesko::vg::DisplayObject"}},
        {typeid(vg::Sprite), {"vesko::vg::Sprite", "vesko::vg::Container"}},
        {typeid(vg::Clip), {"vesko::vg::Clip", "vesko::vg::Sprite"}},
        {typeid(vg::Stage), {"vesko::vg::Stage", "vesko::vg::Sprite"}},
        {typeid(vg::Button), {"vesko::vg::Button", "vesko::vg::DisplayObject"}},
        {typeid(vg::Drawing), {"vesko::vg::Drawing", "vesko::vg::DisplayObject"}},
        {typeid(vg::Lightning), {"vesko::vg::Lightning", "vesko::vg::Drawing"}},
        {typeid(vg::Picture), {"vesko::vg::Picture", "vesko::vg::DisplayObject"}},
        {typeid(vg::Shape), {"vesko::vg::Shape", "vesko::vg::DisplayObject"}},
        {typeid(vg::TextField), {"vesko::vg::TextField", "vesko::vg::DisplayObject"}},
        {typeid(HalloweenGhost), {"vesko::halloween::HalloweenGhost", "vesko::vg::Sprite"}},
        {typeid(HalloweenKid), {"vesko::halloween::HalloweenKid", "vesko::halloween::HalloweenGhost"}},
        {typeid(HalloweenGameUI), {"vesko::halloween::HalloweenGameUI", "vesko::vg::Sprite"}},
        {typeid(HalloweenStagePopup), {"vesko::HalloweenStagePopup", "vesko::vg::Sprite"}},
        {typeid(Module), {"vesko::halloween::Module", "vesko::vg::Clip"}},
        {typeid(ExternalBase), {"vesko::halloween::ExternalBase", "vesko::vg::Sprite"}},
        {typeid(ExternalInventory), {"vesko::halloween::ExternalInventory", "vesko::halloween::ExternalBase"}},
        {typeid(DynamicModule), {"vesko::halloween::DynamicModule", "vesko::vg::Clip"}},
        {typeid(Halloween2011mg2), {"vesko::halloween::Halloween2011mg2", "vesko::halloween::DynamicModule"}},
    };
    return classes;
}

} // namespace

std::optional<ClassNames> classNamesOf(const vg::DisplayObject& object) {
    const auto& classes = knownClasses();
    // The typeid of a polymorphic reference is the type that the object was made as, so a
    // HalloweenKid passed as a DisplayObject finds its own row and not the ghost's.
    const auto known = classes.find(typeid(object));
    if (known == classes.end())
        return std::nullopt;
    // Tested after the lookup, so an object of an unlisted type yields none even if it has a class
    // name.
    if (object.className().empty())
        return known->second;
    // A Sprite with the class name "Tomb" gives "Tomb" with the base "vesko::vg::Sprite".
    return ClassNames{object.className(), known->second.name};
}

} // namespace vesko::halloween
