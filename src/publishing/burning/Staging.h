#pragma once

class QString;
class QWidget;

/// Asks, copies the project folder's content into the folder from which the system burns, and opens its wizard.
void StageAndBurn(const QString& projectRoot, const QString& stagingFolder, QWidget* owner);
