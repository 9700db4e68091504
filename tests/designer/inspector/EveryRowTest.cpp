#include "InspectorFixture.h"
#include "designer/inspector/sheets/Sheets.h"
#include "menu/objects/JixPageControl.h"
#include "support/Pictures.h"

namespace {

/// A sheet, and the command that makes an object for it.
struct TSheetCase {
    const char* Sheet;
    const char* NewObject;
    int RowCount;
};

constexpr TSheetCase Cases[] = {
    {"Txt", "acNewLabel", 35}, {"Pnl", "acNewPnl", 32}, {"Btn", "acNewBtn", 118}, {"Img", "acNewImg", 40},
    {"Mem", "acNewMemo", 32},  {"Lst", "acNewLst", 17}, {"Tre", "acNewTree", 35}, {"Pge", "acNewPages", 26},
    {"Web", "acNewWeb", 15},   {"Cbx", "acNewCbx", 31}, {"Wnd", nullptr, 40},
};

void PrintTo(const TSheetCase& sheet, std::ostream* out) {
    *out << sheet.Sheet;
}

class EveryRow : public TInspectorFixture, public testing::WithParamInterface<TSheetCase> {
protected:
    /// Two objects of the kind, or for the window a text that can show the tool tips.
    QList<TControl*> MakeObjects() {
        if (!GetParam().NewObject) {
            New("acNewMemo");
            return {};
        }
        const TScriptedMessages warningOfASecondTree;
        const QList<TControl*> objects = {&New(GetParam().NewObject), &New(GetParam().NewObject)};
        for (TControl* object : objects) {
            if (auto* pages = qobject_cast<TJixPageControl*>(object))
                pages->PageAdd("Seite 2");
        }
        return objects;
    }

    /// Tries every item of a short list, and ends on one that was not chosen before.
    void ChooseEachItem(const TRow& row) {
        const QString before = Shown(row.Name);
        const auto* dropDown = static_cast<QComboBox*>(Visit(row.Name));
        for (int index = 0; index < dropDown->count() && (index < 2 || row.GroupFont.isEmpty()); ++index) {
            const QString item = dropDown->itemText(index);
            if (item.isEmpty() || item == before)
                continue;
            Enter(row.Name, item);
            EXPECT_EQ(Shown(row.Name), item);
        }
    }

    /// Neighbouring rows get different values, so that two of them on one property would show.
    void Change(const TRow& row, int serial) {
        switch (row.Type) {
        case rtText:
            return Enter(row.Name, "Wert" + QString::number(serial));
        case rtNumber:
            if (row.ForOneObject) // One of two places in the tab order, or one of two pages
                return Enter(row.Name, Shown(row.Name) == "1" ? "0" : "1");
            return Enter(row.Name, QString::number(std::max(row.Min, 0) + 41 + serial % 50));
        case rtColor:
            return Enter(row.Name, QString::number(102030 + serial));
        case rtYesNo:
        case rtList:
            return ChooseEachItem(row);
        case rtPicture:
            FilledImage({40, 30}, QColor(serial, 0, 0)).save(Dir / "Bild.png");
            return ChoosePicture(row.Name, Dir / "Bild.png");
        case rtDocument:
            WriteInTextEditor("Neu");
            return Request(row.Name);
        case rtCommand:
            return;
        }
    }

    QMap<QString, QVariant> ValuesOf(TControl* object) {
        Select(object ? QList{object} : QList<TControl*>());
        QMap<QString, QVariant> values;
        for (const TRow& row : Sheet().Table().Rows) {
            if (row.Read)
                values[row.Name] = row.Read(Sheet(), *Sheet().ObjectOf(row));
        }
        return values;
    }
};

} // namespace

TEST_P(EveryRow, ChangesAllSelectedObjectsAndIsSaved) {
    Context.ProgramOptions.rgAutoSetAssoProps = aspNever;
    const QList<TControl*> objects = MakeObjects();
    Select(objects);
    const TSheetTable& table = Sheet().Table();
    ASSERT_EQ(table.ShortName, GetParam().Sheet);
    EXPECT_EQ(Sheet().findChildren<TPropMain*>().size(), GetParam().RowCount);

    QMap<QString, QString> entered;
    for (int serial = 0; const TRow& row : table.Rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Row(row.Name).Help, QStringList{row.Help});
        EXPECT_GT(row.Help.size(), 15);
        if (row.Type == rtCommand)
            continue;
        Select(objects);
        EXPECT_EQ(Row(row.Name).ReadOnly(), row.ForOneObject);
        if (row.ForOneObject)
            Select({objects.first()});

        const QVariant before = row.Read(Sheet(), *Sheet().ObjectOf(row));
        TakeChanged();
        Change(row, ++serial);
        EXPECT_TRUE(TakeChanged());
        const QVariant after = row.Read(Sheet(), *Sheet().ObjectOf(row));
        EXPECT_NE(after, before);
        for (const TControl* object : Sheet().ObjectsOf(row))
            EXPECT_EQ(row.Read(Sheet(), *object), after);
        entered[row.Name] = Shown(row.Name);
    }

    // A text takes the size of its caption for as long as its size is automatic.
    entered.remove("ptTxtHeight");
    entered.remove("ptTxtWidth");
    const QString name = objects.isEmpty() ? QString() : objects.first()->Name();
    const QMap<QString, QVariant> saved = ValuesOf(objects.value(0));
    SaveProject(Project, Dir / "Menü.jix", Context.IniName());
    OpenProject(Project, Dir / "Menü.jix", Context.IniName());

    TakeChanged();
    const QMap<QString, QVariant> loaded = ValuesOf(FindComponent(Project.Design.pEdWindow(), name));
    EXPECT_FALSE(TakeChanged());
    for (const QString& row : saved.keys())
        EXPECT_EQ(loaded[row], saved[row]) << row;
    for (const QString& row : entered.keys())
        EXPECT_EQ(Shown(row), entered[row]) << row;
}

INSTANTIATE_TEST_SUITE_P(Inspector, EveryRow, testing::ValuesIn(Cases), testing::PrintToStringParamName());
