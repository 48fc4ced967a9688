// The room count of the world and the new tank it grants once it runs out.
#include "sim/sim_state.h"
#include "sim/tank_grid.h"
#include "support/sim_world.h"

namespace {
struct NewTankCredit : SimWorld {
    void Tank(int gx, int gy, int gz, int population, int arriving) {
        const int cell = CellIndex(gx, gy, gz);
        sim.grid.tankExists[cell] = 1;
        sim.grid.tankPopulation[cell] = population;
        sim.grid.arrivals[cell] = arriving;
    }
};

TEST_F(NewTankCredit, TheRoomOfEveryTankLessTwentyFiveIsCounted) {
    struct Case { int population, arriving, room; };
    // One tank: 40 - population - arriving - 25, and never below 0.
    const Case cases[] = {{14, 0, 1}, {15, 0, 0}, {10, 5, 0}, {0, 0, 15}, {50, 0, 0}, {9, 3, 3}};
    for (const Case& c : cases) {
        SetUp();
        Tank(4, 4, 4, c.population, c.arriving);
        EXPECT_EQ(TankRoom(CellIndex(4, 4, 4)), 40 - c.population - c.arriving);
        EXPECT_EQ(RoomCount(), c.room) << c.population << " + " << c.arriving;
    }
    // Two tanks add their room; a cell without a tank counts nothing whatever
    // its numbers say.
    SetUp();
    Tank(4, 4, 4, 10, 0);
    Tank(5, 4, 4, 30, 5);
    sim.grid.tankPopulation[CellIndex(0, 0, 0)] = -100;
    EXPECT_EQ(RoomCount(), 30 + 5 - 25);
}

TEST_F(NewTankCredit, ACrowdedWorldGrantsOneTankAtATime) {
    Tank(4, 4, 4, 14, 0);   // room 1: not yet
    GrantNewTankCredit();
    EXPECT_EQ(sim.grid.newTankCredit, 0);
    sim.grid.arrivals[CellIndex(4, 4, 4)] = 1;   // room 0
    for (int frame = 0; frame < 3; ++frame) {
        GrantNewTankCredit();
        EXPECT_EQ(sim.grid.newTankCredit, 1) << "frame " << frame;   // set, not added to
    }
    // Spent while the world is still crowded: the next frame grants it again.
    sim.grid.newTankCredit = 0;
    GrantNewTankCredit();
    EXPECT_EQ(sim.grid.newTankCredit, 1);
    // Room again: a credit not yet spent is kept, and none is added.
    sim.grid.arrivals[CellIndex(4, 4, 4)] = 0;
    sim.grid.tankPopulation[CellIndex(4, 4, 4)] = 0;
    GrantNewTankCredit();
    EXPECT_EQ(sim.grid.newTankCredit, 1);
    sim.grid.newTankCredit = 0;
    GrantNewTankCredit();
    EXPECT_EQ(sim.grid.newTankCredit, 0);
}
}  // namespace
