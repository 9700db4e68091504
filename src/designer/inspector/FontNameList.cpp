#include "designer/inspector/FontNameList.h"

#include "components/properties/PropList.h"
#include "designer/dialogs/FontList.h"
#include "foundation/system/WindowsVersion.h"
#include "toolkit/ui/Icons.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

constexpr int ListWidth = 320;
constexpr int ListLines = 15;
constexpr QRect IconPlace(2, 1, 16, 16);
constexpr int TextIndent = 20;

/// In the order of TFontType.
constexpr const char* TypeIcons[] = {"font", "font", "font-face", "draw-text", "document-print"};

void DrawFontEntry(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& entry) {
    const QString name = entry.data().toString();
    const TQivFontInfo2 info = GetFontInfo(name);
    const QString versions = WindowsRangeText(info.WinVerFrom, info.WinVerTo);
    const bool selected = option.state.testFlag(QStyle::State_Selected);

    Icon(TypeIcons[info.FontType]).paint(&painter, IconPlace.translated(option.rect.topLeft()));
    painter.setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(option.rect.adjusted(TextIndent, 0, 0, 0), Qt::AlignVCenter,
                     versions.isEmpty() ? name : name + "  [" + versions + "]");
}

} // namespace

void SetUpFontNameList(TPropList& list) {
    static const QStringList names = ScreenFontNames();
    list.SetItems(names);
    list.ComboBoxWidth = ListWidth;
    list.DropDownCount = ListLines;
    list.OwnerDraw = true;
    list.OnDrawItem = DrawFontEntry;
}
