#pragma once

#include <QCursor>
#include <QMetaType>

#include <optional>

/// A mouse pointer by the number under which it is stored.
enum TCursor : int {
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crSizeNESW = -6,
    crSizeNS = -7,
    crSizeNWSE = -8,
    crSizeWE = -9,
    crUpArrow = -10,
    crHourGlass = -11,
    crDrag = -12,
    crNoDrop = -13,
    crHSplit = -14,
    crVSplit = -15,
    crMultiDrag = -16,
    crSQLWait = -17,
    crNo = -18,
    crAppStart = -19,
    crHelp = -20,
    crHandPoint = -21,
    crSizeAll = -22,
};
Q_DECLARE_METATYPE(TCursor)

/// The arrow for a number that names no pointer.
QCursor ToQCursor(TCursor cursor);

/// "crHandPoint"; empty for a number without a name.
QString CursorToIdent(TCursor cursor);
std::optional<TCursor> IdentToCursor(QStringView ident);
