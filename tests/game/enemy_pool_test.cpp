// The pool of land enemies: copies made out of sight, handed out in order, and a row that runs
// dry borrowing from the rows after it.
#include "enemies/enemy_pool.h"

#include <string>

#include "enemy_test_fixture.h"

namespace tf::enemy_testing {
namespace {

class EnemyPoolTest : public EnemyTest {
  protected:
    EnemyPoolTest() {
        MakeLevel();
        for (int k = 1; k <= 3; ++k) {
            EnemySpec layout = TestEnemySpec("PoolKind" + std::to_string(k));
            layout.getMoney = k;
            RegisterEnemyTemplate(world(), layout);
            templates.emplace_back(const_cast<GameObject*>(world().Template(layout.name)));
        }
        parent = world().CreateObject("pool");
    }
    std::vector<Handle<GameObject>> templates;
    GameObject* parent = nullptr;
};

TEST_F(EnemyPoolTest, RowRunningDryBorrowsFromTheFollowingRowsOnly) {
    EnemyPool pool;
    pool.Fill(*parent, templates, {1, 0, 2});
    EXPECT_EQ(parent->childCount(), 3);
    for (auto& child : parent->children()) EXPECT_FALSE(child->activeSelf());

    int row = 0;
    EXPECT_EQ(pool.Take(row)->GetComponent<Enemy>()->getMoney, 1);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(pool.Take(row)->GetComponent<Enemy>()->getMoney, 3);
    EXPECT_EQ(row, 2);  // the rest of the entry comes from there
    EXPECT_NE(logText().find("fix bug: 1"), std::string::npos);
    EXPECT_NE(logText().find("fix bug: 2"), std::string::npos);
    EXPECT_EQ(pool.Take(row)->GetComponent<Enemy>()->getMoney, 3);
    EXPECT_EQ(pool.Take(row), nullptr);

    int before = 1;  // nothing after the last row, and nothing borrowed backwards
    EXPECT_EQ(pool.Take(before), nullptr);
    int outside = 7;
    EXPECT_EQ(pool.Take(outside), nullptr);
}

TEST_F(EnemyPoolTest, MissingTemplateLeavesItsRowEmptyAndSaysSo) {
    templates[1] = nullptr;
    EnemyPool pool;
    pool.Fill(*parent, templates, {0, 4, 0});
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_NE(logText().find("enemy template 2 is missing; its 4 enemies cannot be made"), std::string::npos);
}

}  // namespace
}  // namespace tf::enemy_testing
