// The energy install step run as a game that installs energy would: over the shipped runner and
// its assets, after the start-up's independent objects, with the energy decorator between the item
// collection and the shortfall decorator, on the time provider over a virtual clock.
#include "Domain/Saving/FeatureSaveFile.h"
#include "Energy/Runtime/EnergyInventoryDecorator.h"
#include "Energy/Runtime/EnergySaveData.h"
#include "Energy/Runtime/EnergySaveDataController.h"
#include "InstallGame.h"
#include "Inventory/Presentation/InventoryItemPresentationProvider.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InventoryItemCollectionInsufficientAmountDecorator.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "OverlayText/IOverlayTextController.h"
#include "engine/Engine.h"
#include "serialization/Serializer.h"
#include "support/PendingWaits.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace boot = Kavo::Ringfort::Bootstrapping;
using Kavo::Energy::EnergySaveData;
using Kavo::Energy::IEnergySystem;
using sys::DateTimeOffset;
using sys::TimeSpan;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Every test starts a game over a temporary data folder and looks at energy from up to three
// sides: the bound system, the inventory whose decorators lead to it, and the bytes of
// energy.save. `EnergyGame` is the entry step that fills the container, `Game` starts and steps
// it, and the fixture owns the folder, the captured log and the clock. The clock stands at `T0`
// until a test moves `now`, and frames are stepped apart from it. A test that reads the file back
// therefore steps a frame after its changes first.
const DateTimeOffset T0(2024, 5, 10, 12, 0, 0, TimeSpan::Zero());

class EnergyGame final : public boot::BootstrapProjectInternal {
public:
    // Counted down on the entry object, which the runner uses again for a retry, so 1 means that
    // the first run throws and the second completes.
    int failuresLeft = 0;
    int runs = 0;

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken) override {
        ++runs;
        InstallIndependentObjects();
        // Has to come before the decorator below, which takes the `IEnergySystem` from the
        // container.
        InstallEnergy(LoadEnergySaveData());
        auto presentation = Bind<Kavo::Inventory::IInventoryItemPresentationProvider>(
            sys::MakeRef<Kavo::Inventory::InventoryItemPresentationProvider>(
                GetAll<Kavo::Inventory::InventoryItemPresentationConfig>()));
        auto items = sys::MakeRef<Kavo::Inventory::InventoryItemCollection>(
            std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>{
                sys::MakeRef<Kavo::Inventory::StackableInventoryItem<std::int32_t>>("hard-currency", 50)});
        // Wraps the plain collection, and the shortfall decorator wraps this in turn. Only the
        // outermost is bound as `IInventoryItemCollection`, so a removal asked of the container's
        // inventory passes through both decorators.
        auto withEnergy = sys::MakeRef<Kavo::Energy::EnergyInventoryDecorator>(items, Get<IEnergySystem>(),
                                                                               "energy", "infinite-energy-");
        Bind<Kavo::Inventory::IInventoryItemCollection>(
            sys::MakeRef<Kavo::Inventory::InventoryItemCollectionInsufficientAmountDecorator>(
                withEnergy, Get<Kavo::OverlayText::IOverlayTextController>(), presentation,
                "Not enough {0}"));
        // Throws after everything is bound and the energy system exists, so a retry has a whole
        // finished run to clear away, not half of one. The count drops before the throw; otherwise
        // each retry would fail again.
        if (failuresLeft > 0) {
            --failuresLeft;
            throw sys::InvalidOperationException("injected start-up failure");
        }
        // Makes the method a coroutine, so the injected exception goes to the returned task's
        // promise instead of leaving the call directly.
        co_return;
    }
};

struct Game : installtest::InstallGame<EnergyGame> {
    // The base has already created `entry` here, and `Start` hands it to the runner later, so the
    // failure count is in place before the first run.
    explicit Game(const std::string& dataFolder, int failures = 0) : InstallGame(dataFolder) {
        entry->failuresLeft = failures;
    }
    sys::Ref<IEnergySystem> Energy() const { return Get<IEnergySystem>(); }
    sys::Ref<Kavo::Inventory::IInventoryItemCollection> Inventory() const {
        return Get<Kavo::Inventory::IInventoryItemCollection>();
    }
};

struct InstallEnergyTest : ::testing::Test {
    InstallEnergyTest() {
        // Reads `now` through `this` at each call, so assigning `now` in a test moves the time for
        // a game that is already running.
        DateTimeOffset::SetClock([this] { return now; });
    }
    // The clock function points into this fixture and must not outlive it.
    ~InstallEnergyTest() override { DateTimeOffset::ResetClock(); }

    std::string EnergyFile() const { return dir.File("energy.save"); }
    // A file that cannot be opened reads as no bytes, so tests that need the file check that it
    // exists or compare its content.
    Bytes Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    EnergySaveData ReadRecord(const std::string& path) const {
        return serialization::Deserialize<EnergySaveData>(Read(path));
    }
    void Write(const std::string& path, const Bytes& bytes) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The values fill the record in the order of its members: energy, last refill time, end of
    // infinite energy.
    static Bytes Image(std::int32_t energy, DateTimeOffset refill, DateTimeOffset end) {
        return serialization::Serialize(EnergySaveData{energy, refill, end});
    }

    DateTimeOffset now = T0;
    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

TEST_F(InstallEnergyTest, TheSystemAndItsSaveControllerAreBoundAndTheDecoratorReachesEnergy) {
    Game game(dir.Path());
    ASSERT_TRUE(game.Start());
    auto energy = game.Energy();
    ASSERT_TRUE(energy);
    EXPECT_TRUE(game.runner->Container()->Get<Kavo::Energy::EnergySaveDataController>());
    auto asset = game.runner->GetReactiveAsset<Kavo::Energy::EnergySystemReactiveAsset>("");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Value(), energy) << "the presenters' asset holds the bound system";
    EXPECT_EQ(energy->Config()->MaxEnergy(), 5);
    EXPECT_EQ(energy->Energy()->Value(), 5) << "a new player at the configured start";

    auto inventory = game.Inventory();
    // Goes from the shortfall decorator to the energy decorator and on to the system: 5 - 2 = 3.
    EXPECT_TRUE(inventory->TryRemove<std::int32_t>("energy", 2, "level"));
    EXPECT_EQ(energy->Energy()->Value(), 3);
    // At energy 3, a price of 4 energy and 10 gems takes nothing.
    std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>> price{
        sys::MakeRef<Kavo::Inventory::StackableInventoryItem<std::int32_t>>("energy", 4),
        sys::MakeRef<Kavo::Inventory::StackableInventoryItem<std::int32_t>>("hard-currency", 10)};
    // The gems alone could be paid, 10 out of 50, but 4 energy cannot be taken from 3. The gem
    // balance checked below shows that a refused price is not taken in part.
    EXPECT_FALSE(inventory->TryRemove(price, "level"));
    EXPECT_EQ(energy->Energy()->Value(), 3);
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>("hard-currency")->Value(), 50);
    EXPECT_EQ(game.entry->runs, 1);
}

TEST_F(InstallEnergyTest, TheChangesOfAFrameWriteTheEnergyFileOnceAtItsLastPoint) {
    Game game(dir.Path());
    ASSERT_TRUE(game.Start());
    // The new player's record is written during this first frame, which gives the test a known
    // file to compare with.
    game.Frames(1);
    ASSERT_TRUE(std::filesystem::exists(EnergyFile()));
    const Bytes before = Read(EnergyFile());
    EXPECT_EQ(ReadRecord(EnergyFile()).Energy, 5);
    EXPECT_FALSE(std::filesystem::exists(dir.File("data.save"))) << "the energy game keeps no save file";

    // Several changes in one frame; before the frame's last point the file is still the old one.
    bool oldAtLateUpdate = false;
    // The flag starts as false, so the check also fails if this callback never runs. It captures
    // locals by reference and is disposed as soon as the frame is over.
    auto probe = game.engine->Loop().AddCallback(tasks::PlayerLoopTiming::PostLateUpdate,
                                                 [&] { oldAtLateUpdate = Read(EnergyFile()) == before; });
    auto energy = game.Energy();
    energy->Remove(1);
    energy->Remove(1);
    energy->AddInfiniteEnergy(600);
    game.Frames(1);
    probe.Dispose();
    EXPECT_TRUE(oldAtLateUpdate);
    const auto written = ReadRecord(EnergyFile());
    EXPECT_EQ(written.Energy, 3);
    EXPECT_EQ(written.LastEnergyRefillTime, now);
    EXPECT_EQ(written.InfiniteEnergyEndTime, now + TimeSpan::FromSeconds(600));
    // A write keeps the previous file as .bak. Had each change been written by itself, the backup
    // would hold a state from within the frame, such as energy 4 after the first removal.
    EXPECT_EQ(Read(EnergyFile() + ".bak"), before) << "one write: the backup is the file before the frame";
}

TEST_F(InstallEnergyTest, ASecondStartRestoresAllThreeMembers) {
    {
        Game game(dir.Path());
        ASSERT_TRUE(game.Start());
        game.Energy()->Remove(2);
        game.Energy()->AddInfiniteEnergy(900);
        // Lets the changes reach the file before the block ends and tears this game down; the
        // second game then opens the same folder alone.
        game.Frames(1);
    }
    // Short enough that nothing has changed by itself: no refill is due yet, and 10 of the 15
    // minutes of infinite energy remain. The values below are thus the stored ones, still counted
    // from `T0`.
    now = now + TimeSpan::FromMinutes(5);
    Game game(dir.Path());
    ASSERT_TRUE(game.Start());
    auto energy = game.Energy();
    EXPECT_EQ(energy->Energy()->Value(), 3);
    EXPECT_EQ(energy->LastEnergyRefillTime()->Value(), T0);
    EXPECT_EQ(energy->InfiniteEnergyEndTime()->Value(), T0 + TimeSpan::FromSeconds(900));
    EXPECT_TRUE(energy->HasInfiniteEnergy()->Value());
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
}

TEST_F(InstallEnergyTest, AnUnreadableFileIsSetAsideAndTheBackupOrAFreshRecordIsUsed) {
    struct Case {
        const char* name;
        bool backup;
        std::int32_t energy;
    };
    const Case cases[] = {
        {"a truncated file and no backup start fresh", false, 5},
        {"a truncated file with a backup brings the backup back", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder and log, or the set-aside file and the error of the
        // first case would satisfy the checks of the second.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        log->Clear();
        // Energy 2 differs from a new player's 5, so the value after the start tells which source
        // was used. The last refill is one minute old, too recent for another to be due.
        const Bytes good = Image(2, T0 - TimeSpan::FromMinutes(1), DateTimeOffset());
        // Keeps the first 20 bytes; the full image must be at least that long.
        Write(EnergyFile(), Bytes(good.begin(), good.begin() + 20));
        if (c.backup) {
            Write(EnergyFile() + ".bak", good);
        }
        Game game(dir.Path());
        ASSERT_TRUE(game.Start());
        EXPECT_EQ(game.Energy()->Energy()->Value(), c.energy);
        if (c.backup) {
            EXPECT_EQ(game.Energy()->LastEnergyRefillTime()->Value(), T0 - TimeSpan::FromMinutes(1));
        }
        // Stops the test unless there is exactly one error, which also makes the index 0 below
        // valid.
        ASSERT_EQ(log->Count(sys::LogLevel::Error), 1u);
        EXPECT_NE(log->Messages(sys::LogLevel::Error)[0].find("energy.save"), std::string::npos);
        bool keptAside = false;
        // The end of the set-aside name is not fixed here, so the folder is searched by prefix.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            keptAside |= entry.path().filename().string().starts_with("energy.save.corrupt-");
        }
        EXPECT_TRUE(keptAside);
    }
}

TEST_F(InstallEnergyTest, EachIsInitialisedOnceAndARetryLeavesNoWaitRunning) {
    // A first game without failures supplies the numbers that the retried game has to match, so no
    // absolute count of bindings or waits is written into the test.
    std::size_t cleanBindings = 0;
    std::size_t cleanWaits = 0;
    std::size_t waitsWithoutEnergy = 0;
    {
        testsupport::TempDir clean;
        Game game(clean.Path());
        ASSERT_TRUE(game.Start());
        game.Frames(5);
        cleanBindings = game.runner->Container()->BindingCount();
        cleanWaits = testsupport::PendingWaits(game.engine->Loop());
        // The refill loop already waits at full energy; dropping to 4 must not start a second one
        // beside it.
        game.Energy()->Remove(1);
        game.Frames(1);
        EXPECT_EQ(testsupport::PendingWaits(game.engine->Loop()), cleanWaits) << "one refill loop, not two";
        // Disposing the system ends its loop, and the drop in waits after the next frame is that
        // loop's share. The interface itself is not disposable here, hence the cast.
        std::dynamic_pointer_cast<rx::IDisposable>(game.Energy())->Dispose();
        game.Frames(1);
        waitsWithoutEnergy = testsupport::PendingWaits(game.engine->Loop());
    }
    EXPECT_EQ(cleanWaits - waitsWithoutEnergy, 1u) << "one refill loop was running";

    Game game(dir.Path(), 1);
    ASSERT_TRUE(game.Start());
    // The same five frames as in the clean game, so the two counts of waits are taken at the same
    // point.
    game.Frames(5);
    EXPECT_EQ(game.entry->runs, 2);
    EXPECT_EQ(game.runner->RetryCount()->Value(), 1);
    EXPECT_EQ(game.runner->Container()->BindingCount(), cleanBindings);
    // A loop left over from the failed run would show as one wait more than in the clean game.
    EXPECT_EQ(testsupport::PendingWaits(game.engine->Loop()), cleanWaits);
    game.Energy()->Remove(2);
    // From 3, half an hour brings one refill, so 4. This shows that the loop still running serves
    // the bound system and not the one from the failed run.
    now = now + TimeSpan::FromMinutes(30);
    game.Frames(1);
    EXPECT_EQ(game.Energy()->Energy()->Value(), 4) << "the retried run's system refills";
}

} // namespace
