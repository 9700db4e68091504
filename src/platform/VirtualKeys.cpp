#include "platform/VirtualKeys.h"

namespace {

/// Keys that follow each other both by code and by Qt's number.
struct TKeyRun {
    int Code;
    Qt::Key Key;
    int Count = 1;
};

/// The keys of the number pad come last, so that the main keys win on the way back.
// clang-format off
constexpr TKeyRun KeyRuns[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},    {0x0D, Qt::Key_Return},    {0x13, Qt::Key_Pause},
    {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space},  {0x21, Qt::Key_PageUp, 2}, {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},      {0x25, Qt::Key_Left, 4}, {0x2C, Qt::Key_Print},    {0x2D, Qt::Key_Insert, 2},
    {0x30, Qt::Key_0, 10},     {0x41, Qt::Key_A, 26},  {0x5D, Qt::Key_Menu},      {0x70, Qt::Key_F1, 24},
    {0xBB, Qt::Key_Plus, 4},   {0x60, Qt::Key_0, 10},  {0x6A, Qt::Key_Asterisk, 6},
};
// clang-format on

} // namespace

Qt::Key KeyOfVirtualKey(int code) {
    for (const TKeyRun& run : KeyRuns) {
        if (const int offset = code - run.Code; offset >= 0 && offset < run.Count)
            return static_cast<Qt::Key>(int(run.Key) + offset);
    }
    return Qt::Key_unknown;
}

int VirtualKeyOf(Qt::Key key) {
    for (const TKeyRun& run : KeyRuns) {
        if (const int offset = int(key) - run.Key; offset >= 0 && offset < run.Count)
            return run.Code + offset;
    }
    return 0;
}
