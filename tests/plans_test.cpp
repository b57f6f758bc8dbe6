/*
 * Tests testApp's planning step against the global campaign state. makePlans builds plan options
 * for each side from its supply pool and adds seasonal reinforcements. applyChosenPlans copies the
 * chosen option into each side's plan, and collectSupplies pays income by turn and redraws counter
 * types. SetUp restores the campaign, resets the season names and reseeds random with 11, so every
 * test starts from the same state. scriptDraws queues exact raw draws, so a test can predict how a
 * random split comes out.
 */
#include <gtest/gtest.h>

#include "campaignState.h"
#include "campaign_fixture.h"
#include "ofRandom.h"

namespace {

class PlansTest : public ::testing::Test {
  protected:
    void SetUp() override {
        restoreCampaign();
        // Index 0 holds a placeholder, so seasonIndex 1 to 4 names Spring to Winter.
        seasonNames = {"nullseason", "Spring", "Summer", "Autumn", "Winter"};
        ofReseedRandom(11);
    }
    void TearDown() override { stopScript(); }

    testApp app;
};

// Checks the rules that every option must keep. Each share is non-negative, and cost is the sum of
// the three shares. Cost is at most pool - 1, or 0 for an empty pool, so a pool of 100 caps it at
// 99. The overrule chance lies in 0..59, and costText is cost written as decimal text.
void expectSoundOptions(const planOptions& options, int pool, const char* side) {
    for (const plan& option : options) {
        EXPECT_EQ(option.side, side);
        EXPECT_FALSE(option.overruled);
        EXPECT_GE(option.north, 0);
        EXPECT_GE(option.center, 0);
        EXPECT_GE(option.south, 0);
        EXPECT_EQ(option.cost, option.north + option.center + option.south);
        EXPECT_LE(option.cost, std::max(pool - 1, 0));
        EXPECT_GE(option.overruleChance, 0);
        EXPECT_LE(option.overruleChance, 59);
        EXPECT_EQ(option.costText, std::to_string(option.cost));
    }
}

}  // namespace

TEST_F(PlansTest, OptionsSplitThePoolWithoutChangingIt) {
    // Pools 0 and 1 both cap cost at 0, the case where nothing can be split. The supplies and
    // option 3's number field must come back unchanged, so making plans only proposes and spends
    // nothing.
    for (int pool : {0, 1, 2, 100, 2500}) {
        okh.supplies = pool;
        stavka.supplies = pool;
        axisPlanOptions[3].number = 3;
        app.makePlans();
        expectSoundOptions(axisPlanOptions, pool, "Axis");
        expectSoundOptions(sovietPlanOptions, pool, "Soviet");
        EXPECT_EQ(okh.supplies, pool);
        EXPECT_EQ(stavka.supplies, pool);
        EXPECT_EQ(axisPlanOptions[3].number, 3);
    }
}

TEST_F(PlansTest, OptionsDrawCentreThenSouthThenNorthFromWhatIsLeft) {
    okh.supplies = 100;
    // Each rawDrawFor gives the raw value that makes a draw between the given bounds return the
    // given result. With pool 100, the centre takes 60 and leaves 40. South draws 30 of those and
    // leaves 10, and north draws 9, so cost is 99 = pool - 1. The fourth draw, between 0 and 60,
    // yields an overrule chance of 59, the top of its range.
    const std::vector<int> draws = {rawDrawFor(0, 100, 60), rawDrawFor(0, 40, 30),
                                    rawDrawFor(0, 10, 9), rawDrawFor(0, 60, 59)};
    scriptDraws(draws);
    app.makePlans();
    EXPECT_EQ(axisPlanOptions[0].center, 60);
    EXPECT_EQ(axisPlanOptions[0].south, 30);
    EXPECT_EQ(axisPlanOptions[0].north, 9);
    EXPECT_EQ(axisPlanOptions[0].cost, 99);
    EXPECT_EQ(axisPlanOptions[0].overruleChance, 59);
}

TEST_F(PlansTest, ReinforcementsComeInSummerAndWinterUntil1943) {
    struct Case {
        int season, year, axisGain, sovietGain;
        std::vector<std::string> messages;
    };
    // Summer is season 2 and Winter is season 4, each granting 100 to one side. Years 1 and 3
    // still grant it and year 4 does not; Spring and Autumn never do.
    const Case cases[] = {
        {2, 1, 100, 0, {"Axis summer reinforcements arrive!"}},
        {2, 3, 100, 0, {"Axis summer reinforcements arrive!"}},
        {2, 4, 0, 0, {}},
        {4, 1, 0, 100, {"Soviet winter reinforcements arrive!"}},
        {4, 3, 0, 100, {"Soviet winter reinforcements arrive!"}},
        {4, 4, 0, 0, {}},
        {1, 2, 0, 0, {}},
        {3, 2, 0, 0, {}},
    };
    for (const Case& c : cases) {
        restoreCampaign();
        seasonNames = {"nullseason", "Spring", "Summer", "Autumn", "Winter"};
        seasonIndex = c.season;
        yearIndex = c.year;
        app.makePlans();
        EXPECT_EQ(okh.supplies, 100 + c.axisGain) << c.season << " " << c.year;
        EXPECT_EQ(stavka.supplies, 100 + c.sovietGain) << c.season << " " << c.year;
        // logFromNewest lists messages newest first. Each arriving reinforcement adds one message,
        // and a season without reinforcements adds none.
        EXPECT_EQ(logFromNewest(), c.messages);
    }
}

TEST_F(PlansTest, ChoiceOutsideOneToThreeIsDrawnOnceAndKept) {
    app.makePlans();
    for (int noChoice : {4, -1, 1000}) {
        // Any choice outside 1..3 is replaced on the first call by a random one inside that range.
        // The second call must keep it, and the Axis choice of 2 passes through untouched.
        sovietChoice = noChoice;
        axisChoice = 2;
        app.applyChosenPlans();
        EXPECT_GE(sovietChoice, 1);
        EXPECT_LE(sovietChoice, 3);
        const int drawn = sovietChoice;
        app.applyChosenPlans();
        EXPECT_EQ(sovietChoice, drawn);
        // The plan options are indexed by choice number, so the drawn choice picks the option
        // whose fields were copied.
        EXPECT_EQ(sovietPlan.allocationLine, sovietPlanOptions[drawn].allocationLine);
        EXPECT_EQ(sovietPlan.cost, sovietPlanOptions[drawn].cost);
        EXPECT_EQ(axisChoice, 2);
        EXPECT_EQ(axisPlan.cost, axisPlanOptions[2].cost);
        EXPECT_EQ(axisPlan.titleLine, axisPlanOptions[2].titleLine);
    }
}

TEST_F(PlansTest, IncomeGrowsWithTheTurnAndJumpsForTheSovietsAtTurnFourteen) {
    struct Case {
        int turn, axisIncome, sovietIncome;
    };
    // Axis income is 60 + turn, giving 62, 73 and 74. Soviet income fits 40 + 5 * turn up to turn
    // 13 (50 at turn 2, 105 at turn 13) and jumps to 160 at turn 14, which is 50 above that line.
    for (const Case& c : {Case{2, 62, 50}, Case{13, 73, 105}, Case{14, 74, 160}}) {
        restoreCampaign();
        turnNumber = c.turn;
        app.collectSupplies();
        EXPECT_EQ(okh.supplies, 100 + c.axisIncome) << c.turn;
        EXPECT_EQ(stavka.supplies, 100 + c.sovietIncome) << c.turn;
    }
}

// Only the side with isPlayer set is reported. Because the log reads newest first, the saved
// amount is logged before the income. That amount is the pool before income: 100 from the restored
// campaign for the Soviets, and 37 for the Axis.
TEST_F(PlansTest, OnlyThePlayersSuppliesAreReportedPoolFirst) {
    turnNumber = 2;
    okh.supplies = 37;
    stavka.isPlayer = true;
    app.collectSupplies();
    EXPECT_EQ(logFromNewest(),
              (std::vector<std::string>{"Soviets receive 50 supplies",
                                        "Soviets saved 100 supplies last season"}));
    restoreCampaign();
    turnNumber = 2;
    okh.supplies = 37;
    okh.isPlayer = true;
    app.collectSupplies();
    EXPECT_EQ(logFromNewest(), (std::vector<std::string>{"Axis receive 62 supplies",
                                                         "Axis saved 37 supplies last season"}));
}

TEST_F(PlansTest, CountersAreArmourExactlyWhenTheirDrawIsBelowTwenty) {
    // Raw draws giving 19 and 20 out of 100 sit on either side of the cut-off. Alternating them
    // over both sides' units makes even-indexed units Armour and odd ones Infantry. Setting
    // axisUnits[1] to Armour first shows that the draw overwrites a type that is already there,
    // and each unit's isAxis must match its side.
    const int nineteen = rawDrawFor(0, 100, 19);
    const int twenty = rawDrawFor(0, 100, 20);
    std::vector<int> draws;
    for (int i = 0; i < 2 * unitsPerSide; ++i) {
        draws.push_back(i % 2 == 0 ? nineteen : twenty);
    }
    axisUnits[1].type = "Armour";
    scriptDraws(draws);
    app.collectSupplies();
    for (const unitArray* units : {&axisUnits, &sovietUnits}) {
        for (int i = 0; i < unitsPerSide; ++i) {
            EXPECT_EQ((*units)[i].type, i % 2 == 0 ? "Armour" : "Infantry") << i;
            EXPECT_EQ((*units)[i].isAxis, units == &axisUnits);
        }
    }
}
