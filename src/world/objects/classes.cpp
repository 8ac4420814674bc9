/*
 * Ties each component class of the open world to the text name by which content refers to it, in a
 * single function that makes one Register call for each class.
 */
#include "world/objects/classes.h"

#include "platform/audio/sound_clip.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"
#include "world/core/action.h"
#include "world/core/attribute_data.h"
#include "world/core/game_data.h"
#include "world/objects/bonus_aura.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/craft_station.h"
#include "world/objects/destructible.h"
#include "world/objects/dig_spot.h"
#include "world/objects/equip_item.h"
#include "world/objects/exit_zone.h"
#include "world/objects/firepit.h"
#include "world/objects/furnace.h"
#include "world/objects/heat_source.h"
#include "world/objects/item.h"
#include "world/objects/item_provider.h"
#include "world/objects/ladder.h"
#include "world/objects/mixing_pot.h"
#include "world/objects/plant.h"
#include "world/objects/projectile.h"
#include "world/objects/reading_spot.h"
#include "world/objects/regrowth.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"
#include "world/objects/spawner.h"
#include "world/objects/storage.h"
#include "world/objects/tooltip_target.h"
#include "world/objects/trap.h"
#include "world/objects/weather_system.h"
#include "world/objects/zone.h"

namespace pipkin::Thornmere {

// The name is a separate string, so renaming a class in C++ leaves the name for content as it was,
// and changing the string cuts off content that uses the old one. A new class needs its header
// above as well as a line here.
void RegisterObjectClasses() {
  Register<Selectable>("Selectable");
  Register<TooltipTarget>("TooltipTarget");
  Register<ReadingSpot>("ReadingSpot");
  // Only the concrete kind is listed; its bases Craftable and SObject have no entry of their own.
  // Construction looks for its Selectable, Destructible and Buildable as siblings on the same
  // object, which is why those are registered as classes in their own right.
  Register<Construction>("Construction");
  Register<Destructible>("Destructible");
  Register<Buildable>("Buildable");
  Register<Item>("Item");
  Register<ItemProvider>("ItemProvider");
  Register<Plant>("Plant");
  Register<DigSpot>("DigSpot");
  Register<CraftStation>("CraftStation");
  Register<Firepit>("Firepit");
  Register<Furnace>("Furnace");
  Register<HeatSource>("HeatSource");
  Register<BonusAura>("BonusAura");
  Register<MixingPot>("MixingPot");
  Register<Storage>("Storage");
  Register<Spawnable>("Spawnable");
  Register<Regrowth>("Regrowth");
  Register<WorldRegrowth>("WorldRegrowth");
  Register<Spawner>("Spawner");
  Register<Trap>("Trap");
  Register<Ladder>("Ladder");
  Register<Projectile>("Projectile");
  Register<EquipAttach>("EquipAttach");
  Register<EquipItem>("EquipItem");
  Register<WeatherSystem>("WeatherSystem");
  Register<Zone>("Zone");
  Register<ExitZone>("ExitZone");
}

}  // namespace pipkin::Thornmere
