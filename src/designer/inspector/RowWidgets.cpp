#include "designer/inspector/RowWidgets.h"

#include "components/properties/PropBool.h"
#include "components/properties/PropColor.h"
#include "components/properties/PropInt.h"
#include "components/properties/PropStr.h"
#include "designer/inspector/PropertySheet.h"
#include "project/EditorContext.h"
#include "toolkit/Exception.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

QString PictureStateText(const QVariant& picture) {
    return IsSet(picture) ? "(geladen)" : "(leer)";
}

QString TextStateText(const QString& text) {
    return text.isEmpty() ? "(leer)" : "(Text)";
}

void ReportingFailure(const std::function<void()>& work) {
    try {
        work();
    } catch (const Exception& failure) {
        ShowError(failure.Message());
    }
}

/// The value is copied first, since applying it loads the row that holds it.
auto Applier(TPropertySheet& sheet, const TRow& row) {
    return [&sheet, &row](const auto& value) {
        ReportingFailure([&, copy = QVariant::fromValue(value)] { sheet.Apply(row, copy); });
    };
}

auto Checker(const TPropertySheet& sheet, const TRow& row) {
    return [&sheet, &row](const QVariant& value) {
        return !row.Check || (sheet.ObjectOf(row) && row.Check(sheet, value));
    };
}

TPropMain* CreateText(TPropertySheet& sheet, const TRow& row) {
    auto* widget = new TPropStr;
    widget->MaxLength = row.MaxLength;
    widget->ChangeNeedVkReturn = row.TakenOnEnter;
    widget->OnCheckValue = Checker(sheet, row);
    if (row.Picker) {
        widget->RequestField = true;
        widget->OnRequestValue = [&sheet, &row, widget](const QString& text) {
            std::optional<QString> picked;
            if (sheet.ObjectOf(row))
                ReportingFailure([&] { picked = row.Picker(sheet, *widget, text); });
            return picked;
        };
    }
    QObject::connect(widget, &TPropStr::OnChangedByUser, &sheet, Applier(sheet, row));
    return widget;
}

TPropMain* CreateRequestOnly(TPropertySheet& sheet, const TRow& row) {
    auto* widget = new TPropStr;
    widget->SetValue(row.FixedText);
    widget->RequestField = widget->NewValueByReqOnly = true;
    widget->ValueEmptyAllowed = false;
    widget->OnRequestValue = [&sheet, &row](const QString&) {
        if (sheet.ObjectOf(row))
            ReportingFailure([&] { row.Command(sheet, row); });
        return std::nullopt;
    };
    return widget;
}

TPropMain* CreateNumber(TPropertySheet& sheet, const TRow& row) {
    auto* widget = new TPropInt;
    widget->SetRange(row.Min, row.Max);
    widget->MaxLength = row.MaxLength;
    widget->ShowSpin = true;
    widget->OnCheckValue = Checker(sheet, row);
    QObject::connect(widget, &TPropInt::OnChangedByUser, &sheet, Applier(sheet, row));
    return widget;
}

TPropMain* CreateYesNo(TPropertySheet& sheet, const TRow& row) {
    auto* widget = new TPropBool;
    QObject::connect(widget, &TPropBool::OnChangedByUser, &sheet, Applier(sheet, row));
    return widget;
}

TPropMain* CreateColor(TPropertySheet& sheet, const TRow& row) {
    auto* widget = new TPropColor;
    widget->OnRequestColor = [&dialog = sheet.Context().ColorDlg](TColor color) {
        dialog.Color = color;
        return dialog.Execute() ? std::optional(dialog.Color) : std::nullopt;
    };
    QObject::connect(widget, &TPropColor::OnChangedByUser, &sheet, Applier(sheet, row));
    return widget;
}

TPropMain* CreateList(TPropertySheet& sheet, const TRow& row) {
    auto* widget = new TPropList;
    row.SetUpList(*widget);
    QObject::connect(widget, &TPropList::OnChangedByUser, &sheet, [widget, apply = Applier(sheet, row)] {
        if (widget->ListStyle() == lsIntList)
            apply(widget->ValueID());
        else
            apply(widget->ValueKey());
    });
    return widget;
}

TPropMain* CreateOfType(TPropertySheet& sheet, const TRow& row) {
    switch (row.Type) {
    case rtText:
        return CreateText(sheet, row);
    case rtNumber:
        return CreateNumber(sheet, row);
    case rtYesNo:
        return CreateYesNo(sheet, row);
    case rtColor:
        return CreateColor(sheet, row);
    case rtList:
        return CreateList(sheet, row);
    case rtPicture:
    case rtDocument:
    case rtCommand:
        break;
    }
    return CreateRequestOnly(sheet, row);
}

template <typename TWidget, typename TValue>
void ShowIfNew(TPropMain& widget, void (TWidget::*show)(TValue), const std::decay_t<TValue>& value) {
    if (auto& row = static_cast<TWidget&>(widget); row.Value() != value)
        (row.*show)(value);
}

} // namespace

TPropMain* CreateRowWidget(TPropertySheet& sheet, const TRow& row) {
    TPropMain* widget = CreateOfType(sheet, row);
    widget->setObjectName(row.Name);
    widget->SetCaption(row.Caption);
    widget->Help = QStringList{row.Help};
    return widget;
}

void ShowInRow(TPropMain& widget, TRowType type, const QVariant& value) {
    switch (type) {
    case rtText:
        return ShowIfNew(widget, &TPropStr::LoadValue, value.toString());
    case rtNumber:
        return ShowIfNew(widget, &TPropInt::LoadValue, value.toInt());
    case rtYesNo:
        return ShowIfNew(widget, &TPropBool::SetValue, value.toBool());
    case rtColor:
        return ShowIfNew(widget, &TPropColor::SetValue, value.value<TColor>());
    case rtList:
        if (auto& list = static_cast<TPropList&>(widget); list.ValueKey() != value.toString())
            list.LoadValue(value.toString());
        return;
    case rtPicture:
        return ShowIfNew(widget, &TPropStr::LoadValue, PictureStateText(value));
    case rtDocument:
        return ShowIfNew(widget, &TPropStr::LoadValue, TextStateText(value.toString()));
    case rtCommand:
        return;
    }
}

bool IsSet(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<TPicture>())
        return !value.value<TPicture>().IsEmpty();
    if (value.metaType() == QMetaType::fromType<QImage>())
        return !value.value<QImage>().isNull();
    return value.toBool();
}
