#pragma once

// The toolkit behaviours the program works around, the Qt versions that have them, and so
// when each workaround can go. Each workaround is compiled only where its condition holds,
// and a test shows the behaviour on the versions that have it (named below): when moving to
// a new Qt, the test that shows the fault says whether the workaround is still needed.

#include <QtGlobal>

/**
 * Qt's raster engine shares out any fill it cuts into 96 spans or more (rows of a rectangle,
 * pixels of an antialiased line) to helper threads it starts on first use, and waits for
 * them. Qt 6 does this wherever it is built with threads (6.4 is measured here); nothing in
 * later versions is known to drop it. Worked around by the menu's banded scroll bars
 * (BandedScrollBarStyle), whose first paint would otherwise start those threads and wait for
 * them at every start. Shown by tst_menu_opening's plainScrollBarsStartThreads.
 */
#define TAVREL_QT_SHARES_OUT_FILLS QT_CONFIG(thread)

/**
 * Before Qt 6.6 those helper threads belong to QThreadPool::globalInstance(), which nothing
 * joins until the static destructors after main() returns; from 6.6 on they belong to a
 * private pool that the application object joins as it is destroyed. Worked around by the
 * test programs (tests/support/JoinFillThreads.cpp), which join the global pool as their
 * application object goes, so that the leak checker at exit never meets a thread half torn
 * down. Shown by tst_menu_opening's fillThreadsBelongToTheGlobalPool.
 */
#define TAVREL_QT_FILLS_ON_GLOBAL_POOL \
    (TAVREL_QT_SHARES_OUT_FILLS && QT_VERSION < QT_VERSION_CHECK(6, 6, 0))
