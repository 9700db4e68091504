#pragma once

#include "foundation/tables/TypedObjectList.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/xml/XmlNode.h"

class TStreamTable;

/// One of the fields that a project defines for its entries.
struct TJixField {
    Q_GADGET

public:
    enum TJixFieldType { cftText, cftDropDown, cftLogic, cftFile, cftFileOrFolder, cftImage, cftMemo, cftTreeIcon };
    Q_ENUM(TJixFieldType)

    void SaveToXML(TXmlNode node) const;
    void LoadFromXML(TXmlNode node);
    /// Reads a row of the field table of an older project.
    void LoadFromStrings(const QStringList& row);

    bool operator==(const TJixField&) const = default;

    QString Caption;
    /// By this objects, actions and exports refer to the field.
    QString Name;
    TJixFieldType FieldType = cftText;
    /// The program itself defines the field.
    bool System = false;
    QString Help;
    /// The choices of a cftDropDown field.
    QStringList Values;
    /// The place of the field's value among the values of a node.
    int DataIdx = -1;
    TColor Color = clWindow;

    // These three serve the editor while it edits, and are not stored.
    int ID = -1;
    QString Ctrl;
    bool ValueChanged = false;
};

using TJixFieldType = TJixField::TJixFieldType;
using enum TJixField::TJixFieldType;

QString FieldTypeCaption(TJixFieldType type);
QString FieldTypeToStr(TJixFieldType type);
TJixFieldType StrToFieldType(QStringView name, TJixFieldType fallback);

/// The field definitions of a project. Texts are looked up without regard to case; -1 stands for no such field.
class TJixFieldList : public TTypedObjectList<TJixField> {
public:
    bool HasField(const QString& name) const { return IndexOfName(name) >= 0; }
    int IndexOfName(const QString& name) const { return IndexOfText(&TJixField::Name, name); }
    int IndexOfCaption(const QString& caption) const { return IndexOfText(&TJixField::Caption, caption); }
    int IndexOfCtrl(const QString& ctrl) const { return IndexOfText(&TJixField::Ctrl, ctrl); }
    int IndexOfID(int id) const;

    /// cftText when there is no such field.
    TJixFieldType GetFieldType(const QString& fieldName) const;
    int TreeIconFieldDataIdx() const;

    void SaveToXML(TXmlNode node) const;
    void LoadFromXML(TXmlNode node);
    void LoadFromStreamTable(const TStreamTable& table);

private:
    int IndexWhere(const std::function<bool(const TJixField&)>& test) const;
    int IndexOfText(QString TJixField::*member, const QString& text) const;
};
