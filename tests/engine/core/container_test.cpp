/*
 * Exercises the dependency container with small types whose Describe functions name what they
 * need. Bindings are chosen by type, id and consumer, with the parent container as fallback. An
 * object is constructed first and then injected, its base's members before its own, and a request
 * that cannot be met throws an InjectionError.
 */
#include "engine/core/container.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct IStore {
  virtual ~IStore() = default;
};

struct Disk : Object, IStore {
  static void Describe(Type<Disk>& type) { type.Implements<IStore>(); }
};

struct Cloud : Object, IStore {};

struct Saver : Object {
  static void Describe(Type<Saver>& type) { type.Inject(&Saver::store).Inject(&Saver::Connect); }
  void Connect() { steps += store ? "base method, " : "too early, "; }

  Handle<IStore> store;
  std::string steps;
};

struct SlotSaver : Saver {
  static void Describe(Type<SlotSaver>& type) {
    // Open is named before backup and still expects it filled, so a class's fields are set before
    // its methods are called, whatever their order here.
    type.Base<Saver>()
        .Constructor<int>()
        .Inject(&SlotSaver::Open)
        .Inject(&SlotSaver::backup, "backup")
        .InjectOptional(&SlotSaver::cloud);
  }
  explicit SlotSaver(int slots) : slots(slots) {}
  void Open(Container& from, std::vector<Handle<IStore>> all) {
    container = &from;
    stores = all.size();
    steps += backup ? "own method" : "too early";
  }

  int slots;
  Handle<IStore> backup;
  Handle<Cloud> cloud;
  Container* container = nullptr;
  std::size_t stores = 0;
};

struct Egg;
struct Hen : Object {
  // Defined only after Egg, which is still incomplete here. Hen takes its Egg through a field and
  // Egg its Hen through the constructor, which makes the cycle.
  static void Describe(Type<Hen>& type);
  Handle<Egg> egg;
};
struct Egg : Object {
  static void Describe(Type<Egg>& type) { type.Constructor<Handle<Hen>>(); }
  explicit Egg(Handle<Hen> hen) : hen(hen) {}
  Handle<Hen> hen;
};
void Hen::Describe(Type<Hen>& type) { type.Inject(&Hen::egg); }

TEST(Container, SharesOneInstanceUnderItsClassAndInterfaces) {
  Container container;
  container.BindAll<Disk>();
  EXPECT_EQ(container.Resolve<IStore>(), Handle<IStore>(container.Resolve<Disk>()));
  // Create makes a new object even where a shared one is bound.
  EXPECT_NE(container.Create<Disk>().get(), container.Resolve<Disk>().Get());
}

TEST(Container, MakesOnlyEagerBindingsUnaskedAndInOrder) {
  Container container;
  std::string made;
  for (const char name : {'a', 'b', 'c'}) {
    container.Bind<Disk>().Eager(name != 'b').FromMethod([&made, name](Container&) {
      made += name;
      return std::make_shared<Disk>();
    });
  }
  container.Bind<Disk>().FromMethodMany([](Container&) {
    return std::vector<Binding::Provided>{std::make_shared<Disk>(), std::make_shared<Disk>()};
  });
  container.CreateEager();
  EXPECT_EQ(made, "ac");
  // Only b is still to be made here: three single bindings and one that provides two give 5, and a
  // and c are not made again.
  EXPECT_EQ(container.ResolveAll<Disk>().size(), 5);
  EXPECT_EQ(made, "acb");
  EXPECT_THAT([&] { container.Resolve<Disk>(); }, ThrowsMessage<InjectionError>(HasSubstr("more than once")));
}

TEST(Container, ChoosesByConsumerAndIdAndFallsBackOnItsParent) {
  Container parent;
  Disk backup;
  parent.Bind<IStore>().To<Disk>();
  parent.Bind<IStore>().To<Cloud>().For<Saver>();
  parent.Bind<IStore>().WithId("backup").FromInstance(&backup);
  Container child(&parent);
  child.BindValue(3).For<SlotSaver>();

  const auto saver = child.Create<SlotSaver>();
  EXPECT_EQ(saver->slots, 3);
  EXPECT_TRUE(saver->store.As<Cloud>());
  EXPECT_EQ(saver->backup.Get(), &backup);
  // Cloud is bound only as an IStore, not as itself, so the optional field stays empty instead of
  // throwing.
  EXPECT_FALSE(saver->cloud);
  // Two of the parent's three IStore bindings are collected for this consumer.
  EXPECT_EQ(saver->stores, 2);
  EXPECT_EQ(saver->container, &child);
  EXPECT_EQ(saver->steps, "base method, own method");

  // Asked for without a consumer, so the Cloud meant for Saver does not apply.
  EXPECT_TRUE(child.Resolve<IStore>().As<Disk>());
  // An argument given to Create wins over the bound 3. The parent has no int at all, hence the
  // error below.
  EXPECT_EQ(child.Create<SlotSaver>(9)->slots, 9);
  EXPECT_THROW(parent.Create<SlotSaver>(), InjectionError);
}

TEST(Container, ClosesACycleThroughAFieldButNotThroughAConstructor) {
  Container container;
  container.Bind<Hen>();
  container.Bind<Egg>();
  // Egg's constructor needs a finished Hen, whose field needs the Egg still being made. Starting
  // from Hen works, as it already exists when its field is filled.
  EXPECT_THAT([&] { container.Resolve<Egg>(); }, ThrowsMessage<InjectionError>(HasSubstr("Egg -> Hen")));

  const Handle<Hen> hen = container.Resolve<Hen>();
  EXPECT_EQ(hen->egg->hen, hen);
}

TEST(Container, NamesTheChainThatLedToSomethingUnbound) {
  Container container;
  container.Bind<Hen>();
  // Create needs no binding for Egg itself, but Hen's field does, so the type at the head of the
  // chain is also the one reported.
  EXPECT_THAT([&] { container.Create<Egg>(); },
              ThrowsMessage<InjectionError>(testing::StrEq("Egg is not bound (making Egg -> Hen)")));
}

}  // namespace
}  // namespace Orvane
