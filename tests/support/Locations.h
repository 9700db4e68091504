#pragma once

#include <QString>

/// A file of the repository, such as "tests/fixtures/letter.rtf".
QString SourcePath(const QString& name);

/// A file of the staged installation, such as "Reader/Spinlaunch".
QString StagePath(const QString& name);
