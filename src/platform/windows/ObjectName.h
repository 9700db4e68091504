#pragma once

#include <QString>

/// `name` in a form that Windows takes for a mutex and for a message: without backslashes and not too long.
QString SystemObjectName(QString name);
