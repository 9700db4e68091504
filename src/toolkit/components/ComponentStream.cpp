#include "toolkit/components/ComponentStream.h"

#include "toolkit/components/BinaryForm.h"
#include "toolkit/components/ControlBuilder.h"
#include "toolkit/components/Properties.h"
#include "toolkit/components/TextForm.h"
#include "toolkit/components/WinControl.h"

namespace {

constexpr char EndMarker = 0;

/// Children of another owner are the parent's own making, or the designer's, and are left out.
TStreamObject Describe(const TControl& control, const QObject* root) {
    TStreamObject object{control.metaObject()->className(), control.Name(), StoreProperties(control)};
    const auto& unknown = control.UnknownProperties();
    object.Properties.insert(object.Properties.end(), unknown.begin(), unknown.end());
    if (const auto* parent = qobject_cast<const TWinControl*>(&control)) {
        for (const TControl* child : parent->Controls()) {
            if (child->Owner() == root)
                object.Children.push_back(Describe(*child, root));
        }
    }
    return object;
}

const QObject* RootOf(const TControl& control) {
    return control.Owner() ? control.Owner() : &control;
}

std::optional<TStreamObject> ReadNextObject(TByteReader& stream) {
    if (stream.PeekByte() != EndMarker)
        return ReadBinaryObject(stream);
    stream.Skip(1);
    return std::nullopt;
}

TControl* BuildOne(const TStreamObject& object, QObject* owner, QWidget* parent, const TReadHooks& hooks) {
    TControlBuilder builder(hooks);
    builder.Build(object, owner, parent);
    try {
        return builder.Finish().value(0);
    } catch (...) {
        builder.Discard();
        throw;
    }
}

} // namespace

QByteArray WriteComponentsToStream(const QObject* root, const QList<TControl*>& controls) {
    QByteArray stream;
    for (const TControl* control : controls)
        WriteBinaryObject(stream, Describe(*control, root));
    return stream.append(EndMarker);
}

QList<TControl*> ReadComponentsFromStream(TByteReader& stream, QObject* owner, QWidget* parent,
                                          const TReadHooks& hooks) {
    TControlBuilder builder(hooks);
    try {
        while (const auto object = ReadNextObject(stream))
            builder.Build(*object, owner, parent);
    } catch (const Exception&) {
        builder.Finish();
        throw;
    }
    return builder.Finish();
}

QList<TControl*> ReadComponentsFromStream(const QByteArray& stream, QObject* owner, QWidget* parent,
                                          const TReadHooks& hooks) {
    TByteReader reader(stream);
    return ReadComponentsFromStream(reader, owner, parent, hooks);
}

TControl* CloneComponent(TControl& original, QObject* owner, QWidget* parent, const TReadHooks& hooks) {
    return BuildOne(Describe(original, RootOf(original)), owner, parent, hooks);
}

QString ComponentToText(const TControl& control) {
    return FormatTextObject(Describe(control, RootOf(control)));
}

std::unique_ptr<TControl> TextToComponent(QStringView text, const TReadHooks& hooks) {
    const std::vector<TStreamObject> objects = ParseTextObjects(text);
    if (objects.size() != 1)
        throw EReadError("Der Text muss genau ein Objekt beschreiben.");
    return std::unique_ptr<TControl>(BuildOne(objects.front(), nullptr, nullptr, hooks));
}

QByteArray ComponentTextToStream(QStringView text) {
    QByteArray stream;
    for (const TStreamObject& object : ParseTextObjects(text))
        WriteBinaryObject(stream, object);
    return stream.append(EndMarker);
}

QString ComponentStreamToText(const QByteArray& stream) {
    TByteReader reader(stream);
    QString text;
    while (const auto object = ReadNextObject(reader))
        text += FormatTextObject(*object);
    return text;
}
