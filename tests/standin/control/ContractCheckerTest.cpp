/*
 * Breaks the calling rules of the entry points on purpose and checks the exact text reported for
 * each breach. A case is a misuse and its expected message. The loop brings a new driver to an
 * open choice, runs the misuse, and compares what the driver gathered with that single message.
 */
#include "tests/standin/GameDriver.h"

#include <gmock/gmock.h>

#include <array>

namespace standin {
namespace {

TEST(ContractCheckerTest, NamesEachBreachOfTheCallRules) {
    std::array<std::byte, 64> buffer;
    // The byte counts in the last messages follow from the calls: a null buffer counts as 0 bytes
    // held, and room for 16 ids needs 64 bytes, four for each id.
    const std::pair<std::function<void(GameDriver&)>, const char*> cases[] = {
        {[](GameDriver&) { entry::SelectGameOption(9); }, "SelectGameOption: position 9 is not in the open list"},
        {[](GameDriver&) {
             // This selection is valid and closes the list, so the same position is refused a
             // moment later.
             entry::SelectGameOption(0);
             entry::SelectGameOptionWithData(0, 0);
         },
         "SelectGameOptionWithData: position 0 is not in the open list"},
        {[](GameDriver& driver) {
             driver.Choose(0);
             driver.Choose(0);
             entry::ForceUpdateStateMachineInput(nullptr, 0);
         },
         "ForceUpdateStateMachineInput: no card has just been picked up or put back"},
        {[](GameDriver& driver) {
             entry::RevertTemporaryMoveBuffer();
             driver.Pump();
         },
         "UpdateGame: the options were not asked for again after the revert"},
        {[](GameDriver& driver) {
             entry::ExitCurrentGame();
             driver.Commit();
         },
         "CommitTemporaryMoveBuffer: no game has been started"},
        {[](GameDriver& driver) {
             entry::Shutdown();
             driver.Start();
         },
         "StartGame: the library is not initialised"},
        {[](GameDriver&) {
             // The first shutdown is allowed; only the second one is a breach.
             entry::Shutdown();
             entry::Shutdown();
         },
         "Shutdown: the library is not initialised"},
        {[&](GameDriver&) { entry::UpdateGame(buffer.data(), buffer.size()); },
         "UpdateGame: the buffer holds 64 of 16384 bytes"},
        {[&](GameDriver&) { entry::GetInstanceData(InstanceType::World, 0, buffer.data(), buffer.size()); },
         "GetInstanceData: the buffer holds 64 of 72 bytes"},
        {[](GameDriver&) { entry::GetInstanceList(2, 0, nullptr, 16); },
         "GetInstanceList: the buffer holds 0 of 64 bytes"},
    };
    for (const auto& [misuse, breach] : cases) {
        // The driver is made inside the loop because some cases end the game or shut the library
        // down.
        GameDriver driver;
        driver.Start();
        driver.PumpUntilAsked();
        misuse(driver);
        EXPECT_THAT(driver.TakeBreaches(), testing::ElementsAre(breach));
    }
}

} // namespace
} // namespace standin
