#pragma once

#include "menu/model/JixField.h"

#include <QIcon>

QIcon FieldTypeIcon(TJixFieldType type);
