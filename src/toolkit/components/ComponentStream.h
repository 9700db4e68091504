#pragma once

#include "toolkit/components/ClassRegistry.h"
#include "toolkit/io/ByteReader.h"

/// What the caller of a reading routine may do along the way. Each may be empty.
struct TReadHooks {
    /// May change the name under which a control is created.
    std::function<void(TControl& control, QString& name)> OnSetName;
    /// Gets each top-level control, once the whole stream is loaded.
    std::function<void(TControl& control)> OnComponentRead;
    /// Gets the message for a property that cannot be read; true lets the read go on. A property that the class
    /// does not have is then kept on the control, so that a save writes it back.
    std::function<bool(const QString& message)> OnError;
};

/// The error hook with which both programs read.
inline bool IgnoreReadError(const QString&) {
    return true;
}

/// The controls, each with those of its descendants that `root` owns, and the end marker.
QByteArray WriteComponentsToStream(const QObject* root, const QList<TControl*>& controls);

/// Creates the controls of the stream and returns the top-level ones. They come last in their parent's tab order.
/// Throws EReadError; the top-level controls that were complete by then stay, and have been through the hooks.
QList<TControl*> ReadComponentsFromStream(TByteReader& stream, QObject* owner, QWidget* parent,
                                          const TReadHooks& hooks = {});
QList<TControl*> ReadComponentsFromStream(const QByteArray& stream, QObject* owner, QWidget* parent,
                                          const TReadHooks& hooks = {});

/// A copy of `original` with its children; null when a hook has deleted it.
TControl* CloneComponent(TControl& original, QObject* owner, QWidget* parent, const TReadHooks& hooks = {});

QString ComponentToText(const TControl& control);

/// A new control without owner and parent, which itself owns its children. Throws EReadError.
std::unique_ptr<TControl> TextToComponent(QStringView text, const TReadHooks& hooks = {});

/// Between a whole stream and its text form, without creating anything. They throw EReadError.
QByteArray ComponentTextToStream(QStringView text);
QString ComponentStreamToText(const QByteArray& stream);
