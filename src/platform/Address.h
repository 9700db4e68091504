#pragma once

#include <QString>

/// The web, mail or other address that `name` stands for; empty when it is none.
QString AddressOf(const QString& name);
