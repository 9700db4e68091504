#pragma once

#include "toolkit/graphics/Color.h"
#include "toolkit/xml/XmlNode.h"

#include <QObject>
#include <QStringList>

class TByteReader;

/// The settings that travel inside a project: texts under keys, which keep their order and ignore case.
class TStreamIni : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The mode of older projects, in which a text begins with "0", or with "1" before the comma text of its lines.
    bool SupportStream = false;

    void WriteString(const QString& ident, const QString& value);
    void WriteStrings(const QString& ident, const QStringList& lines);
    void WriteInteger(const QString& ident, int value);
    void WriteBool(const QString& ident, bool value);
    /// A system colour is stored as the colour that it stands for.
    void WriteColor(const QString& ident, TColor value);
    void WriteStringCrypted(const QString& ident, const QString& value, const QString& cryptKey);

    QString ReadString(const QString& ident, const QString& fallback = {}) const;
    int ReadInteger(const QString& ident, int fallback) const;
    /// Any text but "0" is true.
    bool ReadBool(const QString& ident, bool fallback) const;
    /// clNone for a text that is no colour.
    TColor ReadColor(const QString& ident, TColor fallback) const;
    /// Throws EReadError for a text that the key does not open.
    QString ReadStringCrypted(const QString& ident, const QString& fallback, const QString& cryptKey) const;

    const QStringList& ReadKeys() const { return FKeys; }
    const QStringList& ReadValues() const { return FValues; }
    void DeleteKey(const QString& ident);
    void Clear();
    /// Copies keys and values, not the mode.
    void Assign(const TStreamIni& source);

    /// Adds one child for each key. A value of several lines comes back with a line break at its end.
    void SaveToXML(TXmlNode node);
    void LoadFromXML(TXmlNode node);

    /// The form of older projects. Another tag or version leaves no keys, and so does the EReadError for damaged data.
    void LoadFromStream(TByteReader& stream);

signals:
    void BeforeSaveToStream();
    void AfterLoadFromStream();

private:
    qsizetype IndexOf(const QString& ident) const;
    QString Stored(const QString& ident) const { return FValues.value(IndexOf(ident)); }
    void Store(const QString& ident, const QString& text);

    QStringList FKeys;
    QStringList FValues;
};
