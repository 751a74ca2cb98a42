#pragma once

#include <concepts>

namespace tavrel {

/**
 * The one instance of T that lives as long as the program: an experiment's arrays, kept
 * from run to run and from one visit of its window to the next, whatever window is open.
 * Windows hold a reference to instance(); it is created on first use and its address never
 * changes, so a reference taken by a window stays valid for the whole program.
 *
 *     tavrel::ActivityModel& model = tavrel::ProgramWide<tavrel::ActivityModel>::instance();
 */
template <class T>
requires std::default_initializable<T> && std::movable<T>
class ProgramWide {
public:
    ProgramWide() = delete;

    /** The program's instance, default-constructed on first use. */
    static T& instance() {
        static T value;
        return value;
    }

    /**
     * Tests only: puts a freshly constructed T in place of the instance's contents, so that
     * a test starts as the program does. The address stays the same: references stay valid.
     */
    static void resetForTests() { instance() = T{}; }
};

}  // namespace tavrel
