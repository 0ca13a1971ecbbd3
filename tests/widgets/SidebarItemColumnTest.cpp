// The More Games popup's list of games is the kit's item sidebar.

#include "WidgetFixture.h"
#include "kit/ItemColumn.h"
#include "kit/Sidebar.h"

class SidebarItemColumnTest : public WidgetTest {};

TEST_F(SidebarItemColumnTest, PopupListIsAScrollingSidebarThatTakesCells) {
    shell::ItemColumn column = shell::createItemColumn({300, 500, 10, 6, false, true});
    // The column hands its view over as a plain layer, so the cast shows that a Sidebar is behind
    // it; the ASSERT stops the test before a null pointer is used.
    auto* sidebar = dynamic_cast<Sidebar*>(column.layer);
    ASSERT_NE(sidebar, nullptr);
    EXPECT_DOUBLE_EQ(sidebar->centerXOffset, 10);
    EXPECT_DOUBLE_EQ(sidebar->buttonYPadding, 6);
    EXPECT_TRUE(sidebar->noSoundOnClick);
    root->addChild(sidebar);

    Layer* cell = Layer::create();
    cell->setContentSize({100, 80});
    column.addSubLayer(cell, 5, [](Layer*, double, double) {});
    EXPECT_EQ(cell->getTag(), 5);
    // A cell of 80 with the gap of 6.
    EXPECT_GT(sidebar->totalItemHeight, 0);
}
