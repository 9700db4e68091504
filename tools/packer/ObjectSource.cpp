#include "packer/ObjectSource.h"

#include "menu/objects/MenuClasses.h"
#include "packer/Ingredients.h"
#include "toolkit/components/ComponentStream.h"
#include "toolkit/components/TextForm.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"

#include <QHash>
#include <QWidget>

#include <algorithm>

namespace {

using TProperties = std::vector<TStreamProperty>;

QVariant ValueOf(const TStreamObject& object, const QString& name) {
    const auto property = std::ranges::find(object.Properties, name, &TStreamProperty::Name);
    return property == object.Properties.end() ? QVariant() : property->Value.Data;
}

/// A page control opens on the page that it reads last. A source should rather list its pages in their order.
void WriteActivePageLast(TStreamObject& control) {
    if (const QVariant active = ValueOf(control, "ActiveTab"); active.isValid())
        std::stable_partition(control.Children.begin(), control.Children.end(),
                              [&](const TStreamObject& page) { return ValueOf(page, "Index") != active; });
}

/// Turns the objects of one source into those of a stream, in the order in which they are written.
class TObjectResolver {
public:
    explicit TObjectResolver(const QString& folder) : FFolder(folder) {}

    void Resolve(TStreamObject& object) {
        TProperties resolved;
        for (const TStreamProperty& property : object.Properties) {
            if (property.Name == "Like")
                resolved = PropertiesOf(property.Value.Data.toString());
            else
                Set(resolved, {property.Name, Embedded(property)});
        }
        FResolved[object.Name] = object.Properties = resolved;
        for (TStreamObject& child : object.Children)
            Resolve(child);
        WriteActivePageLast(object);
    }

private:
    TProperties PropertiesOf(const QString& name) const {
        if (!FResolved.contains(name))
            throw EReadError("Like names no earlier object: " + name);
        return FResolved[name];
    }

    static void Set(TProperties& properties, const TStreamProperty& property) {
        const auto known = std::ranges::find(properties, property.Name, &TStreamProperty::Name);
        if (known == properties.end())
            properties.push_back(property);
        else
            *known = property;
    }

    TStreamValue Embedded(const TStreamProperty& property) const {
        const QString text = property.Value.Kind == TStreamValue::vkText ? property.Value.Data.toString() : QString();
        if (!text.startsWith(u'@'))
            return property.Value;
        const QString reference = FFolder + text.mid(1);
        if (property.Name.endsWith(".Data"))
            return {TStreamValue::vkBinary, LoadPicture(reference).ToStored()};
        return {TStreamValue::vkText, RvfFromHtml(reference)};
    }

    const QString FFolder;
    QHash<QString, TProperties> FResolved;
};

/// The programs pass over a misspelt property; the build should not.
void CheckThatItLoads(const QByteArray& stream) {
    RegisterMenuClasses();
    QWidget window;
    ReadComponentsFromStream(stream, &window, &window);
}

} // namespace

QByteArray ReadObjectSource(const QString& fileName) {
    TObjectResolver resolver(ExtractFilePath(fileName));
    QString text;
    for (TStreamObject& object : ParseTextObjects(QString::fromUtf8(ReadFileBytes(fileName)))) {
        resolver.Resolve(object);
        text += FormatTextObject(object);
    }
    const QByteArray stream = ComponentTextToStream(text);
    CheckThatItLoads(stream);
    return stream;
}
