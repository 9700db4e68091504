#include "toolkit/graphics/Cursor.h"

#include <algorithm>

namespace {

struct TCursorInfo {
    TCursor Cursor;
    const char* Ident;
    Qt::CursorShape Shape;
};

constexpr TCursorInfo Cursors[] = {
    {crDefault, "crDefault", Qt::ArrowCursor},
    {crNone, "crNone", Qt::BlankCursor},
    {crArrow, "crArrow", Qt::ArrowCursor},
    {crCross, "crCross", Qt::CrossCursor},
    {crIBeam, "crIBeam", Qt::IBeamCursor},
    {crSizeNESW, "crSizeNESW", Qt::SizeBDiagCursor},
    {crSizeNS, "crSizeNS", Qt::SizeVerCursor},
    {crSizeNWSE, "crSizeNWSE", Qt::SizeFDiagCursor},
    {crSizeWE, "crSizeWE", Qt::SizeHorCursor},
    {crUpArrow, "crUpArrow", Qt::UpArrowCursor},
    {crHourGlass, "crHourGlass", Qt::WaitCursor},
    {crDrag, "crDrag", Qt::DragMoveCursor},
    {crNoDrop, "crNoDrop", Qt::ForbiddenCursor},
    {crHSplit, "crHSplit", Qt::SplitHCursor},
    {crVSplit, "crVSplit", Qt::SplitVCursor},
    {crMultiDrag, "crMultiDrag", Qt::DragCopyCursor},
    {crSQLWait, "crSQLWait", Qt::WaitCursor},
    {crNo, "crNo", Qt::ForbiddenCursor},
    {crAppStart, "crAppStart", Qt::BusyCursor},
    {crHelp, "crHelp", Qt::WhatsThisCursor},
    {crHandPoint, "crHandPoint", Qt::PointingHandCursor},
    {crSizeAll, "crSizeAll", Qt::SizeAllCursor},
};

const TCursorInfo* InfoOf(TCursor cursor) {
    const auto* info = std::ranges::find(Cursors, cursor, &TCursorInfo::Cursor);
    return info == std::end(Cursors) ? nullptr : info;
}

} // namespace

QCursor ToQCursor(TCursor cursor) {
    const auto* info = InfoOf(cursor);
    return info ? info->Shape : Qt::ArrowCursor;
}

QString CursorToIdent(TCursor cursor) {
    const auto* info = InfoOf(cursor);
    return info ? info->Ident : QString();
}

std::optional<TCursor> IdentToCursor(QStringView ident) {
    for (const auto& info : Cursors) {
        if (ident.compare(QLatin1String(info.Ident), Qt::CaseInsensitive) == 0)
            return info.Cursor;
    }
    return std::nullopt;
}
