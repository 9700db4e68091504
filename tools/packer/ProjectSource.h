#pragma once

#include <QString>

// Both read "project.xml" and "objects.txt" of the source folder. Every failure is an Exception.

void PackProject(const QString& folder, const QString& fileName);

/// Takes only the design settings and the objects.
void PackDesign(const QString& folder, const QString& fileName);
