/*
 * Feeds YAML text to the loader and checks the objects, components and assets that come out, or
 * the errors. The types below are registered by the fixture, which also supplies a few templates
 * and definitions that the tests copy, place or extend. The later tests turn to faulty content:
 * with refuses_faults off, a fault is logged and the rest of the scene is built, and with it on,
 * the load throws.
 */
#include "platform/scene/registration.h"
#include "platform/scene/scene_loader.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The values have gaps, so a number in the content has to be matched by value and not by position:
// 20 is Wax. Content may give the name or the number.
enum class Fuel { None = 0, Oil = 5, Wax = 20 };

struct Ware : Asset {
  int price = 1;
  Ref<Ware> pairs_with;
  Ref<SceneObject> look;
  SERIALISED(price, pairs_with, look);
};

// Adds its field to those of Ware, so that a definition of a Tool can also set price and
// pairs_with.
struct Tool : Ware {
  int uses = 0;
  SERIALISED_AFTER(Ware, uses);
};

// Has a field of each kind that these tests need to read: enum, colour, references to objects and
// assets, nested records, a map and calls.
struct Lamp : Component {
  struct Wick {
    // Refers back to the component that contains it, so that a copy can be checked for pointing at
    // its own Lamp.
    Ref<Lamp> lights;
    float length = 1.0f;
    SERIALISED(lights, length);
  };

  void Fill(Fuel with) { fuel = with; }
  void Swap(Ware* other) { ware = other; }

  Fuel fuel = Fuel::None;
  Color tint;
  Ref<SceneObject> flame;
  Ref<SceneObject> drops;
  Ref<Ware> ware;
  std::vector<Wick> wicks;
  std::map<std::string, Ref<SceneObject>> parts;
  std::vector<bool> switches;
  Calls on_lit;
  SERIALISED(fuel, tint, flame, drops, ware, wicks, parts, switches, on_lit);
};

// It cannot shine without both.
struct Beacon : Component {
  Ref<SceneObject> mast;
  Ref<Lamp> lamp;
  SERIALISED(mast, lamp);
  NEEDS(mast, lamp);
};

class ContentFormat : public testing::Test {
 protected:
  ContentFormat() {
    Register<Ware>("Ware");
    Register<Tool>("Tool");
    Register<Lamp>("Lamp");
    Register<Beacon>("Beacon");
    RegisterOperation("Fill", &Lamp::Fill);
    RegisterOperation("Swap", &Lamp::Swap);
    Assets::Supply("templates/t/lamp.yaml", R"(
Lamp:
  fuel: Oil
  tint: white/50
  flame: Flame
  drops: !template t/ash
  wicks: [{lights: /}]
  parts: {flame: Flame}
  on_lit: [{call: Fill, with: Wax}, {target: Flame, call: SetActive, with: true}]
children: [{name: Flame, active: false}])");
    // Each key of a set is a template of its own, here t/ash and t/big. The latter builds on
    // t/lamp and overrides its scale and fuel.
    Assets::Supply("templates/t/bits.set.yaml",
                   "ash: {}\nbig: {template: t/lamp, scale: 2, Lamp: {fuel: 20}}");
    // The axe takes its class and price from _tool and replaces uses. It and the log refer to each
    // other, so loading one must cope with the other being unfinished.
    Assets::Supply("definitions/t/wares.set.yaml", R"(
_tool: {class: Tool, price: 7, uses: 3}
axe: {extends: t/_tool, uses: 9, pairs_with: t/log}
log: {class: Ware, pairs_with: t/axe, look: t/ash})");
  }

  TestApp app;
};

TEST_F(ContentFormat, ACopysReferencesPointIntoTheCopy) {
  SceneObject* copy = Scenes::Template("t/lamp")->Copy();
  Lamp* lamp = copy->Find<Lamp>();
  EXPECT_EQ(copy->name, "lamp");
  EXPECT_EQ(lamp->tint, kWhite.WithAlpha(0.5f));
  EXPECT_EQ(lamp->flame, copy->Child("Flame"));
  EXPECT_EQ(lamp->parts["flame"], copy->Child("Flame"));
  EXPECT_EQ(lamp->wicks.at(0).lights, lamp);
  // A reference to another template is not redirected into the copy, unlike those to objects
  // within it.
  EXPECT_EQ(lamp->drops, Scenes::Template("t/ash"));

  // The first call names no target and falls to the lamp itself; the second switches on the copy's
  // flame. The template has to keep its Oil.
  lamp->on_lit.Run();
  EXPECT_EQ(lamp->fuel, Fuel::Wax);
  EXPECT_TRUE(lamp->flame->ActiveInScene());
  EXPECT_EQ(Scenes::Template("t/lamp")->Find<Lamp>()->fuel, Fuel::Oil);
  EXPECT_EQ(EnumName(Fuel::Wax), "Wax");
}

TEST_F(ContentFormat, APlacedTemplateTakesOverridesAndKeepsItsOwnReferences) {
  // The scene has a Flame of its own at the top, which the references inside the placed template
  // must not pick up.
  app.LoadScene(R"(
children:
  - {name: Flame}
  - template: t/big
    Lamp: {ware: {price: 4}}
    copies:
      - [1, 2, 3, 90, 3]
      - {name: Odd, Lamp: {drops: ../big/Flame}, overrides: {Flame: !remove }})");
  const SceneObject& big = app.Named("big");
  // The template's scale of 2 times the 3 that ends the first copy's row of numbers.
  EXPECT_EQ(big.LocalScale(), Vec3(6));
  EXPECT_EQ(big.Find<Lamp>()->fuel, Fuel::Wax);
  EXPECT_EQ(big.Find<Lamp>()->flame, big.Child("Flame"));
  EXPECT_EQ(big.Find<Lamp>()->ware->price, 4);
  const Lamp* odd = app.Named("Odd").Find<Lamp>();
  EXPECT_EQ(odd->drops, big.Child("Flame"));
  // The reference is empty because this copy's Flame was removed by its override.
  EXPECT_FALSE(odd->flame);
}

TEST_F(ContentFormat, AssetsExtendReferInCyclesAndAreListedByClass) {
  Tool* axe = Assets::Load<Tool>("t/axe");
  ASSERT_TRUE(axe);
  EXPECT_EQ(std::pair(axe->price, axe->uses), std::pair(7, 9));
  EXPECT_EQ(axe->pairs_with->pairs_with, axe);
  EXPECT_EQ(axe->pairs_with->look, Scenes::Template("t/ash"));
  // The base _tool is a Tool as well but is not listed.
  EXPECT_THAT(Assets::LoadAll<Ware>("t"), ElementsAre(axe, axe->pairs_with.Get()));
  EXPECT_THAT(Assets::LoadAll<Tool>("t"), ElementsAre(axe));
  EXPECT_FALSE(Assets::Find<Ware>("../settings/build"));

  SceneObject* holder = SceneObject::Create("holder");
  const Lamp* lamp = Scenes::Template("t/lamp")->Copy(holder)->Find<Lamp>();
  // The message carries a plain Object reference, which must arrive at Swap as a Ware. It is sent
  // to the holder and reaches the lamp on its child.
  Message{"Swap", Ref<Object>(axe)}.SendDown(*holder);
  EXPECT_EQ(lamp->ware, axe);
}

TEST_F(ContentFormat, EachFaultIsOneErrorWithItsPlaceAndTheRestIsBuilt) {
  Assets::Supply("templates/t/loop.yaml", "\nchildren: [{template: t/loop}]");
  Assets::Supply("templates/t/broken.yaml", "\na: [}");
  Assets::Supply("definitions/t/loop.yaml", "\nextends: t/loop");
  SceneLoader::Current().refuses_faults = false;
  // Each entry is a line of content and part of the error it should give. Two are less plain:
  // 1e300 is a number but beyond the range of a float, and Sound exists but has no Lamp.
  const std::pair<const char*, const char*> faults[] = {
      {"Lump: {}", "unknown component"},
      {"colour: red", "unknown key"},
      {"scale: 1e300", "expected a number"},
      {"layer: 40", "no layer"},
      {"Lamp: {fool: Oil}", "unknown field"},
      {"Lamp: {fuel: Gas}", "None Oil Wax"},
      {"Lamp: {flame: Nobody}", "no object"},
      {"Lamp: {wicks: [{lights: Sound}]}", "no component"},
      {"Lamp: {ware: ../settings/build}", "there is no"},
      {"Lamp: {ware: t/loop}", "extends itself"},
      {"Lamp: {on_lit: {call: Explode}}", "Explode"},
      {"overrides: {Nobody: {}}", "no object"},
      {"template: t/loop", "contains itself"},
      {"template: t/broken", "t/broken.yaml"},
      {"Beacon: {mast: Sound}", "needs lamp"},
  };
  for (const auto& [line, reason] : faults) {
    // The tripled braces give one literal brace around the inserted line, so "Lump: {}" becomes "-
    // {Lump: {}}". Sound comes after it and must still be built.
    app.LoadScene(fmt::format("children:\n  - {{{}}}\n  - name: Sound", line));
    // ElementsAre with one matcher also fails if a fault causes further errors.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(AllOf(HasSubstr(".yaml:2: "), HasSubstr(reason)))) << line;
    EXPECT_TRUE(Scenes::FindNamed("Sound")) << line;
  }
}

// A template that is only copied during play is checked when it is first read, and whoever asks for it gets
// none, so that no copy of it can trip over its faults.
TEST_F(ContentFormat, ATemplateWithAFaultIsLoggedOnceAndRefusedToEveryScene) {
  Assets::Supply("templates/t/unlit.yaml", "\nBeacon: {mast: .}");
  SceneLoader::Current().refuses_faults = false;
  app.LoadScene("children:\n  - {name: Holder, Lamp: {drops: !template t/unlit}}");
  // The first error is the template's own fault; the second belongs to the scene's line that asked
  // for it.
  EXPECT_THAT(app.TakeErrors(),
              ElementsAre(AllOf(HasSubstr("t/unlit.yaml:2: "), HasSubstr("needs lamp")),
                          AllOf(HasSubstr(".yaml:2: "), HasSubstr("\"t/unlit\" has faults"))));
  EXPECT_FALSE(app.Named("Holder").Find<Lamp>()->drops);
  EXPECT_FALSE(Scenes::Template("t/unlit"));

  SceneLoader::Current().refuses_faults = true;
  EXPECT_THAT([&] { app.LoadScene("children:\n  - {Lamp: {drops: !template t/unlit}}"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("cannot be played")));
  // Just the complaint about the reference is new. The template's own fault is not logged again,
  // nor did asking for it directly above log anything.
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("has faults")));
}

TEST_F(ContentFormat, AFaultySceneIsRefusedWholeWhereverItsFaultLies) {
  Assets::Supply("templates/t/broken.yaml", "\na: [}");
  // The fault lies in the scene itself, in a template that is placed, and in one that is merely
  // referred to.
  const char* const faults[] = {"Lamp: {fool: Oil}", "template: t/broken",
                                "Lamp: {drops: !template t/broken}"};
  for (const char* line : faults) {
    EXPECT_THAT([&] { app.LoadScene(fmt::format("children:\n  - {{{}}}\n  - name: Sound", line)); },
                testing::ThrowsMessage<ContentError>(HasSubstr("cannot be played")))
        << line;
    EXPECT_FALSE(app.TakeErrors().empty()) << line;
  }
  // A refused scene must not keep a good one from loading afterwards.
  app.LoadScene("children: [{name: Sound}]");
  EXPECT_TRUE(Scenes::FindNamed("Sound"));
}

}  // namespace
}  // namespace pipkin
