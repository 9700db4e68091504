#pragma once

#include <QByteArray>
#include <QString>

/// The component stream for the text form in the file, with "Like" and the references to other files resolved.
/// Throws an Exception, also for a class or property that does not exist.
QByteArray ReadObjectSource(const QString& fileName);
