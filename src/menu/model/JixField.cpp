#include "menu/model/JixField.h"

#include "foundation/graphics/Colors.h"
#include "menu/model/ListXml.h"
#include "menu/model/StreamTable.h"
#include "toolkit/text/EnumNames.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/StringList.h"

namespace {

/// The cells of a row in the field table of an older project.
enum TTableCell { CaptionCell, NameCell, TypeCell, SystemCell, HelpCell, ValuesCell, DataIdxCell = 7, ColorCell = 9 };

/// In the order of TJixFieldType.
const QStringList& TypeCaptions() {
    static const QStringList captions = {"Text",         "Textliste", "Ja/Nein",  "Datei",
                                         "Ordner/Datei", "Bilddatei", "Langtext", "Bilddatei"};
    return captions;
}

TJixFieldType FieldTypeOfCaption(const QString& caption) {
    for (int type = 0; type < TypeCaptions().size(); ++type) {
        if (SameText(caption, TypeCaptions()[type]))
            return static_cast<TJixFieldType>(type);
    }
    return cftText;
}

} // namespace

void TJixField::SaveToXML(TXmlNode node) const {
    node.SetAttribute("Name", Name);
    node.SetAttribute("Caption", Caption);
    node.SetAttribute("FieldType", FieldTypeToStr(FieldType));
    node.SetBoolAttribute("System", System);
    node.SetAttribute("Help", Help);
    node.SetAttribute("Color", ColorToHex(Color));
    node.SetIntAttribute("DataIdx", DataIdx);
    if (!Values.isEmpty())
        node.Ensure("Values").AddTexts("Value", Values);
}

void TJixField::LoadFromXML(TXmlNode node) {
    Name = node.Attribute("Name");
    Caption = node.Attribute("Caption");
    FieldType = StrToFieldType(node.Attribute("FieldType"), cftText);
    System = node.BoolAttribute("System");
    Help = node.Attribute("Help");
    Color = HexToColor(node.Attribute("Color"), clWindow);
    DataIdx = node.IntAttribute("DataIdx", -1);
    Values = node.Find("Values").ChildTexts("Value");
}

void TJixField::LoadFromStrings(const QStringList& row) {
    Caption = row.value(CaptionCell);
    // The name "Icon" now belongs to the tree-icon field.
    Name = SameText(row.value(NameCell), u"Icon") ? "IconAlt" : row.value(NameCell);
    FieldType = FieldTypeOfCaption(row.value(TypeCell));
    System = row.value(SystemCell) == u"x";
    Help = row.value(HelpCell);
    Values = FromCommaText(row.value(ValuesCell));
    DataIdx = StrToIntDef(row.value(DataIdxCell), -1);
    Color = HtmlHexToColor(row.value(ColorCell), clWindow);
}

QString FieldTypeCaption(TJixFieldType type) {
    return TypeCaptions().value(type, "?");
}

QString FieldTypeToStr(TJixFieldType type) {
    return EnumToStr(type);
}

TJixFieldType StrToFieldType(QStringView name, TJixFieldType fallback) {
    return StrToEnum(name, fallback);
}

int TJixFieldList::IndexOfID(int id) const {
    return IndexWhere([id](const TJixField& field) { return field.ID == id; });
}

TJixFieldType TJixFieldList::GetFieldType(const QString& fieldName) const {
    const int index = fieldName.isEmpty() ? -1 : IndexOfName(fieldName);
    return index < 0 ? cftText : GetItem(index)->FieldType;
}

int TJixFieldList::TreeIconFieldDataIdx() const {
    const int index = IndexWhere([](const TJixField& field) { return field.FieldType == cftTreeIcon; });
    return index < 0 ? -1 : GetItem(index)->DataIdx;
}

void TJixFieldList::SaveToXML(TXmlNode node) const {
    SaveItemsToXML(*this, node, "Field");
}

void TJixFieldList::LoadFromXML(TXmlNode node) {
    LoadItemsFromXML(*this, node, "Field");
}

void TJixFieldList::LoadFromStreamTable(const TStreamTable& table) {
    Clear();
    for (int row = 0; row < table.Count(); ++row)
        GetItem(Add(std::make_unique<TJixField>()))->LoadFromStrings(table.Items(row));
}

int TJixFieldList::IndexWhere(const std::function<bool(const TJixField&)>& test) const {
    const auto found = std::find_if(begin(), end(), [&](const auto& field) { return test(*field); });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

int TJixFieldList::IndexOfText(QString TJixField::*member, const QString& text) const {
    return IndexWhere([&](const TJixField& field) { return SameText(field.*member, text); });
}
